#include "files/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

namespace geomer {

namespace {

// Permissions of a new file before the umask, as the shell's redirection.
constexpr mode_t kNewFileMode = 0666;
// The permission bits of a mode.
constexpr mode_t kPermissionBits = 07777;
// Names tried for the file written aside before giving up.
constexpr int kAsideAttempts = 100;

// An open descriptor, closed when it goes out of scope unless closed before.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return FFd; }
    // Closes it; the system's error when the close failed.
    std::optional<TFileError> Close() {
        const int fd = FFd;
        FFd = -1;
        if (::close(fd) != 0 && errno != EINTR) return SystemError(errno);
        return std::nullopt;
    }

private:
    int FFd;
};

// The kind of an existing file as an error, none for a regular file.
std::optional<TFileError> KindError(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return SystemError(EISDIR);
    return TFileError{TFileErrorKind::NotRegularFile, 0};
}

// The file a write to `path` replaces: a symbolic link's target, so that the
// link stays a link.  "link" -> "/data/target"; "plain" -> "plain".
std::string ReplacedPath(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// "a/b/c.txt" -> {"a/b/", "c.txt"};  "c.txt" -> {"", "c.txt"};  "a/" -> {"a/", ""}.
std::pair<std::string, std::string> SplitFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Writes every byte, going on after partial writes and interruptions.
std::optional<TFileError> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return SystemError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// Makes the rename itself durable; a failure here no longer concerns the
// data, which is in place, so it is not reported.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<TFileError> WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = ReplacedPath(path);
    const auto [folder, name] = SplitFolder(target);
    if (name.empty()) return SystemError(EISDIR);

    struct stat info {};
    std::optional<mode_t> keptMode;
    if (::stat(target.c_str(), &info) == 0) {
        if (const auto kind = KindError(info.st_mode)) return kind;
        keptMode = info.st_mode & kPermissionBits;
    } else if (errno != ENOENT) {
        return SystemError(errno);
    }

    // The file aside: hidden, named after the target, the process and the clock.
    const auto stamp =
            static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string aside;
    int fd = -1;
    for (int attempt = 0; attempt < kAsideAttempts && fd < 0; ++attempt) {
        aside = folder + "." + name + "." + std::to_string(::getpid()) + "-" +
                std::to_string(stamp + static_cast<unsigned long long>(attempt)) + ".tmp";
        fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST) return SystemError(errno);
    }
    if (fd < 0) return SystemError(EEXIST);

    TDescriptor file(fd);
    std::optional<TFileError> error = WriteAll(fd, bytes);
    if (!error && keptMode) ::fchmod(fd, *keptMode);
    if (!error && ::fsync(fd) != 0) error = SystemError(errno);
    if (!error) {
        error = file.Close();
    }
    if (!error && ::rename(aside.c_str(), target.c_str()) != 0) error = SystemError(errno);
    if (error) {
        ::unlink(aside.c_str());
        return error;
    }
    SyncFolder(folder);
    return std::nullopt;
}

TFileRead ReadRegularFile(const std::string& path, std::size_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {{}, SystemError(errno)};
    if (auto kind = KindError(info.st_mode)) return {{}, kind};
    // Not blocking, in case the name was changed into a FIFO meanwhile; the
    // open file is looked at again.
    TDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return {{}, SystemError(errno)};
    if (::fstat(file.Get(), &info) != 0) return {{}, SystemError(errno)};
    if (auto kind = KindError(info.st_mode)) return {{}, kind};

    TFileRead read;
    constexpr std::size_t kChunk = 1 << 16;
    while (read.bytes.size() < limit) {
        const std::size_t before = read.bytes.size();
        const std::size_t want = std::min(kChunk, limit - before);
        read.bytes.resize(before + want);
        const ssize_t got = ::read(file.Get(), read.bytes.data() + before, want);
        if (got < 0 && errno == EINTR) {
            read.bytes.resize(before);
            continue;
        }
        if (got <= 0) {
            read.bytes.resize(before);
            if (got < 0) return {{}, SystemError(errno)};
            break;
        }
        read.bytes.resize(before + static_cast<std::size_t>(got));
    }
    return read;
}

}  // namespace geomer
