/*
 * Exercises opening and reading files that must be regular and no larger than a given limit.
 * Links, devices, FIFOs, folders and oversized files are refused with an errno that tells the
 * cause. Links can be followed on request, and then the target has to meet the same conditions.
 */
#include "platform/win/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/win/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace win_regular_file_test {

namespace fs = std::filesystem;

TEST(RegularFileTest, ReadsARegularFileWhole) {
    zt_test::TempFolder t;
    ASSERT_TRUE(zt::WriteFileAtomic(t / "f", std::string("twelve bytes")));
    // The limit is inclusive: the file has 12 bytes, and a limit of 12 still admits it.
    for (const uint64_t limit : {12u, 13u}) {
        const auto bytes = zt::ReadRegularFile(t / "f", limit);
        ASSERT_TRUE(bytes) << limit;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "twelve bytes");
    }
    ASSERT_TRUE(zt::WriteFileAtomic(t / "e", std::string()));
    const auto empty = zt::ReadRegularFile(t / "e", 0);
    // An empty file is a success holding no bytes, distinct from the empty optional that reports a
    // failure.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// Each is refused at once, by what the open descriptor is: none blocks, none is read.
TEST(RegularFileTest, RefusesWhatIsNoRegularFileOfItsSize) {
    zt_test::TempFolder t;
    ASSERT_TRUE(zt::WriteFileAtomic(t / "f", std::string("twelve bytes")));
    // No process writes to this FIFO, so an ordinary blocking open for reading would wait and hang
    // the test.
    ASSERT_EQ(mkfifo((t / "fifo").c_str(), 0600), 0);
    fs::create_symlink(t / "f", t / "link");
    fs::create_symlink("/dev/zero", t / "zero");
    fs::create_directory(t / "dir");
    {
        // 1 GiB of nothing: refused by its size, not read
        const int fd = open((t / "sparse").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
        close(fd);
    }
    // With a limit of 11 the 12-byte file is one byte too large, hence EFBIG. A link gives ELOOP
    // even when its target would be acceptable, because it is refused before the target matters.
    // "/dev/zero" opened directly is no link and fails on its type, with EINVAL.
    const struct {
        std::string path;
        uint64_t limit;
        int error;
    } cases[] = {
        {t / "f", 11, EFBIG},       {t / "sparse", 1u << 20, EFBIG}, {t / "fifo", 100, EINVAL},
        {t / "link", 100, ELOOP},   {t / "zero", 100, ELOOP},        {t / "dir", 100, EISDIR},
        {"/dev/zero", 100, EINVAL}, {t / "missing", 100, ENOENT},
    };
    for (const auto& c : cases) {
        zt::RegularFile file;
        // Cleared so that the value checked below comes from Open and not from an earlier call.
        errno = 0;
        EXPECT_FALSE(file.Open(c.path, c.limit)) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
        // A refused file leaves no descriptor open.
        EXPECT_EQ(file.Fd(), -1) << c.path;
        EXPECT_FALSE(zt::ReadRegularFile(c.path, c.limit)) << c.path;
    }
}

// A path the user chose may be a link: followed when asked, to a regular file only.
TEST(RegularFileTest, FollowsALinkOnlyWhenAskedAndOnlyToARegularFile) {
    zt_test::TempFolder t;
    ASSERT_TRUE(zt::WriteFileAtomic(t / "f", std::string("twelve bytes")));
    fs::create_symlink(t / "f", t / "link");
    fs::create_symlink("/dev/zero", t / "zero");
    zt::RegularFile file;
    EXPECT_TRUE(file.Open(t / "link", 12, zt::RegularFile::Links::Follow));
    EXPECT_EQ(file.Size(), 12u);
    errno = 0;
    // The link is followed this time, so the error is about the device behind it: EINVAL instead
    // of ELOOP.
    EXPECT_FALSE(file.Open(t / "zero", 100, zt::RegularFile::Links::Follow));
    EXPECT_EQ(errno, EINVAL);
    // Without the third argument links are refused, even on an object that followed one before.
    EXPECT_FALSE(file.Open(t / "link", 12));
    EXPECT_EQ(errno, ELOOP);
}

TEST(RegularFileTest, GivesTheSizeAtTheOpen) {
    zt_test::TempFolder t;
    ASSERT_TRUE(zt::WriteFileAtomic(t / "f", std::string("twelve bytes")));
    zt::RegularFile file;
    ASSERT_TRUE(file.Open(t / "f", 12));
    EXPECT_EQ(file.Size(), 12u);
    EXPECT_GE(file.Fd(), 0);
    file.Close();
    // Closing resets the descriptor, so a stale number cannot be used by mistake.
    EXPECT_EQ(file.Fd(), -1);
}

}  // namespace win_regular_file_test
