/*
 * Finds the angles whose cosine is rational by reducing the angle to one turn and looking it up in
 * a short table. The sine and its square are brought back to that cosine by identities, so the
 * table stands in one place. RationalSqrt works apart from them, on the numerator and the
 * denominator.
 */
#include "exact/exact_trig.hpp"

namespace geomer {

namespace {

constexpr long kFullTurn = 360;

// The angle reduced to [0, 360) degrees.
mpq_class ReducedDegrees(const mpq_class& angle) {
    const mpq_class turns = angle / kFullTurn;
    mpz_class whole;
    // Rounding down, not toward zero, keeps negative angles in range: -90/360 gives -1 whole turn,
    // and -90 + 360 = 270.
    mpz_fdiv_q(whole.get_mpz_t(), turns.get_num_mpz_t(), turns.get_den_mpz_t());
    return angle - mpq_class(whole * kFullTurn);
}

// The angle as a whole number of degrees in [0, 360), if it is one.
std::optional<long> WholeDegrees(const mpq_class& angle) {
    const mpq_class reduced = ReducedDegrees(angle);
    // A fraction in lowest terms is whole exactly when its denominator is 1; 45/2 stops here. The
    // numerator is then below 360 and fits a long.
    if (reduced.get_den() != 1) return std::nullopt;
    return reduced.get_num().get_si();
}

}  // namespace

std::optional<mpq_class> RationalCos(const mpq_class& angle, TAngleUnit unit) {
    if (unit == TAngleUnit::Radians) {
        if (sgn(angle) == 0) return mpq_class(1);
        return std::nullopt;
    }
    const std::optional<long> d = WholeDegrees(angle);
    if (!d) return std::nullopt;
    switch (*d) {
        case 0: return mpq_class(1);
        case 60:
        case 300: return mpq_class(1, 2);
        case 90:
        case 270: return mpq_class(0);
        case 120:
        case 240: return mpq_class(-1, 2);
        case 180: return mpq_class(-1);
        default: return std::nullopt;
    }
}

std::optional<mpq_class> RationalSin(const mpq_class& angle, TAngleUnit unit) {
    constexpr long kQuarterTurn = 90;
    // sin x = cos(90 - x).
    if (unit == TAngleUnit::Radians) {
        // Radians are settled here because the quarter turn below is in degrees.
        if (sgn(angle) == 0) return mpq_class(0);
        return std::nullopt;
    }
    // 210 gives 90 - 210 = -120, which reduces to 240, so the result is -1/2.
    return RationalCos(mpq_class(kQuarterTurn) - angle, unit);
}

std::optional<mpq_class> RationalSinSquared(const mpq_class& angle, TAngleUnit unit) {
    // sin^2 x = (1 - cos 2x) / 2.
    const std::optional<mpq_class> cosDouble = RationalCos(angle * 2, unit);
    if (!cosDouble) return std::nullopt;
    return (1 - *cosDouble) / 2;
}

std::optional<mpq_class> RationalSqrt(const mpq_class& value) {
    if (sgn(value) < 0) return std::nullopt;
    // In lowest terms a fraction is a square exactly when both parts are, so `value` must be
    // canonical: 8/18 would fail although it equals 4/9.
    if (!mpz_perfect_square_p(value.get_num_mpz_t()) || !mpz_perfect_square_p(value.get_den_mpz_t())) {
        return std::nullopt;
    }
    mpz_class num;
    mpz_class den;
    mpz_sqrt(num.get_mpz_t(), value.get_num_mpz_t());
    mpz_sqrt(den.get_mpz_t(), value.get_den_mpz_t());
    // The roots of coprime squares are coprime too, so the result needs no canonicalizing.
    return mpq_class(num, den);
}

}  // namespace geomer
