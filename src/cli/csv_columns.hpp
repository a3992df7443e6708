#pragma once
// The value columns of batch --csv, in their order.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/report_elements.hpp"

namespace geomer {

// Every value that a calculation with every item ticked (of a right
// triangle: every element exists) and a solve with two solutions give, named
// by its path in the row's JSON object:
//   "vertices.A.x", ..., "euler_line.1.y", ..., "solutions.1.circumradius"
// A row's other values (an element that does not exist is null in JSON)
// have no column.  With `further` (an input that names ha, R, sinA, ... as
// columns) the solve rows' further values follow: ha .. lc of the first two
// solutions, every value of the third to the sixth, and the common elements:
//   ..., "solutions.0.ha", ..., "solutions.5.lc", "common"
// Made from the report's elements (geometry/report_elements.hpp) and the
// solver's keys when compiled.
std::span<const std::string_view> CsvValueColumns(bool further = false);

// The columns of one element, as CsvValueColumns names them:
//   Om -> {"centroid.x", "centroid.y"}; a -> {"sides.a"}; degA -> {}
std::vector<std::string> ElementColumns(const TReportElement& element);

}  // namespace geomer
