// The exact reader: the same texts as StrToFloat accepts, each read to the
// very decimal typed.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "exact/exact_decimal.hpp"
#include "numeric/errors.hpp"
#include "with_separator.hpp"

namespace geomer::test {
namespace {

mpq_class PowerOfTen(long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(1, p) : mpq_class(p);
}

struct TReadCase {
    const char* text;
    const char* separator;
    mpq_class value;
};

TEST(ReadExactDecimal, ReadsTheDecimalAsTyped) {
    const TReadCase cases[] = {
            {"0,1", ",", mpq_class(1, 10)},
            {"-2,50", ",", mpq_class(-5, 2)},
            {" +3E2 ", ",", mpq_class(300)},
            {"3e-2", ",", mpq_class(3, 100)},
            {",", ",", mpq_class(0)},
            {"-0", ",", mpq_class(0)},
            {",5", ",", mpq_class(1, 2)},
            {"7,", ",", mpq_class(7)},
            {"0.1", ".", mpq_class(1, 10)},
            {"1E-400", ",", PowerOfTen(-400)},
            {"15E399", ",", 15 * PowerOfTen(399)},
            {"0,000000000000000000000000000001", ",", PowerOfTen(-30)},
            {"123456789012345678901234567890", ".", mpq_class("123456789012345678901234567890")},
            // The exponent stops at 500 and goes on with no more digits.
            {"1E0499", ",", PowerOfTen(499)},
            {"1E-4999", ",", PowerOfTen(-4999)},
            // Far below the extended range: StrToFloat flushes it to 0, the
            // exact reader keeps it.
            {"0,001E-4999", ",", PowerOfTen(-5002)},
            // Just below the value that rounds to infinity in extended.
            {"1,1897314953572317650535E4932", ",", mpq_class("11897314953572317650535") * PowerOfTen(4910)},
            // A two-byte separator.
            {"1\xC2\xB7"
             "5",
             "\xC2\xB7", mpq_class(3, 2)},
    };
    for (const TReadCase& c : cases) {
        EXPECT_EQ(ReadExactDecimal(c.text, c.separator), c.value) << '"' << c.text << '"';
    }
}

TEST(ReadExactDecimal, RejectsWhatStrToFloatRejects) {
    const std::pair<const char*, const char*> cases[] = {
            {"", ","},        {"   ", ","},    {"1.5", ","},
            {"1,5", "."},     {"1 000", ","},  {"1E", ","},
            {"1E+", ","},     {"E5", ","},     {"+", ","},
            {"--1", ","},     {"1,2,3", ","},  {"0x10", ","},
            {"1e5000", ","},  {"1E4999", ","}, {"1,1897314953572317650536E4932", ","},
            {"1E50000", ","}, {"\t1", ","},    {"1\n", ","},
            {"inf", ","},     {"nan", ","},
    };
    for (const auto& [text, separator] : cases) {
        EXPECT_THROW(ReadExactDecimal(text, separator), EConvertError) << '"' << text << '"';
    }
}

// True when the reader takes the text.
template <typename TReader>
bool Accepts(TReader read) {
    try {
        read();
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Both readers see each text alike: both take it or both refuse it, and what
// they take has the same sign and the same zero-ness.  The texts sit on the
// edges of the grammar and of the extended range.
TEST(ReadExactDecimal, AcceptsTheTextsStrToFloatAccepts) {
    const std::string tenTo5000 = "1" + std::string(5000, '0');
    const std::string cases[] = {
            "",
            " ",
            ",",
            "-,",
            "+,E5",
            "E5",
            "1,",
            " -0,0 ",
            "00012,50",
            "1 ,5",
            "1,5,5",
            "1.5",
            "1E",
            "1E+",
            "1e-7",
            "1E0499",
            "1E4999",
            "1E-4999",
            "1E5000",
            "1E-5000",
            "1E0000000000000000005",
            "0E5000",
            "0,0001E500",
            "1,1897314953572317650535E4932",
            "1,1897314953572317650536E4932",
            "-1,1897314953572317650536E4932",
            "118973149535723176502E4912",
            "2E-4951",
            "1E-4951",
            "0,001E-4999",
            tenTo5000,
            tenTo5000 + "0",
            std::string("0,").append(5000, '0').append("1"),
            "\t1",
            "1\n",
            "1\xC3",
            std::string("1\0", 2),
            "inf",
            "0x10",
    };
    for (const std::string sep : {",", ".", "\xC2\xB7"}) {
        const TFormatSettings format{sep};
        for (const std::string& c : cases) {
            const std::string text = WithSeparator(c, sep);
            SCOPED_TRACE(::testing::Message() << "'" << text.substr(0, 40) << "' with '" << sep << "'");
            long double rounded = 0;
            mpq_class exact;
            const bool byStrToFloat = Accepts([&] { rounded = StrToFloat(text, format).Raw(); });
            const bool byExactReader = Accepts([&] { exact = ReadExactDecimal(text, format); });
            ASSERT_EQ(byStrToFloat, byExactReader);
            if (!byStrToFloat) continue;
            if (rounded != 0.0L) {
                EXPECT_EQ(sgn(exact), rounded < 0 ? -1 : 1);
            } else {
                EXPECT_TRUE(sgn(exact) == 0 || std::abs(rounded) < LDBL_MIN);  // zero, or flushed to it
            }
        }
    }
}

TEST(ReadExactDecimal, MessageIsStrToFloats) {
    try {
        ReadExactDecimal("abc", ",");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
}

TEST(ReadExactDecimal, TakesTheSeparatorFromFormatSettings) {
    TFormatSettings comma;
    comma.decimalSeparator = ",";
    EXPECT_EQ(ReadExactDecimal("2,25", comma), mpq_class(9, 4));
    EXPECT_THROW(ReadExactDecimal("2.25", comma), EConvertError);
}

}  // namespace
}  // namespace geomer::test
