// The true values of the printed measures: one set of stable formulas,
// evaluated in 80-bit arithmetic with an error bound, and in MPFR with exact
// polynomial parts where the bound does not settle a value.

#include "geometry/accurate.hpp"

#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

namespace {

// Bits of every rounded MPFR result.  The polynomial parts are exact, so this
// only has to cover the square roots, quotients and arc tangents: 256 bits
// leave more than 200 to spare over the 17 digits that decide a text.
constexpr mpfr_prec_t kPrecision = 256;
// Wide enough for the exact difference of any two doubles (their exponents
// span 2^1024 down to 2^-1074).
constexpr mpfr_prec_t kDoubleSpan = 2200;

// A unit in the last place of the 64-bit significand.
constexpr long double kExtendedEpsilon = LDBL_EPSILON / 2;
// The quick route's relative error for a well-shaped triangle: a few units
// of the significand for each of the dozen operations of a formula.
constexpr long double kQuickError = 64 * kExtendedEpsilon;
// The quick route is trusted while the smallest angle's sine is at least this
// (about 3.6 degrees): its error then stays below 2^-54 of the value.
constexpr long double kQuickSmallestSine = 1.0L / 16;
// A text is kept by the quick route when the classic value lies within this
// part of a unit of the 15th digit: rounding to 15 digits adds at most half a
// unit, so the text stays within one unit of the true value.
constexpr long double kQuickShare = 0.45L;
// Significant digits of a report number.
constexpr int kDigits = 15;

// An MPFR number of the working precision, or of an exact one.
class TMp {
public:
    explicit TMp(mpfr_prec_t precision = kPrecision) { mpfr_init2(FValue, precision); }
    explicit TMp(double value) {
        mpfr_init2(FValue, DBL_MANT_DIG);
        mpfr_set_d(FValue, value, MPFR_RNDN);
    }
    TMp(const TMp& other) {
        mpfr_init2(FValue, mpfr_get_prec(other.FValue));
        mpfr_set(FValue, other.FValue, MPFR_RNDN);
    }
    TMp(TMp&& other) noexcept {
        mpfr_init2(FValue, MPFR_PREC_MIN);
        mpfr_swap(FValue, other.FValue);
    }
    TMp& operator=(const TMp& other) {
        if (this != &other) {
            mpfr_set_prec(FValue, mpfr_get_prec(other.FValue));
            mpfr_set(FValue, other.FValue, MPFR_RNDN);
        }
        return *this;
    }
    TMp& operator=(TMp&& other) noexcept {
        mpfr_swap(FValue, other.FValue);
        return *this;
    }
    ~TMp() { mpfr_clear(FValue); }

    mpfr_ptr Get() { return FValue; }
    mpfr_srcptr Get() const { return FValue; }

    // The same value in the fewest bits that hold it exactly.
    void Trim() {
        if (mpfr_regular_p(FValue))
            mpfr_prec_round(FValue, std::max<mpfr_prec_t>(mpfr_min_prec(FValue), 2), MPFR_RNDN);
    }

private:
    mpfr_t FValue;
};

TMp operator-(const TMp& a, const TMp& b) {
    TMp r;
    mpfr_sub(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}
TMp operator-(const TMp& a) {
    TMp r(a);
    mpfr_neg(r.Get(), r.Get(), MPFR_RNDN);
    return r;
}
TMp operator*(const TMp& a, const TMp& b) {
    TMp r;
    mpfr_mul(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}
TMp operator/(const TMp& a, const TMp& b) {
    TMp r;
    mpfr_div(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    return r;
}
TMp operator*(const TMp& a, int b) {
    TMp r;
    mpfr_mul_si(r.Get(), a.Get(), b, MPFR_RNDN);
    return r;
}
TMp operator/(const TMp& a, int b) {
    TMp r;
    mpfr_div_si(r.Get(), a.Get(), b, MPFR_RNDN);
    return r;
}

// The helpers below have one form for each arithmetic: exact for MPFR where
// the name says so, plain for 80-bit numbers.

long double FromDouble(double v, long double /*type*/) {
    return v;
}
TMp FromDouble(double v, const TMp& /*type*/) {
    return TMp(v);
}

long double Difference(double a, double b, long double /*type*/) {
    return static_cast<long double>(a) - b;
}
// a - b, exactly.
TMp Difference(double a, double b, const TMp& /*type*/) {
    TMp r(kDoubleSpan);
    mpfr_sub_d(r.Get(), TMp(a).Get(), b, MPFR_RNDN);
    r.Trim();
    return r;
}

long double Product(long double a, long double b) {
    return a * b;
}
// a * b, exactly.
TMp Product(const TMp& a, const TMp& b) {
    TMp r(mpfr_get_prec(a.Get()) + mpfr_get_prec(b.Get()));
    mpfr_mul(r.Get(), a.Get(), b.Get(), MPFR_RNDN);
    r.Trim();
    return r;
}

// The sum of the terms, correctly rounded from their exact sum.
long double Sum(std::initializer_list<long double> terms) {
    long double s = 0;
    for (const long double t : terms) s += t;
    return s;
}
TMp Sum(std::initializer_list<TMp> terms) {
    std::array<mpfr_ptr, 4> pointers{};
    std::size_t n = 0;
    for (const TMp& t : terms) pointers[n++] = const_cast<mpfr_ptr>(t.Get());
    TMp r;
    mpfr_sum(r.Get(), pointers.data(), n, MPFR_RNDN);
    return r;
}
// The same, exact: for parts that go on into exact products.
long double ExactSum(std::initializer_list<long double> terms) {
    return Sum(terms);
}
TMp ExactSum(std::initializer_list<TMp> terms) {
    TMp r(kDoubleSpan * 2);
    std::array<mpfr_ptr, 4> pointers{};
    std::size_t n = 0;
    for (const TMp& t : terms) pointers[n++] = const_cast<mpfr_ptr>(t.Get());
    mpfr_sum(r.Get(), pointers.data(), n, MPFR_RNDN);
    r.Trim();
    return r;
}

long double Sqrt(long double x) {
    return std::sqrt(x);
}
TMp Sqrt(const TMp& x) {
    TMp r;
    mpfr_sqrt(r.Get(), x.Get(), MPFR_RNDN);
    return r;
}
long double Atan2(long double y, long double x) {
    return std::atan2(y, x);
}
TMp Atan2(const TMp& y, const TMp& x) {
    TMp r;
    mpfr_atan2(r.Get(), y.Get(), x.Get(), MPFR_RNDN);
    return r;
}
long double Abs(long double x) {
    return std::fabs(x);
}
TMp Abs(const TMp& x) {
    TMp r(x);
    mpfr_abs(r.Get(), r.Get(), MPFR_RNDN);
    return r;
}
long double ToDegrees(long double radians) {
    return radians * 180 / 3.14159265358979323846264338327950288L;
}
TMp ToDegrees(const TMp& radians) {
    TMp pi;
    mpfr_const_pi(pi.Get(), MPFR_RNDN);
    TMp r;
    mpfr_mul_ui(r.Get(), radians.Get(), 180, MPFR_RNDN);
    return r / pi;
}

// The exact quantities that every formula reads.
template <class N>
struct TCore {
    std::array<N, 3> x, y;  // the vertices A, B, C
    N a2, b2, c2;           // the squared sides
    N a, b, c;              // the sides
    N dA, dB, dC;           // the dot products of the two sides at each vertex
    N twoS;                 // twice the area
};

template <class N>
TCore<N> MakeCore(const TTriangleDefinition& t) {
    const N type{};
    TCore<N> k;
    if (!t.bySides) {
        const auto& v = t.vertices;
        for (std::size_t i = 0; i < 3; ++i) {
            k.x[i] = FromDouble(v[2 * i], type);
            k.y[i] = FromDouble(v[2 * i + 1], type);
        }
        // B - A, C - A and C - B.
        const N ux = Difference(v[2], v[0], type), uy = Difference(v[3], v[1], type);
        const N wx = Difference(v[4], v[0], type), wy = Difference(v[5], v[1], type);
        const N ex = Difference(v[4], v[2], type), ey = Difference(v[5], v[3], type);
        k.c2 = ExactSum({Product(ux, ux), Product(uy, uy)});
        k.b2 = ExactSum({Product(wx, wx), Product(wy, wy)});
        k.a2 = ExactSum({Product(ex, ex), Product(ey, ey)});
        k.a = Sqrt(k.a2);
        k.b = Sqrt(k.b2);
        k.c = Sqrt(k.c2);
        k.dA = ExactSum({Product(ux, wx), Product(uy, wy)});
        k.dB = -ExactSum({Product(ux, ex), Product(uy, ey)});
        k.dC = ExactSum({Product(wx, ex), Product(wy, ey)});
        k.twoS = Abs(Sum({Product(ux, wy), -Product(wx, uy)}));
        return k;
    }
    const auto& s = t.sides;
    k.a = FromDouble(s[0], type);
    k.b = FromDouble(s[1], type);
    k.c = FromDouble(s[2], type);
    k.a2 = Product(k.a, k.a);
    k.b2 = Product(k.b, k.b);
    k.c2 = Product(k.c, k.c);
    const N half = FromDouble(0.5, type);
    k.dA = Product(ExactSum({k.b2, k.c2, -k.a2}), half);
    k.dB = Product(ExactSum({k.a2, k.c2, -k.b2}), half);
    k.dC = Product(ExactSum({k.a2, k.b2, -k.c2}), half);
    // Kahan: with p >= q >= r, 16 S^2 = (p + (q + r)) (r - (p - q)) (r + (p - q)) (p + (q - r)),
    // every factor formed without cancellation.
    std::array<double, 3> sorted = s;
    std::sort(sorted.begin(), sorted.end(), [](double l, double r) { return l > r; });
    const N p = FromDouble(sorted[0], type), q = FromDouble(sorted[1], type), r = FromDouble(sorted[2], type);
    const N pq = Difference(sorted[0], sorted[1], type);
    const N qr = Difference(sorted[1], sorted[2], type);
    const N f1 = ExactSum({p, q, r});
    const N f2 = ExactSum({r, -pq});
    const N f3 = ExactSum({r, pq});
    const N f4 = ExactSum({p, qr});
    k.twoS = Sqrt((f1 * f2) * (f3 * f4)) / 2;
    const N zero = FromDouble(0, type);
    k.x = {zero, zero, k.twoS / k.c};
    k.y = {zero, k.c, k.dA / k.c};
    return k;
}

// The sum of three products, correctly rounded from the exact sum.
template <class N>
N Weighted(const N& w1, const N& v1, const N& w2, const N& v2, const N& w3, const N& v3) {
    return Sum({Product(w1, v1), Product(w2, v2), Product(w3, v3)});
}

template <class N>
N Value(const TCore<N>& k, TMeasure m) {
    const auto& x = k.x;
    const auto& y = k.y;
    switch (m) {
        case TMeasure::SideA: return k.a;
        case TMeasure::SideB: return k.b;
        case TMeasure::SideC: return k.c;
        case TMeasure::Perimeter: return Sum({k.a, k.b, k.c});
        case TMeasure::Area: return k.twoS / 2;
        case TMeasure::AngleA: return Atan2(k.twoS, k.dA);
        case TMeasure::AngleB: return Atan2(k.twoS, k.dB);
        case TMeasure::AngleC: return Atan2(k.twoS, k.dC);
        case TMeasure::DegreesA: return ToDegrees(Atan2(k.twoS, k.dA));
        case TMeasure::DegreesB: return ToDegrees(Atan2(k.twoS, k.dB));
        case TMeasure::DegreesC: return ToDegrees(Atan2(k.twoS, k.dC));
        case TMeasure::RadiusIn: return k.twoS / Sum({k.a, k.b, k.c});
        case TMeasure::RadiusOut: return ((k.a * k.b) * k.c) / (k.twoS * 2);
        // The incentre weighs each vertex with the opposite side.
        case TMeasure::CenterInX: return Weighted(k.a, x[0], k.b, x[1], k.c, x[2]) / Sum({k.a, k.b, k.c});
        case TMeasure::CenterInY: return Weighted(k.a, y[0], k.b, y[1], k.c, y[2]) / Sum({k.a, k.b, k.c});
        // The circumcentre weighs vertex A with a^2 (b^2 + c^2 - a^2), and so on.
        case TMeasure::CenterOutX:
        case TMeasure::CenterOutY: {
            const N wa = Product(k.a2, k.dA), wb = Product(k.b2, k.dB), wc = Product(k.c2, k.dC);
            const auto& v = m == TMeasure::CenterOutX ? x : y;
            return Weighted(wa, v[0], wb, v[1], wc, v[2]) / Sum({wa, wb, wc});
        }
        case TMeasure::CentroidX: return Sum({x[0], x[1], x[2]}) / 3;
        case TMeasure::CentroidY: return Sum({y[0], y[1], y[2]}) / 3;
        case TMeasure::MedianAX: return Sum({x[1], x[2]}) / 2;
        case TMeasure::MedianAY: return Sum({y[1], y[2]}) / 2;
        case TMeasure::MedianBX: return Sum({x[0], x[2]}) / 2;
        case TMeasure::MedianBY: return Sum({y[0], y[2]}) / 2;
        case TMeasure::MedianCX: return Sum({x[0], x[1]}) / 2;
        case TMeasure::MedianCY: return Sum({y[0], y[1]}) / 2;
        case TMeasure::MedianLengthA: return Sqrt(Sum({k.b2 * 2, k.c2 * 2, -k.a2})) / 2;
        case TMeasure::MedianLengthB: return Sqrt(Sum({k.a2 * 2, k.c2 * 2, -k.b2})) / 2;
        case TMeasure::MedianLengthC: return Sqrt(Sum({k.a2 * 2, k.b2 * 2, -k.c2})) / 2;
        // The foot from A on BC is (dC B + dB C) / a^2, and so on.
        case TMeasure::HeightAX: return Sum({Product(k.dC, x[1]), Product(k.dB, x[2])}) / k.a2;
        case TMeasure::HeightAY: return Sum({Product(k.dC, y[1]), Product(k.dB, y[2])}) / k.a2;
        case TMeasure::HeightBX: return Sum({Product(k.dC, x[0]), Product(k.dA, x[2])}) / k.b2;
        case TMeasure::HeightBY: return Sum({Product(k.dC, y[0]), Product(k.dA, y[2])}) / k.b2;
        case TMeasure::HeightCX: return Sum({Product(k.dB, x[0]), Product(k.dA, x[1])}) / k.c2;
        case TMeasure::HeightCY: return Sum({Product(k.dB, y[0]), Product(k.dA, y[1])}) / k.c2;
        case TMeasure::HeightLengthA: return k.twoS / k.a;
        case TMeasure::HeightLengthB: return k.twoS / k.b;
        case TMeasure::HeightLengthC: return k.twoS / k.c;
        case TMeasure::VertexCX: return x[2];
        case TMeasure::VertexCY: return y[2];
    }
    return k.a;
}

bool IsPoint(TMeasure m) {
    switch (m) {
        case TMeasure::CenterInX:
        case TMeasure::CenterInY:
        case TMeasure::CenterOutX:
        case TMeasure::CenterOutY:
        case TMeasure::CentroidX:
        case TMeasure::CentroidY:
        case TMeasure::MedianAX:
        case TMeasure::MedianAY:
        case TMeasure::MedianBX:
        case TMeasure::MedianBY:
        case TMeasure::MedianCX:
        case TMeasure::MedianCY:
        case TMeasure::HeightAX:
        case TMeasure::HeightAY:
        case TMeasure::HeightBX:
        case TMeasure::HeightBY:
        case TMeasure::HeightCX:
        case TMeasure::HeightCY:
        case TMeasure::VertexCX:
        case TMeasure::VertexCY: return true;
        case TMeasure::SideA:
        case TMeasure::SideB:
        case TMeasure::SideC:
        case TMeasure::Perimeter:
        case TMeasure::Area:
        case TMeasure::AngleA:
        case TMeasure::AngleB:
        case TMeasure::AngleC:
        case TMeasure::DegreesA:
        case TMeasure::DegreesB:
        case TMeasure::DegreesC:
        case TMeasure::RadiusIn:
        case TMeasure::RadiusOut:
        case TMeasure::MedianLengthA:
        case TMeasure::MedianLengthB:
        case TMeasure::MedianLengthC:
        case TMeasure::HeightLengthA:
        case TMeasure::HeightLengthB:
        case TMeasure::HeightLengthC: return false;
    }
    return true;
}

// One unit of the 15th significant digit of x > 0, or a little less.
long double DigitUnit(long double x) {
    return std::pow(10.0L, std::floor(std::log10(x)) - (kDigits - 1));
}

// The value that the text of `value` stands for: its 15 digits.
TMp TextValue(long double value) {
    const std::string text = FloatToStr(value, TFormatSettings{"."});
    TMp r;
    mpfr_set_str(r.Get(), text.c_str(), 10, MPFR_RNDN);
    return r;
}

// True when the 15-digit text of `value` is within one unit of its last digit
// of `exact`.
bool TextRight(long double value, const TMp& exact) {
    const TMp text = TextValue(value);
    if (mpfr_zero_p(exact.Get())) return mpfr_zero_p(text.Get());
    // exact = 0.d1d2... x 10^e, so its 15th digit has the unit 10^(e - 15).
    mpfr_exp_t e = 0;
    char* digits = mpfr_get_str(nullptr, &e, 10, kDigits + 5, exact.Get(), MPFR_RNDN);
    mpfr_free_str(digits);
    TMp unit;
    mpfr_ui_pow_ui(unit.Get(), 10, static_cast<unsigned long>(std::labs(e - kDigits)), MPFR_RNDN);
    if (e - kDigits < 0) {
        TMp one;
        mpfr_set_ui(one.Get(), 1, MPFR_RNDN);
        unit = one / unit;
    }
    const TMp error = Abs(text - exact);
    return mpfr_lessequal_p(error.Get(), unit.Get()) != 0;
}

}  // namespace

struct TAccurateValues::TQuickCore {
    TCore<long double> core;
    bool trusted = false;
    long double pointScale = 0;  // the magnitude of the coordinates around the triangle
    bool clearOfFlat = false;    // the area certainly not zero
};

class TExactValues {
public:
    explicit TExactValues(const TTriangleDefinition& definition) : FCore(MakeCore<TMp>(definition)) {}

    // The classic value if its text is right, else the true value rounded by
    // `round`, which must print right too.
    template <class Real, class Round>
    Real Settle(TMeasure measure, std::optional<Real> classic, Round round) {
        const TMp exact = Value(FCore, measure);
        if (classic && TextRight(*classic, exact)) return *classic;
        const Real rounded = round(exact.Get());
        if (std::isinf(rounded)) throw EOverflow();
        if (std::fabs(rounded) < std::numeric_limits<Real>::min() && !TextRight(rounded, exact)) {
            throw EUnderflow();
        }
        return rounded;
    }

    bool Flat() const { return mpfr_zero_p(FCore.twoS.Get()) != 0; }
    long double TrueValue(TMeasure measure) const {
        return mpfr_get_ld(Value(FCore, measure).Get(), MPFR_RNDN);
    }

private:
    TCore<TMp> FCore;
};

TAccurateValues::TAccurateValues(const TTriangleDefinition& definition) : FDefinition(definition) {}

TAccurateValues::~TAccurateValues() = default;

TExactValues& TAccurateValues::Exact() {
    if (!FExact) FExact = std::make_unique<TExactValues>(FDefinition);
    return *FExact;
}

long double TAccurateValues::TrueValue(TMeasure measure) {
    return Exact().TrueValue(measure);
}

bool TAccurateValues::Flat() {
    if (!FFlat) {
        long double area = 0;
        long double bound = 0;
        // Twice the area stands clear of zero in the quick route, or the exact
        // cross product decides.
        static_cast<void>(Quick(TMeasure::Area, area, bound));
        FFlat = !FDefinition.bySides && !FQuick->clearOfFlat && Exact().Flat();
    }
    return *FFlat;
}

bool TAccurateValues::Quick(TMeasure measure, long double& value, long double& bound) const {
    auto& self = const_cast<TAccurateValues&>(*this);
    if (!self.FQuick) {
        auto quick = std::make_unique<TQuickCore>();
        quick->core = MakeCore<long double>(FDefinition);
        const auto& k = quick->core;
        // The smallest angle lies between the two longest sides.
        const long double longest = std::max({k.a, k.b, k.c});
        const long double shortest = std::min({k.a, k.b, k.c});
        const long double middle = (k.a + k.b + k.c) - longest - shortest;
        const long double smallestSine = k.twoS / (longest * middle);
        quick->trusted = std::isfinite(smallestSine) && smallestSine >= kQuickSmallestSine;
        // The cross product's two terms, each within a few units of its
        // last place: their sum's error stays below this bound.
        const auto& v = FDefinition.vertices;
        const long double terms =
                std::fabs((static_cast<long double>(v[2]) - v[0]) * (static_cast<long double>(v[5]) - v[1])) +
                std::fabs((static_cast<long double>(v[4]) - v[0]) * (static_cast<long double>(v[3]) - v[1]));
        quick->clearOfFlat = k.twoS > kQuickError * terms;
        long double scale = 0;
        for (std::size_t i = 0; i < 3; ++i) scale = std::max({scale, std::fabs(k.x[i]), std::fabs(k.y[i])});
        // Every point printed lies within twice the circumradius of the vertices.
        quick->pointScale = scale + (k.a * k.b * k.c) / k.twoS;
        self.FQuick = std::move(quick);
    }
    if (!FQuick->trusted) return false;
    value = Value(FQuick->core, measure);
    const long double scale = IsPoint(measure) ? FQuick->pointScale : std::fabs(value);
    bound = kQuickError * scale;
    return std::isfinite(value);
}

namespace {

// The classic value settles by the quick route when it lies so close to the
// quick value that, whatever the quick value's error, its text is right.
bool QuickSettles(long double classic, long double quick, long double bound) {
    const long double least = std::fabs(quick) - bound;
    if (!(least > 0)) return false;
    const long double gap = std::fabs(classic - quick) + bound;
    // 1e-15 of the value is at most one unit of its 15th digit.
    constexpr long double kLeastUnit = 1e-15L;
    if (gap <= kQuickShare * kLeastUnit * least) return true;
    return gap <= kQuickShare * DigitUnit(least);
}

}  // namespace

double TAccurateValues::Settle(TMeasure measure, std::optional<double> classic) {
    long double quick = 0;
    long double bound = 0;
    if (classic && Quick(measure, quick, bound) && QuickSettles(*classic, quick, bound)) return *classic;
    return Exact().Settle<double>(measure, classic, [](mpfr_srcptr v) { return mpfr_get_d(v, MPFR_RNDN); });
}

long double TAccurateValues::SettleExtended(TMeasure measure, std::optional<long double> classic) {
    long double quick = 0;
    long double bound = 0;
    if (classic && Quick(measure, quick, bound) && QuickSettles(*classic, quick, bound)) return *classic;
    return Exact().Settle<long double>(measure, classic,
                                       [](mpfr_srcptr v) { return mpfr_get_ld(v, MPFR_RNDN); });
}

}  // namespace geomer
