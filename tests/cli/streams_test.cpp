// Standard output that fails: every command says so with the system's
// reason and a non-zero status, batch stops at the first failed write, and
// whatever ends a batch run, the rows answered before are written first.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/cli_app.hpp"
#include "cli_process.hpp"
#include "cli_run.hpp"

namespace geomer::test {
namespace {

const std::string kRowText = "sides,3,4,5\n";

std::string Rows(std::size_t count) {
    std::string csv = "page,a,b,c\n";
    for (std::size_t i = 0; i < count; ++i) csv += kRowText;
    return csv;
}

// Every command onto a full device ends with the reason and status 2.
TEST(Streams, EveryCommandSaysWhyItsOutputFailed) {
    const fs::path dir = ScratchDir();
    const fs::path input = dir / "rows.csv";
    std::ofstream(input) << Rows(3);
    const std::vector<std::vector<std::string>> commands = {
            {"--help"},
            {"--version"},
            {"sides", "3", "4", "5"},
            {"--json", "sides", "3", "4", "5"},
            {"--scene", "sides", "3", "4", "5"},
            {"solve", "a=3", "b=4", "c=5"},
            {"batch", input.string()},
            {"--csv", "batch", "-"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(Bracketed(args));
        const TOutcome r = RunProgram(args, {}, {input.string(), "/dev/full"});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "geomer-calc: cannot write the standard output: No space left on device\n");
    }
    fs::remove_all(dir);
}

// An output whose every write fails as a closed pipe does (SIGPIPE ignored).
class TBrokenPipe : public std::streambuf {
protected:
    int_type overflow(int_type) override {
        errno = EPIPE;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = EPIPE;
        return 0;
    }
};

// batch reads no further than the block whose rows could not be written,
// plus the rows in flight on the threads.
TEST(Streams, BatchStopsAtTheFirstFailedWrite) {
    const std::string csv = Rows(200000);
    for (const char* jobs : {"1", "2", "16"}) {
        SCOPED_TRACE(jobs);
        std::istringstream in(csv);
        TBrokenPipe pipe;
        std::ostream out(&pipe);
        std::ostringstream err;
        EXPECT_EQ(RunCli({"--jobs", jobs, "batch"}, in, out, err, ".", false), 2);
        EXPECT_EQ(err.str(), "geomer-calc: cannot write the standard output: Broken pipe\n");
        const auto read = static_cast<std::size_t>(in.tellg());
        EXPECT_LT(read, csv.size() / 10) << "read on after the output failed";
    }
}

// An input that hands out `bytes` and then fails to allocate, as a run out
// of memory does.
class TRunsOutOfMemory : public std::streambuf {
public:
    explicit TRunsOutOfMemory(std::string bytes) : FBytes(std::move(bytes)) {
        setg(FBytes.data(), FBytes.data(), FBytes.data() + FBytes.size());
    }

protected:
    int_type underflow() override { throw std::bad_alloc(); }

private:
    std::string FBytes;
};

// Also those still on the threads, and those read but not yet handed to them.
TEST(Streams, RowsAnsweredBeforeAnAllocationFailureAreWritten) {
    // batch reads in blocks of 64 KiB: the rows fill the first one (blank
    // lines are skipped), the failure comes with the second.
    constexpr std::size_t kBlock = 1 << 16;
    constexpr std::size_t kRows = 1000;
    std::string csv = Rows(kRows);
    csv.resize(kBlock, '\n');
    for (const char* jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        TRunsOutOfMemory source(csv);
        std::istream in(&source);
        in.exceptions(std::ios::badbit);
        std::ostringstream out, err;
        EXPECT_EQ(RunCli({"--jobs", jobs, "batch"}, in, out, err, ".", false), 2);
        EXPECT_EQ(err.str(), "geomer-calc: недостаточно памяти\n");
        const std::vector<std::string> lines = SplitLines(out.str());
        ASSERT_EQ(lines.size(), kRows);
        EXPECT_TRUE(lines.back().starts_with("{\"row\":1000,\"status\":\"ok\"")) << lines.back();
    }
}

}  // namespace
}  // namespace geomer::test
