#pragma once
// Tasks: what the window holds before "Расчет" is pressed (the page in
// front, the twelve input texts, the angle unit and the ticks of every check
// list), kept in a small JSON file that the program opens again, and the
// geomer-calc command line that runs the same calculation.
//
// A task file (UTF-8 JSON, extension .geomer):
//
//     {"format": "geomer-task", "version": 1, "page": "coord",
//      "texts": {"x1": "0", "y1": "0", ..., "a": "1", ..., "bac": "90"},
//      "unit": "degrees",
//      "ticks": {"triangle": [true, true, true, true, true],
//                "circle": [false, false], "median": [...], "height": [...]}}
//
// Lists are named; "extra" (seven items) may be present or not, and a list
// the reader does not know is left alone.  Other keys are ignored, so that
// a later version may add some without breaking older readers.
//
// Qt Core only: the reader is fuzzed without a window.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

#include "calc/calc_input.hpp"

namespace geomer {

inline constexpr int kTaskVersion = 1;
// Larger files are refused unread: a task is a few hundred bytes.
inline constexpr qsizetype kTaskMaxBytes = 64 * 1024;

// The texts of a task, in this order; the keys are those of the file.
inline constexpr std::size_t kTaskTextCount = 12;
inline constexpr std::array<const char*, kTaskTextCount> kTaskTextKeys = {
        "x1", "y1", "x2",  "y2", "x3", "y3",  // page "coord": A(x1, y1), B(x2, y2), C(x3, y3)
        "a",  "b",  "c",                      // page "sides": BC, AC, AB
        "ab", "ac", "bac",                    // page "angle": the sides at A and the angle BAC
};
// Where each page's texts start in TTask::texts.
inline constexpr std::size_t kTaskVertexTexts = 0;
inline constexpr std::size_t kTaskSideTexts = 6;
inline constexpr std::size_t kTaskAngleTexts = 9;

// A check list a task knows: its name in the file and its number of items.
struct TTaskList {
    const char* name;
    qsizetype items;
    bool required;  // a file without it is not a task
};
inline constexpr std::array<TTaskList, 5> kTaskLists = {{
        {"triangle", 5, true},
        {"circle", 2, true},
        {"median", 3, true},
        {"height", 3, true},
        {"extra", 7, false},
}};

struct TTask {
    TInputPage page = TInputPage::Vertices;
    std::array<QString, kTaskTextCount> texts;
    TAngleUnit unit = TAngleUnit::Degrees;
    // The ticks of the lists by name, one flag per item.
    QMap<QString, QList<bool>> ticks;

    bool operator==(const TTask&) const = default;
};

// The file's bytes: indented UTF-8 JSON ending in a line feed.
QByteArray WriteTask(const TTask& task);

// A task read back, or why the bytes are not one (a Russian phrase that
// completes "... не является заданием: ", such as
// "нет ключа «page»" or "версия 2 не поддерживается (поддерживается версия 1)").
struct TTaskReading {
    std::optional<TTask> task;
    QString error;
};
TTaskReading ReadTask(const QByteArray& bytes);

// The page word of geomer-calc and of the file: coord, sides, angle.
QString PageWord(TInputPage page);

// The geomer-calc command line that runs `task`'s calculation, numbers read
// with `separator`, every word quoted for a POSIX shell where it needs it:
//   a coordinate task with "0" "0" "4" "0" "0" "3", separator ",", the five
//   items of "Треугольник" ticked ->
//   geomer-calc --separator , --tick triangle:01234 coord 0 0 4 0 0 3
QString CalcCommandLine(const TTask& task, const QString& separator);

// A word as a POSIX shell reads it back: unchanged when it holds only
// characters no shell treats specially, else in single quotes with each
// quote written as '\'':  "1,5" -> 1,5;  "" -> '';  "a b" -> 'a b';
// "it's" -> 'it'\''s'.
QString ShellWord(const QString& word);

}  // namespace geomer
