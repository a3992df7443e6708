#pragma once
// geomer-calc --list-elements: the report's elements, one a line, for
// scripts that read the report, its JSON or its CSV.

#include <iosfwd>

namespace geomer {

// A line of names, then one line per element in report order, the fields
// parted by tabs (a field may be empty; a label keeps its leading blanks):
//   id  section  block  label  json  columns  scene  working  measures
//   Om  ЦЕНТР ТЯЖЕСТИ  ""  " Координаты Om"  centroid  "centroid.x centroid.y"
//       Om  Om  "CentroidX CentroidY"
//   AM1 МЕДИАНЫ ТРЕУГОЛЬНИКА  " Медиана АM1 из вершины A:"  "   Длина AM1 = "
//       medians.A.length  medians.A.length  ""  ma  MedianLengthA
// Columns and measures are parted by blanks.
void WriteElementList(std::ostream& out);

}  // namespace geomer
