// Well-shaped triangles print the very texts of the classic formulas: for
// thousands of random triangles on the coordinate and the sides page, every
// value the report prints is compared, as text, with the reference route (the
// fifth list with its formulas in extended precision).
// Where the two differ, the classic text must be wrong in its last digits
// (beyond one unit of the true value) and the new one right.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <random>
#include <string>

#include "classic_route.hpp"
#include "geometry/extra_elements.hpp"
#include "geometry/triangle.hpp"
#include "numeric/numtext.hpp"

namespace geomer {
namespace {

// Counts accepted triangles in each of the two tests; a rejected draw does not count towards it.
constexpr int kTriangles = 3000;
// TextRight derives its unit from this, so it must equal the number of significant digits that
// Text writes.
constexpr int kDigits = 15;
// Every angle between 3 and 177 degrees.
constexpr double kLeastAngle = 3 * std::numbers::pi / 180;

// Takes long double so that doubles and unrounded extended values go through one formatting.
// TextRight reads the text back with strtold, which expects the full stop in the default C locale.
std::string Text(long double v) {
    return FloatToStr(v, TFormatSettings{"."});
}

// A double in full, for the trace of a failing case.
std::string Full(double v) {
    char buffer[32];
    // Seventeen significant digits bring back the same double when read again. The longest form,
    // such as -1.2345678901234567e-300, has 24 characters and fits the buffer with its terminator.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// Starts from the angle already rounded to a double, multiplies before dividing, and leaves the
// result in extended precision.
long double ClassicDegrees(double radians) {
    return ((Extended(radians) * 180) / kPi).Raw();
}

// True when the 15-digit text of `v` lies within one unit of its last digit
// of the true value.
bool TextRight(long double v, long double truth) {
    // Judges the digits as printed, not v itself, so the rounding done by the formatting counts
    // too.
    const long double printed = std::strtold(Text(v).c_str(), nullptr);
    // Zero has no leading digit and its logarithm is infinite, so only a printed zero is right.
    if (truth == 0) return printed == 0;
    // For a truth of 136.397 the floor of the logarithm is 2, and 2 - 14 gives a unit of 1e-12,
    // the twelfth decimal, which is the fifteenth digit.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(truth))) - (kDigits - 1));
    return std::fabs(printed - truth) <= unit;
}

// Every printed value of the two triangles side by side: the same text, or,
// where the classic formula's text is not right to its last digit, a right
// text in its place.
void ExpectSameTexts(const TTriangle& t, const classic::TClassicTriangle& r, TAccurateValues& truth) {
    const auto same = [&](long double got, long double want, TMeasure measure, const char* what) {
        // Equal texts pass without asking for the true value, even if both are off in the last
        // digit.
        if (Text(got) == Text(want)) return;
        const long double exact = truth.TrueValue(measure);
        // Both checks must hold. A new text that differs from a right classic one fails here even
        // when it also lies within one unit of the truth. EXPECT lets the remaining measures be
        // compared after a failure.
        EXPECT_FALSE(TextRight(want, exact)) << what << ": " << Text(got) << " for " << Text(want);
        EXPECT_TRUE(TextRight(got, exact)) << what << ": " << Text(got) << " for " << Text(want);
    };
    const auto point = [&](TFPoint got, TFPoint want, TMeasure x, TMeasure y, const char* what) {
        same(got.x, want.x, x, what);
        same(got.y, want.y, y, what);
    };
    using M = TMeasure;
    // C is computed only when the triangle is given by its sides; given by coordinates, the
    // reference returns the stored input.
    same(t.X3(), r.X3(), M::VertexCX, "x of C");
    same(t.Y3(), r.Y3(), M::VertexCY, "y of C");
    same(t.DistBC(), r.DistBC(), M::SideA, "a");
    same(t.DistAC(), r.DistAC(), M::SideB, "b");
    same(t.DistAB(), r.DistAB(), M::SideC, "c");
    same(t.Perimeter(), r.Perimeter(), M::Perimeter, "perimeter");
    same(t.Area(), r.Area(), M::Area, "area");
    same(t.AngleA(), r.AngleA(), M::AngleA, "A");
    same(t.AngleB(), r.AngleB(), M::AngleB, "B");
    same(t.AngleC(), r.AngleC(), M::AngleC, "C");
    same(t.DegreesA(), ClassicDegrees(r.AngleA()), M::DegreesA, "A in degrees");
    same(t.DegreesB(), ClassicDegrees(r.AngleB()), M::DegreesB, "B in degrees");
    same(t.DegreesC(), ClassicDegrees(r.AngleC()), M::DegreesC, "C in degrees");
    // The reference class has no centroid, so its formula stands here: the sum first, then the
    // division, with no rounding to a double.
    same(t.CentroidX(), (((Extended(r.X1()) + r.X2()) + r.X3()) / 3).Raw(), M::CentroidX, "centroid x");
    same(t.CentroidY(), (((Extended(r.Y1()) + r.Y2()) + r.Y3()) / 3).Raw(), M::CentroidY, "centroid y");
    point(t.CenterIn(), r.CenterIn(), M::CenterInX, M::CenterInY, "incentre");
    same(t.RadiusIn(), r.RadiusIn(), M::RadiusIn, "inradius");
    point(t.CenterOut(), r.CenterOut(), M::CenterOutX, M::CenterOutY, "circumcentre");
    same(t.RadiusOut(), r.RadiusOut(), M::RadiusOut, "circumradius");
    const std::array<TFPoint, 3> medians = {r.MedianeA(), r.MedianeB(), r.MedianeC()};
    const std::array<TFPoint, 3> heights = {r.HeightA(), r.HeightB(), r.HeightC()};
    // The order A, B, C must match the medians and heights arrays, because length pairs a foot
    // with its vertex by index.
    const std::array<std::array<double, 2>, 3> vertices = {
            {{r.X1(), r.Y1()}, {r.X2(), r.Y2()}, {r.X3(), r.Y3()}}};
    // The classic length is measured from the foot's rounded coordinates, so it carries their
    // rounding. For an altitude it is not the product of side and sine that placed the foot.
    const auto length = [&](TFPoint foot, std::size_t v) {
        return classic::TClassicTriangle::Dist(foot.x, foot.y, vertices[v][0], vertices[v][1]);
    };
    point(t.MedianeA(), medians[0], M::MedianAX, M::MedianAY, "median foot from A");
    point(t.MedianeB(), medians[1], M::MedianBX, M::MedianBY, "median foot from B");
    point(t.MedianeC(), medians[2], M::MedianCX, M::MedianCY, "median foot from C");
    same(t.MedianLengthA(), length(medians[0], 0), M::MedianLengthA, "median from A");
    same(t.MedianLengthB(), length(medians[1], 1), M::MedianLengthB, "median from B");
    same(t.MedianLengthC(), length(medians[2], 2), M::MedianLengthC, "median from C");
    point(t.HeightA(), heights[0], M::HeightAX, M::HeightAY, "altitude foot from A");
    point(t.HeightB(), heights[1], M::HeightBX, M::HeightBY, "altitude foot from B");
    point(t.HeightC(), heights[2], M::HeightCX, M::HeightCY, "altitude foot from C");
    same(t.HeightLengthA(), length(heights[0], 0), M::HeightLengthA, "altitude from A");
    same(t.HeightLengthB(), length(heights[1], 1), M::HeightLengthB, "altitude from B");
    same(t.HeightLengthC(), length(heights[2], 2), M::HeightLengthC, "altitude from C");
}

// The same for the fifth list: the settled elements against their formulas
// in extended precision.
void ExpectSameExtraTexts(const TTriangle& t, TAccurateValues& truth) {
    const auto same = [&](double got, double want, TMeasure measure, const char* what) {
        if (Text(got) == Text(want)) return;
        const long double exact = truth.TrueValue(measure);
        EXPECT_FALSE(TextRight(want, exact)) << what << ": " << Text(got) << " for " << Text(want);
        EXPECT_TRUE(TextRight(got, exact)) << what << ": " << Text(got) << " for " << Text(want);
    };
    const auto point = [&](const std::optional<TFPoint>& got, const std::optional<TFPoint>& want, TMeasure x,
                           TMeasure y, const char* what) {
        // Guards the dereferences below. ASSERT leaves only this lambda, so the caller goes on
        // with the next element.
        ASSERT_TRUE(got && want) << what;
        same(got->x, want->x, x, what);
        same(got->y, want->y, y, what);
    };
    using M = TMeasure;
    point(Orthocenter(t), ClassicOrthocenter(t), M::OrthocenterX, M::OrthocenterY, "orthocentre");
    // One row a corner, so that the three corners share one loop. The rows are filled by position:
    // a measure in the wrong column would go unnoticed until two texts differ and are judged
    // against the wrong true value.
    const struct {
        TBisector (*settled)(const TTriangle&);
        TBisector (*classic)(const TTriangle&);
        std::optional<TCircle> (*settledCircle)(const TTriangle&);
        std::optional<TCircle> (*classicCircle)(const TTriangle&);
        M footX, footY, length, centerX, centerY, radius;
    } corners[] = {
            {&BisectorA, &ClassicBisectorA, &ExcircleA, &ClassicExcircleA, M::BisectorAX, M::BisectorAY,
             M::BisectorLengthA, M::ExcenterAX, M::ExcenterAY, M::ExradiusA},
            {&BisectorB, &ClassicBisectorB, &ExcircleB, &ClassicExcircleB, M::BisectorBX, M::BisectorBY,
             M::BisectorLengthB, M::ExcenterBX, M::ExcenterBY, M::ExradiusB},
            {&BisectorC, &ClassicBisectorC, &ExcircleC, &ClassicExcircleC, M::BisectorCX, M::BisectorCY,
             M::BisectorLengthC, M::ExcenterCX, M::ExcenterCY, M::ExradiusC},
    };
    for (const auto& c : corners) {
        const TBisector l = c.settled(t);
        const TBisector k = c.classic(t);
        point(l.foot, k.foot, c.footX, c.footY, "bisector foot");
        same(l.length, k.length, c.length, "bisector length");
        const std::optional<TCircle> e = c.settledCircle(t);
        const std::optional<TCircle> f = c.classicCircle(t);
        // Unlike the check inside point, this one leaves the whole function, and the elements
        // after it are not compared for this triangle.
        ASSERT_TRUE(e && f);
        point(e->center, f->center, c.centerX, c.centerY, "excentre");
        same(e->radius, f->radius, c.radius, "exradius");
    }
    const std::optional<TCircle> n = NinePointCircle(t);
    const std::optional<TCircle> m = ClassicNinePointCircle(t);
    ASSERT_TRUE(n && m);
    point(n->center, m->center, M::NinePointX, M::NinePointY, "nine-point centre");
    same(n->radius, m->radius, M::NinePointRadius, "nine-point radius");
    const std::optional<TEulerLine> euler = EulerLine(t);
    const std::optional<TEulerLine> classicEuler = ClassicEulerLine(t);
    // Both routes must agree on whether the line exists; an equilateral triangle, whose centres
    // coincide, has none. When both are empty there is nothing to compare.
    ASSERT_EQ(euler.has_value(), classicEuler.has_value());
    if (euler) {
        point(euler->first, classicEuler->first, M::CenterOutX, M::CenterOutY, "Euler line, circumcentre");
        point(euler->second, classicEuler->second, M::EulerPointX, M::EulerPointY,
              "Euler line, second point");
    }
    point(SymmedianPoint(t), ClassicSymmedianPoint(t), M::SymmedianX, M::SymmedianY, "symmedian point");
    point(GergonnePoint(t), ClassicGergonnePoint(t), M::GergonneX, M::GergonneY, "Gergonne point");
    point(NagelPoint(t), ClassicNagelPoint(t), M::NagelX, M::NagelY, "Nagel point");
    point(FermatPoint(t), ClassicFermatPoint(t), M::FermatX, M::FermatY, "Fermat point");
}

// The three angles from the three sides, in doubles: good enough to keep
// away from the thin shapes.
bool WellShaped(double a, double b, double c) {
    // Law of cosines. Sides 1, 1, 3 give (1 + 9 - 1) / 6 = 1.5, whose arc cosine is NaN.
    const double angles[3] = {std::acos((b * b + c * c - a * a) / (2 * b * c)),
                              std::acos((a * a + c * c - b * b) / (2 * a * c)),
                              std::acos((a * a + b * b - c * c) / (2 * a * b))};
    for (const double angle : angles) {
        // Written as a negated range test so that NaN, from impossible or zero sides, is rejected
        // as well; the plain comparisons angle < least and angle > most would both let it through.
        if (!(angle >= kLeastAngle && angle <= std::numbers::pi - kLeastAngle)) return false;
    }
    return true;
}

// A number of a few significant digits, as people type them, or a full
// double, at a scale between 1e-6 and 1e6.
double RandomValue(std::mt19937_64& rng, double scale) {
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> digits(1, 17);
    const double v = unit(rng) * scale;
    const int d = digits(rng);
    // Draws of 16 and 17 keep the full double, about two values in seventeen.
    if (d > 15) return v;
    // With scale 100 and d = 3 the step is 10^(2 - 3) = 0.1, so 42.4242 becomes 42.4. A value
    // below half a step becomes 0.
    const double step = std::pow(10.0, std::floor(std::log10(scale)) - d);
    return std::round(v / step) * step;
}

// Draws the exponent evenly, so each power of ten is equally likely. The callers use one scale for
// a whole triangle, which keeps its sides comparable.
double RandomScale(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> exponent(-6, 6);
    return std::pow(10.0, exponent(rng));
}

TEST(ClassicRoute, WellShapedTrianglesByCoordinatesKeepTheirTexts) {
    // The fixed seed repeats the same triangles on each run with the same standard library; the
    // distributions may map the engine's numbers differently in another one.
    std::mt19937_64 rng(20261216);
    int done = 0;
    while (done < kTriangles) {
        const double scale = RandomScale(rng);
        std::array<double, 6> v{};
        for (double& x : v) x = RandomValue(rng, scale);
        // The order in v is x and y of A, then B, then C, so a is BC, b is AC and c is AB.
        const double a = std::hypot(v[4] - v[2], v[5] - v[3]);
        const double b = std::hypot(v[4] - v[0], v[5] - v[1]);
        const double c = std::hypot(v[2] - v[0], v[3] - v[1]);
        const classic::TClassicTriangle r(v[0], v[1], v[2], v[3], v[4], v[5]);
        // The degeneracy band is absolute: D must lie outside -9e-8 to 1.1e-7. At scale 1e-4 twice
        // the area is at most 4e-8, so that scale and the smaller ones are skipped here whatever
        // the shape; the test by sides does cover them.
        if (!WellShaped(a, b, c) || r.IsDegenerate()) continue;
        ++done;
        SCOPED_TRACE(Full(v[0]) + " " + Full(v[1]) + " " + Full(v[2]) + " " + Full(v[3]) + " " + Full(v[4]) +
                     " " + Full(v[5]));
        // Built from the same inputs as both triangles, and shared by the two comparisons below.
        TAccurateValues truth(TTriangleDefinition::OfVertices(v));
        const TTriangle t(v[0], v[1], v[2], v[3], v[4], v[5]);
        ExpectSameTexts(t, r, truth);
        ExpectSameExtraTexts(t, truth);
        // HasFailure also sees failures recorded inside the helpers, whose ASSERTs return only
        // from themselves. The test stops at the first failing triangle, after its differences
        // have been listed.
        if (HasFailure()) return;
    }
}

TEST(ClassicRoute, WellShapedTrianglesBySidesKeepTheirTexts) {
    std::mt19937_64 rng(61220262);
    int done = 0;
    while (done < kTriangles) {
        const double scale = RandomScale(rng);
        const double a = std::fabs(RandomValue(rng, scale));
        const double b = std::fabs(RandomValue(rng, scale));
        const double c = std::fabs(RandomValue(rng, scale));
        // Rounding to a few digits can give a zero side. The check comes before the reference
        // triangle is built, because its constructor divides by b and c and faults on impossible
        // sides.
        if (!(a > 0 && b > 0 && c > 0) || !WellShaped(a, b, c)) continue;
        ++done;
        SCOPED_TRACE(Full(a) + " " + Full(b) + " " + Full(c));
        const classic::TClassicTriangle r(a, b, c);
        // The truth comes from the sides themselves, not from C's rounded coordinates, so the
        // error made in placing C counts against either route.
        TAccurateValues truth(TTriangleDefinition::OfSides({a, b, c}));
        const TTriangle t(a, b, c);
        ExpectSameTexts(t, r, truth);
        ExpectSameExtraTexts(t, truth);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace geomer
