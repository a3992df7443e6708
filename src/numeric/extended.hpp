#pragma once
// 80-bit extended arithmetic with floating-point faults.
//
// `Extended` wraps a `long double` (64-bit significand, round to nearest).
// Each operation is carried out once, in the order the caller writes it, and
// raises at once when it causes one of three faults:
//
//   invalid operation  (0/0, sqrt(-1), inf - inf, 0 * inf)   -> EInvalidOp
//   division of a non-zero number by zero                     -> EZeroDivide
//   a finite result that does not fit the format              -> EOverflow
//
// Underflow, denormals and inexact results are silent, as in IEEE 754.
//
// The faults are detected from the operands and the result, not from the
// FPU status flags: the compiler is free to move x87 instructions across
// fetestexcept(), but it cannot separate a value from its own test.  Since a
// fault is raised before a NaN or an infinity can be stored, no such value
// ever enters a later operation.
//
// `ToDouble` is the rounding point to a 64-bit double and raises EOverflow
// when the value exceeds the double range.  Conversions from Extended to
// double are explicit so that every rounding point is visible in the code.
//
// Examples:
//   Extended(1) / Extended(3)          -> 0.333...333 (64-bit significand)
//   Extended(0) / Extended(0)          -> throws EInvalidOp
//   Extended(1) / Extended(0)          -> throws EZeroDivide
//   Sqrt(Extended(-1))                 -> throws EInvalidOp
//   ToDouble(Extended(1e300) * 1e300)  -> throws EOverflow
//   ToDouble(Extended(1e-400L))        -> 0 (underflow is silent)

#include <cfloat>
#include <cmath>

#include "numeric/errors.hpp"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "Geomer needs long double to be the 80-bit extended format");

namespace geomer {

class Extended {
public:
    constexpr Extended() = default;
    // Exact: every double and every int is representable in extended.
    constexpr Extended(double v) : FValue(v) {}  // NOLINT(google-explicit-constructor)
    constexpr Extended(int v) : FValue(v) {}     // NOLINT(google-explicit-constructor)
    static constexpr Extended FromRaw(long double v) {
        Extended e;
        e.FValue = v;
        return e;
    }

    constexpr long double Raw() const { return FValue; }

    friend Extended operator+(Extended a, Extended b) {
        return Checked(a.FValue, b.FValue, a.FValue + b.FValue);
    }
    friend Extended operator-(Extended a, Extended b) {
        return Checked(a.FValue, b.FValue, a.FValue - b.FValue);
    }
    friend Extended operator*(Extended a, Extended b) {
        return Checked(a.FValue, b.FValue, a.FValue * b.FValue);
    }
    friend Extended operator/(Extended a, Extended b) {
        if (b.FValue == 0.0L && !std::isnan(a.FValue)) {
            if (a.FValue == 0.0L) throw EInvalidOp();
            if (std::isfinite(a.FValue)) throw EZeroDivide();
        }
        return Checked(a.FValue, b.FValue, a.FValue / b.FValue);
    }
    friend constexpr Extended operator-(Extended a) { return FromRaw(-a.FValue); }

    friend constexpr bool operator==(Extended a, Extended b) { return a.FValue == b.FValue; }
    friend constexpr bool operator!=(Extended a, Extended b) { return a.FValue != b.FValue; }
    friend constexpr bool operator<(Extended a, Extended b) { return a.FValue < b.FValue; }
    friend constexpr bool operator>(Extended a, Extended b) { return a.FValue > b.FValue; }
    friend constexpr bool operator<=(Extended a, Extended b) { return a.FValue <= b.FValue; }
    friend constexpr bool operator>=(Extended a, Extended b) { return a.FValue >= b.FValue; }

private:
    // Applies the IEEE rules for invalid operation and overflow to one result.
    static Extended Checked(long double a, long double b, long double r) {
        if (std::isnan(r)) {
            if (!std::isnan(a) && !std::isnan(b)) throw EInvalidOp();
        } else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
            throw EOverflow();
        }
        return FromRaw(r);
    }

    long double FValue = 0.0L;
};

// pi with the 64-bit significand 0xC90FDAA22168C235 = 3.1415926535897932385.
inline constexpr Extended kPi = Extended::FromRaw(3.14159265358979323846264338327950288L);

// Rounds to a 64-bit double; EOverflow when the value exceeds the double range.
// Inline, as it stands behind nearly every stored value: a call would pass
// the extended value through memory.
inline double ToDouble(Extended x) {
    const long double v = x.Raw();
    const double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v)) throw EOverflow();
    return d;
}

// Square root; EInvalidOp for a negative argument (sqrt(-0) is -0).
inline Extended Sqrt(Extended x) {
    if (x.Raw() < 0.0L) throw EInvalidOp();
    return Extended::FromRaw(std::sqrt(x.Raw()));
}
Extended Sin(Extended x);
Extended Cos(Extended x);
// Two-argument arc tangent, atan2(y, x), in (-pi, pi].
Extended ArcTan2(Extended y, Extended x);
// arccos(q) = atan2(sqrt((1 + q) * (1 - q)), q); EInvalidOp when |q| > 1.
// ArcCos(1) = 0, ArcCos(0) = pi/2, ArcCos(-1) = pi.
Extended ArcCos(Extended q);
inline Extended Abs(Extended x) {
    return x < Extended(0) ? -x : x;
}

}  // namespace geomer
