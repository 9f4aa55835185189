#include "platform/win/file_set.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/file_set_faults.h"
#include "tests/support/read_all.h"
#include "tests/support/sync_watch.h"
#include "tests/support/temp_folder.h"

namespace win_file_set_test {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

class FileSetCommitTest : public ::testing::Test {
protected:
    const Contents kOld = {
        {"a.dat", "old a"}, {"c.dat", "old c, longer"}, {"keep.dat.tmp123456", "x"}};
    const Contents kNew = {{"a.dat", "new a, longer"},
                           {"b.dat", "new b"},
                           {"c.dat", "new c"},
                           {"keep.dat.tmp123456", "x"}};

    std::string Journal() const { return t / "set.journal"; }
    std::vector<std::string> Targets() const { return {t / "a.dat", t / "b.dat", t / "c.dat"}; }

    void Reset() {
        for (const auto& e : fs::directory_iterator(t.Path())) fs::remove(e.path());
        for (const auto& [name, text] : kOld) ASSERT_TRUE(zt::WriteFileAtomic(t / name, text));
    }

    bool Commit(std::string* error = nullptr) {
        zt::FileSetCommit commit(Journal());
        // a.dat goes as owned bytes and a borrowed tail: every test stages, checks and
        // recovers it as one file.
        const std::string& a = kNew.at("a.dat");
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(a.data()), a.size());
        commit.Add(t / "a.dat", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5),
                   bytes.subspan(5));
        for (const char* name : {"b.dat", "c.dat"}) {
            const std::string& text = kNew.at(name);
            commit.Add(t / name, std::vector<uint8_t>(text.begin(), text.end()));
        }
        const bool ok = commit.Commit();
        if (error) *error = commit.Error();
        return ok;
    }

    // Runs the commit in a child killed at the Nth call; false when it ran to its end.
    bool KilledAt(int n) {
        return zt_test::KilledAtCall(n, [this] { Commit(); });
    }

    Contents Read() const {
        Contents c;
        for (const auto& e : fs::directory_iterator(t.Path())) {
            const auto bytes = zt_test::ReadAll(e.path());
            c[e.path().filename()] = std::string(bytes->begin(), bytes->end());
        }
        return c;
    }

    void Recover() { zt::RecoverFileSet(Journal(), Targets()); }

    zt_test::TempFolder t;
};

TEST_F(FileSetCommitTest, AFailureAtAnyCallLeavesTheOldSetAndNothingElse) {
    for (const int error : {EIO, ENOSPC}) {
        int n = 1;
        for (;; ++n) {
            Reset();
            std::string why;
            bool ok = false;
            {
                zt_test::ScopedFileSetFault fault(n, error);
                ok = Commit(&why);
            }
            if (ok) break;
            EXPECT_EQ(Read(), kOld) << "call " << n;
            EXPECT_EQ(why, std::strerror(error)) << "call " << n;
            ASSERT_LT(n, 100);
        }
        // three writes and syncs, the journal's write, sync and rename, the folder's
        // sync, three renames and the last folder sync
        EXPECT_EQ(n, 15);
        EXPECT_EQ(Read(), kNew);
    }
}

// Every file of the set and the journal is written before the first sync, then each is
// synced once, one after another, before the journal is in place; the folder is synced
// when the journal is in place and when the files are, and that is all: the backups of
// the old files are links, which need no sync.
TEST_F(FileSetCommitTest, TheFilesAreSyncedTogetherOnceAllAreWritten) {
    Reset();
    const std::string dir = fs::canonical(t.Path());
    std::vector<std::string> synced;
    Contents atFirstSync;
    {
        const zt_test::SyncWatch watch([&](const std::string& path) {
            if (synced.empty()) atFirstSync = Read();
            synced.push_back(path);
        });
        ASSERT_TRUE(Commit());
    }
    ASSERT_EQ(synced.size(), 6u);
    std::vector<std::string> files;
    for (size_t i = 0; i < 4; ++i) {
        const std::string name = fs::path(synced[i]).filename();
        EXPECT_EQ(fs::path(synced[i]).parent_path(), dir);
        EXPECT_EQ(atFirstSync.count(name), 1u) << name << " was not written before the first sync";
        files.push_back(name.substr(0, name.find(".tmp")));
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"a.dat", "b.dat", "c.dat", "set.journal"}));
    EXPECT_EQ(atFirstSync.count("set.journal"), 0u);
    EXPECT_EQ(synced[4], dir);
    EXPECT_EQ(synced[5], dir);
    EXPECT_EQ(Read(), kNew);
}

// A target that already holds the file as the commit would write it stays as it is (no
// temporary, backup or journal line for it); a link to such bytes is no such target.
// With nothing to change, nothing is written or synced.
TEST_F(FileSetCommitTest, AFileAlreadyAsWrittenStaysAndNothingToChangeWritesNothing) {
    Reset();
    ASSERT_TRUE(zt::WriteFileAtomic(t / "c.dat", kNew.at("c.dat")));
    ASSERT_TRUE(zt::WriteFileAtomic(t / "b.src", kNew.at("b.dat")));
    fs::create_symlink("b.src", t / "b.dat");
    struct stat before {};
    ASSERT_EQ(stat((t / "c.dat").c_str(), &before), 0);
    std::vector<std::string> synced;
    const auto commit = [&] {
        const zt_test::SyncWatch watch([&](const std::string& path) { synced.push_back(path); });
        return Commit();
    };
    ASSERT_TRUE(commit());
    Contents expected = kNew;
    expected["b.src"] = kNew.at("b.dat");
    EXPECT_EQ(Read(), expected);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(t / "b.dat")));
    struct stat after {};
    ASSERT_EQ(stat((t / "c.dat").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // a.dat, b.dat and the journal, the folder twice
    EXPECT_EQ(synced.size(), 5u);

    synced.clear();
    ASSERT_TRUE(commit());
    EXPECT_EQ(Read(), expected);
    EXPECT_TRUE(synced.empty());
}

// A replaced file keeps its permission bits; a new one gets 0644 minus the umask.
TEST_F(FileSetCommitTest, AReplacedFileKeepsItsModeAndANewOneTakesTheUmask) {
    Reset();
    ASSERT_EQ(chmod((t / "a.dat").c_str(), 0600), 0);
    const mode_t old = umask(027);
    const bool committed = Commit();
    umask(old);
    ASSERT_TRUE(committed);
    EXPECT_EQ(Read(), kNew);
    const auto mode = [&](const char* name) {
        struct stat st {};
        EXPECT_EQ(stat((t / name).c_str(), &st), 0);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode("a.dat"), 0600u);
    EXPECT_EQ(mode("b.dat"), 0640u);
}

// Where only a.dat changes, its rename alone replaces the set: no journal is written,
// the file and the folder are synced once each, and a failure or a kill at any call
// leaves the old set or the new one and nothing else.
TEST_F(FileSetCommitTest, ASetWhereOneFileChangesNeedsNoJournal) {
    const auto start = [&] {
        Reset();
        for (const char* name : {"b.dat", "c.dat"}) ASSERT_TRUE(zt::WriteFileAtomic(t / name, kNew.at(name)));
    };
    Contents old = kNew;
    old["a.dat"] = kOld.at("a.dat");
    int n = 1;
    for (;; ++n) {
        ASSERT_LT(n, 20);
        start();
        bool committed = false;
        {
            zt_test::ScopedFileSetFault fault(n, EIO);
            committed = Commit();
        }
        if (committed) break;
        EXPECT_EQ(Read(), old) << "failed at call " << n;
    }
    // written, synced, renamed, the folder synced
    EXPECT_EQ(n, 5);
    for (int k = 1; k < n; ++k) {
        start();
        ASSERT_TRUE(KilledAt(k));
        Recover();
        const Contents c = Read();
        EXPECT_TRUE(c == old || c == kNew) << "killed at call " << k;
    }

    start();
    const std::string dir = fs::canonical(t.Path());
    std::vector<std::string> synced;
    {
        const zt_test::SyncWatch watch([&](const std::string& path) {
            synced.push_back(path);
            EXPECT_FALSE(fs::exists(Journal()));
        });
        ASSERT_TRUE(Commit());
    }
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_TRUE(fs::path(synced[0]).filename().string().starts_with("a.dat.tmp"));
    EXPECT_EQ(synced[1], dir);
    EXPECT_EQ(Read(), kNew);
}

TEST_F(FileSetCommitTest, AKilledCommitIsFinishedOrUndoneByTheNextRecovery) {
    bool sawOld = false;
    bool sawNew = false;
    int n = 1;
    for (; n < 100; ++n) {
        Reset();
        if (!KilledAt(n)) break;
        Recover();
        const Contents after = Read();
        EXPECT_TRUE(after == kOld || after == kNew) << "killed at call " << n;
        sawOld = sawOld || after == kOld;
        sawNew = sawNew || after == kNew;
    }
    EXPECT_EQ(n, 15);
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

TEST_F(FileSetCommitTest, ATruncatedTemporaryUndoesTheCommit) {
    // Killed at the first rename of a target: the journal and every temporary are there.
    Reset();
    ASSERT_TRUE(KilledAt(11));
    ASSERT_TRUE(fs::exists(Journal()));
    int truncated = 0;
    for (const auto& e : fs::directory_iterator(t.Path())) {
        struct stat st {};
        const std::string name = e.path().filename();
        // a staged file, not the hard-link backup of an old one
        if (name.starts_with("c.dat.tmp") && stat(e.path().c_str(), &st) == 0 && st.st_nlink == 1) {
            fs::resize_file(e.path(), 2);
            ++truncated;
        }
    }
    ASSERT_EQ(truncated, 1);
    Recover();
    EXPECT_EQ(Read(), kOld);
}

// An undo cut off after it put one old file back: the next recovery finds that backup
// gone and its old file in place, and undoes the rest.
TEST_F(FileSetCommitTest, AnUndoCutShortIsFinishedByTheNextRecovery) {
    Reset();
    ASSERT_TRUE(KilledAt(12));  // a.dat renamed, b.dat and c.dat staged
    std::vector<fs::path> aBackups;
    for (const auto& e : fs::directory_iterator(t.Path())) {
        const std::string name = e.path().filename();
        if (name.starts_with("c.dat.tmp") && fs::hard_link_count(e.path()) == 1) {
            fs::resize_file(e.path(), 2);  // so the commit is undone
        }
        if (name.starts_with("a.dat.tmp")) aBackups.push_back(e.path());
    }
    ASSERT_EQ(aBackups.size(), 1u);
    fs::rename(aBackups[0], t / "a.dat");
    Recover();
    EXPECT_EQ(Read(), kOld);
}

// A journal names each staged file's size and CRC-32 and ends with the CRC-32 of its
// lines: one left by any version is finished when the files match it and undone when
// one byte differs.
TEST_F(FileSetCommitTest, RecoveryChecksTheStagedFilesByTheirCrc32) {
    const std::string journal =
        "ZTSET 2\n9 3421780262 a.dat\ta.dat.tmpAAAAAA\t\n"
        "24 2144010793 b.dat\tb.dat.tmpBBBBBB\t\n0 0 c.dat\tc.dat.tmpCCCCCC\t\nEND 25979217\n";
    for (const bool whole : {true, false}) {
        Reset();
        fs::remove(t / "a.dat");
        fs::remove(t / "c.dat");
        ASSERT_TRUE(zt::WriteFileAtomic(Journal(), journal));
        ASSERT_TRUE(zt::WriteFileAtomic(t / "a.dat.tmpAAAAAA", std::string("123456789")));
        ASSERT_TRUE(zt::WriteFileAtomic(t / "b.dat.tmpBBBBBB",
                                        std::string(whole ? "new a, longer than eight" : "new a, longer than eighT")));
        ASSERT_TRUE(zt::WriteFileAtomic(t / "c.dat.tmpCCCCCC", std::string()));
        Recover();
        Contents expected = {{"keep.dat.tmp123456", "x"}};
        if (whole) {
            expected["a.dat"] = "123456789";
            expected["b.dat"] = "new a, longer than eight";
            expected["c.dat"] = "";
        }
        EXPECT_EQ(Read(), expected) << (whole ? "whole" : "one byte off");
    }
}

TEST_F(FileSetCommitTest, RecoveryRemovesOnlyTheTemporariesOfTheSet) {
    Reset();
    for (const char* name : {"a.dat.tmpAbC123", "b.dat.tmpxyzxyz", "set.journal.tmp000000"}) {
        ASSERT_TRUE(zt::WriteFileAtomic(t / name, std::string("left over")));
    }
    // not a temporary of the set: another name, or not six characters after ".tmp"
    for (const char* name : {"d.dat.tmpAbC123", "a.dat.tmp1234567", "a.dat.tmp"}) {
        ASSERT_TRUE(zt::WriteFileAtomic(t / name, std::string("other")));
    }
    Recover();
    Contents expected = kOld;
    for (const char* name : {"d.dat.tmpAbC123", "a.dat.tmp1234567", "a.dat.tmp"}) {
        expected[name] = "other";
    }
    EXPECT_EQ(Read(), expected);
}

// Before a save or a compile the folder is read only to finish a journal: what a crash
// left without one stays for the sweep of the project's next open.
TEST_F(FileSetCommitTest, ASweepWithJournalRemovesLeftoversOnlyWhenAJournalIsThere) {
    struct Case {
        zt::Sweep sweep;
        bool journal;  // a commit killed at its first rename left one
        bool swept;
    };
    for (const Case c : {Case{zt::Sweep::Always, false, true}, Case{zt::Sweep::WithJournal, false, false},
                         Case{zt::Sweep::WithJournal, true, true}}) {
        Reset();
        if (c.journal) ASSERT_TRUE(KilledAt(11));
        ASSERT_TRUE(zt::WriteFileAtomic(t / "b.dat.tmpxyzxyz", std::string("left over")));
        zt::RecoverFileSet(Journal(), Targets(), false, {}, c.sweep);
        Contents expected = c.journal ? kNew : kOld;
        if (!c.swept) expected["b.dat.tmpxyzxyz"] = "left over";
        EXPECT_EQ(Read(), expected) << "journal " << c.journal << ", swept " << c.swept;
    }
}

// Blocks of zeros are left out of the written file as holes: every file reads back byte
// for byte, whatever the zeros' place against the blocks and the data's and tail's edge.
TEST_F(FileSetCommitTest, ZerosLeftAsHolesReadBackExactly) {
    constexpr size_t kBlock = 4096;
    struct Case {
        const char* name;
        size_t size;
        std::vector<size_t> ones;  // offsets of the bytes that are not zero
        size_t dataSize;           // the rest is the tail
    };
    const Case cases[] = {
        {"all zeros", 3 * kBlock, {}, 3 * kBlock},
        {"all zeros in the tail", 3 * kBlock, {}, 0},
        {"a byte at each block edge", 4 * kBlock, {0, kBlock - 1, kBlock, 3 * kBlock - 1}, 4 * kBlock},
        {"the last byte", 2 * kBlock + 7, {2 * kBlock + 6}, 2 * kBlock + 7},
        {"zeros at the end, short of a block", 2 * kBlock + 100, {5}, 2 * kBlock + 100},
        {"a zero block across the tail's edge", 3 * kBlock, {0, 3 * kBlock - 1}, kBlock + 10},
        {"the tail's first byte", 3 * kBlock, {kBlock + 10}, kBlock + 10},
        {"a library at most of whose grids are empty", 0x70000, {5, 0x1000 * 7 + 9, 0x40000 + 3}, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.size, 0);
        for (const size_t at : c.ones) bytes[at] = static_cast<uint8_t>(1 + at % 250);
        zt::FileSetCommit commit(Journal());
        commit.Add(t / "z.dat", std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.dataSize),
                   std::span<const uint8_t>(bytes).subspan(c.dataSize));
        ASSERT_TRUE(commit.Commit()) << c.name;
        EXPECT_EQ(zt_test::ReadAll(t / "z.dat"), bytes) << c.name;
        fs::remove(t / "z.dat");
    }
}

}  // namespace win_file_set_test
