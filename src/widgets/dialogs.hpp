#pragma once
// The seam every file dialog, the print dialog and the question before
// unsaved edits are left go through, as the message
// boxes go through TMessageBoxes: the window asks a TDialogs, the program
// gives it the real dialogs, tests give it a recorder that answers.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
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

// The person's answer to "Сохранить изменения?".
enum class TSaveChoice { Save, Discard, Cancel };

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
    // Before the edits of the document called `name` are left (the window
    // closing, another document opening): "Сохранить изменения?" with the
    // buttons "Сохранить", "Не сохранять" and "Отмена", under `title`.
    virtual TSaveChoice AskSaveChanges(const QString& title, const QString& name) = 0;
};

// How the file dialogs' lists write a file's size and the time it was
// changed: through this locale's data, sizes in this format, instead of the
// system locale's data with sizes in binary units, which Qt's list uses and
// no catalogue translates:
//   {Russian, DataSizeTraditionalFormat}: 2048 bytes -> "2,00 кБ",
//   3000000 -> "2,86 МБ", a time -> "17.12.2026 00:48"
//   (Qt's own list under the C locale: "2.00 KiB", "2.86 MiB", "17 Dec 2026 00:48:18")
struct TFileListWords {
    QLocale locale;
    QLocale::DataSizeFormats sizes;
};

// The real dialogs over `parent` (may be null); with `words`, the file
// dialogs' lists write sizes and times in those words.
class TQtDialogs : public TDialogs {
public:
    explicit TQtDialogs(QWidget* parent, std::optional<TFileListWords> words = std::nullopt)
        : FParent(parent), FWords(std::move(words)) {}
    TFileAnswer AskSaveFile(const TFileQuestion& question) override;
    TFileAnswer AskOpenFile(const TFileQuestion& question) override;
    bool Print(QPrinter& printer, const std::function<void(QPrinter&)>& render) override;
    TSaveChoice AskSaveChanges(const QString& title, const QString& name) override;

private:
    // Gives the dialog's list its words, when there are any.
    void SetListWords(QFileDialog& dialog) const;

    QWidget* FParent;
    std::optional<TFileListWords> FWords;
};

}  // namespace geomer
