// The machine-file set of a run: staged files move into place only on commit.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "libs/machine_records/machine_set.h"
#include "platform/win/atomic_file.h"
#include "tests/support/file_set_faults.h"
#include "tests/support/read_all.h"
#include "tests/support/sync_watch.h"
#include "tests/support/temp_folder.h"
#include "ulmo/engine/file_set.h"

namespace zt_test {
namespace engine_file_set_test {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& path) {
    return zt_test::ReadAll(path).value_or(std::vector<uint8_t>{});
}

TEST(FileSet, ControllerTypesHaveTheirFiles) {
    TempFolder folder;
    const std::string base = folder / "p";
    struct Case {
        int type;
        std::vector<std::string> written;
    };
    for (const Case& c : std::vector<Case>{{0, {".dat", ".dst", ".con"}},
                                           {5, {".dat", ".dst", ".con"}},
                                           {1, {".dat", ".PRM", ".dst", ".CNT"}},
                                           {9, {".dat", ".PRM", ".dst", ".CNT"}}}) {
        for (const char* ext : {".dat", ".dst", ".con", ".CNT", ".PRM"}) fs::remove(base + ext);
        CFileSet set = CFileSet::ForMacType(base, c.type);
        for (const char* ext : {".dat", ".dst", ".con", ".CNT", ".PRM"}) {
            ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ext, std::string("x")));
        }
        ASSERT_TRUE(set.Commit());
        for (const char* ext : {".dat", ".dst", ".con", ".CNT", ".PRM"}) {
            const bool inSet = std::find(c.written.begin(), c.written.end(), ext) != c.written.end();
            EXPECT_EQ(fs::exists(base + ext), inSet) << c.type << ext;
            fs::remove(set.Stage() + ext);
        }
    }
}

TEST(FileSet, AnUncommittedSetLeavesTheOldFilesAndNoStagedOne) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old")));
    {
        CFileSet set = CFileSet::ForMacType(base, 0);
        ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dat", std::string("new")));
    }
    EXPECT_EQ(Bytes(base + ".dat"), std::vector<uint8_t>({'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(FileSet, CommitReplacesAnOldFileInAnotherCaseAndRemovesWhatWasNotWritten) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".cnt", std::string("old")));
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dst", std::string("old")));
    CFileSet set = CFileSet::ForMacType(base, 2);
    ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dat", std::string("new")));
    ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".CNT", std::string("new")));
    ASSERT_TRUE(set.Commit());
    EXPECT_EQ(Bytes(base + ".cnt"), std::vector<uint8_t>({'n', 'e', 'w'}));
    EXPECT_FALSE(fs::exists(base + ".CNT"));
    EXPECT_FALSE(fs::exists(base + ".dst"));
    EXPECT_TRUE(fs::exists(base + ".dat"));
}

// A file included after construction (the converted needle file of types 1-4) is one of
// the set: staged, it moves with the rest; a staged file not included stays staged and
// its old file stays.
TEST(FileSet, AnIncludedFileIsCommittedWithTheSet) {
    TempFolder folder;
    const std::string base = folder / "p";
    for (const char* ext : {".PAT", ".SET"}) ASSERT_TRUE(zt::WriteFileAtomic(base + ext, std::string("old")));
    CFileSet set = CFileSet::ForMacType(base, 1);
    set.Include(".PAT");
    for (const char* ext : {".dat", ".PAT", ".SET"}) ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ext, std::string("new")));
    ASSERT_TRUE(set.Commit());
    EXPECT_EQ(Bytes(base + ".PAT"), std::vector<uint8_t>({'n', 'e', 'w'}));
    EXPECT_FALSE(fs::exists(set.Stage() + ".PAT"));
    EXPECT_EQ(Bytes(base + ".SET"), std::vector<uint8_t>({'o', 'l', 'd'}));
}

// Old files that differ from the target only in the letter case of the extension: the
// first of them in byte order is the one replaced, the other is left alone, and so is a
// file whose name differs before the extension (another project's).
TEST(FileSet, CommitReplacesTheFirstOfSeveralSpellingsOfAnOldFile) {
    struct Case {
        std::vector<std::string> old;
        std::string replaced;
    };
    for (const Case& c : std::vector<Case>{{{"p.DAT", "P.dat"}, "p.DAT"},
                                           {{"p.dAt", "p.Dat", "p.DAT"}, "p.DAT"},
                                           {{"p.dat", "P.DAT"}, "p.dat"}}) {
        TempFolder folder;
        for (const std::string& name : c.old) {
            ASSERT_TRUE(zt::WriteFileAtomic(folder / name, std::string("old")));
        }
        CFileSet set = CFileSet::ForMacType(folder / "p", 0);
        ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dat", std::string("new")));
        ASSERT_TRUE(set.Commit());
        for (const std::string& name : c.old) {
            const std::vector<uint8_t> want = name == c.replaced
                                                  ? std::vector<uint8_t>{'n', 'e', 'w'}
                                                  : std::vector<uint8_t>{'o', 'l', 'd'};
            EXPECT_EQ(Bytes(folder / name), want) << name;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
                  static_cast<std::ptrdiff_t>(c.old.size()));
    }
}

// A compile for one controller after one for another: the machine must not find the
// other controller's program (or its converted needle file) beside the new one. The
// parameter files a user edits in the viewer (.PRM, .SET) are no program: they stay.
TEST(FileSet, CommitRemovesTheOtherControllersFiles) {
    struct Case {
        int type;
        std::vector<std::string> written, others, kept;
    };
    for (const Case& c : std::vector<Case>{{0, {".dat", ".con"}, {".cnt", ".PAT"}, {".PRM", ".SET"}},
                                           {5, {".dat", ".con"}, {".CNT", ".pat"}, {".prm", ".set"}},
                                           {1, {".dat", ".CNT"}, {".con"}, {".SET"}},
                                           {3, {".dat", ".PRM", ".CNT"}, {".CON"}, {".SET"}}}) {
        TempFolder folder;
        const std::string base = folder / "p";
        for (const std::string& ext : c.others) ASSERT_TRUE(zt::WriteFileAtomic(base + ext, std::string("old")));
        for (const std::string& ext : c.kept) ASSERT_TRUE(zt::WriteFileAtomic(base + ext, std::string("old")));
        {
            CFileSet set = CFileSet::ForMacType(base, c.type);
            for (const std::string& ext : c.written) ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ext, std::string("new")));
        }
        // A run that stopped takes nothing away.
        for (const std::string& ext : c.others) EXPECT_TRUE(fs::exists(base + ext)) << c.type << ext;

        CFileSet set = CFileSet::ForMacType(base, c.type);
        for (const std::string& ext : c.written) ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ext, std::string("new")));
        ASSERT_TRUE(set.Commit());
        for (const std::string& ext : c.others) EXPECT_FALSE(fs::exists(base + ext)) << c.type << ext;
        for (const std::string& ext : c.kept) EXPECT_EQ(Bytes(base + ext), std::vector<uint8_t>({'o', 'l', 'd'})) << c.type << ext;
        for (const std::string& ext : c.written) EXPECT_EQ(Bytes(base + ext), std::vector<uint8_t>({'n', 'e', 'w'})) << c.type << ext;
    }
}

TEST(FileSet, AnOldFileThatCannotGoMovesNothing) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old")));
    fs::create_directory(base + ".dst");
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dst/keep", std::string("k")));
    CFileSet set = CFileSet::ForMacType(base, 0);
    ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dat", std::string("new")));
    EXPECT_FALSE(set.Commit());
    EXPECT_EQ(Bytes(base + ".dat"), std::vector<uint8_t>({'o', 'l', 'd'}));
}

// A committed set is durable: its folder is synced twice, with the system's real call:
// once the journal is in place and nothing else has moved, and once the files are in
// place and the old one the run did not write is gone; the journal goes after that.
TEST(FileSet, CommitSyncsTheFolderWithTheJournalAndAfterTheRenames) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old")));
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".con", std::string("old")));
    CFileSet set = CFileSet::ForMacType(base, 0);
    ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dat", std::string("new")));
    ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dst", std::string("new")));
    const std::string dir = fs::canonical(folder.Path());
    int folderSyncs = 0;
    bool committed = false;
    {
        const SyncWatch watch([&](const std::string& path) {
            if (path != dir) return;
            const bool inPlace = ++folderSyncs == 2;
            EXPECT_TRUE(fs::exists(base + ".machinejournal"));
            EXPECT_EQ(Bytes(base + ".dat"), inPlace ? std::vector<uint8_t>({'n', 'e', 'w'})
                                                    : std::vector<uint8_t>({'o', 'l', 'd'}));
            EXPECT_EQ(fs::exists(base + ".dst"), inPlace);
            EXPECT_EQ(fs::exists(base + ".con"), !inPlace);
        });
        committed = set.Commit();
    }
    EXPECT_TRUE(committed);
    EXPECT_EQ(folderSyncs, 2);
    EXPECT_EQ(Bytes(base + ".dst"), std::vector<uint8_t>({'n', 'e', 'w'}));
    EXPECT_FALSE(fs::exists(base + ".machinejournal"));
}

// The files a run writes through the set go straight under their staged names, with no
// temporary of their own, and are made durable together with the set's journal on
// commit: each synced once, none of them in place before all are synced, then the
// folder once the journal is in place and once after the renames.
TEST(FileSet, CommitSyncsTheRunsFilesTogetherBeforeTheRenames) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old")));
    CFileSet set = CFileSet::ForMacType(base, 0);
    for (const char* ext : {".dat", ".con"}) {
        CRunFile file(&set);
        ASSERT_TRUE(file.Open(set.Stage() + ext));
        ASSERT_TRUE(file.Write("new", 3));
        ASSERT_TRUE(file.Commit());
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder.Path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"p.dat", "p.~run.con", "p.~run.dat"}));

    const std::string dir = fs::canonical(folder.Path());
    std::vector<std::string> synced;
    bool committed = false;
    {
        const SyncWatch watch([&](const std::string& path) {
            synced.push_back(path.substr(0, path.find(".tmp")));
            const bool inPlace = synced.size() == 5;
            EXPECT_EQ(Bytes(base + ".dat"), inPlace ? std::vector<uint8_t>({'n', 'e', 'w'})
                                                    : std::vector<uint8_t>({'o', 'l', 'd'}))
                << path;
            EXPECT_EQ(fs::exists(base + ".con"), inPlace) << path;
        });
        committed = set.Commit();
    }
    EXPECT_TRUE(committed);
    EXPECT_EQ(synced, (std::vector<std::string>{dir + "/p.dat", dir + "/p.con", dir + "/p.machinejournal", dir, dir}));
    EXPECT_EQ(Bytes(base + ".con"), std::vector<uint8_t>({'n', 'e', 'w'}));
}

// A commit cut off at any call is finished or undone by the next run's set before it
// writes anything: the folder then holds the old set or the new one, whole, and nothing
// of the commit; a journal left damaged keeps that set from committing, and stays.
TEST(FileSet, TheNextSetFinishesOrUndoesACommitCutOff) {
    TempFolder folder;
    const std::string base = folder / "p";
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.Path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        std::vector<std::pair<std::string, std::vector<uint8_t>>> found;
        for (const std::string& name : names) found.emplace_back(name, Bytes(folder / name));
        return found;
    };
    const auto reset = [&] {
        for (const auto& e : fs::directory_iterator(folder.Path())) fs::remove(e.path());
        ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old dat")));
        ASSERT_TRUE(zt::WriteFileAtomic(base + ".con", std::string("old con")));
        ASSERT_TRUE(zt::WriteFileAtomic(base + ".CNT", std::string("old cnt")));
    };
    const auto commit = [&] {
        CFileSet set = CFileSet::ForMacType(base, 0);
        for (const char* ext : {".dat", ".con"}) {
            CRunFile file(&set);
            const std::string text = std::string("new ") + (ext + 1);
            ASSERT_TRUE(file.Open(set.Stage() + ext) && file.Write(text.data(), text.size()) && file.Commit());
        }
        set.Commit();
    };
    reset();
    const auto oldSet = files();
    commit();
    const auto newSet = files();
    ASSERT_NE(oldSet, newSet);
    int n = 1;
    for (; n < 100; ++n) {
        reset();
        if (!zt_test::KilledAtCall(n, commit)) break;
        // The next run puts the machine files in one version; a cut before the journal
        // was in place leaves only temporaries beside them, which the project's next
        // open sweeps.
        { CFileSet next = CFileSet::ForMacType(base, 0); }
        auto left = files();
        std::erase_if(left, [](const auto& file) { return file.first.find(".tmp") != std::string::npos; });
        EXPECT_TRUE(left == oldSet || left == newSet) << "killed at call " << n;
        RecoverMachineSet(base);
        EXPECT_EQ(files(), left) << "killed at call " << n;
    }
    EXPECT_GT(n, 5);

    reset();
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".machinejournal", std::string("damaged")));
    const auto damaged = files();
    {
        CFileSet set = CFileSet::ForMacType(base, 0);
        ASSERT_TRUE(zt::WriteFileAtomic(set.Stage() + ".dat", std::string("new dat")));
        EXPECT_FALSE(set.Commit());
    }
    EXPECT_EQ(files(), damaged);
}

// A run that stops leaves no file it wrote through the set, whole or not.
TEST(FileSet, AStoppedRunLeavesNoFileItWroteThroughTheSet) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old")));
    {
        CFileSet set = CFileSet::ForMacType(base, 0);
        CRunFile whole(&set);
        ASSERT_TRUE(whole.Open(set.Stage() + ".dat"));
        ASSERT_TRUE(whole.Write("new", 3));
        ASSERT_TRUE(whole.Commit());
        CRunFile cut(&set);
        ASSERT_TRUE(cut.Open(set.Stage() + ".con"));
        ASSERT_TRUE(cut.Write("ne", 2));
    }
    EXPECT_EQ(Bytes(base + ".dat"), std::vector<uint8_t>({'o', 'l', 'd'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// A file the disk cannot take whole (here: beyond the process's file-size limit, as a
// full disk refuses it) fails its commit and is gone at once; the old file stays.
TEST(FileSet, ARunFileThatCannotBeWrittenWholeIsGone) {
    TempFolder folder;
    const std::string base = folder / "p";
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".dat", std::string("old")));
    CFileSet set = CFileSet::ForMacType(base, 0);
    CRunFile file(&set);
    ASSERT_TRUE(file.Open(set.Stage() + ".dat"));
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = file.Write("new", 3);
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(fs::exists(set.Stage() + ".dat"));
    EXPECT_EQ(Bytes(base + ".dat"), std::vector<uint8_t>({'o', 'l', 'd'}));
}

}  // namespace engine_file_set_test
}  // namespace zt_test
