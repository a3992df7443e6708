// Writing numbers: FloatToStr (general format, 15 digits) and IntToStr.

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/extended.hpp"
#include "numeric/numtext.hpp"
#include "with_separator.hpp"

namespace geomer {
namespace {

using test::WithSeparator;

struct TOutputCase {
    long double value;
    const char* text;  // as written under a comma separator
};

const TOutputCase kOutputCases[] = {
        // Zero of either sign.
        {0.0L, "0"},
        {-0.0L, "0"},
        // The examples in numtext.hpp.
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {-2.5e-7L, "-2,5E-7"},
        {1.5707963267948966, "1,5707963267949"},  // the double nearest pi/2
        {12345678901234567890.0L, "1,23456789012346E19"},
        // Fixed notation from E = -3 to E = 15, exponent form outside.
        {0.001, "0,001"},
        {0.00012345, "0,00012345"},
        {0.000099999, "9,9999E-5"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {100.0L, "100"},
        {1e14L, "100000000000000"},
        {123.456L, "123,456"},
        {0.1, "0,1"},  // 0.1000000000000000055...
        {0.3, "0,3"},  // 0.2999999999999999888...
        {-1.0L, "-1"},
        {-0.001L, "-0,001"},
        {-123456789.125L, "-123456789,125"},
        // A carry out of the first digit raises the exponent, across the border
        // between the notations too.
        {999999999999999.5L, "1E15"},
        {0.99999999999999995L, "1"},
        {9.9999999999999995e-4L, "0,001"},
        {9.9999999999999995e-5L, "0,0001"},
        {-9.99999999999999951e-5L, "-0,0001"},
        // Half-up on the last shown digit, not half-even.
        {1000000000000005.0L, "1,00000000000001E15"},
        {1000000000000025.0L, "1,00000000000003E15"},
        {123456789012344.5L, "123456789012345"},
        {123456789012345.5L, "123456789012346"},
        {-123456789012344.5L, "-123456789012345"},
        // Rounded to 18 digits first: ...499|8 becomes ...500, then half-up to 15.
        // Rounded straight to 15 digits the first would read "1".
        {1.000000000000004998L, "1,00000000000001"},
        {1.00000000000000499L, "1"},
        {0.1234567890123454998L, "0,123456789012346"},
        {0.123456789012345499L, "0,123456789012345"},
        // Exact ties at the 18th digit go to the even digit, which then decides
        // the 15th: ...499.5 becomes ...500 and rounds up, ...498.5 stays down.
        // Near 1e17 the digits come from 19 and the last is rounded off.
        {500000000000000499.5L, "5,00000000000001E17"},
        {500000000000000498.5L, "5E17"},
        {100000000000000499.5L, "1,00000000000001E17"},
        {100000000000000498.5L, "1E17"},
        {999999999999999999.5L, "1E18"},
        // Trailing zeros dropped on either side of the eighth digit.
        {1234567.0L, "1234567"},
        {12345678.0L, "12345678"},
        {-0.0625L, "-0,0625"},
        // The far ends of the extended range.
        {1e400L, "1E400"},
        {1e-400L, "1E-400"},
        {-1e-400L, "-1E-400"},
        {LDBL_MAX, "1,18973149535723E4932"},
        {LDBL_TRUE_MIN, "3,64519953188247E-4951"},
        {DBL_MAX, "1,79769313486232E308"},
};

TEST(FloatToStr, WritesEachCaseUnderCommaAndFullStop) {
    for (const std::string sep : {",", "."}) {
        const TFormatSettings format{sep};
        for (const auto& c : kOutputCases) {
            EXPECT_EQ(FloatToStr(c.value, format), WithSeparator(c.text, sep))
                    << "value " << static_cast<double>(c.value) << " under '" << sep << "'";
        }
    }
}

TEST(FloatToStr, SeparatorOfSeveralBytesIsWrittenWhole) {
    const TFormatSettings format{"\u066B"};  // Arabic decimal separator, two bytes in UTF-8
    EXPECT_EQ(FloatToStr(-2.5e-7L, format), "-2\u066B5E-7");
    EXPECT_EQ(FloatToStr(0.0001L, format), "0\u066B0001");
    EXPECT_EQ(FloatToStr(42.0L, format), "42");
    // Longer than any decimal point a locale has: the text is put together apart.
    const TFormatSettings word{" decimal point "};
    EXPECT_EQ(FloatToStr(-2.5e-7L, word), "-2 decimal point 5E-7");
    EXPECT_EQ(FloatToStr(1.0L / 3, word), "0 decimal point 333333333333333");
}

TEST(FloatToStr, ExtendedOverloadWritesTheSameText) {
    const TFormatSettings format{","};
    EXPECT_EQ(FloatToStr(Extended(1) / Extended(3), format), "0,333333333333333");
    EXPECT_EQ(FloatToStr(kPi, format), "3,14159265358979");
    EXPECT_EQ(FloatToStr(ArcCos(Extended(0.8)) * Extended(180) / kPi, format), "36,869897645844");
}

// Demo angles k / 100 + 0.05 in radians must read as at most two decimals,
// however the binary value falls around the decimal one.
TEST(FloatToStr, DemoRadianAnglesKeepTwoDecimals) {
    const TFormatSettings format{","};
    for (int k = 0; k < 310; ++k) {
        const int hundredths = k + 5;
        std::string expected = std::to_string(hundredths / 100);
        const int frac = hundredths % 100;
        if (frac != 0) {
            expected += ',';
            expected += static_cast<char>('0' + frac / 10);
            if (frac % 10 != 0) expected += static_cast<char>('0' + frac % 10);
        }
        const Extended angle = Extended(k) / Extended(100) + Extended::FromRaw(0.05L);
        EXPECT_EQ(FloatToStr(angle, format), expected) << "k = " << k;
        const Extended angleDoubleStep = Extended(k) / Extended(100) + Extended(0.05);
        EXPECT_EQ(FloatToStr(angleDoubleStep, format), expected) << "k = " << k << " (double 0.05)";
    }
}

// The window sets the C library's locale from the user's; the text must not
// follow it.
TEST(FloatToStr, IgnoresTheProcessLocale) {
    const char* const commaLocales[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"};
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    {
        const TFormatSettings format{"."};
        EXPECT_EQ(FloatToStr(-2.5e-7L, format), "-2.5E-7");
        EXPECT_EQ(FloatToStr(1.0L / 3.0L, format), "0.333333333333333");
        EXPECT_EQ(StrToFloat("1.5", format).Raw(), 1.5L);
        EXPECT_EQ(StrToFloat("0.1", format).Raw(), 0.1L);
        EXPECT_THROW(StrToFloat("1,5", format), EConvertError);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

// Digits of a value written by the exact route: its value rounded by the C
// library to 18 significant digits, then half-up to 15.  The result is the
// decimal read back as a long double, so two texts compare by value.
long double ReferenceValue(long double d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(d));
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    int exp10 = std::atoi(p + 1);
    std::string shown = digits.substr(0, 15);
    if (digits[15] >= '5') {
        std::size_t i = 15;  // one past the digit to round up
        while (i > 0 && shown[i - 1] == '9') shown[--i] = '0';
        if (i == 0) {
            shown.insert(shown.begin(), '1');
            shown.pop_back();
            ++exp10;
        } else {
            ++shown[i - 1];
        }
    }
    const std::string text = shown.substr(0, 1) + "." + shown.substr(1) + "e" + std::to_string(exp10);
    const long double value = std::strtold(text.c_str(), nullptr);
    return d < 0 ? -value : value;
}

// Doubles take a fast route when their shortest text has at most 15 digits;
// it must agree with the exact route everywhere, denormals and powers of ten
// included.
TEST(FloatToStr, DoublesAgreeWithTheExactDecimalRoute) {
    const TFormatSettings format{"."};
    std::mt19937_64 rng(20261215);
    std::vector<double> values = {
            1e23, 1e22, 0.1, 0.3, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, 999999999999999.0,
            0.15, 1e15};
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
        // Short decimals, the common case of the report: k / 10^j.
        values.push_back(static_cast<double>(static_cast<long long>(rng() % 100000000000ULL)) /
                         std::pow(10.0, static_cast<double>(rng() % 30)));
    }
    for (const double d : values) {
        if (d == 0) continue;
        const std::string text = FloatToStr(d, format);
        const long double shown = std::strtold(text.c_str(), nullptr);
        ASSERT_EQ(shown, ReferenceValue(d)) << text << " for " << std::hexfloat << d;
    }
}

// Values that are no doubles (angles in degrees, centroids) take the same
// routes; ties at the 18th digit go to the even digit and decide the 15th
// (...4995 rounds up, ...4985 down).
TEST(FloatToStr, ExtendedValuesAgreeWithTheExactDecimalRoute) {
    const TFormatSettings format{"."};
    std::vector<long double> values = {1234567890123454995.0L,
                                       1234567890123454985.0L,
                                       1.0L / 3,
                                       2.0L / 3,
                                       1e-2L / 3,
                                       1e38L / 3,
                                       1e-4000L / 3,
                                       1e4000L / 3,
                                       999999999999999999.5L,
                                       0.0999999999999999999L,
                                       LDBL_MAX,
                                       LDBL_MIN,
                                       LDBL_TRUE_MIN};
    std::mt19937_64 rng(20270101);
    for (int i = 0; i < 20000; ++i) {
        // A full 64-bit significand at a scale from 1e-12 to 1e45, where
        // most report values lie, and now and then anywhere in the range.
        const long double significand = static_cast<long double>(rng() | (1ULL << 63)) * 0x1p-64L;
        const int exp2 =
                i % 16 == 0 ? static_cast<int>(rng() % 32000) - 16000 : static_cast<int>(rng() % 190) - 40;
        values.push_back(std::ldexp(significand, exp2));
    }
    for (const long double v : values) {
        for (const long double x : {v, -v}) {
            const std::string text = FloatToStr(x, format);
            const long double shown = std::strtold(text.c_str(), nullptr);
            ASSERT_EQ(shown, ReferenceValue(x)) << text << " for " << std::hexfloat << x;
        }
    }
}

TEST(IntToStr, WritesPlainDecimalDigits) {
    const struct {
        long long value;
        const char* text;
    } cases[] = {
            {0, "0"},
            {7, "7"},
            {-42, "-42"},
            {1000000, "1000000"},
            {LLONG_MAX, "9223372036854775807"},
            {LLONG_MIN, "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntToStr(c.value), c.text);
}

}  // namespace
}  // namespace geomer
