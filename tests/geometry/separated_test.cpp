// The exact decision: enclosures with the separation bound prove a zero,
// or hold a value clear of zero, on sums of roots that cancel exactly or
// nearly; and the settling gives the zeros of the typed triangle exactly.

#include "geometry/separated.hpp"

#include <gtest/gtest.h>

#include <string>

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
