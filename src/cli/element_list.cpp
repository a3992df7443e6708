/*
 * Prints the report's element table as tab-separated text, a heading line and then one line for
 * each entry of report_elements::kElements. Plain fields go straight from the entry to the stream,
 * while two helpers fold its CSV columns and its measures into one field each.
 */
#include "cli/element_list.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "cli/csv_columns.hpp"
#include "geometry/report_elements.hpp"

namespace geomer {

namespace {

constexpr char kField = '\t';

// "CentroidX CentroidY", "Area", "".
std::string Measures(const TReportElement& element) {
    std::string text;
    for (const std::optional<TMeasure>& m : {element.measure, element.measureY}) {
        // Either slot may be unset; the blank goes in only before a second name.
        if (!m) continue;
        if (!text.empty()) text += ' ';
        text.append(MeasureName(*m));
    }
    return text;
}

std::string Columns(const TReportElement& element) {
    std::string text;
    for (const std::string& column : ElementColumns(element)) {
        if (!text.empty()) text += ' ';
        text += column;
    }
    return text;
}

}  // namespace

void WriteElementList(std::ostream& out) {
    out << "id" << kField << "section" << kField << "block" << kField << "label" << kField << "json" << kField
        << "columns" << kField << "scene" << kField << "working" << kField << "measures" << '\n';
    for (const TReportElement& e : report_elements::kElements) {
        // The order must match the heading, since fields are told apart by position.
        out << e.id << kField << e.section << kField << e.block << kField << e.label << kField << e.json
            << kField << Columns(e) << kField << e.scene << kField << e.working << kField << Measures(e)
            << '\n';
    }
}

}  // namespace geomer
