// Prints the orthocentre, bisectors, excircles, nine-point circle, Euler line
// and classical centres of triangles given by their vertices, for the
// reference check against an independent computation.
//
// Input, one triangle a line: the six coordinates x1 y1 x2 y2 x3 y3 as
// decimal texts that read back to doubles.  Output, per triangle, one value a
// line (numbers are the shortest texts that read back to the same double),
// then "end":
//   H x y            orthocentre, or "H none"
//   L1 x y length    bisector from A (L2 from B, L3 from C)
//   Ea x y radius    excircle opposite A (Eb, Ec), or "Ea none"
//   N x y radius     nine-point circle, or "N none"
//   Euler x1 y1 x2 y2  two points of the Euler line, or "Euler none"
//   K x y, Ge x y, Na x y, F x y
// A fault prints "fault MESSAGE" in place of the value it stopped at, and
// the triangle ends there.  A line that is not six numbers exits with 64.
//
//   0 0 4 0 0 3   ->   H 0 0 / L1 1.7142857142857142 1.7142857142857142 2.4243661069253055 / ...

#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "geometry/extra_elements.hpp"
#include "numeric/errors.hpp"

namespace {

using namespace geomer;

std::string Text(double v) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

std::string Text(const TFPoint& p) {
    return Text(p.x) + " " + Text(p.y);
}

std::optional<double> ReadDouble(const std::string& word) {
    double v = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), v);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) return std::nullopt;
    return v;
}

void PrintCircle(const char* name, const std::optional<TCircle>& circle) {
    if (circle) {
        std::cout << name << ' ' << Text(circle->center) << ' ' << Text(circle->radius) << '\n';
    } else {
        std::cout << name << " none\n";
    }
}

void PrintAll(const TTriangle& t) {
    const std::optional<TFPoint> h = Orthocenter(t);
    std::cout << "H " << (h ? Text(*h) : std::string("none")) << '\n';
    const TBisector l1 = BisectorA(t);
    std::cout << "L1 " << Text(l1.foot) << ' ' << Text(l1.length) << '\n';
    const TBisector l2 = BisectorB(t);
    std::cout << "L2 " << Text(l2.foot) << ' ' << Text(l2.length) << '\n';
    const TBisector l3 = BisectorC(t);
    std::cout << "L3 " << Text(l3.foot) << ' ' << Text(l3.length) << '\n';
    PrintCircle("Ea", ExcircleA(t));
    PrintCircle("Eb", ExcircleB(t));
    PrintCircle("Ec", ExcircleC(t));
    PrintCircle("N", NinePointCircle(t));
    const std::optional<TEulerLine> euler = EulerLine(t);
    std::cout << "Euler " << (euler ? Text(euler->first) + " " + Text(euler->second) : std::string("none"))
              << '\n';
    const TFPoint k = SymmedianPoint(t);
    std::cout << "K " << Text(k) << '\n';
    const std::optional<TFPoint> ge = GergonnePoint(t);
    std::cout << "Ge " << (ge ? Text(*ge) : std::string("none")) << '\n';
    const TFPoint na = NagelPoint(t);
    std::cout << "Na " << Text(na) << '\n';
    const TFPoint f = FermatPoint(t);
    std::cout << "F " << Text(f) << '\n';
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::array<double, 6> v{};
        std::string word;
        std::size_t count = 0;
        while (words >> word) {
            const std::optional<double> value = ReadDouble(word);
            if (!value || count == v.size()) {
                std::cerr << "not six numbers: " << line << '\n';
                return 64;
            }
            v[count++] = *value;
        }
        if (count != v.size()) {
            std::cerr << "not six numbers: " << line << '\n';
            return 64;
        }
        try {
            PrintAll(TTriangle(v[0], v[1], v[2], v[3], v[4], v[5]));
        } catch (const EMathError& e) {
            std::cout << "fault " << e.what() << '\n';
        }
        std::cout << "end\n";
    }
    return 0;
}
