// Checked extended arithmetic: which operations fault, and which stay silent.
//
// Every operand passes through a volatile so that the compiler cannot fold an
// operation at build time; the cases must hold in optimised builds as well.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "numeric/extended.hpp"

namespace geomer {
namespace {

// Integer arguments convert to long double on the way in, so a negative zero has to be written as
// -0.0L; an int -0 would arrive as plain 0 and lose the sign that some cases depend on.
Extended Opaque(long double v) {
    volatile long double hidden = v;
    return Extended::FromRaw(hidden);
}

// kOther keeps an exception of an unexpected type apart from no fault, so such a case fails with a
// readable name.
enum class Fault { kNone, kInvalidOp, kZeroDivide, kOverflow, kOther };

// These texts are what the fault test compares, so each enumerator needs a distinct one; two equal
// texts would let one fault pass for the other.
const char* Name(Fault f) {
    switch (f) {
        case Fault::kNone: return "no fault";
        case Fault::kInvalidOp: return "EInvalidOp";
        case Fault::kZeroDivide: return "EZeroDivide";
        case Fault::kOverflow: return "EOverflow";
        case Fault::kOther: return "another exception";
    }
    return "?";
}

// Runs the operation once and turns its outcome into a value. Handlers are tried in order, so the
// catch-all must stay last.
Fault FaultOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const EInvalidOp&) {
        return Fault::kInvalidOp;
    } catch (const EZeroDivide&) {
        return Fault::kZeroDivide;
    } catch (const EOverflow&) {
        return Fault::kOverflow;
    } catch (...) {
        return Fault::kOther;
    }
    return Fault::kNone;
}

const long double kMax = LDBL_MAX;
// The smallest positive denormal. Halving it is a tie between 0 and itself, which rounds to the
// even significand, 0.
const long double kTiny = LDBL_TRUE_MIN;
// Halfway between DBL_MAX and 2^1024: rounds to 2^1024, i.e. overflows.
const long double kDoubleHalfway = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);

// The operation returns nothing because only the exception counts here; the computed value is
// dropped.
struct TFaultCase {
    const char* what;
    std::function<void()> op;
    Fault fault;
};

// A zero divisor gives kInvalidOp with a zero numerator and kZeroDivide with any other, even a
// denormal. For the arc cosine, 1 + 2^-63 is the next extended value above 1 and would round to 1
// as a double, so that case fails if the argument is narrowed before its range check.
TEST(ExtendedFaults, EachFaultingOperationRaisesItsException) {
    const TFaultCase cases[] = {
            {"0 / 0", [] { Opaque(0) / Opaque(0); }, Fault::kInvalidOp},
            {"-0 / 0", [] { Opaque(-0.0L) / Opaque(0); }, Fault::kInvalidOp},
            {"1 / 0", [] { Opaque(1) / Opaque(0); }, Fault::kZeroDivide},
            {"-1 / 0", [] { Opaque(-1) / Opaque(0); }, Fault::kZeroDivide},
            {"1 / -0", [] { Opaque(1) / Opaque(-0.0L); }, Fault::kZeroDivide},
            {"denormal / 0", [] { Opaque(kTiny) / Opaque(0); }, Fault::kZeroDivide},
            {"Sqrt(-1)", [] { Sqrt(Opaque(-1)); }, Fault::kInvalidOp},
            {"Sqrt(-denormal)", [] { Sqrt(Opaque(-kTiny)); }, Fault::kInvalidOp},
            {"max * 2", [] { Opaque(kMax) * Opaque(2); }, Fault::kOverflow},
            {"huge * huge", [] { Opaque(1e3000L) * Opaque(1e3000L); }, Fault::kOverflow},
            {"max + max", [] { Opaque(kMax) + Opaque(kMax); }, Fault::kOverflow},
            {"-max - max", [] { Opaque(-kMax) - Opaque(kMax); }, Fault::kOverflow},
            {"max / 0.5", [] { Opaque(kMax) / Opaque(0.5L); }, Fault::kOverflow},
            {"ToDouble(1e400)", [] { ToDouble(Opaque(1e400L)); }, Fault::kOverflow},
            {"ToDouble(-1e400)", [] { ToDouble(Opaque(-1e400L)); }, Fault::kOverflow},
            {"ToDouble(halfway above DBL_MAX)", [] { ToDouble(Opaque(kDoubleHalfway)); }, Fault::kOverflow},
            {"ArcCos(1 + 2^-52)", [] { ArcCos(Opaque(1.0L + 0x1p-52L)); }, Fault::kInvalidOp},
            {"ArcCos(1 + 2^-63)", [] { ArcCos(Opaque(1.0L + 0x1p-63L)); }, Fault::kInvalidOp},
            {"ArcCos(-1 - 2^-52)", [] { ArcCos(Opaque(-1.0L - 0x1p-52L)); }, Fault::kInvalidOp},
            {"ArcCos(2)", [] { ArcCos(Opaque(2)); }, Fault::kInvalidOp},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Name(FaultOf(c.op)), Name(c.fault)) << c.what;
    }
}

struct TSilentCase {
    const char* what;
    std::function<long double()> op;
    long double expected;
};

TEST(ExtendedFaults, UnderflowAndBoundaryResultsAreSilent) {
    const TSilentCase cases[] = {
            {"1e-4000 * 1e-4000", [] { return (Opaque(1e-4000L) * Opaque(1e-4000L)).Raw(); }, 0.0L},
            {"denormal / 2", [] { return (Opaque(kTiny) / Opaque(2)).Raw(); }, 0.0L},
            {"max * 1", [] { return (Opaque(kMax) * Opaque(1)).Raw(); }, kMax},
            {"1 / 3", [] { return (Opaque(1) / Opaque(3)).Raw(); }, 1.0L / 3.0L},
            {"Sqrt(-0)", [] { return Sqrt(Opaque(-0.0L)).Raw(); }, -0.0L},
            {"Sqrt(2)", [] { return Sqrt(Opaque(2)).Raw(); }, 1.41421356237309504880168872420969808L},
            {"ToDouble(1e-400)", [] { return static_cast<long double>(ToDouble(Opaque(1e-400L))); }, 0.0L},
            {"ToDouble(-1e-400)", [] { return static_cast<long double>(ToDouble(Opaque(-1e-400L))); }, -0.0L},
            {"ToDouble(DBL_MAX)", [] { return static_cast<long double>(ToDouble(Opaque(DBL_MAX))); },
             DBL_MAX},
            {"ToDouble(just below halfway above DBL_MAX)",
             [] {
                 // Extended values just below 2^1024 are 2^960 apart, so this is the last one
                 // under the halfway point and must round down to DBL_MAX.
                 return static_cast<long double>(ToDouble(Opaque(kDoubleHalfway - std::ldexp(1.0L, 960))));
             },
             DBL_MAX},
            {"ToDouble(1/3)", [] { return static_cast<long double>(ToDouble(Opaque(1) / Opaque(3))); },
             0.333333333333333314829616256247390992939472198486328125L},
            {"ArcCos(1)", [] { return ArcCos(Opaque(1)).Raw(); }, 0.0L},
            {"ArcCos(0)", [] { return ArcCos(Opaque(0)).Raw(); }, (kPi / Extended(2)).Raw()},
            {"ArcCos(-1)", [] { return ArcCos(Opaque(-1)).Raw(); }, kPi.Raw()},
    };
    for (const auto& c : cases) {
        long double got = 0;
        // A throw ends the test here, because got would still be 0 and could match a case that
        // expects 0.
        ASSERT_NO_THROW(got = c.op()) << c.what;
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.what;
    }
}

TEST(ExtendedFaults, MessagesAreTheOnesShownToTheUser) {
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
}

TEST(ExtendedConstants, PiHasTheNearest64BitSignificand) {
    const long double pi = kPi.Raw();
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &pi, sizeof significand);
    // In the x87 little-endian layout the sign and exponent follow the eight significand bytes;
    // padding after these ten bytes is not read.
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&pi) + 8, sizeof signAndExponent);
    EXPECT_EQ(significand, 0xC90FDAA22168C235u);
    // 0x4000 is 16384, and less the bias 16383 leaves exponent 1. The significand read as
    // 1.5707... times 2 gives 3.1415...
    EXPECT_EQ(signAndExponent, 0x4000u);  // positive, 2^1
}

}  // namespace
}  // namespace geomer
