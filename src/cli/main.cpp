// geomer-calc entry point: arguments in, report out, exit status back.

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"
#include "exact/gmp_memory.hpp"
#include "numeric/errors.hpp"

int main(int argc, char** argv) {
    try {
        // Only the C++ streams are used; they need not wait for stdio.
        std::ios::sync_with_stdio(false);
        geomer::InstallGmpAllocation();
        const std::vector<std::string> args(argv + 1, argv + argc);
        int status = geomer::RunCli(args, std::cin, std::cout, std::cerr, geomer::LocaleDecimalSeparator(),
                                    isatty(STDERR_FILENO) != 0);
        // As the GNU tools do: the close of standard output is checked too
        // (some file systems say only then that the data did not fit).  A
        // failure already said is not said twice.
        std::cout.flush();
        const bool written = static_cast<bool>(std::cout);
        const int error = errno;
        if (written && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
            std::cerr << "geomer-calc: " << geomer::OutputFailure(errno) << '\n';
            return geomer::kExitFault;
        }
        if (!written && status != geomer::kExitFault) {
            std::cerr << "geomer-calc: " << geomer::OutputFailure(error) << '\n';
            status = geomer::kExitFault;
        }
        return status;
    } catch (const std::bad_alloc&) {
        std::cerr << "geomer-calc: " << geomer::kOutOfMemory << '\n';
    } catch (const std::exception& e) {
        std::cerr << "geomer-calc: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "geomer-calc: unexpected failure\n";
    }
    return geomer::kExitFault;
}
