// The exact reader: the same texts as StrToFloat accepts, each read to the
// very decimal typed.

#include <gtest/gtest.h>

#include "numeric/errors.hpp"
#include "solve/exact_decimal.hpp"

namespace geomer::test {
namespace {

// These tests hold the exact decimal reader to rational values, with no rounding allowed anywhere.
// The helper builds powers of ten as GMP rationals, so expected values far outside the range of a
// double can be written exactly. Accepted texts are compared for equality, rejected ones must
// throw EConvertError, and one case pins the wording of the error. The last test goes through the
// overload that takes format settings instead of a separator.
mpq_class PowerOfTen(long exponent) {
    mpz_class p;
    // GMP raises to an unsigned power only, so the sign is dropped here and comes back below by
    // putting the power in the denominator.
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(1, p) : mpq_class(p);
}

struct TReadCase {
    const char* text;
    const char* separator;
    mpq_class value;
};

TEST(ReadExactDecimal, ReadsTheDecimalAsTyped) {
    // A lone separator counts as zero, and digits may be absent on one side of it. The scale joins
    // fraction digits and exponent: 0,001E-4999 is 10^-3 times 10^-4999, hence 10^-5002.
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
    // Outer spaces are accepted, but a tab or a newline is not. The long 1,1897...536E4932 differs
    // from an accepted text in its last digit only, which fixes the upper limit from both sides.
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

TEST(ReadExactDecimal, MessageIsStrToFloats) {
    try {
        ReadExactDecimal("abc", ",");
        // Reached only if nothing was thrown; without it a reader that accepted the text would
        // pass.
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
