#pragma once
// Single-line edits as a desktop user expects them.
//
// SetTextShowingStart() writes an edit's text the way a program should: the
// caret goes to the start, so that a text longer than the edit shows its
// beginning ("1,5707963267949" shows "1,57079..."), not its tail.
//
// KeepFirstLineOfInsertions() makes an edit keep only the first line of a
// text that is pasted or dropped into it: a copy from a terminal or a
// spreadsheet ends in a line break, which a single line cannot show.  A tab
// is kept (the edit shows it as a gap).  For example, with the caret after
// "12":
//     paste "5\n"         -> "125"
//     paste "5\t6\r\n7"   -> "125\t6"
//     paste "\n5"         -> "12"   (the first line is empty)

#include <QString>

class QLineEdit;

namespace geomer {

// Sets `text` and puts the caret at its start.
void SetTextShowingStart(QLineEdit* edit, const QString& text);

// The text up to its first line break (CR, LF, NEL, U+2028, U+2029):
// "a\r\nb" -> "a", "a\tb" -> "a\tb", "\nb" -> "".
QString FirstLine(const QString& text);

// From now on, whatever is inserted into `edit` at once (paste, drop, input
// method) keeps only its first line.  The helper is a child of the edit.
void KeepFirstLineOfInsertions(QLineEdit* edit);

}  // namespace geomer
