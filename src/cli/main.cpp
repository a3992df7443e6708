// geomer-calc entry point: arguments in, report out, exit status back.

#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"

int main(int argc, char** argv) {
    try {
        // Only the C++ streams are used; they need not wait for stdio.
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> args(argv + 1, argv + argc);
        const int status = geomer::RunCli(args, std::cin, std::cout, std::cerr,
                                          geomer::LocaleDecimalSeparator(), isatty(STDERR_FILENO) != 0);
        std::cout.flush();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "geomer-calc: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "geomer-calc: unexpected failure\n";
    }
    return 2;
}
