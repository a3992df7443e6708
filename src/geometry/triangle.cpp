// The triangle's storage, constructors and scalar measures.
//
// Every formula below is evaluated in extended precision in the order it is
// written, and ToDouble marks each place where a value is rounded to a
// double.  Those rounding points and the order of the operations decide the
// last digits that the report prints, so they must not be rearranged.
//
// A measure that needs another one calls its method again and works with the
// returned double.  Where two such reads (or two operations) could each raise
// a fault, they are made in separate statements, because C++ does not fix the
// evaluation order of operands and function arguments: the first fault in
// the order written here is the one that must come out.

#include "geometry/triangle.hpp"

#include "geometry/classic_bounds.hpp"
#include "geometry/quick_settle.hpp"
#include "numeric/fixed_places.hpp"

namespace geomer {

namespace {

// The cosine of the angle at V between the rays to P and to Q: the dot product
// is formed and rounded first, then the two side lengths are read, in the
// order given, and the quotient is rounded once more.  The angle is the
// arc cosine of that double, which faults when rounding has carried the
// quotient beyond +-1 or when a side at V has zero length (0/0).
template <class FirstSide, class SecondSide>
double AngleAt(double xv, double yv, double xp, double yp, double xq, double yq, FirstSide first_side,
               SecondSide second_side) {
    const double d =
            ToDouble((Extended(xp) - xv) * (Extended(xq) - xv) + (Extended(yp) - yv) * (Extended(yq) - yv));
    const double first = first_side();
    const double second = second_side();
    const double q = ToDouble((Extended(d) / first) / second);
    return ToDouble(ArcCos(q));
}

}  // namespace

TTriangle::TTriangle(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3)
    : FX1(ax1), FY1(ay1), FX2(ax2), FY2(ay2), FX3(ax3), FY3(ay3), FCX3(ax3), FCY3(ay3) {}

TTriangle::TTriangle(double a, double b, double c) : FBySides(true), FA(a), FB(b), FC(c) {
    PlaceBySides();
}

TTriangle::TTriangle(TTriangleDefinition definition) {
    const auto& n = definition.numbers;
    switch (definition.by) {
        case TDefinedBy::Vertices:
            FX1 = n[0].value;
            FY1 = n[1].value;
            FX2 = n[2].value;
            FY2 = n[3].value;
            FX3 = FCX3 = n[4].value;
            FY3 = FCY3 = n[5].value;
            for (std::size_t i = 0; i < FInputError.size(); ++i) FInputError[i] = n[i].error;
            FAccurate = std::make_shared<TAccurateValues>(std::move(definition));
            return;
        case TDefinedBy::Sides:
            FBySides = true;
            FA = n[0].value;
            FB = n[1].value;
            FC = n[2].value;
            FAccurate = std::make_shared<TAccurateValues>(std::move(definition));
            PlaceBySides();
            return;
        case TDefinedBy::AngleAndSides: {
            FClassicOnTyped = false;
            const double c = n[0].value;
            const double b = n[1].value;
            const double angle = n[2].value;
            const TAngleUnit unit = definition.unit;
            FAccurate = std::make_shared<TAccurateValues>(std::move(definition));
            PlaceByAngle(c, b, angle, unit);
            return;
        }
    }
}

void TTriangle::PlaceBySides() {
    const double a = FA;
    const double b = FB;
    const double c = FC;
    FX1 = 0;
    FY1 = 0;
    FX2 = 0;
    FY2 = c;
    std::optional<double> y3;
    std::optional<double> x3;
    try {
        // Law of cosines: k is the cosine of the angle at A.  Zero b or c
        // divides by zero; lengths that break the triangle inequality give
        // |k| > 1, and the arc cosine below faults.
        const Extended eb(b);
        const Extended ec(c);
        const Extended ea(a);
        const double k = ToDouble(((eb * eb + ec * ec) - ea * ea) / ((Extended(2) * eb) * ec));
        y3 = ToDouble(eb * k);
        // The arc cosine goes into the sine unrounded.
        x3 = ToDouble(Sin(ArcCos(k)) * eb);
    } catch (const EMathError&) {
        // Sides that form no triangle keep the fault; for a proper triangle
        // the true vertex takes the place of the faulted one.  Sides typed
        // as decimals were checked on those decimals.
        const bool typed = FAccurate != nullptr;
        if (!typed && (!(Extended(b) + c > a) || !(Extended(a) + c > b) || !(Extended(a) + b > c))) throw;
    }
    FY3 = Accurate().Settle(TMeasure::VertexCY, y3);
    FX3 = Accurate().Settle(TMeasure::VertexCX, x3);
    Printed(TMeasure::VertexCY, FY3);
    Printed(TMeasure::VertexCX, FX3);
    FCX3 = x3.value_or(FX3);
    FCY3 = y3.value_or(FY3);
}

// The classic placing: A = (0, 0), B = (c, 0), C = (b cos, b sin) of the
// angle in radians as a double (from degrees as (pi alpha) / 180), each
// product rounded to a double; the vertex C printed is the true one.
void TTriangle::PlaceByAngle(double c, double b, double angle, TAngleUnit unit) {
    double alpha = angle;
    if (unit == TAngleUnit::Degrees) alpha = ToDouble((kPi * alpha) / 180);
    const Extended eb(b);
    const double cx = ToDouble(eb * Cos(alpha));
    const double cy = ToDouble(eb * Sin(alpha));
    FX1 = 0;
    FY1 = 0;
    FX2 = c;
    FY2 = 0;
    FCX3 = cx;
    FCY3 = cy;
    FY3 = Accurate().Settle(TMeasure::VertexCY, cy);
    FX3 = Accurate().Settle(TMeasure::VertexCX, cx);
    Printed(TMeasure::VertexCY, FY3);
    Printed(TMeasure::VertexCX, FX3);
}

TAccurateValues& TTriangle::Accurate() const {
    if (!FAccurate) {
        FAccurate = std::make_shared<TAccurateValues>(
                FBySides ? TTriangleDefinition::OfSides({FA, FB, FC})
                         : TTriangleDefinition::OfVertices({FX1, FY1, FX2, FY2, FX3, FY3}));
    }
    return *FAccurate;
}

// The classic value, or none when its formula faults: a fault that only the
// classic formula makes is no fault of the triangle's.  Three points on one
// line have no true values; the classic formula answers for them.
template <class Classic, class Bound>
double TTriangle::Settled(TMeasure measure, Classic classic, Bound bound) const {
    std::optional<double>& kept = FSettled[static_cast<std::size_t>(measure)];
    if (kept) return static_cast<double>(Printed(measure, *kept));
    if (Accurate().Flat()) return classic();
    std::optional<double> value;
    try {
        value = classic();
    } catch (const EMathError&) {}
    if (value && ClassicBoundsHold() && settling::ClassicStands(*value, bound(*value))) {
        kept = *value;
    } else {
        kept = Accurate().Settle(measure, value);
    }
    FClassicKept[static_cast<std::size_t>(measure)] = value && *value == *kept;
    Printed(measure, *kept);
    return *kept;
}

template <class Classic>
double TTriangle::Settled(TMeasure measure, Classic classic) const {
    return Settled(measure, classic, [](double) { return kNoClassicBound; });
}

template <class Classic, class Bound>
long double TTriangle::SettledExtended(TMeasure measure, Classic classic, Bound bound) const {
    if (Accurate().Flat()) return classic();
    std::optional<long double> value;
    try {
        value = classic();
    } catch (const EMathError&) {}
    if (value && ClassicBoundsHold() && settling::ClassicStands(*value, bound(*value))) {
        return Printed(measure, *value);
    }
    return Printed(measure, Accurate().SettleExtended(measure, value));
}

template <class Classic>
long double TTriangle::SettledExtended(TMeasure measure, Classic classic) const {
    return SettledExtended(measure, classic, [](long double) { return kNoClassicBound; });
}

// The distance from the vertex to the classic foot, which lies within the
// foot's own bounds of the true midpoint.
long double TTriangle::MedianLengthBound(double length, TFPoint foot, double xFrom, double xTo, double yFrom,
                                         double yTo) const {
    return (ClassicDistanceBound(length) + ClassicMidpointBound(xFrom, xTo, foot.x) +
            ClassicMidpointBound(yFrom, yTo, foot.y)) *
           kBoundPadding;
}

long double TTriangle::Typing(std::initializer_list<std::size_t> coordinates) const {
    long double sum = 0;
    for (const std::size_t i : coordinates) sum += FInputError[i];
    return sum * kBoundPadding;
}

double TTriangle::SettledValue(TMeasure measure, std::optional<double> classic) const {
    const double value = Accurate().Settle(measure, classic);
    Printed(measure, value);
    return value;
}

std::optional<std::string> TTriangle::PlacesText(long double printed, int places,
                                                 std::string_view separator) const {
    if (!std::isfinite(printed) || printed == 0) return std::nullopt;
    // A printed value lies within a unit of its 15th digit of the true one,
    // so where every value of this window rounds alike, so does the truth.
    constexpr long double kWindow = 2e-14L;
    if (FixedPlacesText(printed * (1 - kWindow), places, separator) ==
        FixedPlacesText(printed * (1 + kWindow), places, separator)) {
        return std::nullopt;
    }
    if (Accurate().Flat()) return std::nullopt;
    const int sign = printed < 0 ? -1 : 1;
    std::optional<std::string> text;
    bool disagree = false;
    const auto take = [&](const TMagnitudeTest& test) {
        const std::optional<std::string> t = ProvenPlacesText(printed, places, separator, test);
        if (!t || (text && *text != *t)) {
            disagree = true;
            return;
        }
        text = t;
    };
    // The measure read last among those that print as this double.
    std::optional<std::size_t> last;
    for (std::size_t m = 0; m < kMeasureCount; ++m) {
        if (FPrinted[m] == printed && (!last || FReadAt[m] > FReadAt[*last])) last = m;
    }
    const TTriangleDefinition& definition = Accurate().Definition();
    for (std::size_t i = 0; i < definition.Count(); ++i) {
        const TTypedNumber& n = definition.numbers[i];
        if (static_cast<long double>(n.value) != printed) continue;
        const mpq_class magnitude = abs(ExactValue(n));
        take([&magnitude](const mpq_class& bound) { return std::optional<int>(cmp(magnitude, bound)); });
    }
    if (last) {
        take([this, m = *last, sign](const mpq_class& bound) {
            return Accurate().CompareMagnitude(static_cast<TMeasure>(m), sign, bound);
        });
    }
    if (disagree) return std::nullopt;
    return text;
}

bool TTriangle::ExactlyFlat() const {
    return Accurate().Flat();
}

double TTriangle::Dist(double ax1, double ay1, double ax2, double ay2) {
    const Extended dx = Extended(ax2) - ax1;
    const Extended dy = Extended(ay2) - ay1;
    return ToDouble(Sqrt(dx * dx + dy * dy));
}

double TTriangle::Det(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    return ToDouble((Extended(ax2) - ax1) * (Extended(ay3) - ay1) -
                    (Extended(ax3) - ax1) * (Extended(ay2) - ay1));
}

double TTriangle::ClassicAB() const {
    return Kept(FKept.ab, [this] { return Dist(FX1, FY1, FX2, FY2); });
}
double TTriangle::ClassicBC() const {
    return Kept(FKept.bc, [this] { return Dist(FX2, FY2, FCX3, FCY3); });
}
double TTriangle::ClassicAC() const {
    return Kept(FKept.ac, [this] { return Dist(FX1, FY1, FCX3, FCY3); });
}

double TTriangle::ClassicPerimeter() const {
    return Kept(FKept.perimeter, [this] {
        const double ab = ClassicAB();
        const double bc = ClassicBC();
        const double ac = ClassicAC();
        return ToDouble((Extended(bc) + ab) + ac);
    });
}

// Heron's formula.  Each half-perimeter is a separate read of Perimeter, and
// the product is not clamped: when rounding has made it negative, as for
// some extremely flat triangles, the square root faults.
double TTriangle::ClassicArea() const {
    return Kept(FKept.area, [this] { return HeronArea(); });
}

double TTriangle::HeronArea() const {
    const Extended s1 = Extended(ClassicPerimeter()) / 2;
    const Extended s2 = Extended(ClassicPerimeter()) / 2;
    const double ab = ClassicAB();
    const Extended s3 = Extended(ClassicPerimeter()) / 2;
    const double bc = ClassicBC();
    const Extended s4 = Extended(ClassicPerimeter()) / 2;
    const double ac = ClassicAC();
    Extended product = s1 * (s2 - ab);
    product = product * (s3 - bc);
    product = product * (s4 - ac);
    return ToDouble(Sqrt(product));
}

double TTriangle::ClassicAngleA() const {
    return Kept(FKept.angleA, [this] {
        return AngleAt(
                FX1, FY1, FX2, FY2, FCX3, FCY3, [this] { return ClassicAB(); },
                [this] { return ClassicAC(); });
    });
}

double TTriangle::ClassicAngleB() const {
    return Kept(FKept.angleB, [this] {
        return AngleAt(
                FX2, FY2, FX1, FY1, FCX3, FCY3, [this] { return ClassicAB(); },
                [this] { return ClassicBC(); });
    });
}

double TTriangle::ClassicAngleC() const {
    return Kept(FKept.angleC, [this] {
        return AngleAt(
                FCX3, FCY3, FX2, FY2, FX1, FY1, [this] { return ClassicBC(); },
                [this] { return ClassicAC(); });
    });
}

Extended TTriangle::SineA() const {
    if (!FKept.sineA) FKept.sineA = Sin(ClassicAngleA()).Raw();
    return Extended::FromRaw(*FKept.sineA);
}

Extended TTriangle::SineB() const {
    if (!FKept.sineB) FKept.sineB = Sin(ClassicAngleB()).Raw();
    return Extended::FromRaw(*FKept.sineB);
}

// A degenerate triangle gets the same formula as any other: a tiny triangle
// built from three sides then reports its true radius, and a flat one faults
// in the formula.  The degeneracy test still runs first, so that its rounding
// of D is the first thing to overflow for coordinates near the double range.
double TTriangle::RadiusIn() const {
    static_cast<void>(IsDegenerate());
    return Settled(TMeasure::RadiusIn, [this] {
        const double area = ClassicArea();
        const double perimeter = ClassicPerimeter();
        return ToDouble((Extended(area) * 2) / perimeter);
    });
}

double TTriangle::RadiusOut() const {
    static_cast<void>(IsDegenerate());
    return Settled(TMeasure::RadiusOut, [this] {
        const double ab = ClassicAB();
        const double bc = ClassicBC();
        const double ac = ClassicAC();
        const double area = ClassicArea();
        return ToDouble(((Extended(bc) * ab) * ac) / (Extended(area) * 4));
    });
}

// Degrees from the classic radians: (radians * 180) / pi.
long double TTriangle::Degrees(TMeasure measure, double (TTriangle::*radians)() const) const {
    return SettledExtended(measure,
                           [this, radians] { return ((Extended((this->*radians)()) * 180) / kPi).Raw(); });
}
long double TTriangle::DegreesA() const {
    return Degrees(TMeasure::DegreesA, &TTriangle::ClassicAngleA);
}
long double TTriangle::DegreesB() const {
    return Degrees(TMeasure::DegreesB, &TTriangle::ClassicAngleB);
}
long double TTriangle::DegreesC() const {
    return Degrees(TMeasure::DegreesC, &TTriangle::ClassicAngleC);
}

// The settled measures, each kept once settled.
double TTriangle::DistAB() const {
    return Settled(
            TMeasure::SideC, [this] { return ClassicAB(); },
            [this](double d) {
                return ClassicDistanceBound(d) + Typing({0, 1, 2, 3});
            });
}
double TTriangle::DistBC() const {
    return Settled(
            TMeasure::SideA, [this] { return ClassicBC(); },
            [this](double d) {
                return ClassicDistanceBound(d) + Typing({2, 3, 4, 5});
            });
}
double TTriangle::DistAC() const {
    return Settled(
            TMeasure::SideB, [this] { return ClassicAC(); },
            [this](double d) {
                return ClassicDistanceBound(d) + Typing({0, 1, 4, 5});
            });
}
double TTriangle::Perimeter() const {
    return Settled(
            TMeasure::Perimeter, [this] { return ClassicPerimeter(); },
            [this](double perimeter) {
                return ClassicPerimeterBound(ClassicAB(), ClassicBC(), ClassicAC(), perimeter) +
                       2 * Typing({0, 1, 2, 3, 4, 5});
            });
}
double TTriangle::Area() const {
    return Settled(TMeasure::Area, [this] { return ClassicArea(); });
}
double TTriangle::AngleA() const {
    return Settled(TMeasure::AngleA, [this] { return ClassicAngleA(); });
}
double TTriangle::AngleB() const {
    return Settled(TMeasure::AngleB, [this] { return ClassicAngleB(); });
}
double TTriangle::AngleC() const {
    return Settled(TMeasure::AngleC, [this] { return ClassicAngleC(); });
}

// The mean of the vertices, summed in the order A, B, C.
long double TTriangle::CentroidX() const {
    return SettledExtended(
            TMeasure::CentroidX, [this] { return (((Extended(FX1) + FX2) + FCX3) / 3).Raw(); },
            [this](long double x) {
                return ClassicCentroidBound(FX1, FX2, FCX3, x) + Typing({0, 2, 4}) / 3;
            });
}
long double TTriangle::CentroidY() const {
    return SettledExtended(
            TMeasure::CentroidY, [this] { return (((Extended(FY1) + FY2) + FCY3) / 3).Raw(); },
            [this](long double y) {
                return ClassicCentroidBound(FY1, FY2, FCY3, y) + Typing({1, 3, 5}) / 3;
            });
}

// A median's or altitude's length: the distance from its vertex to its foot,
// both as the classic formulas have them.
template <class Foot, class Bound>
double TTriangle::Length(TMeasure measure, Foot foot, double x, double y, Bound bound) const {
    return Settled(
            measure,
            [&] {
                const TFPoint f = (this->*foot)();
                return Dist(f.x, f.y, x, y);
            },
            bound);
}
double TTriangle::MedianLengthA() const {
    return Length(TMeasure::MedianLengthA, &TTriangle::ClassicMedianeA, FX1, FY1, [this](double length) {
        return MedianLengthBound(length, ClassicMedianeA(), FX2, FCX3, FY2, FCY3) + Typing({0, 1}) +
               Typing({2, 3, 4, 5}) / 2;
    });
}
double TTriangle::MedianLengthB() const {
    return Length(TMeasure::MedianLengthB, &TTriangle::ClassicMedianeB, FX2, FY2, [this](double length) {
        return MedianLengthBound(length, ClassicMedianeB(), FX1, FCX3, FY1, FCY3) + Typing({2, 3}) +
               Typing({0, 1, 4, 5}) / 2;
    });
}
double TTriangle::MedianLengthC() const {
    return Length(TMeasure::MedianLengthC, &TTriangle::ClassicMedianeC, FCX3, FCY3, [this](double length) {
        return MedianLengthBound(length, ClassicMedianeC(), FX1, FX2, FY1, FY2) + Typing({4, 5}) +
               Typing({0, 1, 2, 3}) / 2;
    });
}
double TTriangle::HeightLengthA() const {
    return Length(TMeasure::HeightLengthA, &TTriangle::ClassicHeightA, FX1, FY1,
                  [](double) { return kNoClassicBound; });
}
double TTriangle::HeightLengthB() const {
    return Length(TMeasure::HeightLengthB, &TTriangle::ClassicHeightB, FX2, FY2,
                  [](double) { return kNoClassicBound; });
}
double TTriangle::HeightLengthC() const {
    return Length(TMeasure::HeightLengthC, &TTriangle::ClassicHeightC, FCX3, FCY3,
                  [](double) { return kNoClassicBound; });
}

// D is twice the signed area, accumulated term by term in this order.  The
// band is centred on 1e-8, not on 0, so the same three points can be
// degenerate in one vertex order and a triangle in the other.
bool TTriangle::IsDegenerate() const {
    if (!FKept.degenerate) FKept.degenerate = TestDegenerate();
    return *FKept.degenerate;
}

bool TTriangle::TestDegenerate() const {
    const Extended x1(FX1), y1(FY1), x2(FX2), y2(FY2), x3(FX3), y3(FY3);
    const double d = ToDouble(x1 * y2 + x2 * y3 + x3 * y1 - x3 * y2 - x2 * y1 - x1 * y3);
    return Abs(Extended(d) - Extended::FromRaw(1e-8L)) < Extended::FromRaw(1e-7L);
}

}  // namespace geomer
