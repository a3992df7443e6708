// geomer-calc --json for the calculation: one object whatever the outcome,
// holding the report of the text run and the very doubles behind it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "calc_test_support.hpp"
#include "cli/json_output.hpp"
#include "cli_run.hpp"
#include "geometry/extra_elements.hpp"

namespace geomer::test {
namespace {

using nlohmann::json;

// The numbers follow the subcommand as x y pairs for A, B and C. This is a right triangle with
// legs 4 and 3 along the axes.
const std::vector<std::string> kRight = {"coord", "0", "0", "4", "0", "0", "3"};
// The test of the extra elements builds its TTriangle from these six numbers written out again, so
// both places must change together.
const std::vector<std::string> kDemo = {"coord", "-10", "-10", "6", "-7", "-5", "2"};

struct TJsonCase {
    const char* name;
    std::vector<std::string> args;
    const char* status;
    const char* message;  // nullptr when there is none
    // True where the run got as far as writing the triangle, which includes a fault later in the
    // report. The solve page has no such key even when it succeeds.
    bool hasVertices;
};

// The same run with and without --json: the same exit status, the report of
// the text run (empty when nothing was written), and the outcome's message
// where the text run writes it to standard error.
TEST(CliJson, OneObjectWhateverTheOutcome) {
    const TJsonCase cases[] = {
            {"coordinates", Args({"--tick", "all"}, kDemo), "ok", nullptr, true},
            {"sides", {"--separator", ",", "sides", "3", "4,5", "5"}, "ok", nullptr, true},
            {"angle in radians", {"--radians", "angle", "2", "3", "1"}, "ok", nullptr, true},
            {"solve", {"solve", "a=3", "b=4", "c=5"}, "ok", nullptr, false},
            {"rejected coordinates",
             {"coord", "0", "0", "0", "0", "0", "0"},
             "warning",
             "Точки не образуют треугольник",
             false},
            // The carriage return of the warning becomes "\n".
            {"rejected sides",
             {"sides", "1", "2", "3"},
             "warning",
             "Некорректно заданы длины сторон треугольника.\nТреугольник не может быть построен",
             false},
            {"no triangle to solve",
             {"solve", "a=1", "b=2", "c=4"},
             "warning",
             "Треугольник не существует: a + b < c",
             false},
            // A text beyond the double range faults before anything is written.
            {"fault before clearing",
             {"--scene", "coord", "0", "0", "4", "0", "0", "1E400"},
             "fault",
             "Floating point overflow",
             false},
            // A huge needle faults in mid-report (its circumcentre lies beyond
            // the doubles): the lines so far stay.
            {"fault after clearing",
             {"--tick", "triangle:24,circle:1", "coord", "0", "0", "1E300", "0", "5E299", "1E-10"},
             "fault",
             "Floating point overflow",
             true},
    };
    for (const TJsonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TOutcome text = Cli(c.args);
        // Only the extra option in front differs from the text run, so any difference in status or
        // report comes from the output form.
        const TOutcome r = Cli(Args({"--json"}, c.args));
        EXPECT_EQ(r.status, text.status);
        // Holds for warnings and faults too: with --json their text moves into "message" and
        // standard error stays empty.
        EXPECT_EQ(r.err, "");
        // Has to come before the newline check. On an empty string find gives npos and size() - 1
        // wraps round to the same value, so the next comparison would pass with no output at all.
        ASSERT_FALSE(r.out.empty());
        // The first newline is also the last character, so the object takes exactly one line and
        // that line is ended.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;

        const json object = json::parse(r.out);
        EXPECT_EQ(object["status"], c.status);
        if (c.message != nullptr) {
            EXPECT_EQ(object["message"], c.message);
            EXPECT_EQ(text.err, std::string(c.message) + "\n");
        } else {
            // Asked with contains because object is const, and operator[] on a const json must not
            // be given a key that is absent.
            EXPECT_FALSE(object.contains("message"));
        }
        // Compared line by line and in order. Where the text run wrote nothing, both sides are
        // empty lists.
        EXPECT_EQ(object["report"].get<std::vector<std::string>>(), SplitLines(text.out));
        EXPECT_EQ(object.contains("vertices"), c.hasVertices);
        // The case that faults before clearing does pass --scene, so this also checks that such a
        // run leaves the key out instead of giving an empty list.
        EXPECT_FALSE(object.contains("scene"));
    }
}

// After a fault in mid-section the values so far are given: the area and
// the centroid, and the circumscribed circle without its centre.
TEST(CliJson, FaultLeavesTheValuesWrittenSoFar) {
    const TOutcome r = Cli(
            {"--json", "--tick", "triangle:24,circle:1", "coord", "0", "0", "1E300", "0", "5E299", "1E-10"});
    EXPECT_EQ(r.status, 2);
    const json object = json::parse(r.out);
    // The braces make a JSON array of a double and an integer. The comparison is by numeric value,
    // so it does not matter whether the zero was parsed as an integer or as a double.
    EXPECT_EQ(object["vertices"]["B"], json({1e300, 0}));
    // Base 1E300 times height 1E-10, halved, is 5E289, well within the doubles. The circumcentre
    // lies about 1E609 below the base, and that is what overflows.
    EXPECT_EQ(object["area"], 5e289);
    // The key is there because the section was opened before the fault. It holds an empty object,
    // and the output still parses because the open levels are closed.
    ASSERT_TRUE(object.contains("circumcircle"));
    EXPECT_FALSE(object["circumcircle"].contains("center"));
    EXPECT_FALSE(object["circumcircle"].contains("radius"));
}

// Both overloads give the same array type, so one EXPECT_EQ compares the two coordinates with
// exact equality. at() throws on a null or a short list, which fails the test instead of reading
// past the end.
std::array<double, 2> Pair(const json& point) {
    return {point.at(0).get<double>(), point.at(1).get<double>()};
}
std::array<double, 2> Pair(const TFPoint& point) {
    return {point.x, point.y};
}

// Every number is the double that the report formats, exactly: the
// triangle is built again here and asked for each value.
TEST(CliJson, ValuesAreTheDoublesOfTheReport) {
    // One page for each way of entering a triangle here. 0.1 and 0.2 have no exact double, so a
    // value computed by another route could show up in the last bit.
    const std::vector<std::string> pages[] = {
            kDemo,
            {"angle", "2", "3", "1"},
            {"sides", "0.1", "0.2", "0.25"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page[0] + " " + page[1]);
        const TOutcome r = Cli(Args({"--radians", "--separator", ".", "--json", "--tick", "all"}, page));
        ASSERT_EQ(r.status, 0);
        const json v = json::parse(r.out);

        // The settings must mirror the options of the run above: a point as separator and radians.
        // Otherwise the third number of the angle page, 1, would mean another angle and the two
        // triangles would differ.
        TCalcInput input;
        input.format = TFormatSettings{"."};
        input.unit = TAngleUnit::Radians;
        if (page[0] == "coord") {
            input.page = TInputPage::Vertices;
            for (std::size_t i = 0; i < 6; ++i) input.vertices[i] = page[i + 1];
        } else if (page[0] == "angle") {
            input.page = TInputPage::AngleAndSides;
            input.angleSideAB = page[1];
            input.angleSideAC = page[2];
            input.angle = page[3];
        } else {
            input.page = TInputPage::Sides;
            for (std::size_t i = 0; i < 3; ++i) input.sides[i] = page[i + 1];
        }
        const TBuiltTriangle built = BuildTriangle(input);
        const TTriangle* t = TriangleOf(built);
        // Fatal, since every check below dereferences t.
        ASSERT_TRUE(t);

        EXPECT_EQ(Pair(v["vertices"]["A"]), Pair(TFPoint{t->X1(), t->Y1()}));
        EXPECT_EQ(Pair(v["vertices"]["B"]), Pair(TFPoint{t->X2(), t->Y2()}));
        EXPECT_EQ(Pair(v["vertices"]["C"]), Pair(TFPoint{t->X3(), t->Y3()}));
        // Side a faces vertex A, so it is the distance BC; likewise b is AC and c is AB.
        EXPECT_EQ(v["sides"]["a"].get<double>(), t->DistBC());
        EXPECT_EQ(v["sides"]["b"].get<double>(), t->DistAC());
        EXPECT_EQ(v["sides"]["c"].get<double>(), t->DistAB());
        EXPECT_EQ(v["perimeter"].get<double>(), t->Perimeter());
        EXPECT_EQ(v["area"].get<double>(), t->Area());
        EXPECT_EQ(v["angles"]["A"].get<double>(), t->AngleA());
        EXPECT_EQ(v["angles"]["B"].get<double>(), t->AngleB());
        EXPECT_EQ(v["angles"]["C"].get<double>(), t->AngleC());
        const Extended gx = ((Extended(t->X1()) + t->X2()) + t->X3()) / 3;
        const Extended gy = ((Extended(t->Y1()) + t->Y2()) + t->Y3()) / 3;
        EXPECT_EQ(Pair(v["centroid"]), Pair(TFPoint{ToDouble(gx), ToDouble(gy)}));
        EXPECT_EQ(Pair(v["incircle"]["center"]), Pair(t->CenterIn()));
        EXPECT_EQ(v["incircle"]["radius"].get<double>(), t->RadiusIn());
        EXPECT_EQ(Pair(v["circumcircle"]["center"]), Pair(t->CenterOut()));
        EXPECT_EQ(v["circumcircle"]["radius"].get<double>(), t->RadiusOut());

        // These arrays, the two of lengths below and names share one index: 0 is A, 1 is B, 2 is
        // C. Keep them in the same order.
        const std::array<TFPoint, 3> medians = {t->MedianeA(), t->MedianeB(), t->MedianeC()};
        const std::array<TFPoint, 3> heights = {t->HeightA(), t->HeightB(), t->HeightC()};
        using TLength = double (TTriangle::*)() const;
        // Pointers to members let the loop call the length method that belongs to vertex k on the
        // triangle t.
        const std::array<TLength, 3> medianLengths = {&TTriangle::MedianLengthA, &TTriangle::MedianLengthB,
                                                      &TTriangle::MedianLengthC};
        const std::array<TLength, 3> heightLengths = {&TTriangle::HeightLengthA, &TTriangle::HeightLengthB,
                                                      &TTriangle::HeightLengthC};
        const char* const names[] = {"A", "B", "C"};
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(names[k]);
            const json& m = v["medians"][names[k]];
            EXPECT_EQ(Pair(m["foot"]), Pair(medians[k]));
            EXPECT_EQ(m["length"].get<double>(), ((*t).*medianLengths[k])());
            const json& h = v["altitudes"][names[k]];
            EXPECT_EQ(Pair(h["foot"]), Pair(heights[k]));
            EXPECT_EQ(h["length"].get<double>(), ((*t).*heightLengths[k])());
        }
    }
}

// Only the ticked items, and of the medians and altitudes only the ticked
// vertices.
TEST(CliJson, KeysFollowTheTicks) {
    struct {
        const char* ticks;
        // In alphabetical order, because a parsed nlohmann::json object iterates its keys sorted,
        // whatever order the program wrote them in.
        std::vector<std::string> keys;
    } const cases[] = {
            {"none", {"report", "status", "vertices"}},
            {"triangle:24", {"area", "centroid", "report", "status", "vertices"}},
            {"circle:1,median:2,height:01",
             {"altitudes", "circumcircle", "medians", "report", "status", "vertices"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        const json object = json::parse(Cli(Args({"--json", "--tick", c.ticks}, kRight)).out);
        std::vector<std::string> keys;
        for (const auto& item : object.items()) keys.push_back(item.key());
        EXPECT_EQ(keys, c.keys);
    }
    const json object = json::parse(Cli(Args({"--json", "--tick", "median:2,height:01"}, kRight)).out);
    EXPECT_EQ(object["medians"].size(), 1u);
    // The digits count from zero: median:2 leaves only C, and height:01 leaves two altitudes.
    EXPECT_TRUE(object["medians"].contains("C"));
    EXPECT_EQ(object["altitudes"].size(), 2u);
}

// The fifth list: each key holds the doubles of the element the report
// formats; what the triangle leaves undefined is null, never a number.
TEST(CliJson, ExtraValuesAreTheElementsOfTheTriangle) {
    const TOutcome r = Cli(Args({"--json", "--separator", ".", "--tick", "extra:0123456"}, kDemo));
    ASSERT_EQ(r.status, 0);
    const json v = json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& item : v.items()) keys.push_back(item.key());
    // Seven ticks give ten keys besides report, status and vertices, so one tick can stand for
    // several elements.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"bisectors", "classification", "euler_line", "excircles",
                                        "fermat_point", "gergonne_point", "nagel_point", "nine_point_circle",
                                        "orthocenter", "report", "status", "symmedian_point", "vertices"}));

    const TTriangle t(-10, -10, 6, -7, -5, 2);
    // The optional results are dereferenced unchecked here and below. That relies on the demo
    // triangle having all of them; an equilateral one, for instance, has no Euler line.
    EXPECT_EQ(Pair(v["orthocenter"]), Pair(*Orthocenter(t)));
    const TBisector bisectors[] = {BisectorA(t), BisectorB(t), BisectorC(t)};
    const std::optional<TCircle> excircles[] = {ExcircleA(t), ExcircleB(t), ExcircleC(t)};
    const char* const names[] = {"A", "B", "C"};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_EQ(Pair(v["bisectors"][names[k]]["foot"]), Pair(bisectors[k].foot));
        EXPECT_EQ(v["bisectors"][names[k]]["length"].get<double>(), bisectors[k].length);
        EXPECT_EQ(Pair(v["excircles"][names[k]]["center"]), Pair(excircles[k]->center));
        EXPECT_EQ(v["excircles"][names[k]]["radius"].get<double>(), excircles[k]->radius);
    }
    const std::optional<TCircle> nine = NinePointCircle(t);
    EXPECT_EQ(Pair(v["nine_point_circle"]["center"]), Pair(nine->center));
    EXPECT_EQ(v["nine_point_circle"]["radius"].get<double>(), nine->radius);
    const std::optional<TEulerLine> euler = EulerLine(t);
    // Fatal, because indexing a const JSON array past its end is undefined.
    ASSERT_EQ(v["euler_line"].size(), 2u);
    EXPECT_EQ(Pair(v["euler_line"][0]), Pair(euler->first));
    EXPECT_EQ(Pair(v["euler_line"][1]), Pair(euler->second));
    EXPECT_EQ(Pair(v["symmedian_point"]), Pair(SymmedianPoint(t)));
    EXPECT_EQ(Pair(v["gergonne_point"]), Pair(*GergonnePoint(t)));
    EXPECT_EQ(Pair(v["nagel_point"]), Pair(NagelPoint(t)));
    EXPECT_EQ(Pair(v["fermat_point"]), Pair(FermatPoint(t)));
    // The squared sides are 265 (AB), 202 (BC) and 169 (AC). All differ, and 265 is less than 202
    // + 169 = 371, so the largest angle is acute.
    EXPECT_EQ(v["classification"], json::parse(R"({"by_angles":"acute","by_sides":"scalene"})"));

    // 0.3 and 0.4 have no exact double, yet the triangle must count as right. With three sides of
    // 2 the circumcentre and orthocentre coincide and fix no line, hence null. In the last case AC
    // and BC both have the square 4 + 25 = 29.
    struct {
        std::vector<std::string> page;
        const char* ticks;
        json want;
    } const cases[] = {
            {{"sides", "0.3", "0.4", "0.5"},
             "extra:6",
             json::parse(R"({"classification":{"by_angles":"right","by_sides":"scalene"}})")},
            {{"sides", "2", "2", "2"},
             "extra:46",
             json::parse(
                     R"({"euler_line":null,"classification":{"by_angles":"acute","by_sides":"equilateral"}})")},
            {{"coord", "0", "0", "4", "0", "2", "5"},
             "extra:6",
             json::parse(R"({"classification":{"by_angles":"acute","by_sides":"isosceles"}})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page[1] + " " + c.ticks);
        const json got =
                json::parse(Cli(Args({"--json", "--separator", ".", "--tick", c.ticks}, c.page)).out);
        // Only the wanted keys are compared; the rest of the object is ignored.
        for (const auto& item : c.want.items()) EXPECT_EQ(got[item.key()], item.value()) << item.key();
    }
    // A needle of sides 1E-10, 1, 1 stays a triangle: every excircle exists.
    const json needle =
            json::parse(Cli(Args({"--json", "--tick", "extra:2"}, {"sides", "1E-10", "1", "1"})).out);
    for (const char* k : {"A", "B", "C"}) EXPECT_FALSE(needle["excircles"][k].is_null()) << k;
}

// "scene" holds the nodes of the --scene lines, coordinates as doubles.
TEST(CliJson, SceneHoldsTheDisplayList) {
    const std::vector<std::string> args = Args({"--scene", "--tick", "all"}, kDemo);
    std::vector<std::string> lines = SplitLines(Cli(args).out);
    const auto dump = std::find(lines.begin(), lines.end(), "--- scene");
    // Without the marker dump is end(), and dump + 1 below would be invalid.
    ASSERT_NE(dump, lines.end());
    // Drops the report and the marker itself, so that line i and scene node i describe the same
    // thing.
    lines.erase(lines.begin(), dump + 1);

    const TOutcome r = Cli(Args({"--json"}, args));
    const json scene = json::parse(r.out)["scene"];
    ASSERT_EQ(scene.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::istringstream in(lines[i]);
        std::string kind, x, y, color, label;
        in >> kind >> x >> y >> color;
        // Takes the rest of the line, so a label may contain spaces. On a line without a label the
        // read fails and label stays empty.
        std::getline(in >> std::ws, label);
        const json& node = scene[i];
        EXPECT_EQ(node["kind"], kind);
        EXPECT_EQ(node["x"].get<double>(), std::strtod(x.c_str(), nullptr));
        EXPECT_EQ(node["y"].get<double>(), std::strtod(y.c_str(), nullptr));
        EXPECT_EQ(node["color"], color);
        // A node without a label has no "text" key at all, not an empty string.
        EXPECT_EQ(node.contains("text"), !label.empty());
        if (!label.empty()) {
            EXPECT_EQ(node["text"], label);
        }
    }
}

// Two levels are begun and never ended, as when a fault interrupts a section. Finish must supply
// the closing braces of both and of the outer object.
TEST(JsonValues, ClosesWhatAFaultLeftOpen) {
    TJsonValues values;
    values.Number("area", 0.1);
    values.Begin("medians");
    values.Begin("A");
    // The negative zero keeps its sign in the text, and whole numbers are written without a
    // decimal part.
    values.Point("foot", {1, -0.0});
    EXPECT_EQ(values.Finish().Text(), R"({"area":0.1,"medians":{"A":{"foot":[1,-0]}}})");
    // Finishing again changes nothing.
    EXPECT_EQ(values.Finish().Text(), R"({"area":0.1,"medians":{"A":{"foot":[1,-0]}}})");
}

TEST(JsonValues, PointListsTextsAndNulls) {
    TJsonValues values;
    // 5e-324 is the smallest positive double, so its text has to read back to exactly that value
    // and not to zero.
    const TFPoint line[] = {{0, 1e21}, {5e-324, 2}};
    values.Points("euler_line", line);
    values.Null("none");
    values.Text("kind", "right \"90\"");
    // The raw text is compared, so the keys must stand in the order of the calls, and the quotes
    // inside the string must be escaped.
    EXPECT_EQ(values.Finish().Text(),
              R"({"euler_line":[[0,1e+21],[5e-324,2]],"none":null,"kind":"right \"90\""})");
    EXPECT_EQ(json::parse(values.Finish().Text())["euler_line"][1][0].get<double>(), 5e-324);
}

}  // namespace
}  // namespace geomer::test
