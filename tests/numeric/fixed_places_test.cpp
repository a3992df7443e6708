// Numbers with a chosen count of places and angles in degrees, minutes and
// seconds, against Python's decimal module on the exact values of the
// doubles (Decimal(x).quantize(..., ROUND_HALF_UP)).

#include <optional>
#include <string>

#include <gmpxx.h>
#include <gtest/gtest.h>

#include "numeric/fixed_places.hpp"
#include "numeric/numtext.hpp"

namespace geomer {
namespace {

struct TPlacesCase {
    double value;
    int places;
    const char* text;  // under a comma separator
};

// Exact halves (0.125, 12.5, 3.5, 4.5), doubles just off a half (2.675,
// 1.0005, 0.045), carries across the 10^15 and 10^-N boundaries into the
// exponent style, the extremes of the doubles.
const TPlacesCase kPlacesCases[] = {
        {5, 2, "5,00"},
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {0.1, 2, "0,10"},
        {2.675, 2, "2,67"},
        {0.004, 2, "4,00E-3"},
        {1000000000000000.0, 1, "1,0E15"},
        {999999999999999.5, 0, "1E15"},
        {999999999999999.4, 0, "999999999999999"},
        {12.5, 0, "13"},
        {-12.5, 0, "-13"},
        {0.5, 0, "5E-1"},
        {1.0005, 3, "1,000"},
        {1.0015, 3, "1,002"},
        {0.0001, 4, "0,0001"},
        {5e-05, 4, "5,0000E-5"},
        {0.00015, 3, "1,500E-4"},
        {123456.789, 10, "123456,7890000000"},
        {0.3333333333333333, 10, "0,3333333333"},
        {0.6666666666666666, 10, "0,6666666667"},
        {1e+300, 2, "1,00E300"},
        {-2.5e-07, 3, "-2,500E-7"},
        {5e-324, 2, "4,94E-324"},
        {0.0099999, 2, "1,00E-2"},
        {0.009995, 2, "1,00E-2"},
        {99999999999999.98, 1, "100000000000000,0"},
        {0.045, 2, "0,04"},
        {3.5, 0, "4"},
        {4.5, 0, "5"},
        {1e-10, 10, "0,0000000001"},
        {5e-11, 10, "5,0000000000E-11"},
        {36.86989764584402, 10, "36,8698976458"},
        {0.0, 3, "0,000"},
        {-0.0, 2, "0,00"},
        {1.7976931348623157e+308, 1, "1,8E308"},
};

TEST(FixedPlacesText, RoundsTheExactValueHalfwayAwayFromZero) {
    for (const TPlacesCase& c : kPlacesCases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.places);
        EXPECT_EQ(FixedPlacesText(c.value, c.places, ","), c.text);
    }
}

TEST(FixedPlacesText, ExtendedValuesAndTheFormat) {
    // 2/3 in extended precision, and a value between two doubles.
    EXPECT_EQ(FixedPlacesText(2.0L / 3, 10, "."), "0.6666666667");
    EXPECT_EQ(FixedPlacesText(0.125L + 0x1p-60L, 2, "."), "0.13");
    EXPECT_EQ(FixedPlacesText(0.125L - 0x1p-60L, 2, "."), "0.12");
    EXPECT_EQ(FixedPlacesText(-1.0L / 0.0L, 2, "."), "-INF");
    // FloatToStr takes its places from the format; as is by default.
    TFormatSettings format{","};
    EXPECT_EQ(FloatToStr(5.0L, format), "5");
    format.places = 2;
    EXPECT_EQ(FloatToStr(5.0L, format), "5,00");
}

struct TProvenCase {
    const char* exact;  // the true value, as a fraction or decimal mpq reads
    long double near;   // the printed value that stands for it
    int places;
    const char* text;
};

// The true value's rounding where the printed double's differs: exact
// halves that no double holds (2.675, 0.65, -0.075), values just short of a
// half that the double rounds up, exactly 10^-places, a carry into the next
// decade, and digits beyond the double's 15.
TEST(ProvenPlacesText, RoundsTheTrueValueHalfwayAwayFromZero) {
    const TProvenCase cases[] = {
            {"2675/1000", 2.675, 2, "2,68"},
            {"13375/10000", 1.3375, 3, "1,338"},
            {"65/100", 0.65, 0, "7E-1"},
            {"-75/1000", -0.075, 0, "-8E-2"},
            {"14999999999999999985/10000000000000000000", 1.5, 0, "1"},
            {"1/10", 0.09999999999999999L, 1, "0,1"},
            {"995/1000", 0.995, 2, "1,00"},
            {"9995/1000000", 0.009995, 2, "1,00E-2"},
            {"20053522829578812304/1000000", 20053522829578.8125L, 4, "20053522829578,8123"},
            {"20053522829578812304/1000000", 20053522829578.8125L, 10, "20053522829578,8123040000"},
            {"1999999999999999/1", 2e15L, 1, "2,0E15"},
    };
    for (const TProvenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exact << " to " << c.places);
        const mpq_class exact(c.exact);
        const mpq_class magnitude = abs(exact);
        const TMagnitudeTest test = [&magnitude](const mpq_class& bound) {
            return std::optional<int>(cmp(magnitude, bound));
        };
        EXPECT_EQ(ProvenPlacesText(c.near, c.places, ",", test), c.text);
    }
}

TEST(ProvenPlacesText, LeavesTheTextOpenWhereATestCannotDecide) {
    const TMagnitudeTest undecided = [](const mpq_class&) { return std::optional<int>(); };
    EXPECT_EQ(ProvenPlacesText(2.675, 2, ",", undecided), std::nullopt);
    const TMagnitudeTest exact = [](const mpq_class& bound) {
        return std::optional<int>(cmp(mpq_class(1), bound));
    };
    EXPECT_EQ(ProvenPlacesText(0.0L, 2, ",", exact), std::nullopt);
}

TEST(DegreesMinutesSecondsText, RoundsTheSecondsOnceAndCarries) {
    const TPlacesCase cases[] = {
            {90, kPlacesAsIs, "90°0′0″"},
            {36.86989764584402, kPlacesAsIs, "36°52′11,63″"},
            {36.86989764584402, 0, "36°52′12″"},
            {29.99999999, kPlacesAsIs, "30°0′0″"},
            {0.5, 3, "0°30′0,000″"},
            {59.99999861, kPlacesAsIs, "59°59′59,99″"},
            {59.99999861, 3, "59°59′59,995″"},
            {45.000001388888, kPlacesAsIs, "45°0′0″"},
            {1e-09, kPlacesAsIs, "0°0′0″"},
            {179.999999, 4, "179°59′59,9964″"},
            {0.004166666666666667, kPlacesAsIs, "0°0′15″"},
            {120.5, 1, "120°30′0,0″"},
            {0.0001388875, 2, "0°0′0,50″"},
            // 59,9951″ carries into the next minute and degree; 59,9949″ does not.
            {10.999998638888888, kPlacesAsIs, "11°0′0″"},
            {10.999998583333333, kPlacesAsIs, "10°59′59,99″"},
    };
    for (const TPlacesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.places);
        EXPECT_EQ(DegreesMinutesSecondsText(c.value, c.places, ","), c.text);
    }
}

}  // namespace
}  // namespace geomer
