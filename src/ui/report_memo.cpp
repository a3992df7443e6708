#include "ui/report_memo.hpp"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace geomer {

namespace {

// The working's lines are indented five spaces or more; no result line is,
// and an empty line is neither.
constexpr std::size_t kWorkingIndent = 5;
// The working's colour: a muted slate grey.
constexpr QRgb kWorkingColor = 0x5F6B7A;

bool IsWorkingLine(const std::string& line) {
    const std::size_t text = line.find_first_not_of(' ');
    return text != std::string::npos && text >= kWorkingIndent;
}

}  // namespace

TReportMemo::TReportMemo(QPlainTextEdit& memo) : FMemo(memo) {
    FWorking.setForeground(QColor(kWorkingColor));
    FWorking.setFontItalic(true);
}

void TReportMemo::Clear() {
    FCleared = true;
    FLines.clear();
}

void TReportMemo::Add(const std::string& line) {
    FLines.push_back(line);
}

const QTextCharFormat& TReportMemo::Format(const std::string& line) const {
    return IsWorkingLine(line) ? FWorking : FResult;
}

void TReportMemo::Write(QTextCursor& cursor, std::size_t first, std::size_t end, bool newBlock) const {
    for (std::size_t i = first; i < end; ++i) {
        const QTextCharFormat& format = Format(FLines[i]);
        if (newBlock) {
            cursor.insertBlock(QTextBlockFormat(), format);
        } else {
            cursor.setBlockCharFormat(format);
        }
        newBlock = true;
        cursor.insertText(QString::fromStdString(FLines[i]), format);
    }
}

void TReportMemo::Flush() {
    QTextDocument& document = *FMemo.document();
    if (FCleared && FLines.empty()) {
        FMemo.clear();
    } else if (FCleared) {
        Replace(document);
    } else if (!FLines.empty()) {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        // One edit: the document is laid out once, when it ends.
        cursor.beginEditBlock();
        Write(cursor, 0, FLines.size(), !document.isEmpty());
        cursor.endEditBlock();
    }
    const bool wrote = FCleared || !FLines.empty();
    FCleared = false;
    FLines.clear();
    if (!wrote) return;
    // As a memo that is appended to: the cursor after the last line, which
    // is in view.
    QTextCursor end = FMemo.textCursor();
    if (end.hasSelection() || !end.atEnd()) FMemo.moveCursor(QTextCursor::End);
    QScrollBar& bar = *FMemo.verticalScrollBar();
    bar.setValue(bar.maximum());
}

// Writes only the lines that differ from the memo's, in one edit, so that
// the lines around them keep their layout, and the memo's size, scroll bar
// and unchanged lines stay as they are when a drag changes the numbers but
// not the shape of the report.
void TReportMemo::Replace(QTextDocument& document) {
    const auto blocks = static_cast<std::size_t>(document.isEmpty() ? 0 : document.blockCount());
    const std::size_t common = std::min(blocks, FLines.size());
    // All of it one edit: the document is laid out once, when it ends, and
    // placing the cursor inside it lays nothing out.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextBlock block = document.begin();
    for (std::size_t i = 0; i < common; ++i, block = block.next()) {
        if (block.text() == QString::fromStdString(FLines[i])) continue;
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        Write(cursor, i, i + 1, false);
    }
    if (blocks > common) {
        // Fewer lines than before: the rest goes, with the line end before it.
        cursor.movePosition(QTextCursor::End);
        if (common == 0) {
            cursor.setPosition(0, QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(document.findBlockByNumber(static_cast<int>(common)).position() - 1,
                               QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    } else if (FLines.size() > common) {
        cursor.movePosition(QTextCursor::End);
        Write(cursor, common, FLines.size(), common > 0);
    }
    cursor.endEditBlock();
}

}  // namespace geomer
