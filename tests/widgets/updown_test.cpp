// The spin arrows: which texts count as a whole number, and how a step
// moves within the range from the edit's text or the stored position.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <optional>

#include "widgets/updown.hpp"
#include "widgets_test_support.hpp"

namespace geomer::test {
namespace {

// Each text is parsed on its own, and both the return value and the output argument are checked,
// so a refused text must also leave the caller's variable untouched.
TEST(WholeNumber, ReadsBlanksSignAndDigitsOnlyWithinLongLong) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    };
    // The long rows hold the two ends of long long and the first value past each. The lowest value
    // is written as a subtraction because 9223372036854775808 does not fit long long as a literal,
    // even with a minus in front.
    const Case cases[] = {
            {"42", 42},
            {"  -7 ", -7},
            {"+5", 5},
            {"007", 7},
            {"9223372036854775807", 9223372036854775807LL},
            {"-9223372036854775808", -9223372036854775807LL - 1},
            {"9223372036854775808", std::nullopt},
            {"-9223372036854775809", std::nullopt},
            {"", std::nullopt},
            {"   ", std::nullopt},
            {"-", std::nullopt},
            {"+-1", std::nullopt},
            {"1 2", std::nullopt},
            {"1,5", std::nullopt},
            {"1e3", std::nullopt},
            {"\xEF\xBC\x91", std::nullopt},  // a fullwidth digit one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 12345, so finding it afterwards shows that nothing was written.
        long long value = 12345;
        const bool read = ParseWholeNumber(QString::fromUtf8(c.text), value);
        EXPECT_EQ(read, c.value.has_value());
        EXPECT_EQ(value, c.value.value_or(12345)) << "left alone unless read";
    }
}

TEST(UpDown, StepsFromTheTextOrTheStoredPositionAndStopsAtTheEnds) {
    App();
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* updown = new TUpDown(&window);
    updown->SetRange(5, -3);  // either order
    EXPECT_EQ(updown->Min(), -3);
    EXPECT_EQ(updown->Max(), 5);
    updown->SetPosition(9);
    EXPECT_EQ(updown->Position(), 5) << "clamped into the range";
    updown->Associate(edit);

    struct Step {
        const char* typed;
        int delta;
        const char* shown;
        int position;
    };
    // The rows share one control and depend on their order: the first leaves position 3, which "x"
    // then steps down to 2. In the last, -1000 + 1 = -999 is still below -3, so the result is -3.
    const Step steps[] = {
            {"2", +1, "3", 3},    {"x", -1, "2", 2},        // not a number: from the stored 3
            {"5", +1, "5", 5},                              // at the end: the text stays as typed
            {"-3", -1, "-3", -3}, {"-1000", +1, "-3", -3},  // far outside: lands on the end
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.typed << " " << s.delta);
        edit->setText(QString::fromUtf8(s.typed));
        updown->Step(s.delta);
        EXPECT_EQ(edit->text(), QString::fromUtf8(s.shown));
        EXPECT_EQ(updown->Position(), s.position);
    }
}

// The text runs 0, 1 by click, -1 after two Down keys, unchanged by Shift+Up, then -2 by click.
TEST(UpDown, ArrowsAndKeysStepAndAModifiedKeyDoesNot) {
    App();
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    auto* updown = new TUpDown(&window);
    updown->SetRange(-10, 10);
    updown->Associate(edit);
    // No layout manages the window, so the size is set by hand before it is shown.
    updown->resize(16, 21);
    window.show();
    // ASSERT ends the test here if the window is not exposed in time, before any input is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(updown->UpButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // Keys go to the edit, not the arrows, so this covers the link made by Associate.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("-1"));
    // A step here would show 0.
    QTest::keyClick(edit, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("-1"));
    QTest::mouseClick(updown->DownButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), QStringLiteral("-2"));
}

}  // namespace
}  // namespace geomer::test
