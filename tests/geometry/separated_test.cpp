// The exact decision: enclosures with the separation bound prove a zero,
// or hold a value clear of zero, on sums of roots that cancel exactly or
// nearly; and the settling gives the zeros of the typed triangle exactly.

#include "geometry/separated.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "exact/exact_decimal.hpp"
#include "geometry/typed_input.hpp"

#include "geometry/accurate.hpp"

namespace geomer::test {
namespace {

using namespace settling;  // the forms, as the formulas call them
using settling::TRootCounter;
using settling::TSeparated;

TSeparated Int(TRootCounter& counter, long v, mpfr_prec_t bits = TSeparated::kDefaultBits) {
    return settling::FromInteger(mpz_class(v), bits, &counter);
}

TEST(Separated, RootsThatCancelAreProvenZeroAndNearMissesAreNot) {
    TRootCounter counter;
    const TSeparated r2 = settling::Sqrt(Int(counter, 2));
    const TSeparated r8 = settling::Sqrt(Int(counter, 8));
    const TSeparated r18 = settling::Sqrt(Int(counter, 18));
    // sqrt 2 + sqrt 8 - sqrt 18 = 0; sqrt 2 sqrt 2 - 2 = 0.
    EXPECT_TRUE((settling::Add(r2, r8) - r18).ZeroProven());
    EXPECT_TRUE((r2 * r2 - Int(counter, 2)).ZeroProven());
    EXPECT_EQ(settling::Sign(r2 * r2 - Int(counter, 2)), 0);
    // sqrt(10^30 + 1) - 10^15 is about 5e-16: clear of zero, never "0".
    const mpz_class big = mpz_class("1000000000000000000000000000001");
    const TSeparated root = settling::Sqrt(settling::FromInteger(big, TSeparated::kDefaultBits, &counter));
    const TSeparated e =
            root - settling::FromInteger(mpz_class("1000000000000000"), TSeparated::kDefaultBits, &counter);
    EXPECT_TRUE(e.ClearOfZero());
    EXPECT_FALSE(e.ZeroProven());
    EXPECT_EQ(settling::Sign(e), 1);
    // Too few bits to tell: neither proven zero nor clear of it.
    TRootCounter few;
    const TSeparated coarse = settling::Sqrt(settling::FromInteger(big, 64, &few)) -
                              settling::FromInteger(mpz_class("1000000000000000"), 64, &few);
    EXPECT_FALSE(coarse.ZeroProven());
    EXPECT_EQ(settling::Sign(coarse), settling::kUnknownSign);
    // An arc tangent is no algebraic number: no zero is decided on it.
    EXPECT_FALSE(settling::Atan2(Int(counter, 1), Int(counter, 1)).Algebraic());
}

TTriangleDefinition Typed(TDefinedBy by, std::initializer_list<const char*> texts,
                          TAngleUnit unit = TAngleUnit::Degrees) {
    TTriangleDefinition d;
    d.by = by;
    d.unit = unit;
    std::size_t i = 0;
    for (const char* t : texts) d.numbers[i++] = *ReadTypedNumber(t, TFormatSettings{","});
    return d;
}

// Zeros of formulas that sum square roots, and of rational ones, decided
// exactly on the typed decimals; a coordinate a hair from zero stays.
TEST(Separated, TheSettlingGivesExactZerosOfTheTypedTriangle) {
    using M = TMeasure;
    using B = TDefinedBy;
    const struct {
        const char* name;
        TTriangleDefinition definition;
        TMeasure measure;
        bool zero;
    } cases[] = {
            {"incentre on the axis", Typed(B::Vertices, {"0", "0", "4", "4", "-3", "3"}), M::CenterInX, true},
            {"incentre, k = 0,007", Typed(B::Vertices, {"0", "0", "0,028", "0,028", "-0,021", "0,021"}),
             M::CenterInX, true},
            {"incentre, symmetric", Typed(B::Vertices, {"-3", "0", "3", "0", "0", "7"}), M::CenterInX, true},
            {"incentre a hair off", Typed(B::Vertices, {"0", "0", "4", "4", "-3", "3,0000000001"}),
             M::CenterInX, false},
            {"excentre on the axis", Typed(B::Vertices, {"-3", "0", "3", "0", "0", "7"}), M::ExcenterCX,
             true},
            {"Gergonne, symmetric", Typed(B::Vertices, {"-3", "0", "3", "0", "0", "7"}), M::GergonneX, true},
            {"Fermat, symmetric", Typed(B::Vertices, {"-3", "0", "3", "0", "0", "7"}), M::FermatX, true},
            {"centroid of decimals", Typed(B::Vertices, {"0,1", "0", "0,2", "0", "-0,3", "1"}), M::CentroidX,
             true},
            {"bisector foot, 3 4 5", Typed(B::Sides, {"3", "4", "5"}), M::BisectorCX, true},
            {"circumcentre at 60 degrees", Typed(B::AngleAndSides, {"2", "1", "60"}), M::CenterOutY, true},
            {"bisector foot on AB", Typed(B::AngleAndSides, {"7", "4", "155"}), M::BisectorCY, true},
            {"cos 90 degrees", Typed(B::AngleAndSides, {"1", "1", "90"}), M::VertexCX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TAccurateValues truth(c.definition);
        const long double v = truth.TrueValue(c.measure);
        if (c.zero) {
            EXPECT_EQ(v, 0);
            EXPECT_EQ(truth.Settle(c.measure, 1e-77), 0.0);
        } else {
            EXPECT_NE(v, 0);
        }
    }
}

}  // namespace
}  // namespace geomer::test

namespace geomer::test {
namespace {

// A rational of whole thousandths as a decimal text: 5/4 -> "1,250".
std::string ThousandthsText(const mpq_class& value) {
    mpz_class thousandths = value.get_num() * 1000 / value.get_den();
    const bool negative = thousandths < 0;
    if (negative) thousandths = -thousandths;
    std::string digits = thousandths.get_str();
    constexpr std::size_t kPlaces = 3;
    if (digits.size() <= kPlaces) digits.insert(0, kPlaces + 1 - digits.size(), '0');
    std::string text = negative ? "-" : "";
    text.append(digits, 0, digits.size() - kPlaces);
    text += ',';
    text.append(digits, digits.size() - kPlaces);
    return text;
}

// Decimals of up to three places from a fixed sequence.
class TDecimals {
public:
    std::string Next(int lowest, int highest) {
        std::uniform_int_distribution<int> thousandths(lowest * 1000, highest * 1000);
        const int v = thousandths(FRng);
        return ThousandthsText(mpq_class(v, 1000));
    }

private:
    std::mt19937_64 FRng{26012027};
};

TTriangleDefinition Vertices(const std::array<std::string, 6>& t) {
    TTriangleDefinition d;
    for (std::size_t i = 0; i < 6; ++i) d.numbers[i] = *ReadTypedNumber(t[i], TFormatSettings{","});
    return d;
}

std::string Negated(const std::string& t) {
    return t[0] == '-' ? t.substr(1) : "-" + t;
}

// Triangles degenerate by construction: every element on the axis of a
// symmetric triangle, and the incentre of k (4; 4), k (-3; 3), has an exact
// zero coordinate, which the settling gives as 0; vertices on one line as
// decimals are flat, and one digit off they are not.
TEST(Separated, TrianglesDegenerateByConstruction) {
    using M = TMeasure;
    TDecimals decimals;
    constexpr int kTriangles = 12;
    const M onTheAxis[] = {M::CenterInX,  M::CenterOutX, M::CentroidX, M::OrthocenterX, M::NinePointX,
                           M::SymmedianX, M::GergonneX,  M::NagelX,    M::FermatX,      M::ExcenterCX,
                           M::BisectorCX, M::MedianCX,   M::HeightCX};
    for (int i = 0; i < kTriangles; ++i) {
        // A(-p; q), B(p; q), C(0; r): symmetric about the y axis.
        const std::string p = decimals.Next(1, 50), q = decimals.Next(-50, 50);
        std::string r = decimals.Next(-50, 50);
        if (r == q) r = "77,5";
        SCOPED_TRACE(p + " " + q + " " + r);
        TAccurateValues symmetric(Vertices({Negated(p), q, p, q, "0", r}));
        for (const M m : onTheAxis) EXPECT_EQ(symmetric.TrueValue(m), 0) << static_cast<int>(m);

        // k (4; 4) and k (-3; 3): a = 7 sqrt 2 k, b = 3 sqrt 2 k, c = 4 sqrt 2 k.
        const std::string k = decimals.Next(1, 100);
        const mpq_class kk = ReadExactDecimal(k, ",");
        const auto times = [&kk](int factor) { return ThousandthsText(kk * factor); };
        TAccurateValues rootMultiple(Vertices({"0", "0", times(4), times(4), times(-3), times(3)}));
        EXPECT_EQ(rootMultiple.TrueValue(M::CenterInX), 0) << k;

        // On one line as decimals: A, A + (u; v), A + 3 (u; v).
        const mpq_class ax = ReadExactDecimal(decimals.Next(-50, 50), ",");
        const mpq_class ay = ReadExactDecimal(decimals.Next(-50, 50), ",");
        const mpq_class u = ReadExactDecimal(p, ","), v = ReadExactDecimal(q, ",");
        std::array<std::string, 6> line = {ThousandthsText(ax),         ThousandthsText(ay),
                                           ThousandthsText(ax + u),     ThousandthsText(ay + v),
                                           ThousandthsText(ax + 3 * u), ThousandthsText(ay + 3 * v)};
        std::array<TTypedNumber, 6> typed;
        for (std::size_t j = 0; j < 6; ++j) typed[j] = *ReadTypedNumber(line[j], TFormatSettings{","});
        EXPECT_TRUE(VerticesCollinear(typed)) << line[4] << " " << line[5];
        line[5] = ThousandthsText(ay + 3 * v + mpq_class(1, 1000));
        for (std::size_t j = 0; j < 6; ++j) typed[j] = *ReadTypedNumber(line[j], TFormatSettings{","});
        EXPECT_FALSE(VerticesCollinear(typed));
    }
}

}  // namespace
}  // namespace geomer::test
