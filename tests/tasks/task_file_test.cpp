// Task files between locales: the texts of a task typed under one decimal
// separator, opened under another.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <string>
#include <vector>

#include "tasks/task_file.hpp"

namespace geomer {
namespace {

// Each row passes a text through TextForSeparator with the separator it was typed under and the
// one wanted. The rows fix the rule: a text changes when the whole of it, blanks around it aside,
// is number-like under `from`, and those blanks survive. A missing digit side is accepted, so ",5"
// gives ".5" and even a lone "," gives ".". Anything else comes back untouched: "2,25" read under
// "." is no number, so it keeps its comma although the target is "·".
TEST(TextForSeparator, ConvertsNumberTextsAndKeepsTheRest) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    const std::vector<Case> cases = {
            {"4,5", ",", ".", "4.5"},
            {" -1,5E-3 ", ",", ".", " -1.5E-3 "},
            {",5", ",", ".", ".5"},
            {",", ",", ".", "."},
            {"+3,", ",", ".", "+3."},
            {"12", ",", ".", "12"},
            {"1e3", ",", ".", "1e3"},
            {"2.25", ".", ",", "2,25"},
            {"2,25", ".", "·", "2,25"},
            {"2·25", "·", ",", "2,25"},
            {"2.25", ".", "·", "2·25"},
            // No number under the separator they were typed with: kept.
            {"4.5", ",", ".", "4.5"},
            {"1,2,3", ",", ".", "1,2,3"},
            {"1 000,5", ",", ".", "1 000,5"},
            {"abc", ",", ".", "abc"},
            {"4,5x", ",", ".", "4,5x"},
            {"", ",", ".", ""},
            {"   ", ",", ".", "   "},
            {"1E5000", ",", ".", "1E5000"},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the message
    // names the text and both separators.
    for (const Case& c : cases)
        EXPECT_EQ(TextForSeparator(c.text, c.from, c.to), c.expected)
                << c.text << " from " << c.from << " to " << c.to;
}

// The texts are the same whatever `separator` is; it only sets what the task claims they were
// typed under. They are mixed on purpose for ",": "4,5", "-0,25E2", ",5" and "2," are numbers
// there, while "4.5", "abc", "" and "1·5" are not and must survive a change of separator.
TCalcInput TypedTask(const char* separator) {
    TCalcInput task;
    task.page = TInputPage::AngleAndSides;
    task.format = {separator};
    task.vertices = {"4,5", "4.5", "abc", "", "-0,25E2", "7"};
    task.sides = {"1·5", "3", "4"};
    task.angleSideAB = ",5";
    task.angleSideAC = "2,";
    task.angle = "1,1";
    return task;
}

// Checks that the key is present before removing it; if WriteTask stopped writing it, the removal
// would do nothing and the older-file case would go on testing an ordinary file.
QByteArray WithoutSeparator(const QByteArray& bytes) {
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    EXPECT_TRUE(root.contains(QStringLiteral("separator")));
    root.remove(QStringLiteral("separator"));
    return QJsonDocument(root).toJson();
}

// One written task is read under several separators, so all the differences below come from the
// reader's format and not from the file.
TEST(TaskFile, TextsFollowTheReadersSeparator) {
    const TCalcInput comma = TypedTask(",");
    const QByteArray bytes = WriteTask(comma);

    // Under its own separator a task reads back as written.
    const TTaskReading same = ReadTask(bytes, {","});
    // ASSERT, because the next line dereferences the task; a refused file ends the test here with
    // the reader's own reason.
    ASSERT_TRUE(same.task) << same.error.toStdString();
    EXPECT_EQ(*same.task, comma);

    // Under a full stop the number texts change their separator, the rest
    // stays as typed.
    const TTaskReading point = ReadTask(bytes, {"."});
    ASSERT_TRUE(point.task) << point.error.toStdString();
    EXPECT_EQ(point.task->format.decimalSeparator, ".");
    const std::array<std::string, 6> vertices = {"4.5", "4.5", "abc", "", "-0.25E2", "7"};
    EXPECT_EQ(point.task->vertices, vertices);
    // The sides stay equal to the typed ones: "1·5" is no number under the comma it was saved
    // with, and "3" and "4" hold no separator.
    EXPECT_EQ(point.task->sides, comma.sides);
    EXPECT_EQ(point.task->angleSideAB, ".5");
    EXPECT_EQ(point.task->angleSideAC, "2.");
    EXPECT_EQ(point.task->angle, "1.1");
    EXPECT_EQ(point.task->page, comma.page);
    EXPECT_EQ(point.task->sections, comma.sections);

    // Written again and opened under the comma: the numbers as first typed.
    const TTaskReading back = ReadTask(WriteTask(*point.task), {","});
    ASSERT_TRUE(back.task);
    // Single texts are compared here, not the whole task, because the way back is not exact: the
    // second vertex, typed as "4.5" and kept, counts as a number once the file says ".", and so
    // turns into "4,5" by the same rule.
    EXPECT_EQ(back.task->vertices[0], "4,5");
    EXPECT_EQ(back.task->angle, "1,1");

    // A separator of more than one byte.
    const TTaskReading middleDot = ReadTask(bytes, {"·"});
    ASSERT_TRUE(middleDot.task);
    EXPECT_EQ(middleDot.task->vertices[0], "4·5");
    EXPECT_EQ(middleDot.task->sides[0], "1·5");
    // The text "1·5" was plain text under the comma, but the task written from `middleDot`
    // declares "·" as its separator. It is a number now, and opening it under the comma gives
    // "1,5".
    EXPECT_EQ(ReadTask(WriteTask(*middleDot.task), {","}).task->sides[0], "1,5");

    // A file from before the separator was kept: its texts as they stand.
    const TTaskReading older = ReadTask(WithoutSeparator(bytes), {"."});
    ASSERT_TRUE(older.task) << older.error.toStdString();
    EXPECT_EQ(older.task->vertices, comma.vertices);
    EXPECT_EQ(older.task->angle, "1,1");
    // Without the key there is nothing to convert from, so "1,1" stays, yet the task still takes
    // the reader's separator as its format.
    EXPECT_EQ(older.task->format.decimalSeparator, ".");
}

// Starts from a task that reads well and spoils just the separator, so a refusal can have no other
// cause. The reader must give no task and the exact reason.
TEST(TaskFile, SeparatorThatCannotBeOneIsRefused) {
    QJsonObject root = QJsonDocument::fromJson(WriteTask(TypedTask(","))).object();
    const QString expected = QStringLiteral(
            "ключ «separator» должен быть одним знаком, не цифрой, не знаком числа, не буквой E и не "
            "пробелом");
    struct Case {
        const char* what;
        QJsonValue separator;
        QString reason;
    };
    // The string rows share one message, since they have the right type but an unusable value; the
    // bare JSON number fails earlier, on its type, and has its own message.
    const std::vector<Case> cases = {
            {"empty", QStringLiteral(""), expected},
            {"two characters", QStringLiteral(",,"), expected},
            {"a digit", QStringLiteral("5"), expected},
            {"a sign", QStringLiteral("-"), expected},
            {"an exponent letter", QStringLiteral("e"), expected},
            {"a blank", QStringLiteral(" "), expected},
            {"a control character", QStringLiteral("\t"), expected},
            {"a number", 44, QStringLiteral("ключ «separator» должен быть строкой")},
    };
    for (const Case& c : cases) {
        // QJsonObject::insert overwrites the value of an existing key, so `root` can be reused and
        // no row inherits the separator of the row before.
        root.insert(QStringLiteral("separator"), c.separator);
        const TTaskReading reading = ReadTask(QJsonDocument(root).toJson(), {"."});
        EXPECT_FALSE(reading.task) << c.what;
        EXPECT_EQ(reading.error, c.reason) << c.what;
    }
}

}  // namespace
}  // namespace geomer
