// Reading numbers: StrToFloat under the process-wide decimal separator.

#include <locale.h>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
// GCC 12 sees uninitialised members inside std::regex when sanitizers are on;
// a false alarm in the library, not in this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/extended.hpp"
#include "numeric/numtext.hpp"
#include "with_separator.hpp"

namespace geomer {
namespace {

using test::WithSeparator;

const char* const kSeparators[] = {",", "."};

bool SameValue(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

struct TAcceptCase {
    const char* text;  // written for a comma separator
    long double value;
};

TEST(StrToFloat, AcceptsTheGrammarUnderEitherSeparator) {
    const TAcceptCase cases[] = {
            {"1,5", 1.5L},
            {"+3", 3.0L},
            {"-3", -3.0L},
            {"1E3", 1000.0L},
            {"1e3", 1000.0L},
            {"1e+5", 1e5L},
            {"1E-5", 1e-5L},
            {" 2 ", 2.0L},
            {"   -2,5   ", -2.5L},
            {",", 0.0L},
            {"-,", -0.0L},
            {"-0", -0.0L},
            {"5,", 5.0L},
            {",5", 0.5L},
            {",5E1", 5.0L},
            {",E5", 0.0L},
            {"00012,50", 12.5L},
            {"0,1", 0.1L},
            {"1,5707963267949", 1.5707963267949L},
            {"-2,5E-7", -2.5e-7L},
            {"123456789012345678901234567890", 123456789012345678901234567890.0L},
            // The exponent is read until it reaches 500.
            {"1E500", 1e500L},
            {"1E0500", 1e500L},
            {"1E600", 1e600L},
            {"1E0000000000000000005", 1e5L},
            {"0E499", 0.0L},
            {"0,0001E500", 1e496L},
            // Near the ends of the extended range.
            {"1,1E4932", 1.1e4932L},
            {"118973149535723176502E4912", LDBL_MAX},
            {"1E-400", 1e-400L},
            {"2E-4951", LDBL_TRUE_MIN},  // rounds up to the smallest denormal
            {"1E-4951", 0.0L},           // below half of it: silently zero
            {"1E-499", 1e-499L},
            {"-0,1E-4950", -0.0L},
    };
    for (const char* sep : kSeparators) {
        const TFormatSettings format{sep};
        for (const auto& c : cases) {
            const std::string text = WithSeparator(c.text, sep);
            long double got = 0;
            ASSERT_NO_THROW(got = StrToFloat(text, format).Raw()) << "'" << text << "'";
            EXPECT_TRUE(SameValue(got, c.value)) << "'" << text << "' read as " << static_cast<double>(got);
        }
    }
}

struct TScanCase {
    const char* text;  // written for a comma separator
    bool negative;
    const char* whole;
    const char* fraction;
    long long scale;
};

// The significant digits come out without leading or trailing zeros, on
// either side of the separator, and the scale makes up for what was dropped.
TEST(ScanNumberText, TakesTheTextApart) {
    const TScanCase cases[] = {
            {"  -012,3400E2 ", true, "12", "34", 0},
            {"1500", false, "15", "", 2},
            {"1500,000", false, "15", "", 2},
            {",050", false, "", "5", -2},
            {"000,0012", false, "", "12", -4},
            {"10,01", false, "10", "01", -2},
            {"+7,", false, "7", "", 0},
            {"3e-2", false, "3", "", -2},
            {"1E-4999", false, "1", "", -4999},
            {"25E0499", false, "25", "", 499},
            {"0,00E7", false, "", "", 0},
            {"-,", true, "", "", 0},
            {"-0", true, "", "", 0},
    };
    for (const char* sep : kSeparators) {
        for (const auto& c : cases) {
            const std::string text = WithSeparator(c.text, sep);
            SCOPED_TRACE("'" + text + "'");
            const std::optional<TNumberText> number = ScanNumberText(text, sep);
            ASSERT_TRUE(number.has_value());
            EXPECT_EQ(number->negative, c.negative);
            EXPECT_EQ(number->wholeDigits, c.whole);
            EXPECT_EQ(number->fractionDigits, c.fraction);
            EXPECT_EQ(number->scale, c.scale);
        }
    }
}

// The scan alone decides what is far beyond any range; StrToFloat then finds
// what lies beyond the extended range on its own.
TEST(ScanNumberText, RejectsValuesFromTenToThe5001On) {
    const std::string tenTo5000 = "1" + std::string(5000, '0');
    const std::optional<TNumberText> atLimit = ScanNumberText(tenTo5000, ",");
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->Decade(), 5000);
    EXPECT_FALSE(ScanNumberText(tenTo5000 + "0", ","));
    EXPECT_TRUE(ScanNumberText("99999,9E4996", ","));
    EXPECT_FALSE(ScanNumberText("100E4999", ","));
    EXPECT_TRUE(ScanNumberText("0,001E-4999", ","));  // tiny values pass
    EXPECT_FALSE(ScanNumberText("1E5000", ","));
    EXPECT_FALSE(ScanNumberText("1,5", "."));
}

TEST(StrToFloat, RejectsTextsOutsideTheGrammar) {
    const std::vector<std::string> cases = {
            "",
            "   ",
            "+",
            "-",
            "+ 1",
            "- 1",
            "1 000",
            "1 ,5",
            "1, 5",
            "1,5,5",
            "1,,5",
            "--1",
            "+-1",
            "1-",
            "1E",
            "1E+",
            "1E-",
            "E5",
            "e",
            "1e 5",
            "1E5E5",
            "1E2,5",
            "0x10",
            "inf",
            "nan",
            "1,5 x",
            "\t1",
            "1\t",
            "1\n",
            "\xEF\xBC\x91",  // a full-width digit one
            std::string("1\0", 2),
            std::string("\0"
                        "1",
                        2),
            "\xFF",
            "1\xC3",
            // A digit left over once the exponent has reached 500.
            "1E5000",
            "1E-5000",
            "1E5009",
            "0E5000",
            // Beyond the extended range.
            "1E4999",
            "1,2E4932",
            "-1,2E4932",
            "119E4930",
    };
    for (const char* sep : kSeparators) {
        const TFormatSettings format{sep};
        for (const auto& c : cases) {
            const std::string text = WithSeparator(c, sep);
            EXPECT_THROW(StrToFloat(text, format), EConvertError) << "'" << text << "'";
        }
    }
}

TEST(StrToFloat, OnlyTheCurrentSeparatorIsAccepted) {
    {
        const TFormatSettings format{","};
        EXPECT_THROW(StrToFloat("1.5", format), EConvertError);
        EXPECT_THROW(StrToFloat(".", format), EConvertError);
        EXPECT_EQ(StrToFloat("1,5", format).Raw(), 1.5L);
    }
    {
        const TFormatSettings format{"."};
        EXPECT_THROW(StrToFloat("1,5", format), EConvertError);
        EXPECT_EQ(StrToFloat("1.5", format).Raw(), 1.5L);
    }
    {
        const TFormatSettings format{"\u066B"};  // two bytes: D9 AB
        EXPECT_EQ(StrToFloat("1\u066B5", format).Raw(), 1.5L);
        EXPECT_EQ(StrToFloat("\u066B", format).Raw(), 0.0L);
        EXPECT_THROW(StrToFloat("1\xD9"
                                "5",
                                format),
                     EConvertError);
        EXPECT_THROW(StrToFloat("1\xD9", format), EConvertError);
        EXPECT_THROW(StrToFloat("1.5", format), EConvertError);
        EXPECT_THROW(StrToFloat("1,5", format), EConvertError);
    }
}

TEST(StrToFloat, ValuesBeyondTheDoubleRangeFaultOnlyWhenRounded) {
    const TFormatSettings format{","};
    const Extended big = StrToFloat("1E400", format);
    EXPECT_THROW(ToDouble(big), EOverflow);
    const Extended tiny = StrToFloat("1E-400", format);
    EXPECT_GT(tiny.Raw(), 0.0L);
    EXPECT_EQ(ToDouble(tiny), 0.0);
}

// Ties between two extended values go to the even one; anything beyond the
// tie, however far down in the digits, decides the other way.
TEST(StrToFloat, RoundsCorrectlyToExtended) {
    const TFormatSettings format{","};
    const std::string halfUlpAboveOne =
            "1,0000000000000000000542101086242752217003726400434970855712890625";  // 1 + 2^-64
    const std::string threeHalfUlps =
            "1,0000000000000000001626303258728256651011179201304912567138671875";  // 1 + 3 * 2^-64
    EXPECT_EQ(StrToFloat(halfUlpAboveOne, format).Raw(), 1.0L);
    EXPECT_EQ(StrToFloat(halfUlpAboveOne + "0000000000000000000001", format).Raw(), 1.0L + 0x1p-63L);
    EXPECT_EQ(StrToFloat(halfUlpAboveOne.substr(0, halfUlpAboveOne.size() - 1) + "4999999", format).Raw(),
              1.0L);
    EXPECT_EQ(StrToFloat(threeHalfUlps, format).Raw(), 1.0L + 0x1p-62L);
    EXPECT_EQ(StrToFloat(threeHalfUlps.substr(0, threeHalfUlps.size() - 1) + "4999999", format).Raw(),
              1.0L + 0x1p-63L);
}

TEST(StrToFloat, LongTextsAreReadWhole) {
    const TFormatSettings format{","};
    EXPECT_EQ(StrToFloat("0," + std::string(5000, '3'), format).Raw(), 1.0L / 3.0L);
    EXPECT_EQ(StrToFloat("1" + std::string(4000, '0'), format).Raw(), 1e4000L);
    EXPECT_EQ(StrToFloat("1" + std::string(4999, '0') + "E-499", format).Raw(), 1e4500L);
    EXPECT_EQ(StrToFloat(std::string(100000, '0') + "1,5", format).Raw(), 1.5L);
    EXPECT_EQ(StrToFloat("1" + std::string(1000000, ' '), format).Raw(), 1.0L);
    EXPECT_TRUE(SameValue(StrToFloat("-0," + std::string(1000000, '0') + "1", format).Raw(), -0.0L));
    // A mantissa of 5000 digits is far beyond the extended range.
    EXPECT_THROW(StrToFloat("1" + std::string(4999, '0'), format), EConvertError);
    EXPECT_EQ(StrToFloat("1" + std::string(4932, '0'), format).Raw(), 1e4932L);
    EXPECT_THROW(StrToFloat("2" + std::string(4932, '0'), format), EConvertError);
    EXPECT_THROW(StrToFloat(std::string(1000000, ' '), format), EConvertError);
    EXPECT_THROW(StrToFloat(std::string(1000000, '7'), format), EConvertError);
}

TEST(StrToFloat, ErrorNamesTheText) {
    const TFormatSettings format{","};
    try {
        StrToFloat("12a", format);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid floating point value");
    }
}

// Random short texts over the grammar's alphabet and a few strangers.  With
// at most three exponent digits the stop at 500 never leaves a digit over and
// no value can leave the extended range, so a regular expression decides
// which texts are numbers and the C library, in the "C" locale, what they
// are worth.
TEST(StrToFloat, AgreesWithAnIndependentReaderOnRandomTexts) {
    const TFormatSettings format{","};
    const std::regex grammar(" *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([Ee][+-]?[0-9]{1,3})? *");
    const std::regex longExponent("[Ee][+-]?[0-9]{4}");
    const char alphabet[] = "0123456789000999  ,,..EeEe++--\t\xFF";
    const std::size_t alphabetSize = sizeof alphabet;  // includes the NUL
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, alphabetSize - 1);
    std::uniform_int_distribution<int> length(0, 12);
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c, static_cast<locale_t>(nullptr));
    int accepted = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        const int len = length(rng);
        for (int k = 0; k < len; ++k) text += alphabet[pick(rng)];
        // Texts with a longer exponent follow the stop rule; not this test's subject.
        if (std::regex_search(text, longExponent)) continue;

        const bool isNumber = std::regex_match(text, grammar);
        long double got = 0;
        bool read = true;
        try {
            got = StrToFloat(text, format).Raw();
        } catch (const EConvertError&) {
            read = false;
        }
        ASSERT_EQ(read, isNumber) << "'" << text << "'";
        if (!read) continue;
        ++accepted;
        std::string plain;
        for (char ch : text) {
            if (ch == ',')
                plain += '.';
            else if (ch != ' ')
                plain += ch;
        }
        // strtold wants a digit in the mantissa; "," and "-,E5" read as zero.
        const std::size_t mantissaEnd = std::min(plain.find_first_of("Ee"), plain.size());
        if (plain.find_first_of("0123456789") >= mantissaEnd) plain.insert(plain.find('.'), "0");
        const long double expected = strtold_l(plain.c_str(), nullptr, c);
        ASSERT_TRUE(SameValue(got, expected)) << "'" << text << "' vs '" << plain << "'";
    }
    freelocale(c);
    EXPECT_GT(accepted, 1000);  // the alphabet makes numbers often enough to mean something
}

// Texts of up to 19 significant digits with a power of ten up to 10^27 are
// read by one exact multiplication or division; around those limits (19 and
// 20 digits, powers 27 and 28) the result must be what the C library gives.
TEST(StrToFloat, ShortTextsAgreeWithTheLibraryAroundTheExactRoute) {
    const TFormatSettings format{"."};
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c, static_cast<locale_t>(nullptr));
    std::mt19937_64 rng(27);
    std::uniform_int_distribution<int> digitCount(1, 21);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> power(-30, 30);
    constexpr int kTexts = 200000;
    for (int n = 0; n < kTexts; ++n) {
        std::string text = n % 2 == 0 ? "" : "-";
        const int count = digitCount(rng);
        for (int k = 0; k < count; ++k) text += static_cast<char>('0' + digit(rng));
        // Half of them with a point inside the digits, half with an exponent.
        if (n % 4 < 2 && count > 1) {
            const auto point = text.end() - digit(rng) % count;
            text.insert(point, '.');
        } else {
            text += 'E';
            text += std::to_string(power(rng));
        }
        const long double expected = strtold_l(text.c_str(), nullptr, c);
        ASSERT_TRUE(SameValue(StrToFloat(text, format).Raw(), expected)) << text;
    }
    freelocale(c);
}

// True when an extended value lies exactly halfway between two doubles, so
// that rounding it to double may miss the double nearest the decimal text.
bool HalfwayBetweenDoubles(long double v) {
    std::uint64_t significand = 0;
    std::memcpy(&significand, &v, sizeof significand);
    return (significand & 0x7FF) == 0x400;
}

// A double with 15 significant digits is written with those digits and read
// back to the same double.  The text is read in extended precision and only
// then rounded to double; when the extended value falls exactly halfway
// between two doubles that second rounding can give the neighbour, which
// still writes the same text.
TEST(StrToFloat, ReadsBackWhatFloatToStrWrites) {
    std::mt19937_64 rng(15);
    std::uniform_int_distribution<std::int64_t> mantissa(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-300, 290);
    for (const char* sep : kSeparators) {
        const TFormatSettings format{sep};
        for (int n = 0; n < 20000; ++n) {
            const std::int64_t m = mantissa(rng);
            const std::string decimal = std::to_string(m) + "e" + std::to_string(exponent(rng));
            double x = 0;
            std::from_chars(decimal.data(), decimal.data() + decimal.size(), x);
            const double signedX = (n % 2 == 0) ? x : -x;

            const std::string text = FloatToStr(Extended(signedX), format);
            std::string shownDigits;
            for (std::size_t k = 0; k < text.size() && text[k] != 'E'; ++k) {
                if (text[k] >= '0' && text[k] <= '9' && !(shownDigits.empty() && text[k] == '0'))
                    shownDigits += text[k];
            }
            // Padding zeros of a large fixed number are no significant digits.
            while (!shownDigits.empty() && shownDigits.back() == '0') shownDigits.pop_back();
            std::string digits = std::to_string(m);
            while (digits.back() == '0') digits.pop_back();
            ASSERT_EQ(shownDigits, digits) << decimal << " written as " << text;
            const Extended back = StrToFloat(text, format);
            const double y = ToDouble(back);
            if (y != signedX) {
                ASSERT_TRUE(HalfwayBetweenDoubles(back.Raw())) << decimal << " written as " << text;
                ASSERT_TRUE(y == std::nextafter(signedX, 0.0) || y == std::nextafter(signedX, 2 * signedX))
                        << decimal << " written as " << text;
            }
            ASSERT_EQ(FloatToStr(Extended(y), format), text) << decimal;
        }
    }
}

}  // namespace
}  // namespace geomer
