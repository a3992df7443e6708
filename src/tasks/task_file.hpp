#pragma once
// Tasks: what the window holds before "Расчет" is pressed (the page in
// front, the twelve input texts, the angle unit and the ticks of every check
// list), kept in a small JSON file that the program opens again.  A task is
// a TCalcInput whose number format is not kept: the program that opens it
// reads the numbers its own way.
//
// A task file (UTF-8 JSON, extension .geomer):
//
//     {"format": "geomer-task", "version": 1, "page": "coord",
//      "texts": {"x1": "0", "y1": "0", ..., "a": "1", ..., "bac": "90"},
//      "unit": "degrees",
//      "ticks": {"triangle": [true, true, true, true, true],
//                "circle": [false, false], "median": [...], "height": [...]}}
//
// The page words, text keys and lists are those of calc/input_words.hpp;
// "extra" (seven items) may be present or not, and a list the reader does
// not know is left alone.  Other keys are ignored, so that a later version
// may add some without breaking older readers.
//
// Qt Core only: the reader is fuzzed without a window.

#include <QByteArray>
#include <QString>

#include <optional>

#include "calc/calc_input.hpp"

namespace geomer {

inline constexpr int kTaskVersion = 1;
// Larger files are refused unread: a task is a few hundred bytes.
inline constexpr qsizetype kTaskMaxBytes = 64 * 1024;

// The file's bytes: indented UTF-8 JSON ending in a line feed.  The format
// of `task` is not written.
QByteArray WriteTask(const TCalcInput& task);

// A task read back (its format the default one), or why the bytes are not
// one (a Russian phrase that completes "... не является заданием: ", such as
// "нет ключа «page»" or "версия 2 не поддерживается (поддерживается версия 1)").
// A list the file does not hold is read as nothing ticked.
struct TTaskReading {
    std::optional<TCalcInput> task;
    QString error;
};
TTaskReading ReadTask(const QByteArray& bytes);

}  // namespace geomer
