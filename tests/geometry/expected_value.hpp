#pragma once
// Expected values for the triangle tests: either an exact double, or the text
// the report prints for the value (15 significant digits, full stop).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "geometry/triangle.hpp"
#include "numeric/errors.hpp"
#include "numeric/numtext.hpp"

namespace geomer::test {

struct TExpected {
    double exact = 0;
    const char* text = nullptr;  // when set, the value is compared as printed
};

constexpr TExpected Exact(double v) {
    return TExpected{v, nullptr};
}
constexpr TExpected Prints(const char* text) {
    return TExpected{0, text};
}

// The value as the report writes it, always with a full stop.
inline std::string Printed(double v) {
    return FloatToStr(static_cast<long double>(v), TFormatSettings{"."});
}

inline void ExpectValue(double got, TExpected want) {
    if (want.text != nullptr) {
        EXPECT_EQ(Printed(got), want.text);
    } else {
        EXPECT_EQ(got, want.exact) << "printed: " << Printed(got);
    }
}

inline void ExpectPoint(TFPoint got, TExpected want_x, TExpected want_y) {
    {
        SCOPED_TRACE("x");
        ExpectValue(got.x, want_x);
    }
    {
        SCOPED_TRACE("y");
        ExpectValue(got.y, want_y);
    }
}

enum class TFault { None, InvalidOp, ZeroDivide, Overflow };

inline const char* FaultName(TFault fault) {
    switch (fault) {
        case TFault::None: return "no fault";
        case TFault::InvalidOp: return "EInvalidOp";
        case TFault::ZeroDivide: return "EZeroDivide";
        case TFault::Overflow: return "EOverflow";
    }
    return "?";
}

// Which floating-point fault, if any, escapes from `read`.
inline TFault FaultOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const EInvalidOp&) {
        return TFault::InvalidOp;
    } catch (const EZeroDivide&) {
        return TFault::ZeroDivide;
    } catch (const EOverflow&) {
        return TFault::Overflow;
    }
    return TFault::None;
}

inline void ExpectFault(const std::function<void()>& read, TFault want) {
    EXPECT_STREQ(FaultName(FaultOf(read)), FaultName(want));
}

}  // namespace geomer::test
