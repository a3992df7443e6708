// The shortest double texts against the C++ library's std::to_chars, which
// they must equal character for character.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "numeric/shortest.hpp"

namespace geomer {
namespace {

std::string Shortest(double value) {
    // The buffer has no room beyond the stated maximum, so the longest text must fit:
    // -2.2250738585072014e-308 below takes 24 characters.
    char buf[kShortestMaxChars];
    return std::string(buf, WriteShortest(buf, value));
}

std::string Library(double value) {
    char buf[64];
    // Without a format or precision argument to_chars picks the shorter of fixed and scientific,
    // the rule under test. It writes no closing NUL, so the end pointer bounds the text.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

TEST(Shortest, Examples) {
    // An exponent has at least two digits, and they count: 0.001234 stays fixed with 8 characters
    // against 9 for 1.234e-03.
    struct {
        double value;
        const char* text;
    } const cases[] = {
            {0.1, "0.1"},
            {-731.272, "-731.272"},
            {1.0 / 3, "0.3333333333333333"},
            {1e-7, "1e-07"},    // shorter than 0.0000001
            {0.0001, "1e-04"},  // shorter than 0.0001
            {0.001234, "0.001234"},
            {100000, "1e+05"},  // shorter than 100000
            {123456, "123456"},
            {1e21, "1e+21"},
            {5e-324, "5e-324"},
            {-0.0, "-0"},
            {0.0, "0"},
            {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
            {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
            {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is not a double
            {1.5e300, "1.5e+300"},
            {12.5, "12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Shortest(c.value), c.text);
        EXPECT_EQ(Library(c.value), c.text);
    }
}

// Random bit patterns cover every exponent; rounded decimals, whole numbers
// and powers of ten cover the texts where fixed and scientific compete.
TEST(Shortest, AgreesWithTheLibrary) {
    std::mt19937_64 rng(20261216);
    int mismatches = 0;
    auto check = [&](double value) {
        // Random bits can form infinities and NaNs, and the largest powers of ten below overflow.
        if (!std::isfinite(value)) return;
        const std::string mine = Shortest(value);
        const std::string theirs = Library(value);
        // Only the first ten mismatches are printed, but the count goes on for the final check.
        if (mine != theirs && ++mismatches <= 10) ADD_FAILURE() << theirs << " written as " << mine;
    };
    constexpr int kPatterns = 1000000;
    for (int i = 0; i < kPatterns; ++i) {
        const std::uint64_t bits = rng();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        check(value);
    }
    std::uniform_real_distribution<double> spread(-2000, 2000);
    constexpr int kDecimals = 200000;
    for (int i = 0; i < kDecimals; ++i) {
        const double v = spread(rng);
        check(std::round(v * 1000) / 1000);
        check(std::round(v));
        // The two scalings bring the values to at most 0.02 and 2e15 in size, so that small
        // fractions and long whole parts are covered too.
        check(v * 1e-5);
        check(v * 1e12);
    }
    // The decades overrun the doubles on both sides: 10^-330 underflows to zero, which is still
    // compared, and 10^309 is infinite, which check skips.
    constexpr int kMinDecade = -330;
    constexpr int kMaxDecade = 310;
    constexpr int kMantissas = 200;
    for (int e = kMinDecade; e <= kMaxDecade; ++e) {
        for (int m = 1; m < kMantissas; ++m) check(m * std::pow(10.0, e));
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace geomer
