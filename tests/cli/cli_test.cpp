// geomer-calc: arguments, exit statuses, the three output parts and the SVG
// file, run in-process through RunCli and, for the end-to-end cases, as the
// real program.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/html_report.hpp"
#include "calc_test_support.hpp"
#include "cli/cli_app.hpp"
#include "cli_process.hpp"
#include "cli_run.hpp"
#include "golden_data.hpp"
#include "scene/recording_canvas.hpp"
#include "scene/svg_canvas.hpp"

namespace geomer::test {
namespace {

namespace fs = std::filesystem;

// Every line gets its own line break, the last included, so the result also checks that the
// program ends its report with one. An empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return text;
}

// A (0; 0), B (4; 0), C (0; 3): legs 4 and 3, hypotenuse 5, area 6, with the right angle at A. The
// page word comes first, so options have to be put in front of this list; anything appended to it
// would count as a value.
const std::vector<std::string> kRight = {"coord", "0", "0", "4", "0", "0", "3"};

TEST(Cli, WritesTheReferenceReport) {
    // One expected text, with decimal commas, serves all three runs. In the two runs that pass the
    // option the locale says ".", so an ignored option would show up as a difference.
    const std::string expected = Lines(RightTriangleReport());
    // The separator comes from the option, else from the locale.
    for (const auto& [args, locale] : {std::pair{Args({"--separator", ","}, kRight), std::string(".")},
                                       std::pair{kRight, std::string(",")},
                                       std::pair{Args({"--separator=,"}, kRight), std::string(".")}}) {
        // The first argument tells the rows apart: "--separator", "coord" or "--separator=,".
        SCOPED_TRACE(args[0] + " / locale " + locale);
        const TOutcome r = Cli(args, locale);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
    }
}

// Each run takes its own separator: the run after the one with "\u00B7" is
// back to the locale's.
TEST(Cli, SeparatorIsOneCharacterAndOnlyForTheRun) {
    struct {
        // Empty options leave the choice of separator to the locale given beside them.
        std::vector<std::string> options;
        std::string locale;
        // The last report line holds the point (4/3; 1), whose first coordinate has a fraction and
        // therefore shows the separator. Fifteen significant digits give 1.33333333333333.
        std::string lastLine;
    } const cases[] = {
            {{}, ".", " Координаты Om(1.33333333333333; 1)"},
            {{"--separator", "\u00B7"}, ",", " Координаты Om(1\u00B733333333333333; 1)"},
            // A locale separator that is no single character falls back to a full stop.
            {{}, "", " Координаты Om(1.33333333333333; 1)"},
            {{}, ",,", " Координаты Om(1.33333333333333; 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("locale '" + c.locale + "'");
        const TOutcome r = Cli(Args(c.options, kRight), c.locale);
        // Fatal on purpose: a failed run could leave no lines, and back() on an empty vector is
        // undefined.
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(SplitLines(r.out).back(), c.lastLine);
    }
    // Texts are read with the separator too.
    EXPECT_EQ(Cli({"--separator", ",", "sides", "1", "0,5", "0,5000000000000001"}).status, 0);
    // With a comma in force "4.5" is no number, which is a warning (1), not a usage error (64).
    // The sides of the call before it are read to the last digit: 0.5 + 0.5000000000000001 exceeds
    // 1 by only about 1E-16, which a plain double sum would round away, leaving a flat triangle.
    EXPECT_EQ(Cli({"--separator", ",", "sides", "3", "4.5", "5"}).status, 1);
}

// One run and all it leaves behind. In these rows status 0 is a completed run, 1 a warning about
// the values and 2 an arithmetic fault.
struct TStatusCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    // Zero means that standard output stays empty, and it also turns off the check of the final
    // line break.
    std::size_t outLines;
    // Compared whole, line breaks included, so an empty string demands a silent error stream.
    std::string err;
};

// The two late faults can be worked out by hand. Sides 3E-161 and 4E-161 enclose 6E-322, below the
// smallest normal double of about 2.2E-308. The needle has base 1E300 and height 1E-10, so its
// circumradius abc/4S is about 1E609, far above the largest double of about 1.8E308.
TEST(Cli, ExitStatusesAndTheirStreams) {
    const TStatusCase cases[] = {
            {"completed", kRight, 0, 30, ""},
            {"fresh coordinate page",
             {"coord", "0", "0", "0", "0", "0", "0"},
             1,
             0,
             "Точки не образуют треугольник\n"},
            {"bad coordinate text",
             {"coord", "1,5", "0", "4", "0", "0", "3"},
             1,
             0,
             "Некорректно заданы значения координат вершин треугольника\n"},
            // The carriage return between the two sentences becomes a line break.
            {"flat sides",
             {"sides", "1", "2", "3"},
             1,
             0,
             "Некорректно заданы длины сторон треугольника.\nТреугольник не может быть построен\n"},
            {"bad side text",
             {"sides", "", "1", "1"},
             1,
             0,
             "Некорректно заданы значения сторон треугольника\n"},
            {"bad angle text", {"angle", "1", "1", "x"}, 1, 0, "Некорректно заданы параметры треугольника\n"},
            {"zero angle",
             {"angle", "1", "1", "0"},
             1,
             0,
             "Некорректно задан угол треугольника.\nТреугольник не может быть построен\n"},
            {"180 degrees", {"angle", "1", "1", "180"}, 1, 0, "Точки не образуют треугольник\n"},
            // Faults before the figure is cleared leave standard output empty.
            {"text beyond the double range",
             {"coord", "0", "0", "4", "0", "0", "1E400"},
             2,
             0,
             "Floating point overflow\n"},
            {"angle beyond the double range",
             {"angle", "0", "1", "-1e400"},
             2,
             0,
             "Floating point overflow\n"},
            // Faults after it keep the lines written so far: the header and the
            // heading of the section whose value lies outside the doubles.
            {"tiny triangle, area below the normal doubles",
             {"--tick", "triangle:2", "sides", "3E-161", "4E-161", "5E-161"},
             2,
             7,
             "Floating point underflow\n"},
            {"huge needle, circumcentre beyond the doubles",
             {"--tick", "circle:1", "coord", "0", "0", "1E300", "0", "5E299", "1E-10"},
             2,
             7,
             "Floating point overflow\n"},
            {"angle page, radians", {"--radians", "angle", "1", "1", "90"}, 0, 30, ""},
    };
    for (const TStatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TOutcome r = Cli(c.args);
        EXPECT_EQ(r.status, c.status);
        // The output is printed on a mismatch, because a bare count would not tell which line is
        // missing.
        EXPECT_EQ(SplitLines(r.out).size(), c.outLines) << r.out;
        EXPECT_EQ(r.err, c.err);
        // back() on an empty string is undefined, so rows without output skip this check.
        if (c.outLines > 0) {
            EXPECT_EQ(r.out.back(), '\n');
        }
    }
}

// The comma is asked for, yet only the report may use it: the node lines after the divider keep
// the full stop, as in "bl 2 1.5".
TEST(Cli, SceneListsTheNodesInTheCLocale) {
    const TOutcome r = Cli(Args({"--separator", ",", "--scene"}, kRight));
    ASSERT_EQ(r.status, 0);
    const std::vector<std::string> lines = SplitLines(r.out);
    // 30 report lines, the divider and 16 nodes. It has to be fatal, since the iterators below
    // step 30 places into the vector.
    ASSERT_EQ(lines.size(), 30u + 1 + 16);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 30), RightTriangleReport());
    // A bl and the el after it span one segment: from 2 1.5, the midpoint of BC, to 0 0, vertex A,
    // is a median. The three grey medians and the Om label come first, then the black sides A-B,
    // B-C, C-A, then the vertex labels. The comparison fixes this order too.
    const std::vector<std::string> scene = {
            "--- scene",         "bl 2 1.5 0xE6E6E6",
            "el 0 0 0xE6E6E6",   "bl 0 1.5 0xE6E6E6",
            "el 4 0 0xE6E6E6",   "bl 2 0 0xE6E6E6",
            "el 0 3 0xE6E6E6",   "tx 1.3333333333333333 1 0x000000 Om",
            "bl 0 0 0x000000",   "el 4 0 0x000000",
            "bl 4 0 0x000000",   "el 0 3 0x000000",
            "bl 0 3 0x000000",   "el 0 0 0x000000",
            "tx 0 0 0x000000 A", "tx 4 0 0x000000 B",
            "tx 0 3 0x000000 C",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 30, lines.end()), scene);
}

TEST(Cli, SceneWritesSeventeenDigitsAndExponents) {
    const TOutcome r = Cli({"--separator", ",", "--tick", "none", "--scene", "coord", "0", "0", "1", "0",
                            "1,2345678901234567E-17", "0,5"});
    ASSERT_EQ(r.status, 0);
    const std::vector<std::string> lines = SplitLines(r.out);
    ASSERT_EQ(lines.size(), 5u + 1 + 9);
    EXPECT_EQ(lines[5], "--- scene");
    EXPECT_EQ(lines[9], "el 1.2345678901234567e-17 0.5 0x000000");
    EXPECT_EQ(lines[14], "tx 1.2345678901234567e-17 0.5 0x000000 C");
}

// The right triangle drawn pixel for pixel on 353 x 450, after the blanking.
TEST(Cli, CanvasListsEveryDrawingCall) {
    const TOutcome r = Cli(Args({"--tick", "none", "--canvas", "353x450"}, kRight));
    ASSERT_EQ(r.status, 0);
    // The reference report is written with commas and this run names no separator. That does not
    // matter for the five lines kept, since the vertex coordinates in them are whole numbers.
    std::vector<std::string> expected = RightTriangleReport();
    expected.resize(5);
    expected.push_back("--- canvas 353x450");
    for (const auto* part :
         {&golden::kBlanking353x450, &golden::kAxisMarks353x450, &golden::kRightTriangleFigure353x450}) {
        // The order of the parts is the order of drawing: blanking, axis marks, figure. A call
        // that is added, lost or moved breaks the comparison.
        expected.insert(expected.end(), part->begin(), part->end());
    }
    EXPECT_EQ(SplitLines(r.out), expected);
    EXPECT_EQ(r.err, "");
}

// After a fault: the report so far, then the scene so far, then the calls so
// far (the blanking only, since Draw never ran).
TEST(Cli, FaultKeepsThePartsWrittenSoFar) {
    // The triangle section succeeds and the circle section fails, so each of the three parts has
    // something to show or to leave out.
    const TOutcome r = Cli({"--tick", "triangle:24,circle:1", "--scene", "--canvas", "40x30", "--separator",
                            ",", "coord", "0", "0", "1E300", "0", "5E299", "1E-10"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Floating point overflow\n");
    const std::vector<std::string> lines = SplitLines(r.out);
    // 13 report lines, a divider, 7 nodes, a divider and 5 drawing calls. Every index used below
    // relies on this sum.
    ASSERT_EQ(lines.size(), 13u + 1 + 7 + 1 + 5);
    // Base 1E300 times height 1E-10, halved, is 5E289, well inside the doubles. The fault
    // therefore comes only with the circumcentre.
    EXPECT_EQ(lines[7], " Площадь = 5E289");
    // A section's heading is written before its values are worked out, so it is the last report
    // line when the first value fails.
    EXPECT_EQ(lines[12], "ОПИСАННАЯ ОКРУЖНОСТЬ");
    EXPECT_EQ(lines[13], "--- scene");
    EXPECT_EQ(lines[14].substr(0, 3), "bl ");
    // Six median nodes and Om are all there is: in a completed scene the sides and vertex labels
    // follow Om, and the fault came before them. Only the ends of the line are checked, not the
    // coordinates.
    EXPECT_TRUE(lines[20].starts_with("tx ") && lines[20].ends_with(" Om")) << lines[20];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 21, lines.end()),
              std::vector<std::string>({"--- canvas 40x30", "PenStyle clear", "BrushColor 0xFFFFFF",
                                        "Rectangle 0 0 40 30", "PenStyle solid", "BrushStyle clear"}));
}

// The file shows what the drawing area would: the figure fitted to --size
// after a completed run, the blank area after a fault, nothing after a warning.
TEST(Cli, SvgWritesTheFigureOfTheRun) {
    const fs::path dir = ScratchDir();
    // Builds the expected file through the calculation and canvas classes, without the command
    // line. `page` must be a coord page, because elements 1 to 6 are taken as the coordinates
    // after the page word. With `draw` false nothing is calculated and only a blanked area
    // remains, as after a fault.
    const auto reference = [](const std::vector<std::string>& page, int w, int h, bool draw) {
        TSvgCanvas svg(w, h);
        TDrawScene scene;
        if (draw) {
            // The call needs somewhere to put the report, but the sink is never read; only what
            // reaches the canvas counts here.
            TVectorSink report;
            TCalcInput input = CoordInput({page[1], page[2], page[3], page[4], page[5], page[6]});
            RunCalcCommand(input, report, scene, &svg);
        } else {
            // The picture has to be set before Clear, so that the blanking is drawn on this canvas
            // and ends up in its document.
            scene.SetPicture(&svg);
            scene.Clear();
        }
        return svg.Document();
    };

    const fs::path figure = dir / "figure.svg";
    TOutcome r = Cli(Args({"--svg", figure.string()}, kRight));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(SplitLines(r.out).size(), 30u);
    // The comparison is byte for byte, and it also pins 353 x 450 as the area used when --size is
    // absent.
    EXPECT_EQ(ReadFile(figure), reference(kRight, 353, 450, true));

    // --size fits the same figure to another area; --canvas keeps its own size.
    const fs::path small = dir / "small.svg";
    // Three different areas are in play, the default, 200 x 100 and 50 x 50, so an option that
    // changed the wrong one would show.
    r = Cli(Args({"--size", "200x100", "--canvas", "50x50", "--svg", small.string()}, kRight));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(ReadFile(small), reference(kRight, 200, 100, true));
    EXPECT_NE(r.out.find("Rectangle 0 0 50 50"), std::string::npos);

    // The needle whose circumcentre lies outside the doubles. The fault comes from the ticked
    // circle section, not from reading the coordinates.
    const std::vector<std::string> flat = {"coord", "0", "0", "1E300", "0", "5E299", "1E-10"};
    const fs::path blank = dir / "blank.svg";
    r = Cli(Args({"--tick", "circle:1", "--svg", blank.string()}, flat));
    EXPECT_EQ(r.status, 2);
    // The file is written in spite of status 2. It must equal a canvas that was only cleared, with
    // no trace of the figure.
    EXPECT_EQ(ReadFile(blank), reference(flat, 353, 450, false));

    const fs::path none = dir / "none.svg";
    r = Cli(Args({"--svg", none.string()}, {"sides", "1", "2", "3"}));
    EXPECT_EQ(r.status, 1);
    // No earlier run used this name, so a file found here could only come from the run that ended
    // in the warning.
    EXPECT_FALSE(fs::exists(none));

    // A file that cannot be written ends the run as a fault, after the report.
    r = Cli(Args({"--svg", (dir / "missing" / "x.svg").string()}, kRight));
    EXPECT_EQ(r.status, 2);
    // The complete report shows that the file is written after the calculation, so a bad path
    // costs the user only the picture.
    EXPECT_EQ(SplitLines(r.out).size(), 30u);
    EXPECT_TRUE(r.err.starts_with("geomer-calc: cannot write ")) << r.err;
    EXPECT_EQ(r.err.back(), '\n');

    fs::remove_all(dir);
}

// The page holds every report line of the run, the working as MathML and
// the same figure as --svg; it is written as --svg is, or the run faults.
TEST(Cli, HtmlWritesTheReportWithItsWorkingAndFigure) {
    const fs::path dir = ScratchDir();
    const fs::path page = dir / "report.html";
    const fs::path figure = dir / "figure.svg";
    TOutcome r = Cli(
            Args({"--steps", "--separator", ",", "--html", page.string(), "--svg", figure.string()}, kRight));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = ReadFile(page);
    std::size_t at = 0;
    for (const std::string& line : SplitLines(r.out)) {
        if (line.find_first_not_of(' ') >= 5) continue;  // the working, set as MathML
        const std::size_t next = html.find(HtmlText(line) + "</div>", at);
        ASSERT_NE(next, std::string::npos) << line;
        at = next;
    }
    EXPECT_NE(html.find("<math><mi>a</mi></math> = "), std::string::npos);
    std::string svg = ReadFile(figure);
    svg = svg.substr(svg.find("<svg"));
    EXPECT_NE(html.find(svg), std::string::npos);

    // Without --steps the page has no working.
    r = Cli(Args({"--html", page.string()}, kRight));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(ReadFile(page).find("<math"), std::string::npos);

    // After a warning nothing is written.
    const fs::path none = dir / "none.html";
    r = Cli(Args({"--html", none.string()}, {"sides", "1", "2", "3"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(none));

    r = Cli(Args({"--html", (dir / "missing" / "x.html").string()}, kRight));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(SplitLines(r.out).size(), 30u);
    EXPECT_EQ(r.err, "geomer-calc: cannot write '" + (dir / "missing" / "x.html").string() +
                             "': No such file or directory\n");

    // In JSON the page holds the report lines too.
    r = Cli(Args({"--json", "--html", page.string()}, kRight));
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(ReadFile(page).find("<div class=\"line\"> Площадь = 6</div>"), std::string::npos);

    // The working's numbers are set whole as the run wrote them, even where
    // the separator is the times sign.
    for (const bool json : {false, true}) {
        std::vector<std::string> options = {"--steps", "--separator", "·", "--html", page.string()};
        if (json) options.insert(options.begin(), "--json");
        r = Cli(Args(options, kRight));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(ReadFile(page).find("<mo>/</mo><mn>3</mn></math> = <math><mn>1·33333333333333</mn></math>"),
                  std::string::npos)
                << (json ? "--json" : "text");
    }
    fs::remove_all(dir);
}

// The fifth list from the command line: the 3-4-5 triangle's orthocentre at
// its right-angle vertex C, its exradii, nine-point radius and kind; with
// every list ticked the scene, the drawing calls and the SVG carry the new
// elements in their colours.
TEST(Cli, ExtraListReportsAndDrawsTheNewElements) {
    // The expected numbers follow from half the perimeter 6 and the area 6. The exradii are
    // 6/(6-3) = 2, 6/(6-4) = 3 and 6/(6-5) = 6. The nine-point radius is half the circumradius
    // 2.5, so 1.25.
    TOutcome r = Cli({"--tick", "extra:0123456", "--separator", ",", "sides", "3", "4", "5"});
    ASSERT_EQ(r.status, 0);
    const std::vector<std::string> lines = SplitLines(r.out);
    // Compares whole lines, indentation included, so "   Радиус = 2" is not satisfied by a longer
    // number that starts with 2.
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const char* line :
         {" Вершина 3: C(2,4; 3,2)", " Координаты H(2,4; 3,2)", "   Радиус = 2", "   Радиус = 3",
          "   Радиус = 6", " Радиус = 1,25", " По углам: прямоугольный (прямой угол при вершине C)",
          " По сторонам: разносторонний"}) {
        EXPECT_TRUE(has(line)) << line;
    }

    const fs::path dir = ScratchDir();
    const fs::path figure = dir / "all.svg";
    r = Cli(Args({"--tick", "all", "--scene", "--canvas", "353x450", "--svg", figure.string()}, kRight));
    ASSERT_EQ(r.status, 0);
    const std::string svg = ReadFile(figure);
    // Maroon, orange, teal, purple, olive: as 0xBBGGRR and as SVG's #RRGGBB.
    const std::pair<const char*, const char*> colors[] = {{"0x000080", "#800000"},
                                                          {"0x0080FF", "#FF8000"},
                                                          {"0x808000", "#008080"},
                                                          {"0x800080", "#800080"},
                                                          {"0x008080", "#808000"}};
    // In the first notation red is the lowest byte: 0x0080FF has red FF, green 80 and blue 00,
    // hence #FF8000. Purple reads the same both ways, so it is the other four that would reveal
    // swapped bytes.
    for (const auto& [bgr, rgb] : colors) {
        SCOPED_TRACE(bgr);
        // The line break after the colour limits the match to nodes that end with it; a text node
        // has its label there.
        EXPECT_NE(r.out.find(std::string(" ") + bgr + "\n"), std::string::npos);
        EXPECT_NE(r.out.find(std::string("PenColor ") + bgr + "\n"), std::string::npos);
        EXPECT_NE(svg.find(std::string("stroke=\"") + rgb + "\""), std::string::npos);
    }
    for (const char* label : {"H", "L1", "L2", "L3", "Ea", "Eb", "Ec", "N", "K", "Ge", "Na", "F"}) {
        SCOPED_TRACE(label);
        // The labels are matched with their delimiters here and in the SVG, since a single letter
        // such as N or K would otherwise turn up in unrelated text.
        EXPECT_NE(r.out.find(std::string(" 0x000000 ") + label + "\n"), std::string::npos);
        EXPECT_NE(svg.find(std::string(">") + label + "<"), std::string::npos);
    }
    fs::remove_all(dir);
}

TEST(Cli, ViewShowsTheRectangleGivenInsteadOfTheFittedFigure) {
    // The incircle (0; 0)-(2; 2) of the right triangle filling a 200 x 200
    // area: centre (1; 1), 100 pixels a unit; the vertices B and C lie far out.
    const TOutcome r =
            Cli(Args({"--tick", "circle:0", "--canvas", "200x200", "--view", "0", "0", "2", "2"}, kRight));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = SplitLines(r.out);
    const auto has = [&](const std::string& call) {
        return std::find(lines.begin(), lines.end(), call) != lines.end();
    };
    // The y axis points up in the figure and down on the canvas. The incircle's corner (0; 0) goes
    // to pixel (0, 200) and (2; 2) to (200, 0), which is why the second number is larger than the
    // fourth.
    EXPECT_TRUE(has("Ellipse 0 200 200 0"));
    EXPECT_TRUE(has("TextOut -10 202 A"));  // A at (0; 200)
    // At 100 pixels a unit B (4; 0) lands at x = 400, outside the 200 pixel area, and its label
    // has to be left out altogether.
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("TextOut") && line.ends_with(" B")) << line;

    // Without --view the output is the fitted figure's; a comma reads the values.
    EXPECT_NE(Cli(Args({"--tick", "circle:0", "--canvas", "200x200"}, kRight)).out, r.out);
    const std::vector<std::string> comma = {"--separator", ",", "--tick", "circle:0", "--canvas", "200x200"};
    std::vector<std::string> withComma = comma;
    // "2,0" is a number only while the comma is the separator, so status 0 shows that the view
    // values are read with it.
    withComma.insert(withComma.end(), {"--view", "0", "0", "2,0", "2"});
    EXPECT_EQ(Cli(Args(withComma, kRight)).status, 0);

    // In turn: a value short, so that "coord" stands where the fourth belongs; a text that is no
    // number; a rectangle from y = 1 to y = 1, which has no height; and a first value joined on
    // with "=".
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--view", "0", "0", "1"},
                                                                 {"--view", "0", "0", "x", "1"},
                                                                 {"--view", "0", "1", "2", "1"},
                                                                 {"--view=0", "0", "1", "1", "2"}})
        ExpectUsageError(Args(bad, kRight));
    // The rectangle itself is a good one; it is the combination with batch that is refused.
    ExpectUsageError({"--view", "0", "0", "1", "1", "batch"});
}

// The counts are left as sums so that a wrong one can be traced to its section. The 5 is two lines
// plus the three vertices, present even with "none". A median or height group costs 2 lines and 3
// more for each digit, so "height:02" is 5 + 2 + 6 = 13. "all" comes to 105.
TEST(Cli, TickListChoosesTheSections) {
    struct {
        const char* ticks;
        std::size_t lines;
    } const cases[] = {
            {"none", 5},
            {"triangle:01234", 30},
            {"triangle:4,triangle:0", 5 + 5 + 3},
            {"median:1", 5 + 2 + 3},
            {"height:02", 5 + 2 + 6},
            {"circle:0,median:012,height:1", 5 + 4 + 2 + 9 + 2 + 3},
            {"extra:0", 5 + 3},
            {"extra:64", 5 + 6 + 4},
            {"extra:0123456", 5 + 3 + 11 + 11 + 4 + 6 + 6 + 4},
            {"all", 30 + 8 + 2 + 9 + 2 + 9 + 3 + 11 + 11 + 4 + 6 + 6 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        const TOutcome r = Cli(Args({"--tick", c.ticks}, kRight));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(SplitLines(r.out).size(), c.lines);
    }
}

// The reading aids change the report's lines, never the JSON numbers.
TEST(Cli, DmsAndDigitsChangeTheReportLinesOnly) {
    // The plain report is the base: the expected --dms report is made from it by insertion, so any
    // other changed line fails the comparison.
    const TOutcome plain = Cli(Args({"--separator", ","}, kRight));
    const TOutcome dms = Cli(Args({"--separator", ",", "--dms"}, kRight));
    std::vector<std::string> expected = SplitLines(plain.out);
    // After each line in degrees, the same angle in degrees, minutes and seconds.
    const char* const dmsLines[] = {"90°0′0″", "36°52′11,63″", "53°7′48,37″"};
    std::size_t angle = 0;
    // The ++i in the insertion moves onto the new line and the loop's own step then passes it, so
    // an inserted line is never examined itself.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i].starts_with("   в градусах = ")) continue;
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(++i),
                        std::string("   в градусах, минутах и секундах = ") + dmsLines[angle++]);
    }
    // dmsLines has three entries, one for each angle. A count of three shows that all were used,
    // as in 36.8698976 degrees = 36 degrees, 52 minutes and 11.63 seconds.
    EXPECT_EQ(angle, 3U);
    EXPECT_EQ(SplitLines(dms.out), expected);

    const TOutcome rounded = Cli(Args({"--separator", ",", "--digits", "3", "--dms"}, kRight));
    const std::vector<std::string> lines = SplitLines(rounded.out);
    // The digits are fixed decimals, so whole numbers get zeros: 4,000. In the third angle form
    // they apply to the seconds, 11,632 instead of the usual 11,63.
    for (const char* line :
         {" Вершина 2: B(4,000; 0,000)", " Площадь = 6,000", "   в радианах = 0,644",
          "   в градусах, минутах и секундах = 36°52′11,632″", " Координаты Om(1,333; 1,000)"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }

    const TOutcome json = Cli(Args({"--json"}, kRight));
    const TOutcome jsonRounded = Cli(Args({"--json", "--digits", "1", "--dms"}, kRight));
    // Cuts away everything before the vertices, report lines included, since those are meant to
    // differ. The rest has to be identical despite --digits 1. If the key were missing, substr
    // would throw.
    const auto values = [](const std::string& out) { return out.substr(out.find("\"vertices\"")); };
    EXPECT_EQ(values(json.out), values(jsonRounded.out));
    EXPECT_NE(jsonRounded.out.find("\"   в градусах, минутах и секундах = 90°0′0.0″\""), std::string::npos);
}

// Under places a number is its true value rounded: the decimals as typed,
// halves (2.675, 1.3375, 1.0005, 0.3335, the bisector foot 1.5) away from
// zero, a value just short of a half (the median foot 1.4999999999999999985
// of the angle page) down, digits beyond the double's, where each double
// alone rounds the other way.
TEST(Cli, DigitsRoundTheTrueValue) {
    const struct {
        std::vector<std::string> args;
        std::vector<const char*> lines;
    } cases[] = {
            {{"--digits", "2", "coord", "0", "0", "2,675", "0", "0,125", "1,0005"},
             {" Вершина 2: B(2,68; 0,00)", " Длина AB (c) = 2,68"}},
            {{"--digits", "3", "coord", "0", "0", "2,675", "0", "0,125", "1,0005"},
             {" Вершина 3: C(0,125; 1,001)", " Координаты Om(0,933; 0,334)", " Центр Co(1,338; 0,341)"}},
            {{"--digits", "0", "coord", "0", "0", "4", "4", "-3", "3"}, {"   Координаты L3(2; 2)"}},
            {{"--digits", "0", "angle", "1", "2", "1E-7"}, {"   Координаты M1(1; 2E-9)", "   Длина AM1 = 1"}},
            // The y of the circumcentre and the radius print as one double,
            // yet their true values round apart.
            {{"--digits", "5", "angle", "30000", "40000", "179,9999999"},
             {" Центр Co(15000,00000; 20053522829578,81230)", " Радиус = 20053522829578,81231"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--separator", ",", "--tick", "all"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TOutcome r = Cli(args);
        const std::vector<std::string> lines = SplitLines(r.out);
        for (const char* line : c.lines) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
    }
}

// Symmetric about x = -0.1, so the Euler line is x = -0.1: both of its JSON
// points lie within a unit of their own 15th digits of it.
TEST(Cli, EulerLinePointsLieOnTheTrueLine) {
    const TOutcome r =
            Cli({"--json", "--tick", "all", "coord", "14.9", "5.1", "-0.1", "12.1", "-15.1", "5.1"});
    EXPECT_NE(r.out.find("\"euler_line\":[[-0.1,-7.4714285714285715],[-0.1,22.52857142857143]]"),
              std::string::npos);
}

TEST(Cli, SolveTakesTheReadingAids) {
    // solve takes named values, and the aids stand before its word as they do for the other pages.
    // The angle opposite a = 3 in the 3-4-5 triangle has the sine 3/5, which gives 36,87 degrees.
    const TOutcome r = Cli({"--separator", ",", "--dms", "--digits", "2", "solve", "a=3", "b=4", "c=5"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> lines = SplitLines(r.out);
    for (const char* line : {" Длина BC (a) = 3,00", "   в градусах = 36,87",
                             "   в градусах, минутах и секундах = 36°52′11,63″", " Площадь = 6,00"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

// Values follow the page word as they stand, negative ones included.
TEST(Cli, EverythingAfterThePageWordIsAValue) {
    // Five of these values begin with a minus sign and would look like options if they stood
    // before the page word.
    const std::vector<std::string> demo = {"coord", "-10", "-10", "6", "-7", "-5", "2"};
    TOutcome r = Cli(demo);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(SplitLines(r.out)[2], " Вершина 1: A(-10; -10)");
    EXPECT_EQ(Cli(Args({"--tick", "none", "--"}, demo)).out, Cli(Args({"--tick", "none"}, demo)).out);
    // Option-like words after the page word are values (and here, one too many).
    EXPECT_EQ(Cli(Args({}, {"coord", "0", "0", "4", "0", "0", "3", "--scene"})).status, 64);
    // An option-like value is read as a number text and rejected by the page.
    r = Cli({"sides", "--scene", "1", "1"});
    // Status 1 and the page's own message prove that "--scene" got as far as the number reader;
    // taken as an option, it would have left sides with too few values and status 64.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Некорректно заданы значения сторон треугольника\n");
    // "--" before the page word lets a text hold blanks or be empty.
    EXPECT_EQ(Cli({"--", "sides", " 3 ", "4", "5"}).status, 0);
    EXPECT_EQ(Cli({"--", "sides", "", "4", "5"}).status, 1);
}

TEST(Cli, MalformedArgumentsAreAUsageError) {
    // The limits behind these rows: coord takes six values, sides and angle three. Tick digits run
    // from 0 to 4 for triangle, 0 to 1 for circle, 0 to 2 for median and 0 to 6 for extra. A
    // canvas side must be a whole number from 1 to 100000. The bytes C0 AC would decode to 2C, the
    // comma, but in a longer form than UTF-8 permits.
    const std::vector<std::vector<std::string>> cases = {
            {},
            {"--"},
            {"--radians"},
            {"square", "1", "2", "3"},
            {"coord", "0", "0", "4", "0", "0"},
            {"coord", "0", "0", "4", "0", "0", "3", "1"},
            {"sides", "1", "1"},
            {"angle", "1", "1", "1", "1"},
            Args({"--bogus"}, kRight),
            Args({"-x"}, kRight),
            Args({"--radians=yes"}, kRight),
            {"--tick"},
            Args({"--tick", ""}, kRight),
            Args({"--tick", "triangle"}, kRight),
            Args({"--tick", "triangle:"}, kRight),
            Args({"--tick", "triangle:5"}, kRight),
            Args({"--tick", "circle:2"}, kRight),
            Args({"--tick", "median:3"}, kRight),
            Args({"--tick", "extra:7"}, kRight),
            Args({"--tick", "height:0a"}, kRight),
            Args({"--tick", "triangle:-1"}, kRight),
            Args({"--tick", "square:0"}, kRight),
            Args({"--tick", "triangle:0,"}, kRight),
            Args({"--tick", "all,triangle:0"}, kRight),
            Args({"--separator", ""}, kRight),
            Args({"--separator", ",,"}, kRight),
            Args({"--separator", "\xD0"}, kRight),      // a broken UTF-8 sequence
            Args({"--separator", "\xC0\xAC"}, kRight),  // an overlong comma
            Args({"--separator", "\n"}, kRight),
            Args({"--canvas", "353"}, kRight),
            Args({"--canvas", "0x450"}, kRight),
            Args({"--canvas", "353x"}, kRight),
            Args({"--canvas", "-353x450"}, kRight),
            Args({"--canvas", "353x450x2"}, kRight),
            Args({"--canvas", "353X450"}, kRight),
            Args({"--canvas", "100001x450"}, kRight),
            Args({"--size", "1.5x2"}, kRight),
            Args({"--svg", ""}, kRight),
            {"--svg"},
            Args({"--html", ""}, kRight),
            {"--html"},
            {"--html", "x.html", "solve", "a=3", "b=4", "c=5"},
            {"--html", "x.html", "batch", "rows.csv"},
    };
    for (const auto& args : cases) ExpectUsageError(args);
    // The largest area accepted.
    EXPECT_EQ(Cli(Args({"--canvas", "100000x1"}, kRight)).status, 0);
}

// The scripts that read the report, its JSON or its CSV take each element's
// fields from this list: a line of names, then one line of nine fields per
// element; like --help it answers before a malformed word.
TEST(Cli, ListElementsGivesEveryElementsFields) {
    for (const auto& args : {std::vector<std::string>{"--list-elements"},
                             std::vector<std::string>{"--list-elements", "coord"}}) {
        const TOutcome r = Cli(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> lines = SplitLines(r.out);
        ASSERT_GT(lines.size(), 1U);
        EXPECT_EQ(lines[0], "id\tsection\tblock\tlabel\tjson\tcolumns\tscene\tworking\tmeasures");
        for (const std::string& line : lines) EXPECT_EQ(std::ranges::count(line, '\t'), 8) << line;
        for (const char* row :
             {"Om\tЦЕНТР ТЯЖЕСТИ\t\t Координаты Om\tcentroid\tcentroid.x centroid.y\tOm\tOm\tCentroidX "
              "CentroidY",
              "degA\tУГЛЫ ТРЕУГОЛЬНИКА\t Угол BAC при 1 вершине A:\t   в градусах = \t\t\t\tA°\tDegreesA",
              "Euler\tПРЯМАЯ ЭЙЛЕРА\t\t\teuler_line\teuler_line.0.x euler_line.0.y euler_line.1.x "
              "euler_line.1.y\t\t\tEulerPointX EulerPointY"}) {
            EXPECT_NE(std::ranges::find(lines, row), lines.end()) << row;
        }
    }
}

TEST(Cli, HelpAndVersion) {
    // Help wins over the rest of the line, even over a "coord" without values, which alone would
    // be a usage error.
    for (const auto& args : {std::vector<std::string>{"--help"}, Args({"--help"}, kRight),
                             std::vector<std::string>{"--help", "coord"}}) {
        const TOutcome r = Cli(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.starts_with("Usage: geomer-calc")) << r.out;
        EXPECT_EQ(r.err, "");
    }
    const TOutcome r = Cli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("geomer-calc 1.5")) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
}

// --- the locale and the real program ---------------------------------------

const std::string kLocPath = GEOMER_TEST_LOCPATH;

// The directory is fixed when the tests are built, and an empty one means that there is no such
// locale. Only the LC_NUMERIC part is looked for, as the decimal separator comes from it.
bool HaveRussianLocale() {
    return !kLocPath.empty() && fs::exists(fs::path(kLocPath) / "ru_RU.UTF-8" / "LC_NUMERIC");
}

// Sets (or, for an empty value, unsets) environment variables for one scope.
class TEnvironment {
public:
    // Changes the environment of the whole process, so nothing else may read or set it meanwhile.
    // Give each name once: the old values are put back in the same order, and a repeated name
    // would end up with the first value set here.
    explicit TEnvironment(const std::vector<std::pair<std::string, std::string>>& vars) {
        for (const auto& [name, value] : vars) {
            const char* old = std::getenv(name.c_str());
            // The old value is copied before the change, because setenv and unsetenv may
            // invalidate what getenv returned. nullopt marks a variable that did not exist, as
            // opposed to an empty one.
            FSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~TEnvironment() {
        for (const auto& [name, value] : FSaved) {
            // A variable that was unset before is removed again, not left behind as an empty
            // string.
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

// One setting of the three variables, where an empty string stands for a variable that is not set,
// and the separator that must result.
struct TLocaleCase {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* separator;
    // Also true for rows that expect a full stop in spite of a Russian setting: without that
    // locale they would pass for the wrong reason. An unknown LC_ALL does not fall through to LANG
    // but gives the full stop.
    bool needsRussian;
};

// LC_ALL, then LC_NUMERIC, then LANG: the first that is set and not empty.
const TLocaleCase kLocaleCases[] = {
        {"", "", "", ".", false},
        {"C", "", "", ".", false},
        {"", "", "no_SUCH.locale", ".", false},
        {"", "", "ru_RU.UTF-8", ",", true},
        {"", "ru_RU.UTF-8", "C", ",", true},
        {"ru_RU.UTF-8", "C", "C", ",", true},
        {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", ".", true},
        {"no_SUCH.locale", "", "ru_RU.UTF-8", ".", true},
};

TEST(CliLocale, DecimalSeparatorOfTheUsersLocale) {
    for (const TLocaleCase& c : kLocaleCases) {
        SCOPED_TRACE(std::string(c.lcAll) + " / " + c.lcNumeric + " / " + c.lang);
        // Leaves out this row only, so the rows that need no Russian locale are still checked on
        // every machine.
        if (c.needsRussian && !HaveRussianLocale()) continue;
        // Lives for one pass of the loop, so each row starts from the original environment.
        TEnvironment env(
                {{"LOCPATH", kLocPath}, {"LC_ALL", c.lcAll}, {"LC_NUMERIC", c.lcNumeric}, {"LANG", c.lang}});
        EXPECT_EQ(LocaleDecimalSeparator(), c.separator);
    }
    // The skip comes last because GTEST_SKIP leaves the test at once; placed earlier it would drop
    // the rows that can run.
    if (!HaveRussianLocale()) GTEST_SKIP() << "no ru_RU.UTF-8 locale could be built";
}

TEST(CliProgram, ReferenceReportWithACommaSeparator) {
    // The second argument is the environment of the new process. It is empty here, so the comma
    // can only come from the option.
    const TOutcome r = RunProgram(Args({"--separator", ","}, kRight), {});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Lines(RightTriangleReport()));
    EXPECT_EQ(r.err, "");
}

TEST(CliProgram, ExitStatusesOfTheProcess) {
    TOutcome r = RunProgram({"sides", "1", "2", "3"}, {});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Некорректно заданы длины сторон треугольника.\nТреугольник не может быть построен\n");

    r = RunProgram({"--tick", "triangle:2", "--scene", "sides", "3E-161", "4E-161", "5E-161"}, {});
    EXPECT_EQ(r.status, 2);
    // Seven report lines up to the heading of the failed section, then the divider alone: the
    // fault came before the scene had any node.
    EXPECT_EQ(SplitLines(r.out).size(), 8u);
    EXPECT_EQ(SplitLines(r.out).back(), "--- scene");
    EXPECT_EQ(r.err, "Floating point underflow\n");

    r = RunProgram({}, {});
    // A usage error has a status of its own and writes the usage text to the error stream, so a
    // pipe reading standard output gets nothing.
    EXPECT_EQ(r.status, 64);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Usage: geomer-calc"), std::string::npos);
}

// Without --separator the program takes the separator of the user's locale.
TEST(CliProgram, SeparatorFromTheEnvironment) {
    for (const TLocaleCase& c : kLocaleCases) {
        SCOPED_TRACE(std::string(c.lcAll) + " / " + c.lcNumeric + " / " + c.lang);
        if (c.needsRussian && !HaveRussianLocale()) continue;
        // This list is all the environment the program receives. LOCPATH has to be in it, or the
        // program could not find the ru_RU locale of the test build.
        std::vector<std::string> env = {"LOCPATH=" + kLocPath};
        // An empty string leaves the variable out of the list altogether instead of passing it
        // with an empty value.
        if (*c.lcAll) env.push_back(std::string("LC_ALL=") + c.lcAll);
        if (*c.lcNumeric) env.push_back(std::string("LC_NUMERIC=") + c.lcNumeric);
        if (*c.lang) env.push_back(std::string("LANG=") + c.lang);
        const TOutcome r = RunProgram(kRight, env);
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(SplitLines(r.out).back(),
                  std::string(" Координаты Om(1") + c.separator + "33333333333333; 1)");
    }
    if (!HaveRussianLocale()) GTEST_SKIP() << "no ru_RU.UTF-8 locale could be built";
}

}  // namespace
}  // namespace geomer::test
