// geomer-calc solve: the report, the JSON object, the exit statuses and the
// arguments it refuses.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_run.hpp"

namespace geomer::test {
namespace {

using nlohmann::json;

// The JSON object of a run: one line, standard error empty.
json ParseOneLine(const TOutcome& r) {
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    return json::parse(r.out);
}

TEST(CliSolve, OneRightTriangleInTheReportsNumberStyle) {
    const TOutcome r = Cli({"--separator", ",", "solve", "a=1", "b=2", "A=30"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> expected = {
            "РЕШЕНИЕ ТРЕУГОЛЬНИКА",
            " Число решений: 1",
            " ",
            "РЕШЕНИЕ 1",
            " Длина BC (a) = 1",
            " Длина AC (b) = 2",
            " Длина AB (c) = 1,73205080756888",
            " Угол BAC при вершине A:",
            "   в радианах = 0,523598775598299",
            "   в градусах = 30",
            " Угол ABC при вершине B:",
            "   в радианах = 1,5707963267949",
            "   в градусах = 90",
            " Угол BCA при вершине C:",
            "   в радианах = 1,0471975511966",
            "   в градусах = 60",
            " Периметр = 4,73205080756888",
            " Площадь = 0,866025403784439",
            " Радиус вписанной окружности = 0,366025403784439",
            " Радиус описанной окружности = 1",
    };
    EXPECT_EQ(SplitLines(r.out), expected);
}

// Two sides and an angle facing one of them: two, one or no triangle, each
// with the text and the JSON object agreeing on the outcome.
TEST(CliSolve, SolutionsOfTwoSidesAndAnAngleNotBetweenThem) {
    struct {
        std::vector<std::string> parts;
        int status;
        std::size_t solutions;
        std::string warning;
    } const cases[] = {
            {{"a=1.5", "b=2", "A=30"}, 0, 2, ""},
            {{"a=1", "b=2", "A=30"}, 0, 1, ""},
            {{"a=2", "b=2", "A=30"}, 0, 1, ""},
            {{"a=0.9", "b=2", "A=30"}, 1, 0, "Треугольник не существует: a < b·sin A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts[0]);
        const std::vector<std::string> args = Args({"--separator", ".", "solve"}, c.parts);
        const TOutcome text = Cli(args);
        EXPECT_EQ(text.status, c.status);
        if (c.solutions == 0) {
            EXPECT_EQ(text.out, "");
            EXPECT_EQ(text.err, c.warning + "\n");
        } else {
            EXPECT_EQ(text.err, "");
            EXPECT_EQ(SplitLines(text.out).at(1), " Число решений: " + std::to_string(c.solutions));
        }

        const TOutcome r = Cli(Args({"--json"}, args));
        EXPECT_EQ(r.status, c.status);
        const json object = ParseOneLine(r);
        EXPECT_EQ(object["status"], c.solutions == 0 ? "warning" : "ok");
        EXPECT_EQ(object.contains("message"), c.solutions == 0);
        if (c.solutions == 0) {
            EXPECT_EQ(object["message"], c.warning);
        }
        EXPECT_EQ(object["solutions"].size(), c.solutions);
        EXPECT_EQ(object["report"].get<std::vector<std::string>>(), SplitLines(text.out));
    }
    // Of two, the one with B acute comes first.
    const json two = json::parse(Cli({"--json", "solve", "a=1.5", "b=2", "A=30"}).out);
    EXPECT_LT(two["solutions"][0]["B_deg"].get<double>(), 90);
    EXPECT_GT(two["solutions"][1]["B_deg"].get<double>(), 90);
}

// The needle triangle whose area Heron's formula gets wrong in double:
// every JSON number is the exact value to 17 digits, trailing zeros dropped.
TEST(CliSolve, NeedleTriangleToSeventeenDigits) {
    const TOutcome r = Cli({"--separator", ".", "--json", "solve", "a=100000", "b=99999.99979", "c=0.00029"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"area\":9.9999999895,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"perimeter\":200000.00008,"), std::string::npos) << r.out;
    const json object = ParseOneLine(r);
    EXPECT_EQ(object["solutions"][0]["area"].get<double>(), 9.9999999895);
}

TEST(CliSolve, AngleUnits) {
    // In radians: the angle given is 1; 180/pi = 57.29577951308232088 degrees.
    const TOutcome rad = Cli({"--radians", "--json", "solve", "b=1", "c=1", "A=1"});
    EXPECT_EQ(rad.status, 0);
    EXPECT_NE(rad.out.find("\"A\":1,"), std::string::npos) << rad.out;
    EXPECT_NE(rad.out.find("\"A_deg\":57.295779513082321,"), std::string::npos) << rad.out;
    // Degrees with minutes and seconds, in both styles: 59°59'60" is 60°.
    for (const char* angle : {"A=60d", "A=59°59'60\"", "A=59d59m60s"}) {
        SCOPED_TRACE(angle);
        const TOutcome r = Cli({"--json", "solve", "b=1", "c=1", angle});
        EXPECT_EQ(r.status, 0);
        const json s = json::parse(r.out)["solutions"][0];
        EXPECT_EQ(s["a"], 1);
        EXPECT_EQ(s["B_deg"], 60);
    }
}

TEST(CliSolve, ImpossibleDataSayWhy) {
    struct {
        std::vector<std::string> parts;
        const char* warning;
    } const cases[] = {
            {{"a=1", "b=2", "c=4"}, "Треугольник не существует: a + b < c"},
            {{"a=1", "B=100", "C=80"}, "Треугольник вырожден: B + C = 180°"},
            {{"a=0", "b=1", "c=1"}, "Треугольник не существует: a ≤ 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        const TOutcome r = Cli(Args({"solve"}, c.parts));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(c.warning) + "\n");
    }
}

// The object as written, byte for byte: the values are the solver's 17-digit
// texts, not doubles written anew.
TEST(CliSolve, JsonObjectByteForByte) {
    const TOutcome solved = Cli({"--json", "solve", "a=3", "b=4", "c=5"});
    EXPECT_EQ(
            solved.out.substr(0, solved.out.find(",\"report\":")),
            R"({"status":"ok","solutions":[{"a":3,"b":4,"c":5,"A":0.64350110879328439,)"
            R"("B":0.92729521800161223,"C":1.5707963267948966,"A_deg":36.869897645844021,)"
            R"("B_deg":53.130102354155979,"C_deg":90,"perimeter":12,"area":6,"inradius":1,"circumradius":2.5}])");
    EXPECT_EQ(
            Cli({"--json", "solve", "a=1", "b=2", "c=4"}).out,
            R"({"status":"warning","message":"Треугольник не существует: a + b < c","solutions":[],"report":[]})"
            "\n");
}

TEST(CliSolve, MalformedPartsAreAUsageErrorEvenWithJson) {
    const std::vector<std::vector<std::string>> cases = {
            {"solve", "a=1", "b=2"},
            {"solve", "a=1", "b=2", "c=3", "A=30"},
            {"solve", "a=1", "a=2", "b=3"},
            {"solve", "A=30", "sinA=0,5", "b=3"},
            {"solve", "d=1", "b=2", "c=3"},
            {"solve", "a1", "b=2", "c=3"},
            {"solve", "a=x", "b=2", "c=3"},
            {"solve", "a=", "b=2", "c=3"},
            {"--separator", ".", "solve", "a=1,5", "b=2", "A=30"},
            {"--radians", "solve", "a=1", "b=2", "A=30d"},
            {"solve", "a=1", "b=2", "A=30°-15'"},
            {"--json", "solve", "a=1", "b=2"},
            {"--json", "solve", "a=1", "b=2", "e=3"},
    };
    for (const auto& args : cases) ExpectUsageError(args);
}

// Sides read by the range rule of the other pages, results that stay
// within the doubles: anything beyond ends as a fault, in the text and in
// the JSON alike, never as a number that reads back as infinity.
TEST(CliSolve, ValuesBeyondTheDoublesAreAFault) {
    const std::vector<std::vector<std::string>> cases = {
            {"a=1e4000", "b=1e4000", "c=1e-4000"},  // sides beyond
            {"a=1e309", "b=1e309", "A=60"},
            {"a=1e200", "b=1e200", "c=1e200"},  // the area beyond (4.3e399)
            {"a=1e308", "B=60", "C=60"},        // the perimeter beyond
    };
    for (const auto& parts : cases) {
        SCOPED_TRACE(Bracketed(parts));
        const TOutcome text = Cli(Args({"solve"}, parts));
        EXPECT_EQ(text.status, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, "Floating point overflow\n");
        const TOutcome r = Cli(Args({"--json", "solve"}, parts));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(
                json::parse(r.out),
                json::parse(
                        R"({"status":"fault","message":"Floating point overflow","solutions":[],"report":[]})"));
    }
    // Within the doubles, a value is a number.
    const TOutcome r = Cli({"--json", "solve", "a=1e154", "b=1e154", "c=1e154"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json::parse(r.out)["solutions"][0]["perimeter"].get<double>(), 3e154);
}

// The exact reader takes at most 1000 significant digits and nothing below
// 1E-5000, so that a value costs the solver little memory and time.
TEST(CliSolve, ExactValuesAreBoundedAndTheBoundIsNamed) {
    // NAME=VALUE.
    const auto part = [](char name, const std::string& value) {
        std::string text(1, name);
        text += '=';
        text += value;
        return text;
    };
    std::string thousand(1000, '0');
    thousand.front() = '1';
    thousand.back() = '1';
    const TOutcome ok = Cli({"solve", part('a', thousand), part('b', thousand), part('c', thousand)});
    EXPECT_EQ(ok.status, 2) << "within the digits, beyond the doubles";
    EXPECT_EQ(Cli({"solve", part('a', thousand + "E-997"), "b=100", "c=100"}).status, 0);

    struct {
        std::string value;
        std::string why;
    } const cases[] = {
            {thousand + "3",
             std::string("'1").append(31, '0').append("…' has more than 1000 significant digits")},
            {std::string("0,").append(6000, '0').append("1"),
             std::string("'0,").append(30, '0').append("…' is below 1E-5000")},
            {std::string("0,").append(1000000, '7'),
             std::string("'0,").append(30, '7').append("…' has more than 1000 significant digits")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const TOutcome r = Cli({"--separator", ",", "solve", part('a', c.value), "b=2", "c=3"});
        EXPECT_EQ(r.status, kUsageStatus);
        EXPECT_EQ(r.out, "");
        const std::string first = r.err.substr(0, r.err.find('\n'));
        std::string expected = "geomer-calc: bad solve argument '";
        expected += part('a', c.value.substr(0, 30));
        expected += "…': ";
        expected += c.why;
        EXPECT_EQ(first, expected);
    }
}

// The further kinds: every element of each solution and the common ones in
// JSON; a kind that fixes no triangle is a warning (exit 1), three angles
// too.
TEST(CliSolve, FurtherKindsGiveEveryElementAndTheCommonOnes) {
    const json two = ParseOneLine(Cli({"--json", "solve", "a=1.5", "b=2", "sinA=0.5"}));
    ASSERT_EQ(two["solutions"].size(), 2U);
    EXPECT_EQ(two["common"], json::parse(R"(["circumradius","hc"])"));
    for (const json& s : two["solutions"]) {
        EXPECT_EQ(s["hc"], 1);
        EXPECT_EQ(s["circumradius"], 1.5);
        for (const char* key : {"ha", "hb", "ma", "mb", "mc", "la", "lb", "lc"})
            EXPECT_TRUE(s.contains(key)) << key;
    }
    const json one = ParseOneLine(Cli({"--json", "solve", "c=5", "hc=2.4", "mc=2.5"}));
    ASSERT_EQ(one["solutions"].size(), 1U);
    EXPECT_EQ(one["solutions"][0]["a"], 3);
    EXPECT_FALSE(one.contains("common"));
    const TOutcome angles = Cli({"solve", "A=30", "B=60", "C=90"});
    EXPECT_EQ(angles.status, 1);
    EXPECT_EQ(angles.out, "");
    EXPECT_EQ(angles.err, "Треугольник не определён: A + B + C = 180°\n");
    const json none = ParseOneLine(Cli({"--json", "solve", "a=2", "A=30", "R=1.1"}));
    EXPECT_EQ(none["status"], "warning");
    EXPECT_EQ(none["message"], "Треугольник не существует: a ≠ 2R·sin A");
    EXPECT_EQ(none["solutions"], json::array());
}

}  // namespace
}  // namespace geomer::test
