// Each operation of the two arithmetics that claim a bound on the true
// value holds it: the 80-bit values with a carried error bound, and the
// enclosures with the separation bound, against the same operation at 4096
// bits on true operands, on random operands and on adversarial ones
// (cancellation, far apart magnitudes, zeros, operands near a bound).

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/bounded.hpp"
#include "geometry/separated.hpp"

namespace geomer::test {
namespace {

using namespace settling;  // the forms, as the formulas call them

constexpr mpfr_prec_t kReference = 4096;

class TReference {
public:
    TReference() { mpfr_init2(FValue, kReference); }
    ~TReference() { mpfr_clear(FValue); }
    TReference(const TReference&) = delete;
    TReference& operator=(const TReference&) = delete;
    mpfr_ptr Get() { return FValue; }

private:
    mpfr_t FValue;
};

// The true value lies within the bound of the 80-bit result.
void ExpectHeld(const TBound& r, mpfr_srcptr exact, const std::string& what) {
    TReference value, distance;
    mpfr_set_ld(value.Get(), r.v, MPFR_RNDN);
    mpfr_sub(distance.Get(), exact, value.Get(), MPFR_RNDN);
    mpfr_abs(distance.Get(), distance.Get(), MPFR_RNDN);
    EXPECT_LE(mpfr_get_ld(distance.Get(), MPFR_RNDU), r.e) << what << ": " << static_cast<double>(r.v);
}

void ExpectEnclosed(const TSeparated& r, mpfr_srcptr exact, const std::string& what) {
    EXPECT_TRUE(mpfr_lessequal_p(r.Lo(), exact) && mpfr_lessequal_p(exact, r.Hi())) << what;
}

// Pairs of operands: adversarial ones, then random ones over 120 binades.
std::vector<std::pair<long double, long double>> OperandPairs() {
    std::mt19937_64 rng(26012027);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    constexpr int kBinades = 60;
    std::uniform_int_distribution<int> exponent(-kBinades, kBinades);
    std::vector<std::pair<long double, long double>> pairs = {
            {1, 1},  {1, -1},   {1e20L, 1},        {1, 1e-20L},
            {0, 3},  {3, 0.1L}, {1e300L, 1e-300L}, {0.1L, 0.1L + 1e-18L},
            {-5, 5}, {2, 2},    {1e-4000L, 1},     {7, -7.0000000000000001L},
    };
    constexpr int kRandomPairs = 300;
    for (int i = 0; i < kRandomPairs; ++i) {
        pairs.emplace_back(std::ldexp(mantissa(rng), exponent(rng)),
                           std::ldexp(mantissa(rng), exponent(rng)));
    }
    return pairs;
}

std::string Where(long double x, long double y) {
    return std::to_string(static_cast<double>(x)) + " " + std::to_string(static_cast<double>(y));
}

TEST(ArithmeticEnclosure, EveryBoundedOperationHoldsTheTrueValue) {
    for (const auto& [x, y] : OperandPairs()) {
        // True operands a hair off the 80-bit values, within their bounds.
        const long double ex = std::fabs(x) * 0x1p-60L;
        const long double ey = std::fabs(y) * 0x1p-60L;
        TReference tx, ty, r, t;
        mpfr_set_ld(tx.Get(), x, MPFR_RNDN);
        mpfr_set_ld(t.Get(), ex / 2, MPFR_RNDN);
        mpfr_add(tx.Get(), tx.Get(), t.Get(), MPFR_RNDN);
        mpfr_set_ld(ty.Get(), y, MPFR_RNDN);
        mpfr_set_ld(t.Get(), ey / 3, MPFR_RNDN);
        mpfr_sub(ty.Get(), ty.Get(), t.Get(), MPFR_RNDN);
        const TBound a{x, ex};
        const TBound b{y, ey};
        const std::string where = Where(x, y);
        mpfr_mul(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
        ExpectHeld(a * b, r.Get(), "product " + where);
        mpfr_sub(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
        ExpectHeld(Difference(a, b), r.Get(), "difference " + where);
        ExpectHeld(Sum({a, -b}), r.Get(), "sum " + where);
        if (std::fabs(y) > ey) {
            mpfr_div(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
            ExpectHeld(a / b, r.Get(), "quotient " + where);
        }
        mpfr_abs(t.Get(), tx.Get(), MPFR_RNDN);
        mpfr_sqrt(r.Get(), t.Get(), MPFR_RNDN);
        ExpectHeld(Sqrt(Abs(a)), r.Get(), "root " + where);
        mpfr_abs(t.Get(), tx.Get(), MPFR_RNDN);
        mpfr_atan2(r.Get(), t.Get(), ty.Get(), MPFR_RNDN);
        const TBound angle = Atan2(Abs(a), b);
        if (std::isfinite(angle.e)) ExpectHeld(angle, r.Get(), "arc tangent " + where);
        // x y + y x, and x^2 + y^2 - x^2, from their exact parts.
        mpfr_mul(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
        mpfr_mul_2ui(r.Get(), r.Get(), 1, MPFR_RNDN);
        ExpectHeld(TwoProducts(a, b, b, a), r.Get(), "two products " + where);
        mpfr_sqr(r.Get(), ty.Get(), MPFR_RNDN);
        ExpectHeld(SquaresExcess(a, b, a), r.Get(), "squares " + where);
    }
}

TEST(ArithmeticEnclosure, EveryEnclosureHoldsTheTrueValue) {
    TRootCounter counter;
    constexpr mpfr_prec_t kBits = 128;
    for (const auto& [x, y] : OperandPairs()) {
        if (std::fabs(x) < 1e-300L || std::fabs(x) > 1e300L || std::fabs(y) > 1e300L) continue;
        // Exact rationals, as the exact route's integers are.
        const mpq_class qx(static_cast<double>(x));
        const mpq_class qy(static_cast<double>(y));
        const TSeparated a = FromRational(qx, kBits, &counter);
        const TSeparated b = FromRational(qy, kBits, &counter);
        TReference tx, ty, r, t;
        mpfr_set_q(tx.Get(), qx.get_mpq_t(), MPFR_RNDN);
        mpfr_set_q(ty.Get(), qy.get_mpq_t(), MPFR_RNDN);
        const std::string where = Where(x, y);
        mpfr_mul(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
        ExpectEnclosed(a * b, r.Get(), "product " + where);
        mpfr_sub(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
        ExpectEnclosed(a - b, r.Get(), "difference " + where);
        if (qy != 0) {
            mpfr_div(r.Get(), tx.Get(), ty.Get(), MPFR_RNDN);
            ExpectEnclosed(a / b, r.Get(), "quotient " + where);
        }
        mpfr_abs(t.Get(), tx.Get(), MPFR_RNDN);
        mpfr_sqrt(r.Get(), t.Get(), MPFR_RNDN);
        ExpectEnclosed(Sqrt(Abs(a)), r.Get(), "root " + where);
        mpfr_abs(t.Get(), tx.Get(), MPFR_RNDN);
        mpfr_atan2(r.Get(), t.Get(), ty.Get(), MPFR_RNDN);
        ExpectEnclosed(Atan2(Abs(a), b), r.Get(), "arc tangent " + where);
        mpfr_sqr(r.Get(), ty.Get(), MPFR_RNDN);
        ExpectEnclosed(SquaresExcess(a, b, a), r.Get(), "squares " + where);
    }
}

}  // namespace
}  // namespace geomer::test
