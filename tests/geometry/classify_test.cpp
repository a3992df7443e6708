// The kind of a triangle on the decimals as typed, where binary roundings
// would tip a right angle or an equality either way.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "exact/exact_decimal.hpp"
#include "geometry/classify.hpp"
#include "geometry/classify_stages.hpp"
#include "numeric/errors.hpp"

namespace geomer {

void PrintTo(const TClassification& c, std::ostream* os) {
    *os << "{degenerate " << c.degenerate << ", angles " << static_cast<int>(c.byAngles) << " at "
        << static_cast<int>(c.angleVertex) << ", sides " << static_cast<int>(c.bySides) << " apex "
        << static_cast<int>(c.apex) << "}";
}

namespace test {
namespace {

constexpr auto kAcute = TAngleKind::Acute;
constexpr auto kRight = TAngleKind::Right;
constexpr auto kObtuse = TAngleKind::Obtuse;
constexpr auto kScalene = TSideKind::Scalene;
constexpr auto kIsosceles = TSideKind::Isosceles;
constexpr auto kEquilateral = TSideKind::Equilateral;
constexpr auto A = TVertex::A;
constexpr auto B = TVertex::B;
constexpr auto C = TVertex::C;

// The vertex is checked only where the kind names one.
void ExpectKind(const TClassification& got, TAngleKind byAngles, TVertex angleVertex, TSideKind bySides,
                TVertex apex, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(got.degenerate);
    EXPECT_EQ(got.byAngles, byAngles);
    if (byAngles != kAcute) {
        EXPECT_EQ(got.angleVertex, angleVertex);
    }
    EXPECT_EQ(got.bySides, bySides);
    if (bySides == kIsosceles) {
        EXPECT_EQ(got.apex, apex);
    }
}

struct TVerticesCase {
    std::array<std::string, 6> texts;
    TAngleKind byAngles;
    TVertex angleVertex;
    TSideKind bySides;
    TVertex apex;
};

TEST(ClassifyVertices, DecidesOnTheTypedDecimals) {
    const TVerticesCase cases[] = {
            // Nearly equilateral: AC = BC exactly, AB differs in the 8th digit.
            {{"0", "0", "1", "0", "0,5", "0,8660254"}, kAcute, A, kIsosceles, C},
            {{"0", "0", "4", "0", "0", "3"}, kRight, A, kScalene, A},
            {{"0", "0", "2", "0", "1", "1"}, kRight, C, kIsosceles, C},
            {{"0", "0", "1", "0", "-1", "1"}, kObtuse, A, kScalene, A},
            // A right angle at B only on the decimals: 0,1 and 0,3 are not binary.
            {{"0,1", "0,1", "0,3", "0,1", "0,3", "0,7"}, kRight, B, kScalene, A},
            {{"0,1", "0,1", "0,3", "0,1", "0,3000000000000001", "0,7"}, kObtuse, B, kScalene, A},
            {{"0,1", "0,1", "0,3", "0,1", "0,2999999999999999", "0,7"}, kAcute, A, kScalene, A},
            {{"-1", "0", "1", "0", "0", "1,7320508075688772"}, kAcute, A, kIsosceles, C},
    };
    for (const TVerticesCase& c : cases) {
        ExpectKind(ClassifyVertices(c.texts, ","), c.byAngles, c.angleVertex, c.bySides, c.apex,
                   c.texts[4] + " " + c.texts[5]);
    }
    EXPECT_TRUE(ClassifyVertices({"0", "0", "1", "1", "0,3", "0,3"}, ",").degenerate);
    EXPECT_TRUE(ClassifyVertices({"1", "2", "1", "2", "5", "5"}, ",").degenerate);
}

struct TSidesCase {
    std::array<std::string, 3> texts;
    TAngleKind byAngles;
    TVertex angleVertex;
    TSideKind bySides;
    TVertex apex;
};

TEST(ClassifySides, DecidesOnTheTypedDecimals) {
    const TSidesCase cases[] = {
            {{"0,3", "0,4", "0,5"}, kRight, C, kScalene, A},
            {{"5", "3", "4"}, kRight, A, kScalene, A},
            {{"0,4", "0,5", "0,3"}, kRight, B, kScalene, A},
            {{"3", "3", "2"}, kAcute, A, kIsosceles, C},
            {{"3", "2", "3"}, kAcute, A, kIsosceles, B},
            {{"2", "3", "3"}, kAcute, A, kIsosceles, A},
            {{"2", "2", "3"}, kObtuse, C, kIsosceles, C},
            {{"1", "1", "1"}, kAcute, A, kEquilateral, A},
            {{"2", "3", "4"}, kObtuse, C, kScalene, A},
            // Just above and just below the square root of 2.
            {{"1", "1", "1,4142135623731"}, kObtuse, C, kIsosceles, C},
            {{"1", "1", "1,4142135623730"}, kAcute, A, kIsosceles, C},
            {{"1,0", "1,00", "1E0"}, kAcute, A, kEquilateral, A},
    };
    for (const TSidesCase& c : cases) {
        ExpectKind(ClassifySides(c.texts, ","), c.byAngles, c.angleVertex, c.bySides, c.apex,
                   c.texts[0] + " " + c.texts[1] + " " + c.texts[2]);
    }
    // 0,1 + 0,2 = 0,3 exactly, though not in binary.
    EXPECT_TRUE(ClassifySides({"0,1", "0,2", "0,3"}, ",").degenerate);
    EXPECT_TRUE(ClassifySides({"1", "2", "4"}, ",").degenerate);
    EXPECT_TRUE(ClassifySides({"0", "1", "1"}, ",").degenerate);
}

struct TAngleCase {
    const char* ab;
    const char* ac;
    const char* bac;
    TAngleUnit unit;
    TAngleKind byAngles;
    TVertex angleVertex;
    TSideKind bySides;
    TVertex apex;
};

TEST(ClassifyAngle, DecidesOnTheTypedDecimals) {
    constexpr auto kDeg = TAngleUnit::Degrees;
    constexpr auto kRad = TAngleUnit::Radians;
    const TAngleCase cases[] = {
            {"1", "1", "60", kDeg, kAcute, A, kEquilateral, A},
            {"1", "2", "60", kDeg, kRight, B, kScalene, A},
            {"2", "1", "60", kDeg, kRight, C, kScalene, A},
            {"1", "2", "420", kDeg, kRight, B, kScalene, A},
            {"1", "2", "-60", kDeg, kRight, B, kScalene, A},
            {"1", "1", "90", kDeg, kRight, A, kIsosceles, A},
            {"3", "4", "120", kDeg, kObtuse, A, kScalene, A},
            {"1", "1", "90,0000000001", kDeg, kObtuse, A, kIsosceles, A},
            {"1", "1", "89,9999999999", kDeg, kAcute, A, kIsosceles, A},
            // Closer than any rounding to a double can tell: the enclosures decide.
            {"1", "1", "90,000000000000000000001", kDeg, kObtuse, A, kIsosceles, A},
            {"1", "1", "89,999999999999999999999", kDeg, kAcute, A, kIsosceles, A},
            {"2", "1", "59,999999999999999999999", kDeg, kObtuse, C, kScalene, A},
            // A huge angle: its cosine in extended precision says nothing.
            {"1", "1", "1000000000000000090", kDeg, kAcute, A, kIsosceles, A},
            // cos is just below 1/2: C is just acute; just above: just obtuse.
            {"2", "1", "60,0000000000001", kDeg, kAcute, A, kScalene, A},
            {"2", "1", "59,9999999999999", kDeg, kObtuse, C, kScalene, A},
            // 60 degrees in radians to 14 digits is never equilateral.
            {"1", "1", "1,0471975511966", kRad, kAcute, A, kIsosceles, A},
            // pi/2 is 1,57079632679489661...: this text is just above it.
            {"1", "1", "1,5707963267949", kRad, kObtuse, A, kIsosceles, A},
            {"1", "1", "1,5707963267948", kRad, kAcute, A, kIsosceles, A},
    };
    for (const TAngleCase& c : cases) {
        ExpectKind(ClassifyAngle(c.ab, c.ac, c.bac, c.unit, ","), c.byAngles, c.angleVertex, c.bySides,
                   c.apex, std::string(c.ab) + " " + c.ac + " " + c.bac);
    }
    EXPECT_TRUE(ClassifyAngle("1", "1", "180", kDeg, ",").degenerate);
    EXPECT_TRUE(ClassifyAngle("1", "1", "-360", kDeg, ",").degenerate);
    EXPECT_TRUE(ClassifyAngle("1", "1", "0", kRad, ",").degenerate);
    EXPECT_TRUE(ClassifyAngle("0", "1", "30", kDeg, ",").degenerate);
    EXPECT_FALSE(ClassifyAngle("1", "1", "3,1415926535898", kRad, ",").degenerate);
}

bool SameKind(const TClassification& a, const TClassification& b) {
    if (a.degenerate || b.degenerate) return a.degenerate == b.degenerate;
    return a.byAngles == b.byAngles && a.bySides == b.bySides &&
           (a.byAngles == kAcute || a.angleVertex == b.angleVertex) &&
           (a.bySides != kIsosceles || a.apex == b.apex);
}

// Values of a few digits are decided in machine integers, long ones in
// rationals.  Moving a triangle by 10^25, or scaling its sides by 10^25 + 1,
// changes no kind but takes every value to the rationals; on a small grid,
// where right angles, equal sides and collinear points are common, both must
// agree, and both with the values written in another scale ("0,5" as "5E-1").
TEST(Classify, MachineIntegersAndRationalsAgree) {
    constexpr std::size_t kZeros = 24;  // between the first and the last digit of 10^25 + v
    std::mt19937 rng(61);
    std::uniform_int_distribution<int> grid(-3, 3);
    std::uniform_int_distribution<int> side(0, 6);
    int rightOrIsosceles = 0;
    for (int n = 0; n < 3000; ++n) {
        std::array<std::string, 6> near;
        std::array<std::string, 6> moved;
        std::array<std::string, 6> tenths;
        for (std::size_t k = 0; k < 6; ++k) {
            const int v = grid(rng);
            near[k] = std::to_string(v);
            // v + 10^25 written out: 1 0...0 v, or 9...9 (10 + v) for v < 0.
            moved[k] = v >= 0 ? std::string(1, '1') : std::string();
            moved[k].append(kZeros, v >= 0 ? '0' : '9');
            moved[k] += static_cast<char>('0' + (v >= 0 ? v : 10 + v));
            tenths[k] = std::to_string(v * 10);
            tenths[k].append("E-1");
        }
        const TClassification got = ClassifyVertices(near, ",");
        ASSERT_TRUE(SameKind(got, ClassifyVertices(moved, ",")))
                << near[0] << " " << near[1] << " " << near[2] << " " << near[3] << " " << near[4] << " "
                << near[5];
        ASSERT_TRUE(SameKind(got, ClassifyVertices(tenths, ",")));
        if (!got.degenerate && (got.byAngles == kRight || got.bySides != kScalene)) ++rightOrIsosceles;

        std::array<std::string, 3> sides;
        std::array<std::string, 3> scaled;
        for (std::size_t k = 0; k < 3; ++k) {
            const int v = side(rng);
            sides[k] = std::to_string(v);
            // v (10^25 + 1) written out: v 0...0 v.
            scaled[k] = std::string(1, static_cast<char>('0' + v));
            if (v != 0) {
                scaled[k].append(kZeros, '0');
                scaled[k] += static_cast<char>('0' + v);
            }
        }
        ASSERT_TRUE(SameKind(ClassifySides(sides, ","), ClassifySides(scaled, ",")))
                << sides[0] << " " << sides[1] << " " << sides[2];
    }
    EXPECT_GT(rightOrIsosceles, 100);  // the grid makes them often enough to mean something
}

constexpr TFilterStage kStages[] = {TFilterStage::MachineIntegers, TFilterStage::RoundedWithErrorBound,
                                    TFilterStage::Enclosures};

TClassification Kind(TAngleKind byAngles, TVertex angleVertex, TSideKind bySides, TVertex apex) {
    return {false, byAngles, angleVertex, bySides, apex};
}

TClassification Flat() {
    TClassification result;
    result.degenerate = true;
    return result;
}

struct TStagesCase {
    const char* what;
    std::function<TClassification(TFilterStage)> classify;
    TClassification expected;
};

// Whichever stage the classification starts at, it ends at the exact answer:
// the cheap stages either decide as the exact one does or hand on.  The cases
// sit where a stage is tempted to decide wrongly: values of many digits that
// the integers cannot hold, and near ties that only the enclosures settle.
TEST(ClassifyStages, EveryStartingStageGivesTheExactAnswer) {
    const auto vertices = [](std::array<std::string, 6> texts) {
        return [texts](TFilterStage first) { return ClassifyVerticesFrom(first, texts, ","); };
    };
    const auto sides = [](std::array<std::string, 3> texts) {
        return [texts](TFilterStage first) { return ClassifySidesFrom(first, texts, ","); };
    };
    const auto angle = [](std::string ab, std::string ac, std::string bac, TAngleUnit unit) {
        return [=](TFilterStage first) { return ClassifyAngleFrom(first, ab, ac, bac, unit, ","); };
    };
    constexpr auto kDeg = TAngleUnit::Degrees;
    constexpr auto kRad = TAngleUnit::Radians;
    const TStagesCase cases[] = {
            {"vertices, short", vertices({"0", "0", "4", "0", "0", "3"}), Kind(kRight, A, kScalene, A)},
            {"vertices, nearly equilateral", vertices({"0", "0", "1", "0", "0,5", "0,8660254"}),
             Kind(kAcute, A, kIsosceles, C)},
            {"vertices, collinear", vertices({"0", "0", "1", "1", "2", "2"}), Flat()},
            {"vertices, beyond the integers",
             vertices({"1E25", "0", "10000000000000000000000004", "0", "1E25", "3"}),
             Kind(kRight, A, kScalene, A)},
            {"sides, tenths", sides({"0,3", "0,4", "0,5"}), Kind(kRight, C, kScalene, A)},
            {"sides, isosceles", sides({"3", "3", "2"}), Kind(kAcute, A, kIsosceles, C)},
            {"sides, flat", sides({"1", "2", "3"}), Flat()},
            {"sides, 23 digits", sides({"1,0000000000000000000001", "1,0000000000000000000001", "1"}),
             Kind(kAcute, A, kIsosceles, C)},
            {"angle, rational cosine", angle("1", "2", "60", kDeg), Kind(kRight, B, kScalene, A)},
            {"angle, equilateral", angle("1", "1", "60", kDeg), Kind(kAcute, A, kEquilateral, A)},
            {"angle, radians near 60 degrees", angle("1", "1", "1,0471975511966", kRad),
             Kind(kAcute, A, kIsosceles, A)},
            {"angle, straight", angle("1", "1", "180", kDeg), Flat()},
            // AB short of AC cos 45 by 10^-21: B is obtuse and BC longer than
            // AB, both by less than any rounding can see.
            {"angle, near tie", angle("0,70710678118654752440", "1", "45", kDeg),
             Kind(kObtuse, B, kScalene, A)},
    };
    for (const TStagesCase& c : cases) {
        for (const TFilterStage first : kStages) {
            SCOPED_TRACE(std::string(c.what) + ", from stage " + std::to_string(static_cast<int>(first)));
            EXPECT_TRUE(SameKind(c.classify(first), c.expected));
        }
    }
}

// The integers decide the values that fit them, and only those.
TEST(ClassifyStages, MachineIntegersTakeOnlyWhatFits) {
    struct TCase {
        std::array<std::string, 3> sides;
        bool fits;
    };
    const TCase cases[] = {
            {{"0,3", "0,4", "0,5"}, true},
            {{"3E-30", "4E-30", "5E-30"}, true},
            {{"1E20", "1E20", "1E20"}, true},
            {{"123456789012345678", "123456789012345678", "1"}, true},
            {{"1234567890123456789", "1", "1"}, false},  // 19 digits
            {{"1E25", "1E25", "1"}, false},              // 10^25 over 10^0
            {{"x", "1", "1"}, false},                    // the exact reader says what is wrong
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.sides[0] + " " + c.sides[1] + " " + c.sides[2]);
        const std::optional<TClassification> got = ClassifySidesInIntegers(c.sides, ",");
        ASSERT_EQ(got.has_value(), c.fits);
        if (got) {
            EXPECT_TRUE(SameKind(*got, ClassifySidesFrom(TFilterStage::Enclosures, c.sides, ",")));
        }
    }
    EXPECT_FALSE(ClassifyVerticesInIntegers({"0", "0", "1", "0", "0", "12345678901234567890"}, ","));
    EXPECT_TRUE(ClassifyVerticesInIntegers({"0", "0", "1", "0", "0", "1234567890123456,78"}, ","));
}

// The rounded evaluation decides the signs that stand clear of its error
// bound, as the enclosures do, and hands on the rest.
TEST(ClassifyStages, RoundedEvaluationDecidesOnlyClearSigns) {
    struct TCase {
        const char* angle;
        TAngleUnit unit;
        const char* alpha;
        const char* beta;
        int sign;
        bool rounded;  // whether the rounded evaluation decides
    };
    const TCase cases[] = {
            {"45", TAngleUnit::Degrees, "1", "-2", -1, true},  // 1 - sqrt 2
            {"1", TAngleUnit::Radians, "1", "-1", 1, true},
            {"1", TAngleUnit::Radians, "0,5403023058681398", "-1", 1, false},  // cos 1 + 8e-17
            {"45", TAngleUnit::Degrees, "0,70710678118654752440", "-1", -1, false},
            {"60", TAngleUnit::Degrees, "1", "-2", 0, false},      // a rational cosine is exact
            {"45", TAngleUnit::Degrees, "1E300", "-1", 1, false},  // beyond the double range's middle
            {"45", TAngleUnit::Degrees, "5", "0", 1, false},       // no cosine in it
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " " + c.alpha + " " + c.beta);
        const TCosine cosine(mpq_class(c.angle), c.unit);
        const TCosForm form{ReadExactDecimal(c.alpha, ","), ReadExactDecimal(c.beta, ",")};
        EXPECT_EQ(cosine.EnclosedSign(form), c.sign);
        EXPECT_EQ(cosine.Sign(form), c.sign);
        const std::optional<int> rounded = cosine.RoundedSign(form);
        ASSERT_EQ(rounded.has_value(), c.rounded);
        if (rounded) {
            EXPECT_EQ(*rounded, c.sign);
        }
    }
}

TEST(Classify, NamesTheEqualSides) {
    EXPECT_EQ(EqualSidesText(TVertex::A), "AB = AC");
    EXPECT_EQ(EqualSidesText(TVertex::B), "AB = BC");
    EXPECT_EQ(EqualSidesText(TVertex::C), "AC = BC");
}

TEST(Classify, RejectsATextThatIsNotANumber) {
    EXPECT_THROW(ClassifySides({"1", "x", "1"}, ","), EConvertError);
    EXPECT_THROW(ClassifyAngle("1", "1", "60.5", TAngleUnit::Degrees, ","), EConvertError);
    EXPECT_THROW(ClassifyVertices({"0", "0", "1", "0", "0", ""}, ","), EConvertError);
}

}  // namespace
}  // namespace test
}  // namespace geomer
