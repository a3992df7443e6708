#include "widgets/dialogs.hpp"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

#include "widgets/screen_fit.hpp"

namespace geomer {

namespace {

// The extension of a filter's first pattern, "" when it has none:
//   "Текст (*.txt)" -> "txt";  "Рисунок PNG, 2× (*.png *.PNG)" -> "png";  "Все (*)" -> ""
QString FilterSuffix(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return pattern.match(filter).captured(1);
}

// The columns of Qt's file list that hold the sizes and the times, and the
// places its sizes are written with.
constexpr int kSizeColumn = 1;
constexpr int kTimeColumn = 3;
constexpr int kSizePlaces = 2;

// Qt's file list, its sizes and times written in the words given.
class TFileListText : public QIdentityProxyModel {
public:
    TFileListText(TFileListWords words, QObject* parent)
        : QIdentityProxyModel(parent), FWords(std::move(words)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // A folder has no size in the list.
        if (index.column() == kSizeColumn && !files->isDir(file))
            return FWords.locale.formattedDataSize(files->size(file), kSizePlaces, FWords.sizes);
        if (index.column() == kTimeColumn)
            return FWords.locale.toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    TFileListWords FWords;
};

}  // namespace

void TQtDialogs::SetListWords(QFileDialog& dialog) const {
    // The dialog owns its list's model; a native dialog has a list of its own.
    if (FWords) dialog.setProxyModel(new TFileListText(*FWords, &dialog));
}

TFileAnswer TQtDialogs::AskSaveFile(const TFileQuestion& question) {
    // The dialog adds the chosen filter's extension to a name typed without
    // one before it asks whether to replace a file, so that the question is
    // about the file that will be written.
    QFileDialog dialog(FParent, question.title, question.suggestedPath,
                       question.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetListWords(dialog);
    if (!question.selectedFilter.isEmpty()) dialog.selectNameFilter(question.selectedFilter);
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

TFileAnswer TQtDialogs::AskOpenFile(const TFileQuestion& question) {
    QFileDialog dialog(FParent, question.title, question.suggestedPath,
                       question.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!question.selectedFilter.isEmpty()) dialog.selectNameFilter(question.selectedFilter);
    SetListWords(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

bool TQtDialogs::Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) {
    // The preview's print button opens the print dialog and prints from it.
    QPrintPreviewDialog preview(&printer, FParent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    // The share of the screen Qt's preview opens at, made wide enough for
    // every tool of its toolbar (none behind the "more" arrow) where the
    // screen has the room.
    constexpr qreal kScreenShare = 2.0 / 3.0;
    const QScreen* screen = FParent != nullptr ? FParent->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QSize wanted = screen->availableSize() * kScreenShare;
        wanted.setWidth(std::max(wanted.width(), preview.sizeHint().width()));
        preview.resize(FittedToScreen(wanted, FParent));
    }
    return preview.exec() == QDialog::Accepted;
}

TSaveChoice TQtDialogs::AskSaveChanges(const QString& title, const QString& name) {
    QMessageBox box(QMessageBox::Warning, title, QStringLiteral("Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, FParent);
    box.setInformativeText(QStringLiteral("Изменения в «%1» не сохранены.").arg(name));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save)) return TSaveChoice::Save;
    if (box.clickedButton() == box.button(QMessageBox::Discard)) return TSaveChoice::Discard;
    return TSaveChoice::Cancel;
}

}  // namespace geomer
