#include "platform/win/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/win/program_folder.h"
#include "tests/support/fifo_swap.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_folder.h"

namespace atomic_file_test {

namespace fs = std::filesystem;
using zt_test::TempFolder;

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

TEST(AtomicFile, CommitReplacesTheWholeFileAndKeepsItsMode) {
    TempFolder t;
    const std::string path = t / "a.dat";
    ASSERT_TRUE(zt_test::WriteTextFile(path, "old content that is longer"));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    zt::AtomicFile file;
    ASSERT_TRUE(file.Open(path));
    const std::vector<std::string> during = Entries(t.Path());
    ASSERT_EQ(during.size(), 2u);
    EXPECT_EQ(during[1].rfind("a.dat.tmp", 0), 0u) << during[1];
    const uint8_t bytes[] = {0x00, 0xFF, 0x0D, 0x0A};
    ASSERT_TRUE(file.Write(bytes, sizeof bytes));
    ASSERT_TRUE(file.Write("xyz", 3));
    ASSERT_TRUE(file.Commit());

    EXPECT_EQ(zt::ReadWholeFile(path, 100), (std::vector<uint8_t>{0x00, 0xFF, 0x0D, 0x0A, 'x', 'y', 'z'}));
    EXPECT_EQ(ModeOf(path), 0640u);
    EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"a.dat"});
}

TEST(AtomicFile, NewFileGetsModeFromTheUmask) {
    TempFolder t;
    const mode_t old = umask(027);
    const bool written = zt::WriteFileAtomic(t / "new.ini", std::string_view("[A]\r\n"));
    umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(t / "new.ini"), 0640u);
    EXPECT_EQ(zt::ReadWholeFile(t / "new.ini", 100), (std::vector<uint8_t>{'[', 'A', ']', '\r', '\n'}));
}

TEST(AtomicFile, AbandonedWriteLeavesTheOldFileWhole) {
    TempFolder t;
    const std::string path = t / "keep.txt";
    ASSERT_TRUE(zt_test::WriteTextFile(path, "original"));
    {
        zt::AtomicFile file;
        ASSERT_TRUE(file.Open(path));
        ASSERT_TRUE(file.Write("replacement", 11));
    }
    EXPECT_EQ(zt::ReadWholeFile(path, 100), (std::vector<uint8_t>{'o', 'r', 'i', 'g', 'i', 'n', 'a', 'l'}));
    EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"keep.txt"});
}

TEST(AtomicFile, FailuresReturnFalseAndLeaveNothing) {
    TempFolder t;
    EXPECT_FALSE(zt::WriteFileAtomic(t / "missing/x.bin", std::span<const uint8_t>()));
    EXPECT_FALSE(zt::WriteFileAtomic(t / "folder/", std::string_view("x")));
    EXPECT_TRUE(Entries(t.Path()).empty());

    // The target is a folder: the rename fails and the temporary file goes.
    ASSERT_TRUE(fs::create_directory(t / "dir"));
    EXPECT_FALSE(zt::WriteFileAtomic(t / "dir", std::string_view("x")));
    EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"dir"});

    zt::AtomicFile unopened;
    EXPECT_FALSE(unopened.Write("x", 1));
    EXPECT_FALSE(unopened.Commit());
}

// Whether a folder takes files is asked without making one: only an existing folder
// does, and the folder stays as it was.
TEST(FolderTakesFiles, OnlyAnExistingFolderTakesFilesAndNothingIsMade) {
    TempFolder t;
    ASSERT_TRUE(zt::WriteFileAtomic(t / "file", std::string_view("x")));
    EXPECT_TRUE(zt::FolderTakesFiles(t.Path()));
    EXPECT_FALSE(zt::FolderTakesFiles(t / "missing"));
    EXPECT_FALSE(zt::FolderTakesFiles(t / "file"));
    EXPECT_EQ(Entries(t.Path()), std::vector<std::string>{"file"});
}

TEST(ReadWholeFile, ReadsBytesOrNothing) {
    TempFolder t;
    std::vector<uint8_t> big(200000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(zt::WriteFileAtomic(t / "big.bin", big));
    EXPECT_EQ(zt::ReadWholeFile(t / "big.bin", big.size()), big);
    ASSERT_TRUE(zt::WriteFileAtomic(t / "empty.bin", std::string_view()));
    EXPECT_EQ(zt::ReadWholeFile(t / "empty.bin", 0), std::vector<uint8_t>());
    EXPECT_EQ(zt::ReadWholeFile(t / "absent.bin", 10), std::nullopt);
    EXPECT_EQ(zt::ReadWholeFile(t.Path(), 10), std::nullopt);
}

// A file larger than its reader's bound is refused from its size, before any of it is
// read, found case-insensitively or not: a sparse gigabyte leaves the process as it was.
TEST(ReadWholeFile, RefusesAFileLargerThanTheBoundUnread) {
    TempFolder t;
    const std::vector<uint8_t> bytes = {1, 2, 3, 4};
    ASSERT_TRUE(zt::WriteFileAtomic(t / "f.bin", bytes));
    EXPECT_EQ(zt::ReadWholeFile(t / "f.bin", 4), bytes);
    EXPECT_EQ(zt::ReadFileNoCase(t / "F.BIN", 4), bytes);
    EXPECT_EQ(zt::ReadFoundFile(t / "F.bin", 4)->path, t / "f.bin");
    EXPECT_TRUE(zt::FileDigestNoCase(t / "f.BIN", 4).has_value());
    errno = 0;
    EXPECT_EQ(zt::ReadWholeFile(t / "f.bin", 3), std::nullopt);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(zt::ReadFileNoCase(t / "F.BIN", 3), std::nullopt);
    EXPECT_EQ(zt::ReadFoundFile(t / "F.bin", 3), std::nullopt);
    EXPECT_EQ(zt::FileDigestNoCase(t / "f.BIN", 3), std::nullopt);
    uint8_t head[2] = {9, 9};
    const std::span<uint8_t> piece(head);
    EXPECT_EQ(zt::ReadFileStartInto(t / "f.bin", std::span(&piece, 1), 3), std::nullopt);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_EQ(head[0], 9);

    ASSERT_TRUE(zt::WriteFileAtomic(t / "huge.bin", std::string_view()));
    fs::resize_file(t / "huge.bin", uint64_t{1} << 30);
    const zt_test::PeakMemory memory;
    EXPECT_EQ(zt::ReadWholeFile(t / "huge.bin", (size_t{1} << 30) - 1), std::nullopt);
    EXPECT_EQ(zt::ReadFileNoCase(t / "HUGE.bin", size_t{1} << 20), std::nullopt);
    ASSERT_TRUE(memory.RiseKb().has_value());
    EXPECT_LT(*memory.RiseKb(), 4 * 1024);
}

// The size the system gives is where the read starts, not where it stops: a file of
// the system's that gives size 0 is read whole all the same.
TEST(ReadWholeFile, ReadsPastASizeOfZero) {
    const auto status = zt::ReadWholeFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status.has_value());
    EXPECT_GT(status->size(), 100u);
    EXPECT_EQ(std::string(status->begin(), status->begin() + 5), "Name:");
    EXPECT_EQ(status->back(), '\n');
}

// Rows of a file into rows of another stride: the kept bytes of each row land in place,
// the rest of the file row is passed over and the rest of the target row kept. 1,100 rows
// take more than one read call.
TEST(ReadFileRowsAt, ReadsTheKeptBytesOfEachRowIntoPlace) {
    TempFolder t;
    constexpr size_t kRows = 1100;
    constexpr size_t kHead = 3;
    std::vector<uint8_t> file(kHead + 4 * kRows, 0xAA);
    for (size_t r = 0; r < kRows; ++r) {
        for (size_t c = 0; c < 4; ++c) file[kHead + 4 * r + c] = static_cast<uint8_t>(r * 4 + c);
    }
    ASSERT_TRUE(zt::WriteFileAtomic(t / "rows.bin", file));
    struct Case {
        const char* what;
        size_t keep, count, fileSize;
        bool result;
    };
    const Case cases[] = {
        {"two of four bytes", 2, kRows, file.size(), true},
        {"whole rows", 4, kRows, file.size(), true},
        {"none", 0, kRows, file.size(), true},
        {"more than a row", 5, 2, file.size(), false},
        {"the last row one byte short", 4, kRows, file.size() - 1, false},
        {"the last row's skipped bytes short", 2, kRows, file.size() - 2, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zt::WriteFileAtomic(t / "cut.bin", std::span(file.data(), c.fileSize)));
        std::vector<uint8_t> out(6 * c.count, 0x55);
        const zt::FileRows rows{4, c.keep, c.count, out.data(), 6};
        EXPECT_EQ(zt::ReadFileRowsAt(t / "cut.bin", kHead, rows), c.result) << c.what;
        if (!c.result) continue;
        std::vector<uint8_t> expected(out.size(), 0x55);
        for (size_t r = 0; r < c.count; ++r) {
            for (size_t k = 0; k < c.keep; ++k) expected[6 * r + k] = static_cast<uint8_t>(r * 4 + k);
        }
        EXPECT_EQ(out, expected) << c.what;
    }
    std::vector<uint8_t> out(6, 0);
    EXPECT_FALSE(zt::ReadFileRowsAt(t / "absent.bin", 0, {4, 2, 1, out.data(), 6}));
}

// Pieces filled in order from a file's start: all of them only when the file holds them,
// and the file's size either way.
TEST(ReadFileStartInto, FillsThePiecesOnlyFromAFileLongEnough) {
    TempFolder t;
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6};
    struct Case {
        const char* what;
        size_t fileSize;
        std::optional<uint64_t> result;
        std::vector<uint8_t> first, second;  // 2 and 3 bytes
    };
    const Case cases[] = {
        {"longer file", 6, 6, {1, 2}, {3, 4, 5}},
        {"just long enough", 5, 5, {1, 2}, {3, 4, 5}},
        {"a byte short", 4, 4, {9, 9}, {9, 9, 9}},
        {"empty", 0, 0, {9, 9}, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zt::WriteFileAtomic(t / "f.bin", std::span(bytes.data(), c.fileSize))) << c.what;
        std::vector<uint8_t> first(2, 9), second(3, 9);
        const std::span<uint8_t> pieces[] = {first, second};
        EXPECT_EQ(zt::ReadFileStartInto(t / "f.bin", pieces), c.result) << c.what;
        EXPECT_EQ(first, c.first) << c.what;
        EXPECT_EQ(second, c.second) << c.what;
    }
    std::vector<uint8_t> piece(1, 9);
    const std::span<uint8_t> one[] = {piece};
    EXPECT_EQ(zt::ReadFileStartInto(t / "absent.bin", one), std::nullopt);
    EXPECT_EQ(zt::ReadFileStartInto(t.Path(), one), std::nullopt);
    EXPECT_EQ(piece, std::vector<uint8_t>{9});
}

// The readers take a path only as a regular file, checked on what they opened: a FIFO
// (here one whose readers are let go, so that a plain open would come back) is refused
// and never waited on, and a link to a regular file is followed.
TEST(ReadFileStart, TakesOnlyARegularFileAndNeverWaitsOnAFifo) {
    TempFolder t;
    zt_test::ReleasedFifo fifo(t / "fifo");
    ASSERT_TRUE(fifo.Made());
    const std::string path = t / "fifo";
    EXPECT_EQ(zt::ReadWholeFile(path, 100), std::nullopt);
    EXPECT_EQ(zt::ReadFileStart(path, 100), std::nullopt);
    uint8_t byte = 0;
    const std::span<uint8_t> one(&byte, 1);
    EXPECT_EQ(zt::ReadFileStartInto(path, std::span(&one, 1)), std::nullopt);
    EXPECT_FALSE(zt::ReadFileAt(path, 0, one));
    EXPECT_FALSE(zt::ReadFileRowsAt(path, 0, {1, 1, 1, &byte, 1}));

    ASSERT_TRUE(zt::WriteFileAtomic(t / "f", std::string_view("abc")));
    std::filesystem::create_symlink(t / "f", t / "link");
    EXPECT_EQ(zt::ReadFileStart(t / "link", 2), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_TRUE(zt::ReadFileAt(t / "link", 2, one));
    EXPECT_EQ(byte, 'c');
}

}  // namespace atomic_file_test
