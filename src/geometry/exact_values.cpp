// The exact route: the measure formulas instantiated for MPFR numbers, and
// a text checked against the true value.

#include "geometry/exact_values.hpp"

#include <mpfr.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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

// True when the 15-digit text of `value` is within one unit of its last digit
// of `exact`.
bool TextRight(long double value, const TMp& exact) {
    const TMp text = TextValue(value);
    if (mpfr_zero_p(exact.Get())) return mpfr_zero_p(text.Get());
    // exact = 0.d1d2... x 10^e, so its 15th digit has the unit 10^(e - 15).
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
    const TMp error = Abs(text - exact);
    return mpfr_lessequal_p(error.Get(), unit.Get()) != 0;
}

}  // namespace

}  // namespace settling

using settling::TCore;
using settling::TMp;
using settling::TMpAt;

TExactValues::TExactValues(const TTriangleDefinition& definition)
    : FDefinition(definition), FCore(settling::MakeCore<TMp>(definition)) {}

TExactValues::~TExactValues() = default;

template <class Real, class Round>
Real TExactValues::SettleAs(TMeasure measure, std::optional<Real> classic, Round round, bool mayVanish) {
    using settling::TextRight;
    const TMp exact = mayVanish ? Verified(measure) : settling::Value(FCore, measure);
    if (mpfr_nan_p(exact.Get())) {
        // Only an element that the exact triangle leaves undefined (the
        // direction of the Euler line of an equilateral one).
        if (classic) return *classic;
        throw EInvalidOp();
    }
    if (classic && TextRight(*classic, exact)) return *classic;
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

bool TExactValues::Flat() const {
    return mpfr_zero_p(FCore.twoS.Get()) != 0;
}

long double TExactValues::TrueValue(TMeasure measure, bool mayVanish) {
    return mpfr_get_ld((mayVanish ? Verified(measure) : settling::Value(FCore, measure)).Get(), MPFR_RNDN);
}

// The value at the working precision where a higher one confirms it; else
// the higher value where a higher one still confirms that; else zero: the
// value shrank with every rise in precision.
TMp TExactValues::Verified(TMeasure measure) {
    using settling::kHigherPrecision;
    using settling::kHighPrecision;
    using settling::MakeCore;
    using settling::Value;
    TMp working = Value(FCore, measure);
    if (mpfr_nan_p(working.Get())) return working;
    if (!FHigh)
        FHigh = std::make_unique<TCore<TMpAt<kHighPrecision>>>(MakeCore<TMpAt<kHighPrecision>>(FDefinition));
    const TMpAt<kHighPrecision> high = Value(*FHigh, measure);
    if (settling::Agree(working, high)) return working;
    if (!FHigher) {
        FHigher = std::make_unique<TCore<TMpAt<kHigherPrecision>>>(
                MakeCore<TMpAt<kHigherPrecision>>(FDefinition));
    }
    const TMpAt<kHigherPrecision> higher = Value(*FHigher, measure);
    if (settling::Agree(high, higher)) {
        mpfr_set(working.Get(), higher.Get(), MPFR_RNDN);
    } else {
        mpfr_set_zero(working.Get(), 1);
    }
    return working;
}

}  // namespace geomer
