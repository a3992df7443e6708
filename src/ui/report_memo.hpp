#pragma once
// The report's way into the memo of the main window.
//
// The calculation hands its lines over one at a time; the memo takes them all
// at once when the calculation is over (Flush), in one edit of its document,
// so that the document is laid out and the memo scrolled once a report and
// not once a line: a drag of a vertex calculates on every move of the mouse.
// What the memo shows afterwards is what a line-by-line append showed: the
// lines written (after a fault in the middle, those written before it), the
// working in grey italics, the cursor after the last line and the last line
// in view.
//
//   Clear(); Add(" Длина AB (c) = 5"); Add("     c = √25 = 5"); Flush();
//     -> the memo holds the two lines, the second in grey italics, and
//        shows its end

#include <QTextCharFormat>

#include <string>
#include <vector>

#include "calc/calc_command.hpp"

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

namespace geomer {

class TReportMemo : public TReportSink {
public:
    explicit TReportMemo(QPlainTextEdit& memo);

    void Clear() override;
    void Add(const std::string& line) override;

    // Puts what was cleared and added since the last flush into the memo.
    void Flush();

private:
    const QTextCharFormat& Format(const std::string& line) const;
    // Writes lines [first, end) at the cursor, the first into a block of its
    // own when `newBlock`, else into the cursor's block.
    void Write(QTextCursor& cursor, std::size_t first, std::size_t end, bool newBlock) const;
    void Replace(QTextDocument& document);

    QPlainTextEdit& FMemo;
    QTextCharFormat FResult;
    QTextCharFormat FWorking;
    bool FCleared = false;
    std::vector<std::string> FLines;
};

}  // namespace geomer
