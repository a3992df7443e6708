// Prints the area and the angles in degrees that the classic formulas give
// for triangles given by their sides, as the report wrote them before every
// printed digit was settled against the true value; the table of Kahan's
// needles in docs/accuracy.md compares them with today's texts and the true
// values (tests/reference/kahan_table.py).
//
// Input, one triangle a line: the sides a b c as decimal texts with a full
// stop.  Output, one line each: "area A B C", each a 15-digit text as the
// report writes it with a full stop, or "fault MESSAGE" where a formula
// faults.  A line that is not three numbers exits with 64.
//
//   100000 99999.99979 0.00029   ->   10.0000000040322 136.397180493293 43.6028195067066 0

#include <iostream>
#include <sstream>
#include <string>

#include "classic_route.hpp"
#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"

namespace {

using namespace geomer;

constexpr int kUsage = 64;

std::string Text(long double v) {
    return FloatToStr(v, TFormatSettings{"."});
}

std::string Degrees(double radians) {
    return Text(((Extended(radians) * 180) / kPi).Raw());
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        double a = 0;
        double b = 0;
        double c = 0;
        if (!(words >> a >> b >> c)) return kUsage;
        try {
            const classic::TClassicTriangle t(a, b, c);
            const std::string area = Text(t.Area());
            const std::string angleA = Degrees(t.AngleA());
            const std::string angleB = Degrees(t.AngleB());
            const std::string angleC = Degrees(t.AngleC());
            std::cout << area << ' ' << angleA << ' ' << angleB << ' ' << angleC << '\n';
        } catch (const EMathError& e) {
            std::cout << "fault " << e.Message() << '\n';
        }
    }
    return 0;
}
