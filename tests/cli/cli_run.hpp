#pragma once
// geomer-calc run in-process: the exit status and both streams.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"

namespace geomer::test {

struct TOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline TOutcome Cli(const std::vector<std::string>& args, const std::string& localeSeparator = ".") {
    std::ostringstream out, err;
    TOutcome r;
    r.status = RunCli(args, out, err, localeSeparator);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The arguments of a run as one line for a trace: {"a", "b c"} -> "[a][b c]".
inline std::string Bracketed(const std::vector<std::string>& args) {
    std::string joined;
    for (const auto& a : args) joined += "[" + a + "]";
    return joined;
}

// The exit status of arguments geomer-calc refuses, as its usage documents.
constexpr int kUsageStatus = 64;

// Checks that geomer-calc refuses the arguments: nothing on standard output,
// and on standard error one "geomer-calc: " message, then the usage.
inline void ExpectUsageError(const std::vector<std::string>& args) {
    SCOPED_TRACE(Bracketed(args));
    const TOutcome r = Cli(args);
    EXPECT_EQ(r.status, kUsageStatus);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("geomer-calc: ")) << r.err;
    EXPECT_NE(r.err.find("Usage: geomer-calc"), std::string::npos);
    EXPECT_TRUE(r.err.ends_with('\n'));
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Args(std::vector<std::string> options, const std::vector<std::string>& page) {
    options.insert(options.end(), page.begin(), page.end());
    return options;
}

}  // namespace geomer::test
