#pragma once
// Tasks: what the window holds before "Расчет" is pressed (the page in
// front, the twelve input texts, the angle unit and the ticks of every check
// list), kept in a small JSON file that the program opens again.  The texts
// are kept as typed, with the decimal separator they were typed with, so
// that a task saved under one locale opens under another.
//
// A task file (UTF-8 JSON, extension .geomer):
//
//     {"format": "geomer-task", "version": 1, "page": "coord",
//      "texts": {"x1": "0", "y1": "0", ..., "a": "1", ..., "bac": "90"},
//      "separator": ",",
//      "unit": "degrees",
//      "ticks": {"triangle": [true, true, true, true, true],
//                "circle": [false, false], "median": [...], "height": [...]}}
//
// The page words, text keys and lists are those of calc/input_words.hpp;
// "extra" (seven items) may be present or not, and a list the reader does
// not know is left alone.  "separator" came later: a file without it is read
// with its texts as they stand.  The ways of reading the report are optional
// keys written only when on: "steps": true, "dms": true, "digits": 0 ... 10.
// Other keys are ignored, so that a later version may add some without
// breaking older readers.
//
// Qt Core only: the reader is fuzzed without a window.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_input.hpp"

namespace geomer {

inline constexpr int kTaskVersion = 1;
// Larger files are refused unread: a task is a few hundred bytes.
inline constexpr qsizetype kTaskMaxBytes = 64 * 1024;

// The file's bytes: indented UTF-8 JSON ending in a line feed; "separator"
// is the decimal separator of `task.format`.
QByteArray WriteTask(const TCalcInput& task);

// A task read back for a reader whose numbers are written as `format` says,
// or why the bytes are not one (a Russian phrase that completes "... не
// является заданием: ", such as "нет ключа «page»" or "версия 2 не
// поддерживается (поддерживается версия 1)").  A list the file does not hold
// is read as nothing ticked.  The task's format is `format`; when the file
// names another separator, each text is passed through TextForSeparator.
struct TTaskReading {
    std::optional<TCalcInput> task;
    QString error;
};
TTaskReading ReadTask(const QByteArray& bytes, const TFormatSettings& format);

// A text typed under the decimal separator `from` as it is written under
// `to`: a number text (see ScanNumberText) with its separator replaced, any
// other text unchanged.
//   "4,5", "," -> "."    -> "4.5"      " -1,5E-3 " -> " -1.5E-3 "
//   ",5", "," -> "."     -> ".5"       "12" -> "12"
//   "4.5", "," -> "."    -> "4.5"      (no number under ",": kept)
//   "1,2,3", "abc", ""   -> unchanged
std::string TextForSeparator(const std::string& text, std::string_view from, std::string_view to);

}  // namespace geomer
