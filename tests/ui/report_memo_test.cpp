// The report's lines in the memo: whatever the memo held before, it ends up
// holding the new report, the working in grey italics, its end in view.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <string>
#include <vector>

#include "ui/report_memo.hpp"
#include "ui_test_support.hpp"

namespace geomer::test {
namespace {

using TLines = std::vector<std::string>;

class ReportMemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        memo.setReadOnly(true);
        memo.setUndoRedoEnabled(false);
        memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo.resize(kWidth, kHeight);
        memo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    }

    // A report as the calculation hands it over.
    void Write(const TLines& lines, bool clear = true) {
        TReportMemo report(memo);
        if (clear) report.Clear();
        for (const std::string& line : lines) report.Add(line);
        report.Flush();
    }

    // What the memo shows, line by line, and which lines are in grey italics.
    TLines Shown() const {
        TLines lines;
        if (memo.document()->isEmpty()) return lines;
        for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next())
            lines.push_back(b.text().toStdString());
        return lines;
    }
    std::vector<bool> Grey() const {
        std::vector<bool> grey;
        if (memo.document()->isEmpty()) return grey;
        for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
            const QTextCharFormat format =
                    b.length() > 1 ? b.begin().fragment().charFormat() : b.charFormat();
            grey.push_back(format.fontItalic() && format.foreground().color() == QColor(0x5F6B7A));
        }
        return grey;
    }

    static constexpr int kWidth = 300;
    static constexpr int kHeight = 120;
    TApplication& app = App();  // before the widget
    QPlainTextEdit memo;
};

// A report of `n` lines: headings, results and the working under them.
TLines Report(int n, const std::string& value) {
    TLines lines;
    for (int i = 0; i < n; ++i) {
        switch (i % 4) {
            case 0: lines.push_back("СЕКЦИЯ " + std::to_string(i)); break;
            case 1: lines.push_back(" Длина = " + value); break;
            case 2: lines.push_back("     a = √(" + value + ") = " + value); break;
            case 3: lines.push_back(""); break;
        }
    }
    return lines;
}

TEST_F(ReportMemoTest, EveryChangeOfTheReportLeavesExactlyTheNewOne) {
    struct TCase {
        const char* what;
        TLines before;
        TLines after;
    };
    const TLines longLine = {std::string(400, 'x'), " Площадь = 6", "     S = 6"};
    const TCase cases[] = {
            {"empty to a report", {}, Report(40, "5")},
            {"new numbers, same shape", Report(40, "5"), Report(40, "5,00000000000001")},
            {"the same report again", Report(40, "5"), Report(40, "5")},
            {"fewer lines", Report(40, "5"), Report(9, "7")},
            {"more lines", Report(9, "7"), Report(40, "5")},
            {"a line less in the middle", {"A", " b = 1", "     b = 1", "C"}, {"A", "     b = 1", "C"}},
            {"a working line where a result was", {"A", " b = 1", "C"}, {"A", "     b = 1", "C"}},
            {"a line that wraps", Report(8, "5"), longLine},
            {"a report to one line", Report(8, "5"), {" Площадь = 6"}},
            {"a line to a report", {" Площадь = 6"}, Report(8, "5")},
    };
    for (const TCase& c : cases) {
        Write(c.before);
        memo.verticalScrollBar()->setValue(0);  // the person scrolled up
        memo.setTextCursor(QTextCursor(memo.document()->firstBlock()));
        Write(c.after);
        EXPECT_EQ(Shown(), c.after) << c.what;
        std::vector<bool> grey;
        for (const std::string& line : c.after) grey.push_back(line.rfind("     ", 0) == 0);
        EXPECT_EQ(Grey(), grey) << c.what;
        EXPECT_TRUE(memo.textCursor().atEnd()) << c.what;
        EXPECT_FALSE(memo.textCursor().hasSelection()) << c.what;
        EXPECT_EQ(memo.verticalScrollBar()->value(), memo.verticalScrollBar()->maximum()) << c.what;
        EXPECT_FALSE(memo.document()->isUndoAvailable()) << c.what;
    }
}

TEST_F(ReportMemoTest, ClearedWithNothingWrittenLeavesItEmptyAndUnclearedAppends) {
    Write(Report(12, "5"));
    Write({});
    EXPECT_TRUE(memo.document()->isEmpty());
    EXPECT_TRUE(Shown().empty());

    // Lines without a clear come after those there (a report is never cut
    // short by what the memo held).
    Write({"A", " b = 1"});
    Write({"     b = 1"}, false);
    EXPECT_EQ(Shown(), (TLines{"A", " b = 1", "     b = 1"}));
    EXPECT_EQ(Grey(), (std::vector<bool>{false, false, true}));

    // Nothing cleared and nothing added: the memo is left alone.
    memo.verticalScrollBar()->setValue(0);
    Write({}, false);
    EXPECT_EQ(Shown(), (TLines{"A", " b = 1", "     b = 1"}));
}

// The visible end of the report is the same whether the lines came all at
// once or the memo already held a report of the same shape.
TEST_F(ReportMemoTest, TheEndInViewIsTheSameAfterAFreshWriteAndAnUpdate) {
    Write(Report(60, "1"));
    Write(Report(60, "2,5"));
    QApplication::processEvents();
    const QImage updated = memo.viewport()->grab().toImage();
    memo.clear();
    Write(Report(60, "2,5"));
    QApplication::processEvents();
    EXPECT_EQ(memo.viewport()->grab().toImage(), updated);
}

}  // namespace
}  // namespace geomer::test
