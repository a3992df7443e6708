#pragma once
// geomer-calc run in-process: the exit status and both streams.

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
