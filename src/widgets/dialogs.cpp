#include "widgets/dialogs.hpp"

#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace geomer {

namespace {

TFileAnswer Ask(QWidget* parent, const TFileQuestion& question, bool save) {
    QString filter = question.selectedFilter;
    const QString filters = question.filters.join(QStringLiteral(";;"));
    const QString path = save ? QFileDialog::getSaveFileName(parent, question.title, question.suggestedPath,
                                                             filters, &filter)
                              : QFileDialog::getOpenFileName(parent, question.title, question.suggestedPath,
                                                             filters, &filter);
    return {path, filter};
}

}  // namespace

TFileAnswer TQtDialogs::AskSaveFile(const TFileQuestion& question) {
    return Ask(FParent, question, true);
}

TFileAnswer TQtDialogs::AskOpenFile(const TFileQuestion& question) {
    return Ask(FParent, question, false);
}

bool TQtDialogs::Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) {
    // The preview's print button opens the print dialog and prints from it.
    QPrintPreviewDialog preview(&printer, FParent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    return preview.exec() == QDialog::Accepted;
}

}  // namespace geomer
