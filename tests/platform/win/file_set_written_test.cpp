// A set commit of files already written under names of their own and of files it
// removes, as the compile's machine files are put in place.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/file_set.h"
#include "tests/support/file_set_faults.h"
#include "tests/support/read_all.h"
#include "tests/support/sync_watch.h"
#include "tests/support/temp_folder.h"

namespace win_file_set_written_test {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

// a.dat replaced and b.spr made from files written beforehand, c.DAT (which the set
// knows as c.dat) removed, e.dat removed though there is none. b.spr is shared with
// another set, whose temporary of it lies beside.
class WrittenFiles : public ::testing::Test {
protected:
    const Contents kOld = {{"a.dat", "old a"}, {"c.DAT", "old c"}, {"b.spr.tmpOTHERS", "the other set's"}};
    const Contents kNew = {{"a.dat", "new a, longer"}, {"b.spr", "new b"}, {"b.spr.tmpOTHERS", "the other set's"}};

    std::string Journal() const { return t / "p.journal"; }

    void Reset() {
        for (const auto& e : fs::directory_iterator(t.Path())) fs::remove(e.path());
        for (const auto& [name, text] : kOld) ASSERT_TRUE(zt::WriteFileAtomic(t / name, text));
    }

    // The file written under a name of the run's, open as the commit takes it.
    int Written(const std::string& name, const std::string& text) {
        const int fd = open((t / name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(zt::WriteAll(fd, text.data(), text.size()), 0);
        return fd;
    }

    bool Commit() {
        zt::FileSetCommit commit(Journal());
        commit.AddWritten(t / "a.dat", t / "a.run", Written("a.run", kNew.at("a.dat")));
        commit.AddWritten(t / "b.spr", t / "b.run", Written("b.run", kNew.at("b.spr")));
        commit.Remove(t / "c.DAT");
        commit.Remove(t / "e.dat");
        return commit.Commit();
    }

    zt::FileSetRecovery Recover() {
        const std::string targets[] = {t / "a.dat", t / "c.dat", t / "e.dat"};
        const std::string shared[] = {t / "b.spr"};
        return zt::RecoverFileSet(Journal(), targets, true, shared);
    }

    // The folder without the run's own files, which are the run's to remove, and the
    // temporaries of the shared file but the other set's, which that set's recovery
    // removes.
    Contents Read() const {
        Contents c;
        for (const auto& e : fs::directory_iterator(t.Path())) {
            const std::string name = e.path().filename();
            if (e.path().extension() == ".run" || (name.starts_with("b.spr.tmp") && name != "b.spr.tmpOTHERS")) {
                continue;
            }
            const auto bytes = zt_test::ReadAll(e.path());
            c[e.path().filename()] = std::string(bytes->begin(), bytes->end());
        }
        return c;
    }

    zt_test::TempFolder t;
};

TEST_F(WrittenFiles, ACommitPutsTheWrittenFilesInPlaceAndRemovesTheOthers) {
    Reset();
    ASSERT_TRUE(Commit());
    EXPECT_EQ(Read(), kNew);
    EXPECT_FALSE(fs::exists(t / "a.run"));
}

TEST_F(WrittenFiles, AFailureAtAnyCallLeavesTheOldSet) {
    int n = 1;
    for (; n < 100; ++n) {
        Reset();
        bool ok = false;
        {
            zt_test::ScopedFileSetFault fault(n, EIO);
            ok = Commit();
        }
        if (ok) break;
        EXPECT_EQ(Read(), kOld) << "call " << n;
    }
    // the journal's write, the syncs of the two files and the journal, the journal's
    // rename, the folder's sync, two renames, a removal and the last folder sync
    EXPECT_EQ(n, 11);
    EXPECT_EQ(Read(), kNew);
}

TEST_F(WrittenFiles, AKilledCommitIsFinishedOrUndoneByTheNextRecovery) {
    bool sawOld = false;
    bool sawNew = false;
    int n = 1;
    for (; n < 100; ++n) {
        Reset();
        if (!zt_test::KilledAtCall(n, [this] { Commit(); })) break;
        EXPECT_EQ(Recover().state, zt::FileSetRecovery::State::Whole) << "killed at call " << n;
        const Contents after = Read();
        EXPECT_TRUE(after == kOld || after == kNew) << "killed at call " << n;
        sawOld = sawOld || after == kOld;
        sawNew = sawNew || after == kNew;
    }
    EXPECT_EQ(n, 11);
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

// A written file of exactly its target's bytes goes, and the target stays as it was
// (the same file, not a copy); a target of other bytes, or of the same bytes in a link,
// is replaced. With nothing else to change nothing is synced.
TEST_F(WrittenFiles, AWrittenFileOfTheTargetsBytesLeavesTheTarget) {
    struct Case {
        const char* name;
        std::string written;
        bool link;  // a.dat is a link to a file of the old bytes
        bool stays;
    };
    const Case cases[] = {
        {"the same bytes", "old a", false, true},
        {"one byte other", "old b", false, false},
        {"one byte longer", "old a!", false, false},
        {"the same bytes through a link", "old a", true, false},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.link) {
            fs::rename(t / "a.dat", t / "elsewhere");
            fs::create_symlink("elsewhere", t / "a.dat");
        }
        struct stat before {};
        ASSERT_EQ(lstat((t / "a.dat").c_str(), &before), 0);
        std::vector<std::string> synced;
        {
            const zt_test::SyncWatch watch([&](const std::string& path) { synced.push_back(path); });
            zt::FileSetCommit commit(Journal());
            commit.AddWritten(t / "a.dat", t / "a.run", Written("a.run", c.written));
            ASSERT_TRUE(commit.Commit()) << c.name;
        }
        struct stat after {};
        ASSERT_EQ(lstat((t / "a.dat").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.stays) << c.name;
        EXPECT_EQ(synced.empty(), c.stays) << c.name;
        EXPECT_FALSE(fs::exists(t / "a.run")) << c.name;
        const auto bytes = zt_test::ReadAll(t / "a.dat");
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.written) << c.name;
        fs::remove(t / "elsewhere");
    }
}

}  // namespace win_file_set_written_test
