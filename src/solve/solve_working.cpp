/*
 * Writes out how a solution's values follow from the given elements, as chains of a name, a
 * formula in letters, the formula in numbers and the result. SolveCaseLines describes the case and
 * the method once for an outcome, and SolveValueWorking explains one quantity of one solution,
 * returning no lines where there is nothing to explain, as for a given value. Both split on
 * IsClassicKind: classic inputs follow the law that fits their case, the others work from the
 * finished sides. The solutions arrive already solved, and TWriter turns their values into text,
 * with full digits inside formulas and the requested places at the end of a chain. Side k faces
 * angle k throughout, with indices 0 to 2.
 */
#include "solve/solve_working.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "exact/exact_decimal.hpp"
#include "exact/interval.hpp"
#include "exact/rounding.hpp"
#include "exact/shown_number.hpp"
#include "numeric/numtext.hpp"
#include "numeric/working_notation.hpp"

// GCC 12 warns of an overlapping copy inside std::string when a literal is
// put before a temporary string; the copy is sound (GCC bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"

namespace geomer {

namespace {

// Four spaces deeper than a result line (" Периметр = ...") or an angle's
// line ("   в радианах = ...").
constexpr std::size_t kIndent = 5;
constexpr std::size_t kAngleIndent = 7;

// These five tables share one index: kSides[k] is the side facing kAngles[k], and the TQuantity
// arrays follow the same order. Reordering one alone would pair letters with the wrong numbers.
constexpr std::array<const char*, 3> kSides = {"a", "b", "c"};
constexpr std::array<const char*, 3> kAngles = {"A", "B", "C"};
constexpr std::array<TQuantity, 3> kSideQ = {TQuantity::SideA, TQuantity::SideB, TQuantity::SideC};
constexpr std::array<TQuantity, 3> kRadiansQ = {TQuantity::AngleA, TQuantity::AngleB, TQuantity::AngleC};
constexpr std::array<TQuantity, 3> kDegreesQ = {TQuantity::DegreesA, TQuantity::DegreesB,
                                                TQuantity::DegreesC};

// Steps round the triangle: 0, 1, 2 and back to 0. For an index k, Next(k) and Last(k) are the two
// others.
std::size_t Next(std::size_t k) {
    return (k + 1) % 3;
}
// Adds 2 instead of taking 1 away, because the index is unsigned: k = 0 gives 2, whereas 0 - 1
// would wrap round to a huge number.
std::size_t Last(std::size_t k) {
    return (k + 2) % 3;
}

// The classic kinds: three sides, two sides with the angle between them, one side with two angles,
// and two sides with an angle facing one of them.
enum class TSolveCase { Sss, Sas, TwoAngles, Ssa };

// The indices carry meaning just for the kinds named beside them; otherwise they keep their 0 and
// must not be read as a vertex.
struct TCase {
    TSolveCase kind = TSolveCase::Sss;
    std::size_t angle = 0;  // Sas: the given angle; Ssa: the angle facing a given side
    std::size_t other = 0;  // Ssa: the other given side
};

// Expects a classic input with three given elements. Counting the sides settles two kinds at once;
// with two sides exactly one angle is present, which is what ends the search loop below.
TCase CaseOf(const TSolveInput& input) {
    std::size_t sides = 0;
    for (const auto& side : input.sides)
        if (side) ++sides;
    if (sides == 3) return {TSolveCase::Sss};
    if (sides == 1) return {TSolveCase::TwoAngles};
    std::size_t k = 0;
    while (!input.angles[k]) ++k;
    // If the side facing the angle is missing, the two given sides meet at that angle. For a, b
    // and C, k is 2 and c is absent, so this is Sas. For a, b and A, k is 0 and a is present, so
    // this is Ssa with b as the other side.
    if (!input.sides[k]) return {TSolveCase::Sas, k};
    return {TSolveCase::Ssa, k, input.sides[Next(k)] ? Next(k) : Last(k)};
}

// Turns the values of one solution into text. It keeps references to the solution and the reading
// aids and a view of the separator, so all three must outlive it; it is meant as a local for the
// duration of one call.
class TWriter {
public:
    TWriter(const TSolution& s, std::string_view separator, const TReadingAids& aids)
        : FSolution(s), FSeparator(separator), FAids(aids) {}

    // A value as its result line prints it: the last part of its chain.
    std::string N(TQuantity q) const {
        // The stored text is used when the places are left as they are; for a fixed number of
        // places the nearest double is formatted instead, as on the result line, so the chain ends
        // in the same number.
        const TRoundedValue& v = FSolution[q];
        if (FAids.places == kPlacesAsIs) return ReportNumberText(v.text, FSeparator);
        return FixedPlacesText(v.nearest, FAids.places, FSeparator);
    }
    // A value put into a formula: its 15 digits whatever the places, so
    // that each step agrees with the next to the digits shown.
    std::string Operand(TQuantity q) const { return ReportNumberText(FSolution[q].text, FSeparator); }
    // Reads the printed digits back as an exact fraction. A step computed from it therefore
    // matches what a reader gets from the numbers on the page, not from hidden further digits.
    mpq_class Exact(TQuantity q) const { return ReadExactDecimal(Operand(q), FSeparator); }
    std::string Side(std::size_t k) const { return Operand(kSideQ[k]); }
    std::string Degrees(std::size_t k) const { return Operand(kDegreesQ[k]) + kWorkingDegree; }
    std::string_view Separator() const { return FSeparator; }

    static std::string Chain(const std::vector<std::string>& parts, std::size_t indent = kIndent) {
        return WorkingChain(indent, parts);
    }

private:
    const TSolution& FSolution;
    std::string_view FSeparator;
    const TReadingAids& FAids;
};

// "(b² + c² − a²) / (2·b·c)" for the angle k, in letters or numbers.
std::string CosineLaw(std::size_t k, const std::array<std::string, 3>& s) {
    // Next and Last come in cyclic order, so min and max put the two sides in alphabetical order.
    // For k = 1 they are 2 and 0, which gives (a² + c² − b²) / (2·a·c).
    const std::size_t i = Next(k);
    const std::size_t j = Last(k);
    const std::size_t first = std::min(i, j);
    const std::size_t second = std::max(i, j);
    return "(" + s[first] + kWorkingSquare + " + " + s[second] + kWorkingSquare + kWorkingMinus + s[k] +
           kWorkingSquare + ") / (2" + kWorkingTimes + s[first] + kWorkingTimes + s[second] + ")";
}

// A bound of a box as few digits as tell it from its other bound, rounded
// outwards (down for a lower bound, up for an upper one).
std::string OutwardText(double value, double width, bool up, std::string_view separator) {
    constexpr int kMaxDigits = 17;
    constexpr int kSpareDigits = 2;
    // A bound of zero has no logarithm, so it is treated as having magnitude 1.
    const double magnitude = std::fabs(value) > 0 ? std::fabs(value) : 1;
    // Counts the digits down to the size of the box, plus two spare. For 0.25 and a width of 1e-6
    // the ratio is 250000, its logarithm 5.4 rounds up to 6, and 8 digits are kept. The floor of
    // 1e-300 keeps a box of zero width from dividing by zero; the clamp then holds the count at
    // 17.
    int digits = static_cast<int>(std::ceil(std::log10(magnitude / std::max(width, 1e-300)))) + kSpareDigits;
    digits = std::clamp(digits, kSpareDigits, kMaxDigits);
    // One unit in the last kept digit. For 0.25 with 8 digits the exponent is -1 - 8 + 1 = -8, so
    // the bound is rounded to a multiple of 1e-8.
    const long double step =
            std::pow(10.0L, std::floor(std::log10(static_cast<long double>(magnitude))) - digits + 1);
    long double rounded = (up ? std::ceil(value / step) : std::floor(value / step)) * step;
    char buffer[64];
    // Scaling by the step and printing both round, and either could carry the text inside the box.
    // So the text is read back and moved outwards by one step until it really bounds the value;
    // the comparison is on the printed number because that is what the reader sees.
    for (;;) {
        std::snprintf(buffer, sizeof buffer, "%.*Lg", digits, rounded);
        const double back = std::strtod(buffer, nullptr);
        if (up ? back >= value : back <= value) break;
        rounded += up ? step : -step;
    }
    std::string text(buffer);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

// The names of the given elements: "ha, mb и R".
std::string GivenList(const TSolveInput& input) {
    const std::vector<TGivenElement> given = input.Given();
    std::string list;
    // Given() lists the elements in the order of TElement, not as typed. With a, sinC and mb the
    // result is "a, sinC и mb": a comma before the middle names and " и " before the last.
    for (std::size_t i = 0; i < given.size(); ++i) {
        list += (i == 0 ? "" : (i + 1 == given.size() ? " и " : ", ")) +
                GivenName(given[i].element, given[i].form);
    }
    return list;
}

// The case and the method of the kinds beyond the classic ones.
std::vector<std::string> AnyThreeCaseLines(const TSolveInput& input, const TSolveOutcome& outcome,
                                           std::string_view separator, const TReadingAids& aids) {
    // Three ways out: two angles solved without a search get the closed form, searched solutions
    // get the system and a rectangle for each root, and anything else gets no lines.
    const std::vector<TGivenElement> given = input.Given();
    std::vector<std::size_t> angles;
    std::vector<std::string> lengths;
    for (const TGivenElement& g : given) {
        if (IsAngle(g.element)) {
            // Maps AngleA, AngleB and AngleC to 0, 1 and 2, which relies on the three being
            // neighbours in TElement.
            angles.push_back(static_cast<std::size_t>(g.element) -
                             static_cast<std::size_t>(TElement::AngleA));
        } else {
            lengths.push_back(std::string(ElementName(g.element)));
        }
    }
    std::vector<std::string> lines;
    // The first solution stands for all: if it carries a box, the loop below dereferences the box
    // of every solution. An outcome must therefore not mix solutions with and without one.
    const bool searched = !outcome.solutions.empty() && outcome.solutions.front().box.has_value();
    if (!searched && angles.size() == 2) {
        // The indices 0, 1 and 2 add up to 3, so taking away the two given ones leaves the third:
        // for A and C it is 3 - 0 - 2 = 1, angle B.
        const std::size_t third = 3 - angles[0] - angles[1];
        lines.push_back(" Даны " + GivenList(input) +
                        ": третий угол дополняет два до 180°, форма треугольника " +
                        "задана углами (x : y : z = ctg(A/2) : ctg(B/2) : ctg(C/2)), размер — элементом " +
                        lengths.front());
        // The subtraction from 180° is shown just when both angles were typed in degrees. An angle
        // given by a function is not itself a term of that sum, and a sine of 1/2 fits both 30°
        // and 150°, so which angle is meant depends on the solution.
        const bool plain = input.angleForms[angles[0]] == TAngleForm::Angle &&
                           input.angleForms[angles[1]] == TAngleForm::Angle &&
                           input.unit == TAngleUnit::Degrees;
        if (plain && outcome.solutions.size() == 1) {
            const TWriter w(outcome.solutions.front(), separator, aids);
            const std::string degree = kWorkingDegree;
            lines.push_back(TWriter::Chain({kAngles[third] + degree,
                                            "180" + std::string(kWorkingMinus) + kAngles[angles[0]] + degree +
                                                    kWorkingMinus + kAngles[angles[1]] + degree,
                                            "180" + std::string(kWorkingMinus) + w.N(kDegreesQ[angles[0]]) +
                                                    kWorkingMinus + w.N(kDegreesQ[angles[1]]),
                                            w.N(kDegreesQ[third])}));
        }
        return lines;
    }
    // Reached without a search when the input is not of the two-angle form; no method is named
    // then.
    if (!searched) return lines;
    lines.push_back(" Даны " + GivenList(input) +
                    ": форма треугольника — точка x = (p − a) / p, y = (p − b) / p, z = (p − c) / p, " +
                    "x + y + z = 1 (p — полупериметр)");
    lines.push_back(" Система: квадраты данных элементов, выраженные через x, y, z и p; после исключения p " +
                    std::string("одним из них — два уравнения, многочлены от x и y"));
    lines.push_back(
            " Поиск: прямоугольники, где система не обращается в нуль, отброшены; в каждом оставшемся " +
            std::string("оператор Кравчика доказал ровно один корень, так что других решений нет"));
    for (std::size_t n = 0; n < outcome.solutions.size(); ++n) {
        const TSolution& s = outcome.solutions[n];
        const TShapeBox& box = *s.box;
        std::string where;
        // Two coordinates are enough to place the root, since z is 1 − x − y.
        for (std::size_t k = 0; k < 2; ++k) {
            // The width sets how many digits both bounds of this coordinate show. The lower one is
            // rounded down and the upper one up, so the printed rectangle contains the real one.
            const double width = box.hi[k] - box.lo[k];
            where += (k == 0 ? "" : ", ") + OutwardText(box.lo[k], width, false, separator) + " ≤ " +
                     std::string(k == 0 ? "x" : "y") + " ≤ " + OutwardText(box.hi[k], width, true, separator);
        }
        lines.push_back(" Решение " + std::to_string(n + 1) + ": единственный корень в прямоугольнике " +
                        where + "; уточнён до всех знаков ответа");
        const TWriter w(s, separator, aids);
        // Ties the abstract x back to the sides, so the reader can check that it lies in the
        // rectangle. Doubling (p − a) / p above and below gives this form: sides 3, 4 and 5 give
        // (4 + 5 − 3) / 12 = 0.5. The result is computed from the nearest doubles in long double,
        // not from the printed operands.
        lines.push_back(TWriter::Chain(
                {"x", "(b + c − a) / (a + b + c)",
                 "(" + w.Side(1) + " + " + w.Side(2) + kWorkingMinus + w.Side(0) + ") / (" + w.Side(0) +
                         " + " + w.Side(1) + " + " + w.Side(2) + ")",
                 FloatToStr((static_cast<long double>(s[TQuantity::SideB].nearest) +
                             s[TQuantity::SideC].nearest - s[TQuantity::SideA].nearest) /
                                    (static_cast<long double>(s[TQuantity::SideA].nearest) +
                                     s[TQuantity::SideB].nearest + s[TQuantity::SideC].nearest),
                            TFormatSettings{std::string(separator), aids.places})}));
    }
    return lines;
}

}  // namespace

std::vector<std::string> SolveCaseLines(const TSolveInput& input, const TSolveOutcome& outcome,
                                        std::string_view separator, const TReadingAids& aids) {
    if (!input.IsClassicKind()) return AnyThreeCaseLines(input, outcome, separator, aids);
    // Needs at least one solution, which SolveReportLines has made sure of before calling. The
    // first one is enough for the height, because the two sides and the angle it is built from are
    // given and so the same in each solution.
    const TSolution& first = outcome.solutions.front();
    const TCase c = CaseOf(input);
    switch (c.kind) {
        case TSolveCase::Sss: return {" Даны три стороны: углы по теореме косинусов"};
        case TSolveCase::Sas:
            return {std::string(" Даны две стороны и угол между ними: сторона ") + kSides[c.angle] +
                    " по теореме косинусов, углы по теореме косинусов"};
        case TSolveCase::TwoAngles:
            return {" Даны сторона и два угла: третий угол дополняет их до 180°, стороны по теореме синусов"};
        case TSolveCase::Ssa: break;
    }
    // The height from the vertex between the two given sides' other ends:
    // h = q·sin(angle), against p, the side facing the angle.
    const TWriter w(first, separator, aids);
    const std::size_t k = c.angle;
    const std::size_t j = c.other;
    // The vertex where the two given sides meet, found as the index left over. For a, b and A it
    // is 3 - 0 - 1 = 2, so the height falls from C and equals b·sin A.
    const std::size_t m = 3 - k - j;
    const std::string p = kSides[k];
    const std::string q = kSides[j];
    std::vector<std::string> lines{
            std::string(" Даны две стороны и угол против одной из них: высота из вершины ") + kAngles[m] +
            " сравнивается со стороной " + p};
    // h from the side and the angle as shown, correctly rounded.
    const mpq_class side = w.Exact(kSideQ[j]);
    // Degrees are used even when the angle was typed in radians, to match the degrees printed
    // inside the sine.
    const mpq_class degrees = w.Exact(kDegreesQ[k]);
    // The temporaries take their precision from r, so the whole product is computed at the
    // precision r arrives with. For b = 4 and A = 30° the height is 2.
    const std::string h = SettledText(
            [&](TInterval& r) {
                TInterval angle(r.Precision());
                TInterval sine(r.Precision());
                TInterval length(r.Precision());
                Set(angle, degrees);
                Sin(sine, angle, TAngleUnit::Degrees);
                Set(length, side);
                Mul(r, length, sine);
            },
            separator);
    lines.push_back(TWriter::Chain({"h", q + kWorkingTimes + "sin " + kAngles[k],
                                    w.Side(j) + kWorkingTimes + "sin(" + w.Degrees(k) + ")", h}));
    // The solver decided exactly; the words follow its count.
    constexpr double kRightDegrees = 90;
    std::string reason;
    // The order of these tests matters. Two solutions must be handled first, because p < q holds
    // there as well; with one solution, p < q can just mean that p equals h. For b = 4 and A =
    // 30°, h is 2: a = 3 gives two triangles, a = 2 a right-angled one, and a = 5 reaches the last
    // branch.
    if (outcome.solutions.size() == 2) {
        reason = "h < " + p + " < " + q + ": два треугольника, угол " + kAngles[j] + " острый или тупой";
    } else if (*input.sides[k] < *input.sides[j]) {
        reason = p + " равна h: один треугольник, прямоугольный";
    } else if (first[kDegreesQ[k]].nearest >= kRightDegrees) {
        reason = kAngles[k] + std::string(" не острый и ") + p + " > " + q + ": один треугольник";
    } else {
        reason = p + " ≥ " + q + ": " + p + " > h, один треугольник";
    }
    lines.push_back(std::string(kIndent, ' ') + reason);
    return lines;
}

// The working of a value of the further kinds, from the sides as printed:
// an angle by the law of cosines, the area, the radii, the altitudes, the
// medians and the bisectors by their classic formulas.  The sides come
// from the case's lines above (the search's x, y, z, or a closed form).
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one formula per kind of value
std::vector<std::string> FurtherValueWorking(const TSolveInput& input, const TSolution& s, TQuantity quantity,
                                             const TWriter& w) {
    const std::array<std::string, 3> sideNumbers{w.Side(0), w.Side(1), w.Side(2)};
    const std::array<std::string, 3> sideLetters{"a", "b", "c"};
    const std::string times = kWorkingTimes;
    // Subtracting enumerators gives the vertex index, on condition that the three quantities of a
    // group stand next to each other in TQuantity in the order A, B, C.
    const auto index = [](TQuantity q, TQuantity first) {
        return static_cast<std::size_t>(q) - static_cast<std::size_t>(first);
    };
    // True when the quantity belongs to the group of three that starts at first. The order test
    // comes before the subtraction, which is unsigned and would wrap for an earlier quantity.
    const auto in = [&](TQuantity first) {
        return static_cast<std::size_t>(quantity) >= static_cast<std::size_t>(first) &&
               index(quantity, first) < 3;
    };
    // An angle given by its sine, cosine, tangent or cotangent does not count here: its own size
    // still has to be derived, so its working is shown.
    const auto givenAngle = [&](std::size_t k) {
        return input.angles[k] && input.angleForms[k] == TAngleForm::Angle;
    };
    // The smallest angle, whose sine the rounding of its degrees moves least.
    std::size_t small = 0;
    for (std::size_t k = 1; k < 3; ++k) {
        if (s[kDegreesQ[k]].nearest < s[kDegreesQ[small]].nearest) small = k;
    }
    // The two sides that enclose the smallest angle, in alphabetical order, for the area. Sides 3,
    // 4 and 5 have A as the smallest angle, so S = 4·5·0.6 / 2 = 6 and R = 3 / (2·0.6) = 2.5.
    const std::size_t si = std::min(Next(small), Last(small));
    const std::size_t sj = std::max(Next(small), Last(small));
    const std::string smallSine = "sin(" + w.Degrees(small) + ")";
    if (in(TQuantity::AngleA)) {
        const std::size_t k = index(quantity, TQuantity::AngleA);
        const std::string name = kAngles[k];
        if (givenAngle(k)) {
            // Typed in radians, the angle needs no working. Typed in degrees, it is just
            // converted.
            if (input.unit == TAngleUnit::Radians) return {};
            return {TWriter::Chain(
                    {name, name + kWorkingDegree + times + kWorkingPi + " / 180",
                     w.Operand(kDegreesQ[k]) + times + kWorkingPi + " / 180", w.N(kRadiansQ[k])},
                    kAngleIndent)};
        }
        const mpq_class facing = w.Exact(kSideQ[k]);
        const mpq_class next = w.Exact(kSideQ[Next(k)]);
        const mpq_class last = w.Exact(kSideQ[Last(k)]);
        // The fraction is exact and is rounded once, for display. Sides 3, 4 and 5 give (16 + 25 −
        // 9) / (2·4·5) = 0.8 for A. The same text then goes into the arccos of the second chain,
        // so the two chains agree.
        const std::string cosine =
                ShownText((next * next + last * last - facing * facing) / (2 * next * last), w.Separator());
        return {TWriter::Chain({"cos " + name, CosineLaw(k, sideLetters), CosineLaw(k, sideNumbers), cosine},
                               kAngleIndent),
                TWriter::Chain(
                        {name, "arccos(cos " + name + ")", "arccos(" + cosine + ")", w.N(kRadiansQ[k])},
                        kAngleIndent)};
    }
    if (in(TQuantity::DegreesA)) {
        const std::size_t k = index(quantity, TQuantity::DegreesA);
        const std::string name = kAngles[k];
        // In every other case the degrees are converted from the radians. The report prints those
        // one line earlier, so the operand is already known to the reader.
        if (givenAngle(k) && input.unit == TAngleUnit::Degrees) return {};
        return {TWriter::Chain({name + kWorkingDegree, name + times + "180 / " + kWorkingPi,
                                w.Operand(kRadiansQ[k]) + times + "180 / " + kWorkingPi, w.N(kDegreesQ[k])},
                               kAngleIndent)};
    }
    if (in(TQuantity::AltitudeA)) {
        const std::size_t k = index(quantity, TQuantity::AltitudeA);
        if (input.altitudes[k]) return {};
        // Relies on S standing among the measures, which the report prints before the altitudes.
        // For S = 6 and a = 3 this is 2·6 / 3 = 4.
        return {TWriter::Chain({std::string("h") + kSides[k], "2" + times + "S / " + kSides[k],
                                "2" + times + w.Operand(TQuantity::Area) + " / " + sideNumbers[k],
                                w.N(quantity)})};
    }
    if (in(TQuantity::MedianA)) {
        const std::size_t k = index(quantity, TQuantity::MedianA);
        if (input.medians[k]) return {};
        const std::size_t i = std::min(Next(k), Last(k));
        const std::size_t j = std::max(Next(k), Last(k));
        // Called once with letters and once with numbers, so that both parts of the chain keep the
        // same shape. For a in 3, 4, 5 it reads √(2·4² + 2·5² − 3²) / 2, about 4.272.
        const auto formula = [&](const std::array<std::string, 3>& x) {
            return std::string(kWorkingRoot) + "(2" + times + x[i] + kWorkingSquare + " + 2" + times + x[j] +
                   kWorkingSquare + kWorkingMinus + x[k] + kWorkingSquare + ") / 2";
        };
        return {TWriter::Chain(
                {std::string("m") + kSides[k], formula(sideLetters), formula(sideNumbers), w.N(quantity)})};
    }
    if (in(TQuantity::BisectorA)) {
        const std::size_t k = index(quantity, TQuantity::BisectorA);
        if (input.bisectors[k]) return {};
        const std::size_t i = std::min(Next(k), Last(k));
        const std::size_t j = std::max(Next(k), Last(k));
        // The same double use as for the median. For a in 3, 4, 5 it reads √(4·5·((4 + 5)² − 3²))
        // / (4 + 5), about 4.216.
        const auto formula = [&](const std::array<std::string, 3>& x) {
            return std::string(kWorkingRoot) + "(" + x[i] + times + x[j] + times + "((" + x[i] + " + " +
                   x[j] + ")" + kWorkingSquare + kWorkingMinus + x[k] + kWorkingSquare + ")) / (" + x[i] +
                   " + " + x[j] + ")";
        };
        return {TWriter::Chain(
                {std::string("l") + kSides[k], formula(sideLetters), formula(sideNumbers), w.N(quantity)})};
    }
    switch (quantity) {
        case TQuantity::Perimeter:
            if (input.perimeter) return {};
            return {TWriter::Chain({"P", "a + b + c",
                                    sideNumbers[0] + " + " + sideNumbers[1] + " + " + sideNumbers[2],
                                    w.N(TQuantity::Perimeter)})};
        case TQuantity::Area:
            if (input.area) return {};
            return {TWriter::Chain(
                    {"S",
                     sideLetters[si] + times + sideLetters[sj] + times + "sin " + kAngles[small] + " / 2",
                     sideNumbers[si] + times + sideNumbers[sj] + times + smallSine + " / 2",
                     w.N(TQuantity::Area)})};
        case TQuantity::Inradius:
            if (input.inradius) return {};
            // S and P go in with their full printed digits even when one of them was given, since
            // they are taken from the solution and not from the input.
            return {TWriter::Chain(
                    {"r", "2" + times + "S / P",
                     "2" + times + w.Operand(TQuantity::Area) + " / " + w.Operand(TQuantity::Perimeter),
                     w.N(TQuantity::Inradius)})};
        case TQuantity::Circumradius:
            if (input.circumradius) return {};
            return {TWriter::Chain({"R", sideLetters[small] + " / (2" + times + "sin " + kAngles[small] + ")",
                                    sideNumbers[small] + " / (2" + times + smallSine + ")",
                                    w.N(TQuantity::Circumradius)})};
        case TQuantity::SideA:
        case TQuantity::SideB:
        case TQuantity::SideC:
        case TQuantity::AngleA:
        case TQuantity::AngleB:
        case TQuantity::AngleC:
        case TQuantity::DegreesA:
        case TQuantity::DegreesB:
        case TQuantity::DegreesC:
        case TQuantity::AltitudeA:
        case TQuantity::AltitudeB:
        case TQuantity::AltitudeC:
        case TQuantity::MedianA:
        case TQuantity::MedianB:
        case TQuantity::MedianC:
        case TQuantity::BisectorA:
        case TQuantity::BisectorB:
        case TQuantity::BisectorC: break;
    }
    // Sides end up here and get no working, because the formulas above start from them.
    return {};
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of solution, each naming the law its working uses
std::vector<std::string> SolveValueWorking(const TSolveInput& input, const TSolution& s, TQuantity quantity,
                                           std::string_view separator, const TReadingAids& aids) {
    const TWriter w(s, separator, aids);
    // From here on the input holds sides and angles given as themselves, which is what CaseOf
    // needs.
    if (!input.IsClassicKind()) return FurtherValueWorking(input, s, quantity, w);
    const TCase c = CaseOf(input);
    const std::array<std::string, 3> sideNumbers{w.Side(0), w.Side(1), w.Side(2)};
    const std::array<std::string, 3> sideLetters{"a", "b", "c"};
    const std::string times = kWorkingTimes;
    // Finds the vertex the quantity belongs to; a side or an angle returns from inside the loop,
    // and the other quantities pass through to the switch.
    for (std::size_t k = 0; k < 3; ++k) {
        if (quantity == kSideQ[k]) {
            if (input.sides[k]) return {};
            // With two sides and the angle between them, the one missing side faces the given
            // angle, so k and c.angle are the same. For a = 3, b = 4 and C = 90° this is √(3² + 4²
            // − 0) = 5.
            if (c.kind == TSolveCase::Sas) {
                const std::size_t i = std::min(Next(k), Last(k));
                const std::size_t j = std::max(Next(k), Last(k));
                return {TWriter::Chain({kSides[k],
                                        std::string(kWorkingRoot) + "(" + kSides[i] + kWorkingSquare + " + " +
                                                kSides[j] + kWorkingSquare + kWorkingMinus + "2" + times +
                                                kSides[i] + times + kSides[j] + times + "cos " + kAngles[k] +
                                                ")",
                                        std::string(kWorkingRoot) + "(" + sideNumbers[i] + kWorkingSquare +
                                                " + " + sideNumbers[j] + kWorkingSquare + kWorkingMinus +
                                                "2" + times + sideNumbers[i] + times + sideNumbers[j] +
                                                times + "cos(" + w.Degrees(k) + "))",
                                        w.N(kSideQ[k])})};
            }
            if (c.kind == TSolveCase::TwoAngles) {
                // This kind has exactly one given side, so the loop stops at it. Its facing angle
                // enters the sine law whether it was given or is the derived third one: a = 2, A =
                // 30° and B = 90° give b = 2·1 / 0.5 = 4.
                std::size_t g = 0;
                while (!input.sides[g]) ++g;
                return {TWriter::Chain(
                        {kSides[k],
                         std::string(kSides[g]) + times + "sin " + kAngles[k] + " / sin " + kAngles[g],
                         sideNumbers[g] + times + "sin(" + w.Degrees(k) + ") / sin(" + w.Degrees(g) + ")",
                         w.N(kSideQ[k])})};
            }
            // Two sides and an angle facing one: m = q·cos A ± √(p² − (q·sin A)²).
            const std::size_t a = c.angle;
            const std::size_t j = c.other;
            // What remains of the side after q·cos A tells which root this solution took. For a =
            // 3, b = 4 and A = 30°, q·cos A is about 3.464; the sides 5.700 and 1.228 leave +2.236
            // and −2.236, so one chain shows a plus and the other a minus. Just the sign is used,
            // and when the root is zero either sign gives the same side.
            const double root =
                    s[kSideQ[k]].nearest - s[kSideQ[j]].nearest * std::cos(s[kRadiansQ[a]].nearest);
            const std::string sign = root >= 0 ? " + " : kWorkingMinus;
            return {TWriter::Chain(
                    {kSides[k],
                     std::string(kSides[j]) + times + "cos " + kAngles[a] + sign + kWorkingRoot + "(" +
                             kSides[a] + kWorkingSquare + kWorkingMinus + "(" + kSides[j] + times + "sin " +
                             kAngles[a] + ")" + kWorkingSquare + ")",
                     sideNumbers[j] + times + "cos(" + w.Degrees(a) + ")" + sign + kWorkingRoot + "(" +
                             sideNumbers[a] + kWorkingSquare + kWorkingMinus + "(" + sideNumbers[j] + times +
                             "sin(" + w.Degrees(a) + "))" + kWorkingSquare + ")",
                     w.N(kSideQ[k])})};
        }
        if (quantity == kRadiansQ[k]) {
            const std::string name = kAngles[k];
            // No check of the angle's form is needed here, unlike in givenAngle, because a classic
            // input has its angles given as themselves.
            if (input.angles[k]) {
                if (input.unit == TAngleUnit::Radians) return {};
                return {TWriter::Chain(
                        {name, name + kWorkingDegree + times + kWorkingPi + " / 180",
                         w.Operand(kDegreesQ[k]) + times + kWorkingPi + " / 180", w.N(kRadiansQ[k])},
                        kAngleIndent)};
            }
            // The third angle comes from the sum π, in the radians already shown in the report's
            // terms, even if the input was in degrees.
            if (c.kind == TSolveCase::TwoAngles) {
                const std::size_t i = std::min(Next(k), Last(k));
                const std::size_t j = std::max(Next(k), Last(k));
                return {TWriter::Chain(
                        {name,
                         std::string(kWorkingPi) + kWorkingMinus + kAngles[i] + kWorkingMinus + kAngles[j],
                         std::string(kWorkingPi) + kWorkingMinus + w.Operand(kRadiansQ[i]) + kWorkingMinus +
                                 w.Operand(kRadiansQ[j]),
                         w.N(kRadiansQ[k])},
                        kAngleIndent)};
            }
            // An angle from the three sides by the law of cosines.
            const std::array<std::string, 3> letters{"a", "b", "c"};
            // The cosine from the sides as shown, exactly, then rounded.
            const mpq_class facing = w.Exact(kSideQ[k]);
            const mpq_class next = w.Exact(kSideQ[Next(k)]);
            const mpq_class last = w.Exact(kSideQ[Last(k)]);
            const std::string cosine = ShownText(
                    (next * next + last * last - facing * facing) / (2 * next * last), w.Separator());
            return {TWriter::Chain({"cos " + name, CosineLaw(k, letters), CosineLaw(k, sideNumbers), cosine},
                                   kAngleIndent),
                    TWriter::Chain(
                            {name, "arccos(cos " + name + ")", "arccos(" + cosine + ")", w.N(kRadiansQ[k])},
                            kAngleIndent)};
        }
        if (quantity == kDegreesQ[k]) {
            const std::string name = kAngles[k];
            // Nothing to show for an angle typed in degrees; the radian chain above starts from
            // it, so a chain here would run in a circle.
            if (input.angles[k] && input.unit == TAngleUnit::Degrees) return {};
            return {TWriter::Chain(
                    {name + kWorkingDegree, name + times + "180 / " + kWorkingPi,
                     w.Operand(kRadiansQ[k]) + times + "180 / " + kWorkingPi, w.N(kDegreesQ[k])},
                    kAngleIndent)};
        }
    }
    // A classic input cannot contain any of these measures, so they are derived without first
    // testing whether they were given.
    switch (quantity) {
        case TQuantity::Perimeter:
            return {TWriter::Chain({"P", "a + b + c",
                                    sideNumbers[0] + " + " + sideNumbers[1] + " + " + sideNumbers[2],
                                    w.N(TQuantity::Perimeter)})};
        case TQuantity::Area:
            // Uses the angle A whatever its size, unlike the further kinds, which pick the
            // smallest angle. Sides 3, 4 and 5 give 4·5·0.6 / 2 = 6.
            return {TWriter::Chain(
                    {"S", "b" + times + "c" + times + "sin A / 2",
                     sideNumbers[1] + times + sideNumbers[2] + times + "sin(" + w.Degrees(0) + ") / 2",
                     w.N(TQuantity::Area)})};
        case TQuantity::Inradius:
            return {TWriter::Chain(
                    {"r", "2" + times + "S / P",
                     "2" + times + w.Operand(TQuantity::Area) + " / " + w.Operand(TQuantity::Perimeter),
                     w.N(TQuantity::Inradius)})};
        case TQuantity::Circumradius:
            return {TWriter::Chain({"R", "a / (2" + times + "sin A)",
                                    sideNumbers[0] + " / (2" + times + "sin(" + w.Degrees(0) + "))",
                                    w.N(TQuantity::Circumradius)})};
        // Sides and angles have already returned from the loop. Altitudes, medians and bisectors
        // get no working for the classic kinds, so the result is empty.
        case TQuantity::SideA:
        case TQuantity::SideB:
        case TQuantity::SideC:
        case TQuantity::AngleA:
        case TQuantity::AngleB:
        case TQuantity::AngleC:
        case TQuantity::DegreesA:
        case TQuantity::DegreesB:
        case TQuantity::DegreesC:
        case TQuantity::AltitudeA:
        case TQuantity::AltitudeB:
        case TQuantity::AltitudeC:
        case TQuantity::MedianA:
        case TQuantity::MedianB:
        case TQuantity::MedianC:
        case TQuantity::BisectorA:
        case TQuantity::BisectorB:
        case TQuantity::BisectorC: break;
    }
    return {};
}

}  // namespace geomer
