// Drives the solver for the reference check: one case a line on standard
// input, fields separated by tabs:
//
//   SEPARATOR <tab> deg|rad <tab> NAME=VALUE <tab> NAME=VALUE <tab> NAME=VALUE
//
// and for each case on standard output either
//
//   error <tab> MESSAGE            (arguments rejected)
//   warning <tab> MESSAGE          (no triangle, infinitely many, or a count unproven)
//   ok <tab> N <tab> COMMON        COMMON: the keys of the elements common
//                                  to every solution, comma-separated
//                                  (empty with one solution); then N lines,
//                                  one a solution:
//   TEXT15 <tab> JSON17 <tab> DOUBLE, 22 times, tab-separated, in the order
//   a b c A B C A_deg B_deg C_deg perimeter area inradius circumradius
//   ha hb hc ma mb mc la lb lc,
//   then <tab> and the working precision in bits that the roundings needed
//
// TEXT15 as the report writes it with a full stop, JSON17 as the JSON does,
// DOUBLE with %.17g.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "numeric/errors.hpp"
#include "solve/solve_input.hpp"
#include "solve/solve_output.hpp"
#include "solve/solver.hpp"

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

int main() {
    using namespace geomer;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() < 2) {
            std::cout << "error\tbad line\n";
            continue;
        }
        const TAngleUnit unit = fields[1] == "rad" ? TAngleUnit::Radians : TAngleUnit::Degrees;
        const std::vector<std::string> arguments(fields.begin() + 2, fields.end());
        TSolveInput input;
        try {
            input = ReadSolveArguments(arguments, unit, fields[0]);
        } catch (const ESolveArguments& e) {
            std::cout << "error\t" << e.Message() << '\n';
            continue;
        }
        TSolveOutcome outcome;
        try {
            outcome = SolveTriangle(input);
        } catch (const EMathError& e) {  // a value beyond the doubles
            std::cout << "fault\t" << e.Message() << '\n';
            continue;
        }
        if (outcome.solutions.empty()) {
            std::cout << "warning\t" << outcome.warning << '\n';
            continue;
        }
        std::cout << "ok\t" << outcome.solutions.size() << '\t';
        for (std::size_t n = 0; n < outcome.common.size(); ++n) {
            std::cout << (n ? "," : "") << QuantityKey(outcome.common[n]);
        }
        std::cout << '\n';
        for (const TSolution& s : outcome.solutions) {
            for (std::size_t q = 0; q < kQuantityCount; ++q) {
                const TRoundedValue& v = s.values[q];
                char nearest[32];
                std::snprintf(nearest, sizeof nearest, "%.17g", v.nearest);
                std::cout << (q ? "\t" : "") << ReportNumberText(v.text, ".") << '\t'
                          << JsonNumberText(v.json) << '\t' << nearest;
            }
            std::cout << '\t' << s.precision << '\n';
        }
    }
    return 0;
}
