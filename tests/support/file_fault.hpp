#pragma once
// Faults for file tests, made without mounting anything: a file-size limit
// (with SIGXFSZ ignored, so that a write past it fails with EFBIG instead of
// ending the process), and whether read-only folders stop this process (they
// do not stop root).

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace geomer::test {

// While it lives, no file can grow past `bytes`.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = SIG_DFL;
};

// Root writes into read-only folders; tests use another fault then.
inline bool ReadOnlyFoldersStopUs() {
    return ::geteuid() != 0;
}

}  // namespace geomer::test
