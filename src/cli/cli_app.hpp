#pragma once
// geomer-calc: the calculation command run from a shell.

#include <iosfwd>
#include <string>
#include <vector>

namespace geomer {

// Runs geomer-calc with `args` (without the program name); writes to `out`
// and `err` and returns the exit status (0, 1, 2 or 64).
// `localeSeparator` is the decimal separator used when --separator is absent.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator);

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG).
std::string LocaleDecimalSeparator();

}  // namespace geomer
