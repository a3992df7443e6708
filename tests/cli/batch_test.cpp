// geomer-calc batch: each row is the --json run of its values, bad rows are
// reported on their own, an unusable header or file ends the run.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "cli/csv_columns.hpp"
#include "cli/csv_reader.hpp"
#include "cli_process.hpp"

namespace geomer::test {
namespace {

using nlohmann::json;

// batch with `options`, `csv` on standard input.
TOutcome Batch(std::vector<std::string> options, const std::string& csv) {
    options.push_back("batch");
    std::istringstream in(csv);
    std::ostringstream out, err;
    TOutcome r;
    r.status = RunCli(options, in, out, err, ".", false);
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::vector<json> JsonLines(const std::string& text) {
    std::vector<json> objects;
    for (const std::string& line : SplitLines(text)) objects.push_back(json::parse(line));
    return objects;
}

const char* const kHeader = "page,x1,y1,x2,y2,x3,y3,a,b,c,A,B,C,ab,ac,bac,radians,tick\n";

// A row and the single run it stands for.
struct TRowCase {
    const char* row;
    std::vector<std::string> args;
};

// Rows of every page and outcome, with the radians and tick columns; the
// batch's options are the defaults of the single runs.
const TRowCase kRows[] = {
        {"coord,-10,-10,6,-7,-5,2,,,,,,,,,,,all",
         {"--tick", "all", "coord", "-10", "-10", "6", "-7", "-5", "2"}},
        {"coord,0,0,4,0,0,3,,,,,,,,,,,", {"coord", "0", "0", "4", "0", "0", "3"}},
        {"sides,,,,,,,3,\"4.5\",5,,,,,,,,circle:01", {"--tick", "circle:01", "sides", "3", "4.5", "5"}},
        {"angle,,,,,,,,,,,,,2,3,1,1,height:012",
         {"--radians", "--tick", "height:012", "angle", "2", "3", "1"}},
        {"angle,,,,,,,,,,,,,7,4,155,0,", {"angle", "7", "4", "155"}},
        {"solve,,,,,,,3,4,,30,,,,,,,", {"solve", "a=3", "b=4", "A=30"}},
        {"solve,,,,,,,1,2,4,,,,,,,,", {"solve", "a=1", "b=2", "c=4"}},
        {"coord,0,0,0,0,0,0,,,,,,,,,,,", {"coord", "0", "0", "0", "0", "0", "0"}},
        {"sides,,,,,,,1,2,3,,,,,,,,", {"sides", "1", "2", "3"}},
        {"coord,0,0,4,0,0,1E400,,,,,,,,,,,", {"coord", "0", "0", "4", "0", "0", "1E400"}},
        {"coord,0,0,1E300,0,5E299,1E-10,,,,,,,,,,,\"triangle:24,circle:1\"",
         {"--tick", "triangle:24,circle:1", "coord", "0", "0", "1E300", "0", "5E299", "1E-10"}},
        {"coord,\" 1 \",0,4,0,0,\"1 000\",,,,,,,,,,,", {"coord", " 1 ", "0", "4", "0", "0", "1 000"}},
};

// Every row's object is the --json object of the same run, without its
// report, with "row"; with --report, with the report too; with --scene,
// with the display list.
TEST(Batch, EachRowIsTheJsonOfItsSingleRun) {
    std::string csv = kHeader;
    for (const TRowCase& c : kRows) csv += std::string(c.row) + "\r\n";
    for (const bool report : {false, true}) {
        for (const bool scene : {false, true}) {
            std::vector<std::string> options;
            if (report) options.push_back("--report");
            if (scene) options.push_back("--scene");
            SCOPED_TRACE(::testing::PrintToString(options));
            const TOutcome r = Batch(options, csv);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "");
            const std::vector<json> rows = JsonLines(r.out);
            ASSERT_EQ(rows.size(), std::size(kRows));
            for (std::size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(kRows[i].row);
                std::vector<std::string> args = {"--json", "--separator", "."};
                if (scene) args.push_back("--scene");
                args.insert(args.end(), kRows[i].args.begin(), kRows[i].args.end());
                const TOutcome single = Cli(args);
                json expected = json::parse(single.out);
                if (!report) expected.erase("report");
                expected["row"] = i + 1;
                EXPECT_EQ(rows[i], expected);
            }
        }
    }
}

// The objects are written with every number as --json writes it.
TEST(Batch, RowTextIsTheJsonTextWithRowFirst) {
    const TOutcome r = Batch({"--report"}, std::string(kHeader) + kRows[0].row + "\n");
    const TOutcome single =
            Cli({"--json", "--separator", ".", "--tick", "all", "coord", "-10", "-10", "6", "-7", "-5", "2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "{\"row\":1," + single.out.substr(1));
}

// A row that cannot be run gets its own fault object; the rows after it run.
TEST(Batch, BadRowsAreReportedOnTheirOwn) {
    const struct {
        const char* row;
        const char* message;
    } cases[] = {
            {"circle,0,0,4,0,0,3,,", "unknown page 'circle' (coord, sides, angle or solve)"},
            {"coord,0,0,4,0,0,3,2,", "bad radians value '2' (1 or 0)"},
            {"coord,0,0,4,0,0,3,,median:3", "bad tick list 'median:3'"},
            {"coord,0,0,4,0,0,3", "the row has 7 fields, the header 9"},
            {"coord,0,0,4,0,0,3,,,", "the row has 10 fields, the header 9"},
            {"sides,1,1,1,,,,,", "the header has no column 'a'"},
            {"solve,,,,,,,,", "solve takes 3 non-empty values of a, b, c, A, B, C; 0 given"},
            {"\xFF,0,0,4,0,0,3,,", "unknown page '\xEF\xBF\xBD' (coord, sides, angle or solve)"},
            // Control characters escaped, long texts quoted short.
            {"s\x01\x7F,0,0,4,0,0,3,,", "unknown page 's\\x01\\x7F' (coord, sides, angle or solve)"},
            {"coord,0,0,4,0,0,3,,median:0123456789012345678901234567890123456789",
             "bad tick list 'median:0123456789012345678901234\u2026'"},
            // A record the reader cannot take, in the row's place.
            {"coord,\"0,0,4,0,0,3,,", "unclosed quote \" at line 22, column 7"},
    };
    std::string csv = "page,x1,y1,x2,y2,x3,y3,radians,tick\n";
    for (const auto& c : cases) csv += std::string(c.row) + "\ncoord,0,0,4,0,0,3,,\n";
    const TOutcome r = Batch({}, csv);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    const std::vector<json> rows = JsonLines(r.out);
    ASSERT_EQ(rows.size(), 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].row);
        const json bad = {{"row", 2 * i + 1}, {"status", "fault"}, {"message", cases[i].message}};
        EXPECT_EQ(rows[2 * i], bad);
        EXPECT_EQ(rows[2 * i + 1]["status"], "ok");
        EXPECT_EQ(rows[2 * i + 1]["row"], 2 * i + 2);
    }
}

// Whatever the input holds, the rows after a broken record are answered
// and no raw control character reaches the output, in --csv neither.
TEST(Batch, HostileRecordsCostOneRowEach) {
    std::string csv = "page,a,b,c\n";
    csv += "sides,\"3,4,5\n";                   // an unclosed quote
    csv += std::string(3 << 20, 'x') + "\n";    // a record of 3 MiB
    csv += std::string(10000, ',') + "\n";      // 10001 fields
    csv += std::string("sides\0,3,4,5\n", 13);  // a NUL byte
    constexpr std::size_t kGood = 1000;
    for (std::size_t i = 0; i < kGood; ++i) csv += "sides,3,4,5\n";
    const std::vector<std::string> faults = {
            "unclosed quote \" at line 2, column 7",
            "the record is longer than 1048576 bytes",
            "the record has more than 4096 fields",
            "unknown page 'sides\\x00' (coord, sides, angle or solve)",
    };

    const TOutcome r = Batch({}, csv);
    EXPECT_EQ(r.status, 1);
    const std::vector<json> rows = JsonLines(r.out);
    ASSERT_EQ(rows.size(), faults.size() + kGood);
    for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(rows[i]["message"], faults[i]);
    EXPECT_EQ(rows.back()["row"], faults.size() + kGood);
    EXPECT_EQ(rows.back()["status"], "ok");

    // --csv: a line a row, no raw control character.
    const TOutcome table = Batch({"--csv"}, csv);
    EXPECT_EQ(table.out.find('\0'), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = table.out.find("\r\n"); at != std::string::npos;
         at = table.out.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 1 + faults.size() + kGood);
}

TEST(Batch, ExitsZeroWhenEveryRowIsOk) {
    const TOutcome r = Batch({}, "\xEF\xBB\xBFpage,a,b,c\nsides,3,4,5\nsides,1,1,1\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(JsonLines(r.out).size(), 2U);
}

// No usable header or file: exit 64, the reason on standard error, nothing out.
TEST(Batch, UnusableHeaderOrFileEndsTheRun) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* csv;
        const char* error;
    } cases[] = {
            {"empty input", {}, "", "geomer-calc: the input has no header\n"},
            {"only empty lines", {}, "\n\r\n", "geomer-calc: the input has no header\n"},
            {"no page column", {}, "x1,y1\n1,2\n", "geomer-calc: the header has no column 'page'\n"},
            {"page in capitals", {}, "Page,a,b,c\n", "geomer-calc: the header has no column 'page'\n"},
            {"a column twice", {}, "page,a,b,c,a\n", "geomer-calc: the header names column 'a' twice\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TOutcome r = Batch(c.options, c.csv);
        EXPECT_EQ(r.status, 64);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.error);
    }
    const TOutcome missing = Cli({"batch", "/nonexistent/rows.csv"});
    EXPECT_EQ(missing.status, 64);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "geomer-calc: cannot open '/nonexistent/rows.csv': No such file or directory\n");
}

TEST(Batch, ReadsANamedFile) {
    const std::string path = ::testing::TempDir() + "geomer_batch_rows.csv";
    std::ofstream(path, std::ios::binary) << "page,a,b,c\r\nsides,3,4,5\r\n";
    const TOutcome named = Cli({"--separator", ".", "batch", path});
    std::remove(path.c_str());
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, Batch({"--separator", "."}, "page,a,b,c\nsides,3,4,5\n").out);
}

using TCsvTable = std::vector<std::map<std::string, std::string>>;

// The CSV output read back (with the reader under test elsewhere): one map a row.
TCsvTable ReadCsv(const std::string& text) {
    TCsvTable table;
    std::vector<std::string> header;
    TCsvReader reader(
            [&](std::span<const std::string> fields) {
                if (header.empty()) {
                    header.assign(fields.begin(), fields.end());
                    return;
                }
                EXPECT_EQ(fields.size(), header.size());
                auto& row = table.emplace_back();
                for (std::size_t i = 0; i < fields.size() && i < header.size(); ++i)
                    row[header[i]] = fields[i];
            },
            [](const std::string& fault) { ADD_FAILURE() << fault; });
    reader.Feed(text);
    reader.Finish();
    return table;
}

// --csv: a header (row, status, message, one column per value), then the
// values of each row's JSON object, numbers written the same way.
TEST(Batch, CsvOutputHoldsTheSameValues) {
    std::string csv = kHeader;
    for (const TRowCase& c : kRows) csv += std::string(c.row) + "\n";
    const TOutcome jsonRun = Batch({}, csv);
    const TOutcome csvRun = Batch({"--csv"}, csv);
    EXPECT_EQ(csvRun.status, jsonRun.status);
    EXPECT_EQ(csvRun.out.substr(0, csvRun.out.find('\n')).substr(0, 18), "row,status,message");
    EXPECT_NE(csvRun.out.find("\r\n"), std::string::npos);

    const TCsvTable table = ReadCsv(csvRun.out);
    const std::vector<json> rows = JsonLines(jsonRun.out);
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kRows[i].row);
        const json& o = rows[i];
        const auto& t = table[i];
        EXPECT_EQ(t.at("row"), std::to_string(i + 1));
        EXPECT_EQ(t.at("status"), o["status"]);
        EXPECT_EQ(t.at("message"), o.value("message", ""));
        if (o.contains("vertices")) {
            EXPECT_EQ(t.at("vertices.C.y"), o["vertices"]["C"][1].dump());
        } else {
            EXPECT_EQ(t.at("vertices.C.y"), "");
        }
        if (o.contains("centroid")) {
            EXPECT_EQ(t.at("centroid.x"), o["centroid"][0].dump());
        }
        if (o.contains("altitudes")) {
            EXPECT_EQ(t.at("altitudes.B.length"), o["altitudes"]["B"]["length"].dump());
        }
        if (o.contains("solutions") && o["solutions"].size() == 2) {
            // Written to 17 digits, not the shortest form: compared as numbers.
            EXPECT_EQ(std::strtod(t.at("solutions.1.c").c_str(), nullptr),
                      o["solutions"][1]["c"].get<double>());
            EXPECT_EQ(std::strtod(t.at("solutions.0.B_deg").c_str(), nullptr),
                      o["solutions"][0]["B_deg"].get<double>());
        }
    }
}

// On threads, the output is the bytes of one job whatever the rows: every
// page and outcome, faults of the reader and of the row among them, over
// many batches of rows and rows far longer than most.
TEST(Batch, JobsWriteTheBytesOfOneJob) {
    std::string csv = kHeader;
    constexpr std::size_t kRounds = 60;
    for (std::size_t round = 0; round < kRounds; ++round) {
        for (const TRowCase& c : kRows) csv += std::string(c.row) + "\n";
        csv += "circle,0,0,4,0,0,3\n";
        if (round % 20 == 7) csv += "sides," + std::string(100000, '1') + ",2,3,,,,,,,,,,,,,,\n";
    }
    csv += "sides,,,,,,,3,\"4,5\n";  // an unclosed quote to the end
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--report", "--scene"}, {"--csv", "--report"}}) {
        SCOPED_TRACE(::testing::PrintToString(options));
        std::vector<std::string> one = options;
        one.insert(one.begin(), {"--jobs", "1"});
        const TOutcome single = Batch(one, csv);
        EXPECT_EQ(single.status, 1);
        EXPECT_GT(std::count(single.out.begin(), single.out.end(), '\n'), kRounds * (std::size(kRows) + 1));
        for (const char* jobs : {"2", "8"}) {
            std::vector<std::string> many = options;
            many.insert(many.begin(), {"--jobs", jobs});
            const TOutcome r = Batch(many, csv);
            EXPECT_EQ(r.status, single.status);
            EXPECT_EQ(r.err, single.err);
            EXPECT_TRUE(r.out == single.out) << "--jobs " << jobs << " wrote other bytes";
        }
    }
}

// The column id, or the one --keep names, is copied as it stands into each
// row, after "row": also into a row that cannot be run, but not into one
// the reader could not read.
TEST(Batch, TheKeptColumnGoesIntoEveryRow) {
    const std::string csv =
            "id,page,a,b,c,name\n"
            "r1,sides,3,4,5,first\n"
            "\"a,\"\"b\"\"\",circle,3,4,5,\n"
            "r3,sides\n"
            "r4,sides,3,4,6,x y\n"
            "\"r5,sides,3,4,5,\n";
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> starts;
    } cases[] = {
            {{},
             {"{\"row\":1,\"id\":\"r1\",\"status\":\"ok\",",
              "{\"row\":2,\"id\":\"a,\\\"b\\\"\",\"status\":\"fault\",",
              "{\"row\":3,\"id\":\"r3\",\"status\":\"fault\",", "{\"row\":4,\"id\":\"r4\",\"status\":\"ok\",",
              "{\"row\":5,\"status\":\"fault\",\"message\":\"unclosed quote"}},
            {{"--keep", "name"},
             {"{\"row\":1,\"name\":\"first\",\"status\":\"ok\",",
              "{\"row\":2,\"name\":\"\",\"status\":\"fault\",", "{\"row\":3,\"status\":\"fault\",",
              "{\"row\":4,\"name\":\"x y\",\"status\":\"ok\",", "{\"row\":5,\"status\":\"fault\","}},
            {{"--csv"},
             {"row,id,status,message,vertices.A.x,", "1,r1,ok,,", "2,\"a,\"\"b\"\"\",fault,", "3,r3,fault,",
              "4,r4,ok,", "5,,fault,\"unclosed quote"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        const TOutcome r = Batch(c.options, csv);
        EXPECT_EQ(r.status, 1);
        const std::vector<std::string> lines = SplitLines(r.out);
        ASSERT_EQ(lines.size(), c.starts.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].starts_with(c.starts[i])) << lines[i];
    }
}

TEST(Batch, AKeptColumnTheHeaderLacksEndsTheRun) {
    const struct {
        std::vector<std::string> options;
        const char* csv;
        const char* error;
    } cases[] = {
            {{"--keep", "name"}, "page,a,b,c\n", "geomer-calc: the header has no column 'name'\n"},
            {{}, "id,page,a,b,c,id\n", "geomer-calc: the header names column 'id' twice\n"},
    };
    for (const auto& c : cases) {
        const TOutcome r = Batch(c.options, c.csv);
        EXPECT_EQ(r.status, 64);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.error);
    }
}

// Where GNU parallel is found on the PATH.
std::optional<std::string> ParallelProgram() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path program = fs::path(dir) / "parallel";
        if (::access(program.c_str(), X_OK) == 0) return program.string();
    }
    return std::nullopt;
}

// Rows cut into chunks by GNU parallel, each chunk with the header, worked
// by two jobs and put back in order, are the rows of one run: row numbers
// start again in every chunk, the ids carry on.
TEST(Batch, ChunksUnderParallelJoinIntoOneRun) {
    const std::optional<std::string> parallel = ParallelProgram();
    if (!parallel) GTEST_SKIP() << "GNU parallel is not installed";
    const fs::path dir = ScratchDir();
    const fs::path input = dir / "rows.csv";
    {
        std::ofstream rows(input, std::ios::binary);
        rows << "id," << kHeader;
        constexpr std::size_t kRounds = 20;
        for (std::size_t round = 0; round < kRounds; ++round) {
            for (std::size_t i = 0; i < std::size(kRows); ++i)
                rows << 'r' << round << '-' << i << ',' << kRows[i].row << '\n';
        }
    }
    const std::string one = Cli({"--separator", ".", "batch", input.string()}).out;

    const fs::path output = dir / "joined";
    const pid_t pid = StartChild({*parallel, "--will-cite", "--pipe", "--header", ":", "--keep-order",
                                  "--block", "2k", "-j2", GEOMER_CALC_BINARY, "--separator", ".", "batch"},
                                 {.in = input.string(), .out = output.string()});
    ASSERT_GT(pid, 0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // GNU parallel's status counts the chunks that had a row not ok.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) > 0);

    // The lines without their row numbers, and how often the numbers began again.
    const auto withoutRow = [](const std::string& text, std::size_t& starts) {
        std::vector<json> objects = JsonLines(text);
        for (json& o : objects) {
            if (o["row"] == 1) ++starts;
            o.erase("row");
        }
        return objects;
    };
    std::size_t oneStarts = 0;
    std::size_t chunkStarts = 0;
    const std::vector<json> single = withoutRow(one, oneStarts);
    const std::vector<json> joined = withoutRow(ReadFile(output), chunkStarts);
    EXPECT_EQ(joined, single);
    EXPECT_EQ(single.size(), 20 * std::size(kRows));
    EXPECT_GT(chunkStarts, 2U) << "the rows were not cut into chunks";
    fs::remove_all(dir);
}

TEST(Batch, OptionsThatDoNotApply) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
            {{"--csv", "sides", "3", "4", "5"}, "option --csv applies to batch only"},
            {{"--report", "sides", "3", "4", "5"}, "option --report applies to batch only"},
            {{"--svg", "x.svg", "batch"}, "option --svg does not apply to batch"},
            {{"--canvas", "10x10", "batch"}, "option --canvas does not apply to batch"},
            {{"--csv", "--scene", "batch"}, "option --scene does not apply to batch --csv"},
            {{"batch", "a.csv", "b.csv"}, "batch takes at most 1 value, 2 given"},
    };
    for (const auto& c : cases) {
        const TOutcome r = Cli(c.args);
        EXPECT_EQ(r.status, 64);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), std::string("geomer-calc: ") + c.error);
    }
}

// A solve row takes the further elements as columns, an angle's sine too.
TEST(Batch, SolveRowsTakeEveryElement) {
    const TOutcome r = Batch({}, "page,ha,mc,S,sinB,a\nsolve,,,6,0.8,3\nsolve,4,2.5,6,,\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = SplitLines(r.out);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(nlohmann::json::parse(rows[0])["solutions"].size(), 2U);
    // ha = 4, mc = 2,5, S = 6: a = 3, and the foot of ha at C or 6 beyond it.
    const nlohmann::json second = nlohmann::json::parse(rows[1]);
    ASSERT_EQ(second["solutions"].size(), 2U);
    EXPECT_EQ(second["solutions"][0]["b"], 4);
    EXPECT_EQ(second["solutions"][1]["a"], 3);
    EXPECT_EQ(second["common"], nlohmann::json::parse(R"(["a"])"));
}

// --csv keeps its header where the input names no further element; where
// it does, the further values of the solutions and the common elements
// follow in columns of their own.
TEST(Batch, CsvGivesTheFurtherValuesWhereTheHeaderNamesThem) {
    const auto header = [](const std::string& out) {
        std::vector<std::string> names;
        std::istringstream line(out.substr(0, out.find("\r\n")));
        for (std::string name; std::getline(line, name, ',');) names.push_back(name);
        return names;
    };
    const auto expected = [](bool further) {
        std::vector<std::string> names = {"row", "status", "message"};
        for (const std::string_view column : CsvValueColumns(further)) names.emplace_back(column);
        return names;
    };
    const TOutcome classic = Batch({"--csv"}, "page,a,b,c,A,B,C\nsolve,3,4,,30,,\n");
    EXPECT_EQ(header(classic.out), expected(false));

    const TOutcome r = Batch({"--csv"}, "page,ha,mc,S,sinB,a\nsolve,4,2.5,6,,\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> names = header(r.out);
    ASSERT_EQ(names, expected(true));
    std::vector<std::string> fields;
    std::string line = SplitLines(r.out)[1];
    if (line.ends_with('\r')) line.pop_back();
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    const auto field = [&](std::string_view name) {
        const auto at = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        return at < fields.size() ? fields[at] : std::string("?");
    };
    // ha = 4, mc = 2,5, S = 6: a = 3 in both, the second with its foot of ha
    // at C.
    EXPECT_EQ(field("solutions.0.ha"), "4");
    EXPECT_EQ(field("solutions.1.ha"), "4");
    EXPECT_EQ(field("solutions.1.a"), "3");
    EXPECT_EQ(field("solutions.2.a"), "");
    EXPECT_EQ(field("common"), "a");
}

}  // namespace
}  // namespace geomer::test
