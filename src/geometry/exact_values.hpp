#pragma once
// The settling's exact route: the true value of a measure in MPFR at 256
// bits, its every polynomial part exact (`mp_number.hpp`), and the choice
// between it and the classic value by the classic value's 15-digit text.  A
// further element that may be a true zero left as rounding noise is worked
// out again at 1024 and 4096 bits to tell which it is.
//
// Examples (Settle(measure, classic, mayVanish)):
//   coordinates 0 0 1E6 0 5E5 1, Settle(Area, 500001.903619969, false) -> 500000
//   coordinates 0 0 4 0 0 3,     Settle(Area, 6.0, false)              -> 6.0 (kept)
//   sides 3 4 5, Settle(BisectorCX, 6.09321620936853e-17, true)       -> 0

#include <memory>
#include <optional>

#include "geometry/accurate.hpp"
#include "geometry/mp_number.hpp"
#include "geometry/true_formulas.hpp"

namespace geomer {

namespace settling {

// Precisions that tell a value from the rounding noise of a cancellation:
// a value that is truly zero comes out of the working precision as noise
// near 2^-256 of its terms, and shrinks with every rise in precision; a true
// value stays.  Two results agree when they differ by less than
// 2^-kAgreementBits of the second.
constexpr mpfr_prec_t kHighPrecision = 1024;
constexpr mpfr_prec_t kHigherPrecision = 4096;

}  // namespace settling

class TExactValues {
public:
    explicit TExactValues(const TTriangleDefinition& definition);
    ~TExactValues();
    TExactValues(const TExactValues&) = delete;
    TExactValues& operator=(const TExactValues&) = delete;

    // The classic value if its text is right, else the true value rounded to
    // the classic value's type, which must print right too (EOverflow,
    // EUnderflow where it cannot; EInvalidOp where the triangle leaves the
    // value undefined and no classic value stands).  `mayVanish`: the value
    // may be a zero that the working precision leaves as noise, so it is
    // checked at higher precisions first.
    double Settle(TMeasure measure, std::optional<double> classic, bool mayVanish);
    long double Settle(TMeasure measure, std::optional<long double> classic, bool mayVanish);

    bool Flat();
    long double TrueValue(TMeasure measure, bool mayVanish);
    // Whether |value| of a measure of sign `sign` (+1 or -1, never 0) lies
    // below (-1), on (0) or above (+1) `bound`, by enclosures of growing
    // precision and the separation bound; nullopt where they cannot decide
    // (an angle exactly on the bound, an angle page of no form they know).
    //   coordinates 0 0 4 4 -3 3, BisectorCX, +1, 3/2 -> 0
    std::optional<int> CompareMagnitude(TMeasure measure, int sign, const mpq_class& bound);

private:
    template <class Real, class Round>
    Real SettleAs(TMeasure measure, std::optional<Real> classic, Round round, bool mayVanish);
    settling::TMp Verified(TMeasure measure);
    // A value that may be 0: decided exactly where the triangle's numbers
    // allow it (Decided), else confirmed at higher precisions (Verified).
    settling::TMp Vanishing(TMeasure measure);
    std::optional<settling::TMp> Decided(TMeasure measure);
    // The value of the typed triangle from the core of the scaled one.
    template <mpfr_prec_t P>
    settling::TMpAt<P> ValueOf(const settling::TCore<settling::TMpAt<P>>& core, TMeasure measure) const;

    TTriangleDefinition FDefinition;
    // The common denominator of the typed numbers: the core is that of the
    // triangle scaled by it.
    mpz_class FDenominator;
    // Made on the first value that needs more than the vertices' sums.
    const settling::TCore<settling::TMp>& Core();
    // The working precision's value of `measure`: a sum of vertices (the
    // centroid, a median's foot) or the area of a triangle given by its
    // vertices straight from them, every other one from the core.
    settling::TMp WorkingValue(TMeasure measure);
    std::optional<settling::TCore<settling::TMp>> FCore;
    std::unique_ptr<settling::TCore<settling::TMpAt<settling::kHighPrecision>>> FHigh;
    std::unique_ptr<settling::TCore<settling::TMpAt<settling::kHigherPrecision>>> FHigher;
};

}  // namespace geomer
