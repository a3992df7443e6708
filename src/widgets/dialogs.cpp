#include "widgets/dialogs.hpp"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace geomer {

namespace {

// The extension of a filter's first pattern, "" when it has none:
//   "Текст (*.txt)" -> "txt";  "Рисунок PNG, 2× (*.png *.PNG)" -> "png";  "Все (*)" -> ""
QString FilterSuffix(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return pattern.match(filter).captured(1);
}

}  // namespace

TFileAnswer TQtDialogs::AskSaveFile(const TFileQuestion& question) {
    // The dialog adds the chosen filter's extension to a name typed without
    // one before it asks whether to replace a file, so that the question is
    // about the file that will be written.
    QFileDialog dialog(FParent, question.title, question.suggestedPath,
                       question.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!question.selectedFilter.isEmpty()) dialog.selectNameFilter(question.selectedFilter);
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

TFileAnswer TQtDialogs::AskOpenFile(const TFileQuestion& question) {
    QString filter = question.selectedFilter;
    const QString path = QFileDialog::getOpenFileName(FParent, question.title, question.suggestedPath,
                                                      question.filters.join(QStringLiteral(";;")), &filter);
    return {path, filter};
}

bool TQtDialogs::Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) {
    // The preview's print button opens the print dialog and prints from it.
    QPrintPreviewDialog preview(&printer, FParent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    return preview.exec() == QDialog::Accepted;
}

}  // namespace geomer
