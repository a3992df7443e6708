// Files replaced whole or not at all, and files read only when they are
// files: every failure leaves the old file byte for byte and no file aside.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "file_fault.hpp"
#include "files/whole_file.hpp"

namespace geomer::test {
namespace {

namespace fs = std::filesystem;

std::string ReadBack(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder of the test's own, removed with what it holds.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("geomer-files-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Names in the folder, sorted.
    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir;
};

TEST_F(WholeFile, WritesNewFilesAndReplacesOldOnesWhole) {
    const fs::path path = dir / "report.txt";
    ASSERT_EQ(WriteWholeFile(path, "first"), std::nullopt);
    EXPECT_EQ(ReadBack(path), "first");

    // A longer old file leaves nothing of itself behind; its permissions stay.
    Put(path, std::string(100000, 'x'));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(WriteWholeFile(path, "second"), std::nullopt);
    EXPECT_EQ(ReadBack(path), "second");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A symbolic link stays a link; the file it points to is replaced.
    fs::create_symlink(path, dir / "link.txt");
    ASSERT_EQ(WriteWholeFile(dir / "link.txt", "third"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadBack(path), "third");

    // Nothing is left aside; an empty file is a file too.
    ASSERT_EQ(WriteWholeFile(dir / "empty", ""), std::nullopt);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"empty", "link.txt", "report.txt"}));
    EXPECT_EQ(fs::file_size(dir / "empty"), 0u);
}

// Each fault leaves what was at the target as it was and nothing aside.
TEST_F(WholeFile, FailedWritesLeaveTheOldFileAndSayWhy) {
    const std::string old = "the old file\n";
    const std::string large(1 << 20, 'n');
    Put(dir / "plain", "not a folder");
    ::mkfifo((dir / "fifo").c_str(), 0600);
    fs::create_directory(dir / "folder");
    fs::create_directory(dir / "locked");
    Put(dir / "locked" / "old.txt", old);
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);

    struct Case {
        const char* what;
        fs::path target;
        TFileError error;
        std::function<bool()> applies = [] { return true; };
    };
    const Case cases[] = {
            {"a file-size limit", dir / "old.txt", SystemError(EFBIG)},
            {"a device", "/dev/full", {TFileErrorKind::NotRegularFile, 0}},
            {"a FIFO", dir / "fifo", {TFileErrorKind::NotRegularFile, 0}},
            {"a folder", dir / "folder", SystemError(EISDIR)},
            {"a name ending in a slash", dir / "new/", SystemError(EISDIR)},
            {"a missing folder", dir / "missing" / "x.svg", SystemError(ENOENT)},
            {"a regular file as a folder", dir / "plain" / "x.svg", SystemError(ENOTDIR)},
            {"a read-only folder", dir / "locked" / "old.txt", SystemError(EACCES), ReadOnlyFoldersStopUs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.applies()) continue;
        Put(dir / "old.txt", old);
        const auto before = Names(dir);
        std::optional<TFileError> error;
        {
            const TFileSizeLimit limit(large.size() / 2);
            error = WriteWholeFile(c.target, large);
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ReadBack(dir / "old.txt"), old);
        EXPECT_EQ(Names(dir), before);
        EXPECT_EQ(Names(dir / "folder"), std::vector<std::string>());
    }
    EXPECT_EQ(Names(dir / "locked"), std::vector<std::string>{"old.txt"});
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(WholeFile, ReadsOnlyRegularFilesAndNeverBlocks) {
    Put(dir / "task", "0123456789");
    ::mkfifo((dir / "fifo").c_str(), 0600);  // opened for reading, it would wait for a writer
    struct Case {
        const char* what;
        fs::path path;
        std::size_t limit;
        std::string bytes;
        std::optional<TFileError> error;
    };
    const Case cases[] = {
            {"a file", dir / "task", 100, "0123456789", std::nullopt},
            {"a file cut at the limit", dir / "task", 4, "0123", std::nullopt},
            {"a FIFO", dir / "fifo", 100, "", TFileError{TFileErrorKind::NotRegularFile, 0}},
            {"a device", "/dev/zero", 100, "", TFileError{TFileErrorKind::NotRegularFile, 0}},
            {"a folder", dir, 100, "", SystemError(EISDIR)},
            {"a missing file", dir / "missing", 100, "", SystemError(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TFileRead read = ReadRegularFile(c.path, c.limit);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.error, c.error);
    }
}

}  // namespace
}  // namespace geomer::test
