#pragma once
// The seam every file dialog and the print dialog go through, as the message
// boxes go through TMessageBoxes: the window asks a TDialogs, the program
// gives it the real dialogs, tests give it a recorder that answers.

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace geomer {

// What a file dialog asks.
struct TFileQuestion {
    QString title;
    QString suggestedPath;   // the folder and name offered at first; may be empty
    QStringList filters;     // "Рисунок PNG (*.png)", ...
    QString selectedFilter;  // the filter chosen at first; empty: the first one
};

// The person's answer: the path chosen and the filter it was chosen under;
// an empty path when the dialog was cancelled.
struct TFileAnswer {
    QString path;
    QString filter;
};

class TDialogs {
public:
    virtual ~TDialogs() = default;
    // A file to write; the dialog itself adds the selected filter's extension
    // to a name without one, and then asks before replacing that file.
    virtual TFileAnswer AskSaveFile(const TFileQuestion& question) = 0;
    // An existing file to read.
    virtual TFileAnswer AskOpenFile(const TFileQuestion& question) = 0;
    // Prints on `printer` what `render` draws on it, once the person agrees
    // (a print preview, from which the print dialog is reached).  True when
    // the document went to the printer.
    virtual bool Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) = 0;
};

// The real dialogs over `parent` (may be null).
class TQtDialogs : public TDialogs {
public:
    explicit TQtDialogs(QWidget* parent) : FParent(parent) {}
    TFileAnswer AskSaveFile(const TFileQuestion& question) override;
    TFileAnswer AskOpenFile(const TFileQuestion& question) override;
    bool Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) override;

private:
    QWidget* FParent;
};

}  // namespace geomer
