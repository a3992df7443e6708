#pragma once
// geomer-calc batch: many triangles in one run, CSV in, JSON Lines or CSV out.

#include <iosfwd>

#include "cli/arguments.hpp"

namespace geomer {

// Reads CSV records from options.batch (a file, or `in` for "-"): a header,
// then one triangle a row.  Writes one JSON object a row to `out` (the
// object of --json for that row plus "row", the report only with --report),
// or with --csv one CSV row a row after a header.  A row that cannot be run
// (unknown page, bad tick list, ...) gets {"row":N,"status":"fault",
// "message":...} and the run goes on.
//
//   page,x1,y1,x2,y2,x3,y3
//   coord,0,0,4,0,0,3        -> {"row":1,"status":"ok","vertices":{...},...}
//   coord,0,0,0,0,0,0        -> {"row":2,"status":"warning","message":"Точки не образуют треугольник"}
//
// Returns 0 when every row was ok, 1 when any was not, 64 when the file
// cannot be read or has no usable header (the reason on `err`), 2 when the
// output cannot be written.  With `errIsTerminal`, a run that takes longer
// than a second shows the number of rows done on `err`, on one line.
int RunBatch(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool errIsTerminal);

}  // namespace geomer
