#pragma once
// geomer-calc: the calculation command run from a shell.

#include <iosfwd>
#include <string>
#include <vector>

namespace geomer {

// Exit statuses.
inline constexpr int kExitCompleted = 0;
inline constexpr int kExitWarning = 1;  // batch: some row was not ok
inline constexpr int kExitFault = 2;
inline constexpr int kExitUsage = 64;  // batch also: no usable header or file

// Runs geomer-calc with `args` (without the program name); reads `in` (batch
// from standard input), writes to `out` and `err` and returns the exit
// status (0, 1, 2 or 64).  `localeSeparator` is the decimal separator used
// when --separator is absent; `errIsTerminal` allows batch's progress line.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator, bool errIsTerminal);
// The same with nothing on standard input and no terminal.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& localeSeparator);

// Why standard output could not be written, from the system's error:
//   ENOSPC -> "cannot write the standard output: No space left on device"
std::string OutputFailure(int error);

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG).
std::string LocaleDecimalSeparator();

}  // namespace geomer
