// The exact route: the measure formulas instantiated for MPFR numbers, and
// a text checked against the true value.

#include "geometry/exact_values.hpp"

#include <mpfr.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "exact/exact_trig.hpp"
#include "geometry/separated.hpp"
#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"

namespace geomer {

namespace settling {

namespace {

constexpr mpfr_exp_t kAgreementBits = 200;

template <mpfr_prec_t P, mpfr_prec_t Q>
bool Agree(const TMpAt<P>& x, const TMpAt<Q>& y) {
    if (mpfr_zero_p(y.Get())) return mpfr_zero_p(x.Get()) != 0;
    TMpAt<Q> difference;
    mpfr_sub(difference.Get(), x.Get(), y.Get(), MPFR_RNDN);
    if (mpfr_zero_p(difference.Get())) return true;
    return mpfr_get_exp(difference.Get()) <= mpfr_get_exp(y.Get()) - kAgreementBits;
}

// The value that the text of `value` stands for: its 15 digits.
TMp TextValue(long double value) {
    const std::string text = FloatToStr(value, TFormatSettings{"."});
    TMp r;
    mpfr_set_str(r.Get(), text.c_str(), 10, MPFR_RNDN);
    return r;
}

// One unit of the 15th significant digit of `exact` != 0: exact =
// 0.d1d2... x 10^e, so the unit is 10^(e - 15).
TMp DigitUnit(const TMp& exact) {
    mpfr_exp_t e = 0;
    char* digits = mpfr_get_str(nullptr, &e, 10, kReportDigits + 5, exact.Get(), MPFR_RNDN);
    mpfr_free_str(digits);
    TMp unit;
    mpfr_ui_pow_ui(unit.Get(), 10, static_cast<unsigned long>(std::labs(e - kReportDigits)), MPFR_RNDN);
    if (e - kReportDigits < 0) {
        TMp one;
        mpfr_set_ui(one.Get(), 1, MPFR_RNDN);
        unit = one / unit;
    }
    return unit;
}

// True when `candidate` is within one unit of the 15th digit of `exact`,
// `slack` to spare.
bool WithinUnit(const TMp& candidate, const TMp& exact, double slack = 0) {
    if (mpfr_zero_p(exact.Get())) return mpfr_zero_p(candidate.Get());
    TMp error = Abs(candidate - exact);
    if (slack != 0) {
        TMp spare = Abs(candidate);
        mpfr_mul_d(spare.Get(), spare.Get(), slack, MPFR_RNDU);
        error = Sum({error, spare});
    }
    // The unit of the candidate's own 15th digit too, where that is the
    // smaller: -0.09999999999999988 is 1.2 of its own units from -0.1.
    if (mpfr_zero_p(candidate.Get()) == 0 && mpfr_cmpabs(candidate.Get(), exact.Get()) < 0) {
        return mpfr_lessequal_p(error.Get(), DigitUnit(candidate).Get()) != 0;
    }
    return mpfr_lessequal_p(error.Get(), DigitUnit(exact).Get()) != 0;
}

// A double's shortest text lies within half a unit in its last place.
constexpr double kShortestText = 0x1p-53;

// True when the 15-digit text of `value` is within one unit of its last digit
// of `exact`.
bool TextRight(long double value, const TMp& exact) {
    return WithinUnit(TextValue(value), exact);
}

// For a value whose text is right but which itself lies beyond one unit of
// `exact` (the JSON value is the number itself): the true value moved to
// within 0.35 of a unit of the text.  A double's spacing is at most a fifth
// of a unit of the 15th digit, so the double nearest it still writes that
// text (within 0.45 of a unit) and lies within 0.75 of a unit of the true
// value.
//   0.16686017322123106 (text 0,166860173221231), true 0.16686017322123000975
//     -> 0.16686017322123000975 (within the band: it writes the same text)
TMp SameTextNearer(long double value, const TMp& exact) {
    constexpr double kBand = 0.35;
    const TMp text = TextValue(value);
    TMp band = DigitUnit(exact);
    mpfr_mul_d(band.Get(), band.Get(), kBand, MPFR_RNDN);
    TMp r = exact;
    const TMp low = text - band;
    const TMp high = Sum({text, band});
    if (mpfr_less_p(r.Get(), low.Get())) r = low;
    if (mpfr_greater_p(r.Get(), high.Get())) r = high;
    return r;
}

// An MPFR number of `bits` bits.
template <mpfr_prec_t P>
TMpAt<P> WithBits(mpfr_prec_t bits) {
    return TMpAt<P>(bits);
}

// The cosine and the sine of the typed angle: exact where they are rational
// (Niven), else rounded to `bits`, far beyond the working precision, so that
// the exact polynomial parts built on them stay true to that many bits.  An
// angle in degrees is first brought into [0, 360) exactly.
template <mpfr_prec_t P>
std::array<TMpAt<P>, 2> CosSin(const mpq_class& angle, TAngleUnit unit, mpfr_prec_t bits) {
    const std::optional<mpq_class> cos = RationalCos(angle, unit);
    const std::optional<mpq_class> sin = RationalSin(angle, unit);
    std::array<TMpAt<P>, 2> r{WithBits<P>(bits), WithBits<P>(bits)};
    if (!cos || !sin) {
        TMpAt<P> radians = WithBits<P>(bits);
        if (unit == TAngleUnit::Degrees) {
            constexpr long kTurnDegrees = 360;
            constexpr long kStraightDegrees = 180;
            mpq_class turns = angle / kTurnDegrees;
            mpz_class whole;
            mpz_fdiv_q(whole.get_mpz_t(), turns.get_num_mpz_t(), turns.get_den_mpz_t());
            const mpq_class reduced = angle - mpq_class(whole * kTurnDegrees);
            mpfr_const_pi(radians.Get(), MPFR_RNDN);
            TMpAt<P> degrees = WithBits<P>(bits);
            mpfr_set_q(degrees.Get(), reduced.get_mpq_t(), MPFR_RNDN);
            mpfr_mul(radians.Get(), radians.Get(), degrees.Get(), MPFR_RNDN);
            mpfr_div_ui(radians.Get(), radians.Get(), kStraightDegrees, MPFR_RNDN);
        } else {
            mpfr_set_q(radians.Get(), angle.get_mpq_t(), MPFR_RNDN);
        }
        mpfr_sin_cos(r[1].Get(), r[0].Get(), radians.Get(), MPFR_RNDN);
    }
    // The rational values 0, +-1/2, +-1 are exact in binary.
    if (cos) mpfr_set_q(r[0].Get(), cos->get_mpq_t(), MPFR_RNDN);
    if (sin) mpfr_set_q(r[1].Get(), sin->get_mpq_t(), MPFR_RNDN);
    r[0].Trim();
    r[1].Trim();
    return r;
}

}  // namespace

// The core of the triangle as typed, scaled by the common denominator L of
// its typed numbers so that they are integers, which MPFR holds exactly.
template <mpfr_prec_t P>
TCore<TMpAt<P>> ExactCore(const TTriangleDefinition& definition, mpz_class& denominator) {
    using N = TMpAt<P>;
    const auto& numbers = definition.numbers;
    const std::size_t count = definition.by == TDefinedBy::AngleAndSides ? 2 : definition.Count();
    const TCommonIntegers common = CommonIntegers(numbers.data(), count);
    denominator = common.denominator;
    const auto integer = [&common](std::size_t i) { return FromInteger<P>(common.integers[i]); };
    switch (definition.by) {
        case TDefinedBy::Vertices:
            return CoreOfVertices<N>(
                    {integer(0), integer(1), integer(2), integer(3), integer(4), integer(5)});
        case TDefinedBy::Sides: return CoreOfSides<N>({integer(0), integer(1), integer(2)});
        case TDefinedBy::AngleAndSides: {
            // Far beyond the working precision: the polynomial parts built on
            // C keep its rounding there.
            constexpr mpfr_prec_t kAngleBits = P + 128;
            const std::array<N, 2> cs = CosSin<P>(ExactValue(numbers[2]), definition.unit, kAngleBits);
            const N b = integer(1);
            const N zero = FromDouble(0, b);
            return CoreOfVertices<N>({zero, zero, integer(0), zero, Product(b, cs[0]), Product(b, cs[1])});
        }
    }
    TCore<N> none;
    return none;
}

// Whether 15 k degrees has a cosine and a sine of the forms the bound knows
// (rational, or a rational times the root of 2 or 3): k a multiple of 2
// (30 degrees) or of 3 (45 degrees).  Each is made as that expression.
std::optional<std::array<TSeparated, 2>> AlgebraicCosSin(const mpq_class& angle, TAngleUnit unit,
                                                         mpfr_prec_t bits, TRootCounter& counter) {
    const std::optional<mpq_class> cos = RationalCos(angle, unit);
    const std::optional<mpq_class> sin = RationalSin(angle, unit);
    if (cos && sin) return std::array{FromRational(*cos, bits, &counter), FromRational(*sin, bits, &counter)};
    if (unit == TAngleUnit::Radians) return std::nullopt;
    constexpr long kStep = 15;
    const mpq_class steps = angle / kStep;
    if (steps.get_den() != 1) return std::nullopt;
    constexpr long kStepsInTurn = 24;
    mpz_class k;
    mpz_fdiv_r_ui(k.get_mpz_t(), steps.get_num_mpz_t(), kStepsInTurn);
    const long step = k.get_si();
    const bool thirty = step % 2 == 0;
    const bool fortyFive = step % 3 == 0;
    if (!thirty && !fortyFive) return std::nullopt;
    // The signs from the quadrant: these angles lie well clear of the axes
    // where a value is irrational.
    constexpr double kStepRadians = 3.14159265358979323846 / 12;
    const double radians = static_cast<double>(step) * kStepRadians;
    const auto root = [&](long radicand, double sign) {
        TSeparated r = Sqrt(FromInteger(mpz_class(radicand), bits, &counter)) / 2;
        return sign < 0 ? -r : r;
    };
    constexpr long kRootOfThree = 3;
    constexpr long kRootOfTwo = 2;
    const long radicand = thirty ? kRootOfThree : kRootOfTwo;
    TSeparated c = cos ? FromRational(*cos, bits, &counter) : root(radicand, std::cos(radians));
    TSeparated s = sin ? FromRational(*sin, bits, &counter) : root(radicand, std::sin(radians));
    return std::array{c, s};
}

// The cosine and sine of an angle strictly between 0 and a straight angle,
// enclosed by outward rounding and marked as not algebraic (no zero is
// decided on them); nullopt for any other angle.
//   1E-7 degrees at 320 bits -> [cos lo, cos hi] around 0.99999999999999999999848...
std::optional<std::array<TSeparated, 2>> EnclosedCosSin(const mpq_class& angle, TAngleUnit unit,
                                                        mpfr_prec_t bits, TRootCounter& counter) {
    constexpr long kStraight = 180;
    TSeparated lo = FromRational(angle, bits, &counter);
    TSeparated pi = FromInteger(mpz_class(0), bits, &counter);
    mpfr_const_pi(pi.Lo(), MPFR_RNDD);
    mpfr_const_pi(pi.Hi(), MPFR_RNDU);
    const TSeparated radians = unit == TAngleUnit::Degrees ? lo * pi / kStraight : lo;
    if (!(mpfr_sgn(radians.Lo()) > 0) || !mpfr_less_p(radians.Hi(), pi.Lo())) return std::nullopt;
    TSeparated c = radians.Like(), s = radians.Like();
    // The cosine falls over (0, pi); the sine rises to 1 at pi / 2, then falls.
    mpfr_cos(c.Lo(), radians.Hi(), MPFR_RNDD);
    mpfr_cos(c.Hi(), radians.Lo(), MPFR_RNDU);
    TSeparated other = radians.Like();
    mpfr_sin(s.Lo(), radians.Lo(), MPFR_RNDD);
    mpfr_sin(other.Lo(), radians.Hi(), MPFR_RNDD);
    mpfr_min(s.Lo(), s.Lo(), other.Lo(), MPFR_RNDD);
    mpfr_sin(s.Hi(), radians.Lo(), MPFR_RNDU);
    mpfr_sin(other.Hi(), radians.Hi(), MPFR_RNDU);
    mpfr_max(s.Hi(), s.Hi(), other.Hi(), MPFR_RNDU);
    TSeparated half = pi / 2;
    if (!mpfr_less_p(radians.Hi(), half.Lo()) && !mpfr_greater_p(radians.Lo(), half.Hi())) {
        mpfr_set_ui(s.Hi(), 1, MPFR_RNDU);
    }
    for (TSeparated* v : {&c, &s}) {
        v->FAlgebraic = false;
        v->FLog2U = 0;
    }
    return std::array{c, s};
}

// The core of the scaled triangle in enclosures that carry the separation
// bound; nullopt on an angle page whose cosine and sine are of no form the
// bound knows, unless `enclosedTrig` lets them be enclosed without it.
std::optional<TCore<TSeparated>> SeparatedCore(const TTriangleDefinition& definition, mpfr_prec_t bits,
                                               TRootCounter& counter, bool enclosedTrig = false) {
    const auto& numbers = definition.numbers;
    const std::size_t count = definition.by == TDefinedBy::AngleAndSides ? 2 : definition.Count();
    const TCommonIntegers common = CommonIntegers(numbers.data(), count);
    const auto integer = [&](std::size_t i) { return FromInteger(common.integers[i], bits, &counter); };
    switch (definition.by) {
        case TDefinedBy::Vertices:
            return CoreOfVertices<TSeparated>(
                    {integer(0), integer(1), integer(2), integer(3), integer(4), integer(5)});
        case TDefinedBy::Sides: return CoreOfSides<TSeparated>({integer(0), integer(1), integer(2)});
        case TDefinedBy::AngleAndSides: {
            auto cs = AlgebraicCosSin(ExactValue(numbers[2]), definition.unit, bits, counter);
            if (!cs && enclosedTrig)
                cs = EnclosedCosSin(ExactValue(numbers[2]), definition.unit, bits, counter);
            if (!cs) return std::nullopt;
            const TSeparated b = integer(1);
            const TSeparated zero = FromInteger(mpz_class(0), bits, &counter);
            return CoreOfVertices<TSeparated>({zero, zero, integer(0), zero, b * (*cs)[0], b * (*cs)[1]});
        }
    }
    return std::nullopt;
}

// A value of the scaled triangle brought back to the typed one: divided by
// L to the measure's degree.
template <mpfr_prec_t P>
TMpAt<P> Unscaled(TMpAt<P> v, TMeasure measure, const mpz_class& denominator) {
    const int degree = MeasureDegree(measure);
    if (degree == 0 || denominator == 1 || !mpfr_regular_p(v.Get())) return v;
    mpz_class power = denominator;
    if (degree == 2) power *= denominator;
    TMpAt<P> r;
    mpfr_div_z(r.Get(), v.Get(), power.get_mpz_t(), MPFR_RNDN);
    return r;
}

}  // namespace settling

using settling::TCore;
using settling::TMp;
using settling::TMpAt;

TExactValues::TExactValues(const TTriangleDefinition& definition) : FDefinition(definition) {}

const TCore<TMp>& TExactValues::Core() {
    if (!FCore) FCore = settling::ExactCore<settling::kPrecision>(FDefinition, FDenominator);
    return *FCore;
}

TMp TExactValues::WorkingValue(TMeasure measure) {
    using enum TMeasure;
    using namespace settling;  // the arithmetic's forms, as the formulas call them
    const bool vertexSum = measure == CentroidX || measure == CentroidY || measure == Area ||
                           (measure >= MedianAX && measure <= MedianCY);
    if (FDefinition.by != TDefinedBy::Vertices || !vertexSum) return ValueOf(Core(), measure);
    const TCommonIntegers common = CommonIntegers(FDefinition.numbers.data(), FDefinition.Count());
    FDenominator = common.denominator;
    const auto v = [&common](std::size_t i) {
        return settling::FromInteger<settling::kPrecision>(common.integers[i]);
    };
    TMp r;
    switch (measure) {
        case CentroidX: r = settling::Sum({v(0), v(2), v(4)}) / 3; break;
        case CentroidY: r = settling::Sum({v(1), v(3), v(5)}) / 3; break;
        case MedianAX: r = settling::Sum({v(2), v(4)}) / 2; break;
        case MedianAY: r = settling::Sum({v(3), v(5)}) / 2; break;
        case MedianBX: r = settling::Sum({v(0), v(4)}) / 2; break;
        case MedianBY: r = settling::Sum({v(1), v(5)}) / 2; break;
        case MedianCX: r = settling::Sum({v(0), v(2)}) / 2; break;
        case MedianCY: r = settling::Sum({v(1), v(3)}) / 2; break;
        default: {
            const TMp ux = settling::Difference(v(2), v(0)), uy = settling::Difference(v(3), v(1));
            const TMp wx = settling::Difference(v(4), v(0)), wy = settling::Difference(v(5), v(1));
            r = settling::Abs(settling::Sum({settling::Product(ux, wy), -settling::Product(wx, uy)})) / 2;
        }
    }
    return settling::Unscaled(r, measure, FDenominator);
}

template <mpfr_prec_t P>
settling::TMpAt<P> TExactValues::ValueOf(const settling::TCore<settling::TMpAt<P>>& core,
                                         TMeasure measure) const {
    return settling::Unscaled(settling::Value(core, measure), measure, FDenominator);
}

TExactValues::~TExactValues() = default;

template <class Real, class Round>
Real TExactValues::SettleAs(TMeasure measure, std::optional<Real> classic, Round round, bool mayVanish) {
    using settling::TextRight;
    const TMp exact = mayVanish ? Vanishing(measure) : WorkingValue(measure);
    if (mpfr_nan_p(exact.Get())) {
        // Only an element that the exact triangle leaves undefined (the
        // direction of the Euler line of an equilateral one).
        if (classic) return *classic;
        throw EInvalidOp();
    }
    if (classic && TextRight(*classic, exact)) {
        TMp kept;
        mpfr_set_ld(kept.Get(), *classic, MPFR_RNDN);
        if (settling::WithinUnit(kept, exact, settling::kShortestText)) return *classic;
        return round(settling::SameTextNearer(*classic, exact).Get());
    }
    if (mpfr_zero_p(exact.Get())) return 0;
    const Real rounded = round(exact.Get());
    if (std::isinf(rounded)) throw EOverflow();
    if (std::fabs(rounded) < std::numeric_limits<Real>::min() && !TextRight(rounded, exact)) {
        throw EUnderflow();
    }
    return rounded;
}

double TExactValues::Settle(TMeasure measure, std::optional<double> classic, bool mayVanish) {
    return SettleAs<double>(
            measure, classic, [](mpfr_srcptr v) { return mpfr_get_d(v, MPFR_RNDN); }, mayVanish);
}

long double TExactValues::Settle(TMeasure measure, std::optional<long double> classic, bool mayVanish) {
    return SettleAs<long double>(
            measure, classic, [](mpfr_srcptr v) { return mpfr_get_ld(v, MPFR_RNDN); }, mayVanish);
}

bool TExactValues::Flat() {
    return mpfr_zero_p(Core().twoS.Get()) != 0;
}

long double TExactValues::TrueValue(TMeasure measure, bool mayVanish) {
    return mpfr_get_ld((mayVanish ? Vanishing(measure) : WorkingValue(measure)).Get(), MPFR_RNDN);
}

// The exact decision of a value that the quick route could not hold clear of
// zero: enclosures of the scaled triangle's value with a precision that
// grows until the enclosure is clear of zero and narrow enough to give the
// working precision's value, or holds 0 inside the separation bound, which
// proves the value 0.  nullopt on an angle page of no form the bound knows.
std::optional<TMp> TExactValues::Decided(TMeasure measure) {
    using settling::TSeparated;
    constexpr mpfr_prec_t kMostBits = mpfr_prec_t{1} << 20;
    // Narrow: the enclosure's width below 2^-(working + margin) of it.
    constexpr mpfr_exp_t kNarrowMargin = 16;
    mpfr_prec_t bits = settling::kPrecision + kNarrowMargin * 2;
    while (bits <= kMostBits) {
        settling::TRootCounter counter;
        const auto core = settling::SeparatedCore(FDefinition, bits, counter);
        if (!core) return std::nullopt;
        const TSeparated e = settling::Value(*core, measure);
        if (e.ZeroProven()) {
            TMp zero;
            mpfr_set_zero(zero.Get(), 1);
            return zero;
        }
        if (e.ClearOfZero()) {
            TMp width(bits), middle(bits + 1);
            mpfr_sub(width.Get(), e.Hi(), e.Lo(), MPFR_RNDU);
            const bool narrow =
                    mpfr_zero_p(width.Get()) ||
                    mpfr_get_exp(width.Get()) < std::min(mpfr_get_exp(e.Lo()), mpfr_get_exp(e.Hi())) -
                                                        (settling::kPrecision + kNarrowMargin);
            if (narrow) {
                // The working precision's value where the enclosure holds
                // it, else the enclosure's middle.
                const TMp scaled = settling::Value(Core(), measure);
                if (mpfr_lessequal_p(e.Lo(), scaled.Get()) && mpfr_lessequal_p(scaled.Get(), e.Hi())) {
                    return settling::Unscaled(scaled, measure, FDenominator);
                }
                mpfr_add(middle.Get(), e.Lo(), e.Hi(), MPFR_RNDN);
                mpfr_div_2ui(middle.Get(), middle.Get(), 1, MPFR_RNDN);
                TMp value;
                mpfr_set(value.Get(), middle.Get(), MPFR_RNDN);
                return settling::Unscaled(value, measure, FDenominator);
            }
            bits *= 2;
            continue;
        }
        if (e.Bounded() && !e.Algebraic()) return std::nullopt;
        const double needed = e.Bounded() ? e.BoundBits() : 0;
        constexpr double kGrowth = 1.25;
        bits = std::max<mpfr_prec_t>(bits * 2, static_cast<mpfr_prec_t>(needed * kGrowth) + bits);
    }
    return std::nullopt;
}

std::optional<int> TExactValues::CompareMagnitude(TMeasure measure, int sign, const mpq_class& bound) {
    using settling::TSeparated;
    // Beyond these the enclosure of a value that is not algebraic (an angle)
    // is taken to sit on the bound, undecided; an algebraic one is bounded
    // by its separation bound.
    constexpr mpfr_prec_t kMostBits = mpfr_prec_t{1} << 20;
    constexpr mpfr_prec_t kMostTranscendentalBits = 8192;
    const std::size_t count = FDefinition.by == TDefinedBy::AngleAndSides ? 2 : FDefinition.Count();
    const mpz_class denominator = CommonIntegers(FDefinition.numbers.data(), count).denominator;
    mpq_class scaled = bound;
    for (int i = 0; i < MeasureDegree(measure); ++i) scaled *= denominator;
    mpfr_prec_t bits = settling::kPrecision + settling::kPrecision / 4;
    while (bits <= kMostBits) {
        settling::TRootCounter counter;
        const auto core = settling::SeparatedCore(FDefinition, bits, counter, true);
        if (!core) return std::nullopt;
        const TSeparated value = settling::Value(*core, measure);
        const TSeparated oriented = sign < 0 ? settling::operator-(value) : value;
        const TSeparated difference =
                settling::operator-(oriented, settling::FromRational(scaled, bits, &counter));
        if (difference.ZeroProven()) return 0;
        if (difference.ClearOfZero()) return mpfr_sgn(difference.Lo()) > 0 ? 1 : -1;
        if (!difference.Bounded()) return std::nullopt;
        if (!difference.Algebraic() && bits >= kMostTranscendentalBits) return std::nullopt;
        const double needed = difference.Algebraic() ? difference.BoundBits() : 0;
        constexpr double kGrowth = 1.25;
        bits = std::max<mpfr_prec_t>(bits * 2, static_cast<mpfr_prec_t>(needed * kGrowth) + bits);
    }
    return std::nullopt;
}

TMp TExactValues::Vanishing(TMeasure measure) {
    if (std::optional<TMp> decided = Decided(measure)) return std::move(*decided);
    return Verified(measure);
}

// The value at the working precision where a higher one confirms it; else
// the higher value where a higher one still confirms that; else zero: the
// value shrank with every rise in precision.
TMp TExactValues::Verified(TMeasure measure) {
    using settling::ExactCore;
    using settling::kHigherPrecision;
    using settling::kHighPrecision;
    TMp working = ValueOf(Core(), measure);
    if (mpfr_nan_p(working.Get())) return working;
    if (!FHigh)
        FHigh = std::make_unique<TCore<TMpAt<kHighPrecision>>>(
                ExactCore<kHighPrecision>(FDefinition, FDenominator));
    const TMpAt<kHighPrecision> high = ValueOf(*FHigh, measure);
    if (settling::Agree(working, high)) return working;
    if (!FHigher) {
        FHigher = std::make_unique<TCore<TMpAt<kHigherPrecision>>>(
                ExactCore<kHigherPrecision>(FDefinition, FDenominator));
    }
    const TMpAt<kHigherPrecision> higher = ValueOf(*FHigher, measure);
    if (settling::Agree(high, higher)) {
        mpfr_set(working.Get(), higher.Get(), MPFR_RNDN);
    } else {
        mpfr_set_zero(working.Get(), 1);
    }
    return working;
}

}  // namespace geomer
