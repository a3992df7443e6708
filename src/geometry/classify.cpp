#include "geometry/classify.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "exact/exact_decimal.hpp"
#include "exact/exact_trig.hpp"
#include "exact/interval.hpp"
#include "geometry/classify_stages.hpp"
#include "numeric/extended.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

namespace {

TCosForm operator-(const TCosForm& x, const TCosForm& y) {
    return {x.alpha - y.alpha, x.beta - y.beta};
}
TCosForm operator+(const TCosForm& x, const TCosForm& y) {
    return {x.alpha + y.alpha, x.beta + y.beta};
}

// Past this precision a sign still open is taken as zero; a non-zero
// difference of this kind is never that small for typed decimals.
constexpr mpfr_prec_t kMaxPrecision = mpfr_prec_t{1} << 20;

TVertex VertexAt(int index) {
    return index == 0 ? TVertex::A : index == 1 ? TVertex::B : TVertex::C;
}

// From the squares of the sides a = BC, b = AC, c = AB of a proper triangle,
// given as any numbers that add and subtract, with `sign` telling -1, 0 or +1
// of such a number.
template <class TSquare, class TSign>
TClassification Classify(const std::array<TSquare, 3>& squares, TSign sign) {
    TClassification result;
    // Angle k is obtuse, right or acute as the sum of the squares of its two
    // sides is less than, equal to or greater than the square of the third.
    result.byAngles = TAngleKind::Acute;
    for (int k = 0; k < 3; ++k) {
        const TSquare& opposite = squares[static_cast<std::size_t>(k)];
        const TSquare& next = squares[static_cast<std::size_t>((k + 1) % 3)];
        const TSquare& last = squares[static_cast<std::size_t>((k + 2) % 3)];
        const int angleSign = sign(next + last - opposite);
        if (angleSign < 0) {
            result.byAngles = TAngleKind::Obtuse;
            result.angleVertex = VertexAt(k);
        } else if (angleSign == 0) {
            result.byAngles = TAngleKind::Right;
            result.angleVertex = VertexAt(k);
        }
    }
    // Sides k and k + 1 are equal: they meet at vertex k + 2.
    int equalPairs = 0;
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        if (sign(squares[static_cast<std::size_t>(k)] - squares[static_cast<std::size_t>(next)]) == 0) {
            ++equalPairs;
            result.apex = VertexAt((k + 2) % 3);
        }
    }
    result.bySides = equalPairs == 0   ? TSideKind::Scalene
                     : equalPairs == 1 ? TSideKind::Isosceles
                                       : TSideKind::Equilateral;
    return result;
}

TClassification FromSquares(const std::array<TCosForm, 3>& squares, const TCosine& cosine) {
    return Classify(squares, [&cosine](const TCosForm& f) { return cosine.Sign(f); });
}

// Typed decimals of a few digits, as most are, are decided in 128-bit
// integers: each value x = X 10^S with one S for all of them, so that every
// comparison of sums of products of differences holds for the integers X as
// for the values (the common factor 10^2S is positive).  |X| < 2^61 keeps
// every difference below 2^62, a square of a side below 2^125 and the sums
// compared below 2^127.
__extension__ typedef __int128 TInt128;
constexpr int kIntegerBits = 61;
constexpr std::size_t kMostDigits = 18;  // a digit string that fits 64 bits

int SignOf(TInt128 v) {
    return (v > 0) - (v < 0);
}

// The typed values as integers X over a common power of ten; nullopt when a
// text is no number (the exact reader then says so) or a value does not fit.
//   "0,5", "-2", "1,25E1" -> 50, -200, 1250 (over 10^-2)
template <std::size_t N>
std::optional<std::array<TInt128, N>> CommonScaleIntegers(const std::array<std::string, N>& texts,
                                                          std::string_view separator) {
    std::array<TNumberText, N> numbers;
    long long commonScale = 0;
    bool anyNonZero = false;
    for (std::size_t i = 0; i < N; ++i) {
        const std::optional<TNumberText> number = ScanNumberText(texts[i], separator);
        if (!number || number->DigitCount() > kMostDigits) return std::nullopt;
        numbers[i] = *number;
        if (number->IsZero()) continue;
        commonScale = anyNonZero ? std::min(commonScale, number->scale) : number->scale;
        anyNonZero = true;
    }
    constexpr TInt128 kLimit = TInt128{1} << kIntegerBits;
    std::array<TInt128, N> integers{};
    for (std::size_t i = 0; i < N; ++i) {
        const TNumberText& number = numbers[i];
        if (number.IsZero()) continue;
        TInt128 x = 0;
        for (const char c : number.wholeDigits) x = x * 10 + (c - '0');
        for (const char c : number.fractionDigits) x = x * 10 + (c - '0');
        for (long long k = commonScale; k < number.scale; ++k) {
            x *= 10;
            if (x >= kLimit) return std::nullopt;
        }
        if (x >= kLimit) return std::nullopt;
        integers[i] = number.negative ? -x : x;
    }
    return integers;
}

TClassification Degenerate() {
    TClassification result;
    result.degenerate = true;
    return result;
}

TCosForm Rational(const mpq_class& value) {
    return {value, 0};
}

}  // namespace

TCosine::TCosine() : FExact(mpq_class(1)) {}

TCosine::TCosine(mpq_class angle, TAngleUnit unit, bool rounded)
    : FAngle(std::move(angle)), FUnit(unit), FExact(RationalCos(FAngle, unit)), FRounded(rounded) {}

int TCosine::Sign(const TCosForm& f) const {
    if (FRounded) {
        if (const std::optional<int> quick = RoundedSign(f)) return *quick;
    }
    return EnclosedSign(f);
}

// The cosine here is irrational, so alpha + beta cos is never zero and only
// its nearness to zero sends it on to the enclosures.
std::optional<int> TCosine::RoundedSign(const TCosForm& f) const {
    if (sgn(f.beta) == 0 || FExact) return std::nullopt;
    // mpq_get_d truncates: within 2^-52 of the value, relatively, for
    // values of the double range away from its ends.
    constexpr double kFarEnds = 1e290;
    const double alpha = f.alpha.get_d();
    const double beta = f.beta.get_d();
    const double angle = FAngle.get_d();
    for (const double v : {alpha, beta, angle}) {
        if (v != 0 && (std::fabs(v) > kFarEnds || std::fabs(v) < 1 / kFarEnds)) return std::nullopt;
    }
    constexpr long double kRelative = 0x1p-52L;  // of each rounding to double
    constexpr long double kOps = 0x1p-60L;       // a few extended operations, generously
    const long double radians =
            FUnit == TAngleUnit::Degrees ? angle * (kPi.Raw() / 180) : static_cast<long double>(angle);
    // cos moves by at most as much as its argument, off by |x| 2^-52 and
    // the few operations above; cosl itself is within an ulp.
    const long double cosine = std::cos(radians);
    const long double cosineError = std::fabs(radians) * (kRelative + kOps) + kOps;
    const long double value = alpha + beta * cosine;
    const long double bound = std::fabs(alpha) * (kRelative + kOps) +
                              std::fabs(beta) * (std::fabs(cosine) * (kRelative + kOps) + cosineError);
    constexpr long double kMargin = 4;
    if (!(std::fabs(value) > kMargin * bound)) return std::nullopt;
    return value > 0 ? 1 : -1;
}

int TCosine::EnclosedSign(const TCosForm& f) const {
    if (sgn(f.beta) == 0) return sgn(f.alpha);
    if (FExact) return sgn(f.alpha + f.beta * *FExact);
    for (mpfr_prec_t p = TInterval::kStartPrecision; p <= kMaxPrecision; p *= 2) {
        TInterval angle(p), cos(p), beta(p), product(p), value(p);
        Set(angle, FAngle);
        Cos(cos, angle, FUnit);
        Set(beta, f.beta);
        Mul(product, beta, cos);
        // alpha + beta cos > 0 exactly when -alpha < beta cos.
        const int side = CompareExact(-f.alpha, product);
        if (side != 0) return -side;
    }
    return 0;
}

std::string EqualSidesText(TVertex apex) {
    switch (apex) {
        case TVertex::A: return "AB = AC";
        case TVertex::B: return "AB = BC";
        case TVertex::C: return "AC = BC";
    }
    return {};
}

std::optional<TClassification> ClassifyVerticesInIntegers(const std::array<std::string, 6>& texts,
                                                          std::string_view separator) {
    const auto p = CommonScaleIntegers(texts, separator);
    if (!p) return std::nullopt;
    const auto& [x1, y1, x2, y2, x3, y3] = *p;
    if ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1) == 0) return Degenerate();
    const auto squaredDistance = [](TInt128 xa, TInt128 ya, TInt128 xb, TInt128 yb) {
        return (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya);
    };
    const std::array<TInt128, 3> squares = {squaredDistance(x2, y2, x3, y3), squaredDistance(x1, y1, x3, y3),
                                            squaredDistance(x1, y1, x2, y2)};
    return Classify(squares, SignOf);
}

std::optional<TClassification> ClassifySidesInIntegers(const std::array<std::string, 3>& texts,
                                                       std::string_view separator) {
    const auto p = CommonScaleIntegers(texts, separator);
    if (!p) return std::nullopt;
    const std::array<TInt128, 3>& x = *p;
    for (std::size_t k = 0; k < 3; ++k) {
        if (x[(k + 1) % 3] + x[(k + 2) % 3] <= x[k]) return Degenerate();
    }
    return Classify(std::array<TInt128, 3>{x[0] * x[0], x[1] * x[1], x[2] * x[2]}, SignOf);
}

TClassification ClassifyVerticesFrom(TFilterStage first, const std::array<std::string, 6>& texts,
                                     std::string_view separator) {
    if (first == TFilterStage::MachineIntegers) {
        if (const auto decided = ClassifyVerticesInIntegers(texts, separator)) return *decided;
    }
    std::array<mpq_class, 6> v;
    for (std::size_t i = 0; i < 6; ++i) v[i] = ReadExactDecimal(texts[i], separator);
    const mpq_class& x1 = v[0];
    const mpq_class& y1 = v[1];
    const mpq_class& x2 = v[2];
    const mpq_class& y2 = v[3];
    const mpq_class& x3 = v[4];
    const mpq_class& y3 = v[5];
    const mpq_class cross = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    if (sgn(cross) == 0) return Degenerate();
    const auto squaredDistance = [](const mpq_class& xa, const mpq_class& ya, const mpq_class& xb,
                                    const mpq_class& yb) {
        const mpq_class dx = xb - xa;
        const mpq_class dy = yb - ya;
        return mpq_class(dx * dx + dy * dy);
    };
    return FromSquares({Rational(squaredDistance(x2, y2, x3, y3)), Rational(squaredDistance(x1, y1, x3, y3)),
                        Rational(squaredDistance(x1, y1, x2, y2))},
                       TCosine());
}

TClassification ClassifySidesFrom(TFilterStage first, const std::array<std::string, 3>& texts,
                                  std::string_view separator) {
    if (first == TFilterStage::MachineIntegers) {
        if (const auto decided = ClassifySidesInIntegers(texts, separator)) return *decided;
    }
    std::array<mpq_class, 3> s;
    for (std::size_t i = 0; i < 3; ++i) s[i] = ReadExactDecimal(texts[i], separator);
    for (std::size_t k = 0; k < 3; ++k) {
        if (s[(k + 1) % 3] + s[(k + 2) % 3] <= s[k]) return Degenerate();
    }
    return FromSquares({Rational(s[0] * s[0]), Rational(s[1] * s[1]), Rational(s[2] * s[2])}, TCosine());
}

TClassification ClassifyAngleFrom(TFilterStage first, std::string_view ab, std::string_view ac,
                                  std::string_view bac, TAngleUnit unit, std::string_view separator) {
    const mpq_class c = ReadExactDecimal(ab, separator);
    const mpq_class b = ReadExactDecimal(ac, separator);
    const mpq_class angle = ReadExactDecimal(bac, separator);
    const std::optional<mpq_class> sine = RationalSin(angle, unit);
    if (sgn(b) == 0 || sgn(c) == 0 || (sine && sgn(*sine) == 0)) return Degenerate();
    // A(0, 0), B(c, 0), C(b cos, b sin): BC^2 = b^2 + c^2 - 2bc cos.
    const mpq_class bb = b * b;
    const mpq_class cc = c * c;
    return FromSquares({TCosForm{bb + cc, -2 * b * c}, Rational(bb), Rational(cc)},
                       TCosine(angle, unit, first != TFilterStage::Enclosures));
}

TClassification ClassifyVertices(const std::array<std::string, 6>& texts, std::string_view separator) {
    return ClassifyVerticesFrom(TFilterStage::MachineIntegers, texts, separator);
}

TClassification ClassifySides(const std::array<std::string, 3>& texts, std::string_view separator) {
    return ClassifySidesFrom(TFilterStage::MachineIntegers, texts, separator);
}

TClassification ClassifyAngle(std::string_view ab, std::string_view ac, std::string_view bac, TAngleUnit unit,
                              std::string_view separator) {
    return ClassifyAngleFrom(TFilterStage::MachineIntegers, ab, ac, bac, unit, separator);
}

}  // namespace geomer
