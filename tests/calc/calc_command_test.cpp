// Reading, checking and building: which inputs are rejected with which
// warning, which faults escape, and what the accepted ones build.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_command.hpp"
#include "calc_test_support.hpp"
#include "scene/recording_canvas.hpp"

namespace geomer::test {
namespace {

// A window that already shows a report and a figure from earlier.
struct TPreviousState {
    TPreviousState() {
        report.Add("earlier report");
        scene.SetPicture(&oldPicture);
        scene.Line(0, 0, 1, 1, clBlue);
        scene.SetVisible(true);
    }
    void ExpectUntouched() const {
        EXPECT_EQ(report.clears, 0);
        EXPECT_EQ(report.lines, std::vector<std::string>{"earlier report"});
        EXPECT_EQ(scene.Nodes().size(), 2u);
        EXPECT_EQ(scene.Picture(), &oldPicture);
        EXPECT_TRUE(scene.Visible());
        EXPECT_TRUE(picture.Calls().empty());
    }

    TVectorSink report;
    TDrawScene scene;
    TRecordingCanvas oldPicture{353, 450};
    TRecordingCanvas picture{353, 450};
};

struct TWarningCase {
    const char* name;
    TCalcInput input;
    const char* warning;
};

TEST(CalcCommandWarnings, EachRejectedInputShowsItsWarningAndChangesNothing) {
    const TWarningCase cases[] = {
            {"fresh start: six zeros", TCalcInput{}, kWarnNotTriangle},
            {"collinear points", CoordInput({"0", "0", "1", "1", "2", "2"}), kWarnNotTriangle},
            {"full stop under a comma", CoordInput({"1.5", "0", "4", "0", "0", "3"}), kWarnCoordText},
            {"empty text", CoordInput({"0", "0", "4", "", "0", "3"}), kWarnCoordText},
            {"blanks only", CoordInput({"0", "0", "4", "0", "0", "   "}), kWarnCoordText},
            {"digit groups", CoordInput({"1 000", "0", "4", "0", "0", "3"}), kWarnCoordText},
            // The texts after the failing one are never read, so 1E400 does not overflow.
            {"stops at the first bad text", CoordInput({"0", "x", "1E400", "0", "0", "3"}), kWarnCoordText},
            {"sides do not convert", SidesInput({"3", "4,5.", "5"}), kWarnSidesText},
            {"sides stop at the first bad text", SidesInput({"x", "1E400", "1"}), kWarnSidesText},
            {"sides 1 2 3: equality is not enough", SidesInput({"1", "2", "3"}), kWarnSideLengths},
            {"sides 3 1 1", SidesInput({"3", "1", "1"}), kWarnSideLengths},
            {"sides 1 3 1", SidesInput({"1", "3", "1"}), kWarnSideLengths},
            {"sides -1 1 1", SidesInput({"-1", "1", "1"}), kWarnSideLengths},
            {"sides 0 0 0", SidesInput({"0", "0", "0"}), kWarnSideLengths},
            {"angle text does not convert", AngleInput("1", "1", "abc"), kWarnAngleParams},
            // Every text is read before any check: the bad angle wins over AB = 0.
            {"conversion before checks", AngleInput("0", "1", "abc"), kWarnAngleParams},
            {"angle stops at the first bad text", AngleInput("x", "1", "1E400"), kWarnAngleParams},
            // Sides are checked before the angle.
            {"AB = 0 with angle 0", AngleInput("0", "1", "0"), kWarnSideLengths},
            {"AC = 0", AngleInput("1", "0", "90"), kWarnSideLengths},
            {"AC negative", AngleInput("1", "-1", "90"), kWarnSideLengths},
            {"angle 0", AngleInput("1", "1", "0"), kWarnAngleZero},
            {"angle -0", AngleInput("1", "1", "-0"), kWarnAngleZero},
            {"angle 0 in radians", AngleInput("1", "1", "0", TAngleUnit::Radians), kWarnAngleZero},
            {"angle too small for a double reads as 0", AngleInput("1", "1", "1E-400"), kWarnAngleZero},
            {"180 degrees is flat", AngleInput("1", "1", "180"), kWarnNotTriangle},
            {"360 degrees is flat", AngleInput("1", "1", "360"), kWarnNotTriangle},
    };
    for (const TWarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TBuiltTriangle built = BuildTriangle(c.input);
        EXPECT_EQ(TriangleOf(built), nullptr);
        EXPECT_EQ(WarningOf(built), c.warning);

        TPreviousState window;
        const TCalcOutcome outcome = RunCalcCommand(c.input, window.report, window.scene, &window.picture);
        EXPECT_EQ(outcome.stage, TCalcStage::Rejected);
        EXPECT_EQ(outcome.message, c.warning);
        EXPECT_EQ(outcome.fault, nullptr);
        window.ExpectUntouched();
    }
}

TEST(CalcCommandWarnings, TwoSentenceWarningsAreJoinedByOneCarriageReturn) {
    EXPECT_STREQ(kWarnSideLengths,
                 "Некорректно заданы длины сторон треугольника.\rТреугольник не может быть построен");
    EXPECT_STREQ(kWarnAngleZero, "Некорректно задан угол треугольника.\rТреугольник не может быть построен");
}

struct TFaultCase {
    const char* name;
    TCalcInput input;
};

// A number beyond the double range converts, then overflows when it is
// rounded: no warning, a fault before the clearing, and nothing touched.
TEST(CalcCommandFaults, OverflowingTextEscapesBeforeAnythingIsWritten) {
    const TFaultCase cases[] = {
            {"first coordinate", CoordInput({"1E400", "0", "4", "0", "0", "3"})},
            {"last coordinate", CoordInput({"0", "0", "4", "0", "0", "-1E400"})},
            {"second side", SidesInput({"1", "1E400", "1"})},
            {"angle", AngleInput("1", "1", "1E400")},
            // All conversions come before the checks, so AB = 0 does not warn first.
            {"angle after a zero side", AngleInput("0", "1", "1e400")},
    };
    for (const TFaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPreviousState window;
        const TCalcOutcome outcome = RunCalcCommand(c.input, window.report, window.scene, &window.picture);
        EXPECT_EQ(outcome.stage, TCalcStage::FaultBeforeClearing);
        EXPECT_EQ(outcome.message, "Floating point overflow");
        EXPECT_THROW(std::rethrow_exception(outcome.fault), EOverflow);
        window.ExpectUntouched();
    }
}

struct TBuildCase {
    const char* name;
    TCalcInput input;
    TFPoint a, b, c;
};

TEST(CalcCommandBuild, AcceptedInputsPlaceTheVertices) {
    const TBuildCase cases[] = {
            {"number texts",
             CoordInput({"1,5", "+3", "1E3", " 2 ", ",", "1E-400"}),
             {1.5, 3},
             {1000, 2},
             {0, 0}},
            {"plain coordinates", CoordInput({"0", "0", "4", "0", "0", "3"}), {0, 0}, {4, 0}, {0, 3}},
            {"sides 5 3 4", SidesInput({"5", "3", "4"}), {0, 0}, {0, 4}, {3, 0}},
            {"angle 60 degrees", AngleInput("2", "3", "60"), {0, 0}, {2, 0}, {1.5, 2.598076211353316}},
            // 90 taken as radians: cos 90 < 0, sin 90 > 0.
            {"90 radians",
             AngleInput("1", "2", "90", TAngleUnit::Radians),
             {0, 0},
             {1, 0},
             {-0.8961472322583402, 1.7879933272011158}},
    };
    for (const TBuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TBuiltTriangle built = BuildTriangle(c.input);
        const TTriangle* t = TriangleOf(built);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->X1(), c.a.x, 1e-14);
        EXPECT_NEAR(t->Y1(), c.a.y, 1e-14);
        EXPECT_NEAR(t->X2(), c.b.x, 1e-14);
        EXPECT_NEAR(t->Y2(), c.b.y, 1e-14);
        EXPECT_NEAR(t->X3(), c.c.x, 1e-14);
        EXPECT_NEAR(t->Y3(), c.c.y, 1e-14);
    }
}

// b + c is formed in extended: 0.5 plus the double just above 0.5 exceeds 1,
// while the same sum rounded to a double would equal 1 and be rejected.
TEST(CalcCommandBuild, TriangleInequalitySumsStayInExtended) {
    ASSERT_EQ(0.5 + std::nextafter(0.5, 1.0), 1.0);
    for (const auto& sides : {std::array<std::string, 3>{"1", "0,5", "0,5000000000000001"},
                              std::array<std::string, 3>{"0,5000000000000001", "1", "0,5"},
                              std::array<std::string, 3>{"0,5", "0,5000000000000001", "1"}}) {
        SCOPED_TRACE(sides[0] + " " + sides[1] + " " + sides[2]);
        EXPECT_NE(TriangleOf(BuildTriangle(SidesInput(sides))), nullptr);
    }
}

// The vertex C printed is the true one of the typed angle: cos 90 degrees
// is 0, although the classic placing from the double nearest pi/2 leaves x
// at 6.1e-17.
TEST(CalcCommandBuild, RightAngleInDegreesPlacesCOnTheAxis) {
    const TBuiltTriangle built = BuildTriangle(AngleInput("1", "1", "90"));
    const TTriangle* t = TriangleOf(built);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->X2(), 1.0);
    EXPECT_EQ(t->Y2(), 0.0);
    EXPECT_EQ(t->Y3(), 1.0);
    EXPECT_EQ(t->X3(), 0.0);
}

TEST(CalcCommandBuild, NegativeAngleTurnsClockwise) {
    const TBuiltTriangle built = BuildTriangle(AngleInput("1", "1", "-90"));
    const TTriangle* t = TriangleOf(built);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Y3(), -1.0);
    EXPECT_LT(std::abs(t->X3()), 1e-16);
}

// Flatness is decided exactly on the typed decimals, whatever the scale and
// the order of the vertices; the doubles they read as do not decide it.
TEST(CalcCommandBuild, FlatnessIsExactOnTheTypedDecimals) {
    const TFormatSettings fullStop{"."};
    const struct {
        const char* name;
        TCalcInput input;
        bool flat;
    } cases[] = {
            {"thin, one order", CoordInput({"0", "0", "1", "0", "0", "0.000000105"}, fullStop), false},
            {"thin, the other order", CoordInput({"0", "0", "0", "0.000000105", "1", "0"}, fullStop), false},
            {"legs of 1E-5", CoordInput({"0", "0", "1E-5", "0", "0", "1E-5"}, fullStop), false},
            {"legs of 1E-300", CoordInput({"0", "0", "1E-300", "0", "0", "1E-300"}, fullStop), false},
            {"D = 1e-7 in both orders", CoordInput({"0", "0", "0.001", "0", "0", "0.0001"}, fullStop), false},
            // Collinear as decimals, not as the doubles 0.1, 0.3, ...
            {"decimals on one line", CoordInput({"0.1", "0.3", "0.2", "0.6", "0.3", "0.9"}, fullStop), true},
            {"huge, on one line", CoordInput({"1E200", "1", "3E200", "3", "2E200", "2"}, fullStop), true},
            {"two vertices coincide", CoordInput({"1.5", "2", "1.5", "2", "7", "-3"}, fullStop), true},
            {"a + b = c exactly", SidesInput({"5278.64055", "94721.35941", "99999.99996"}, fullStop), true},
            {"a + b above c by 1e-17", SidesInput({"0.5", "0.50000000000000001", "1"}, fullStop), false},
            {"a cap, not straight",
             AngleInput("30000", "40000", "179.9999999", TAngleUnit::Degrees, fullStop), false},
            {"three straight angles back", AngleInput("1", "1", "-540", TAngleUnit::Degrees, fullStop), true},
            {"pi radians as typed is not straight",
             AngleInput("1", "1", "3.14159265358979", TAngleUnit::Radians, fullStop), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TBuiltTriangle built = BuildTriangle(c.input);
        EXPECT_EQ(TriangleOf(built) == nullptr, c.flat);
        if (c.flat) {
            EXPECT_EQ(WarningOf(built),
                      c.input.page == TInputPage::Sides ? kWarnSideLengths : kWarnNotTriangle);
        }
    }
}

}  // namespace
}  // namespace geomer::test
