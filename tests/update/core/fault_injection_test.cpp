// A step of the update that fails, at any copy, rename or new folder: the install
// folder and the updater's folder are exactly as before, the failure box names the
// item, and the completion box never shows. When putting back fails too, the box says
// so and names the backup folder, which then holds up the next update.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/win/message_box.h"
#include "platform/win/update_leftovers.h"
#include "tests/update/core/update_fixture.h"
#include "update/core/file_ops.h"
#include "update/core/run_update.h"

namespace fault_injection_test {

using update_test::Snapshot;
using update_test::Tree;
using update_test::UpdateFolders;

enum class Op { Copy, Rename, MakeFolder };

// The real file system, except that the calls of one kind numbered in `failing`
// (from 1) fail with EIO, and the path of the first that failed is kept.
class FaultyFileOps : public update::FileOps {
public:
    FaultyFileOps(Op kind, std::set<int> failing) : kind_(kind), failing_(std::move(failing)) {}

    int CopyFile(const std::string& from, const std::string& to) override {
        return Fails(Op::Copy, from) ? EIO : real_.CopyFile(from, to);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Fails(Op::Rename, from) ? EIO : real_.Rename(from, to);
    }
    int MakeFolder(const std::string& path, mode_t mode) override {
        return Fails(Op::MakeFolder, path) ? EIO : real_.MakeFolder(path, mode);
    }
    int RemoveFile(const std::string& path) override { return real_.RemoveFile(path); }
    int RemoveFolder(const std::string& path) override { return real_.RemoveFolder(path); }
    int RemoveTree(const std::string& path) override { return real_.RemoveTree(path); }

    int Calls(Op kind) const { return calls_[static_cast<int>(kind)]; }
    const std::string& FailedPath() const { return failedPath_; }

private:
    bool Fails(Op kind, const std::string& path) {
        const int call = ++calls_[static_cast<int>(kind)];
        if (kind != kind_ || failing_.count(call) == 0) return false;
        if (failedPath_.empty()) failedPath_ = path;
        return true;
    }

    Op kind_;
    std::set<int> failing_;
    int calls_[3] = {};
    std::string failedPath_;
    update::SystemFileOps real_;
};

// 3 folders and 10 files; three of the files and one folder replace or merge into
// what the install folder holds.
void AddNewVersion(const UpdateFolders& folders) {
    const std::string updater = folders.Updater();
    const std::string install = folders.Install();
    for (const char* rel : {"Src/a.txt", "Src/b.txt", "Src/sub/c.txt", "template/t1", "template/t2",
                            "notes.txt", "zt.ini", "update"}) {
        UpdateFolders::AddFile(updater, rel, std::string("new ") + rel);
    }
    UpdateFolders::AddFile(updater, "Korvane", "new design program", 0755);
    UpdateFolders::AddFile(updater, "tool", "new tool", 0750);
    UpdateFolders::AddFile(install, "Src/a.txt", "old a", 0600);
    UpdateFolders::AddFile(install, "Src/keep.txt", "old keep");
    UpdateFolders::AddFile(install, "zt.ini", "old ini", 0640);
}

// The calls of each kind that a whole update makes.
int CallsOfCleanRun(Op kind) {
    UpdateFolders folders;
    AddNewVersion(folders);
    zt::ScriptedMessageBoxes boxes;
    FaultyFileOps ops(kind, {});
    EXPECT_TRUE(update::RunUpdate(folders.Folder(), ops, {}));
    return ops.Calls(kind);
}

TEST(UpdateFaults, EveryFailingStepLeavesBothFoldersAsTheyWereAndNamesTheItem) {
    EXPECT_EQ(CallsOfCleanRun(Op::Copy), 10);
    // Korvane, Src/a.txt and zt.ini go to the backup first.
    EXPECT_EQ(CallsOfCleanRun(Op::Rename), 13);
    for (const Op kind : {Op::Copy, Op::Rename, Op::MakeFolder}) {
        const int calls = CallsOfCleanRun(kind);
        ASSERT_GT(calls, 0);
        for (int failing = 1; failing <= calls; ++failing) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(kind) << " call " << failing);
            UpdateFolders folders;
            AddNewVersion(folders);
            const Tree install = Snapshot(folders.Install());
            const Tree updater = Snapshot(folders.Updater());
            zt::ScriptedMessageBoxes boxes;
            FaultyFileOps ops(kind, {failing});
            int lastProgress = 0;
            EXPECT_FALSE(update::RunUpdate(folders.Folder(), ops,
                                           [&](int moved, int) { lastProgress = moved; }));
            EXPECT_LT(lastProgress, 7);
            EXPECT_EQ(Snapshot(folders.Install()), install);
            EXPECT_EQ(Snapshot(folders.Updater()), updater);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].caption, "升级失败");
            const std::string name = std::filesystem::path(ops.FailedPath()).filename().string();
            EXPECT_NE(boxes.shown[0].text.find(name), std::string::npos) << boxes.shown[0].text;
            EXPECT_NE(boxes.shown[0].text.find("已安装的程序没有改变"), std::string::npos);
        }
    }
}

TEST(UpdateFaults, AFailedRollbackKeepsTheBackupNamesItAndHoldsUpTheNextUpdate) {
    UpdateFolders folders;
    AddNewVersion(folders);
    const Tree updater = Snapshot(folders.Updater());
    const std::string backup = folders.Install() + "/" + zt::kUpdateBackupFolder;
    {
        zt::ScriptedMessageBoxes boxes;
        // Korvane is replaced (renames 1 and 2), Src/a.txt backed up (3); then placing it
        // fails and so does every rename back.
        FaultyFileOps ops(Op::Rename, {4, 5, 6, 7, 8});
        EXPECT_FALSE(update::RunUpdate(folders.Folder(), ops, {}));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, "升级失败");
        EXPECT_NE(boxes.shown[0].text.find("Src/a.txt"), std::string::npos);
        EXPECT_NE(boxes.shown[0].text.find(backup), std::string::npos) << boxes.shown[0].text;
    }
    EXPECT_EQ(zt_test::ReadTextFile(backup + "/Korvane"), "old design program");
    EXPECT_EQ(zt_test::ReadTextFile(backup + "/Src/a.txt"), "old a");
    EXPECT_FALSE(std::filesystem::exists(folders.Install() + "/" + zt::kUpdateStagingFolder));
    EXPECT_EQ(Snapshot(folders.Updater()), updater);

    // The next start reports the backup, and 确定 moves nothing until it is gone.
    const Tree install = Snapshot(folders.Install());
    zt::ScriptedMessageBoxes boxes;
    update::ReportLeftoversAtStart(folders.Folder());
    update::SystemFileOps ops;
    EXPECT_FALSE(update::RunUpdate(folders.Folder(), ops, {}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& box : boxes.shown) {
        EXPECT_EQ(box.caption, "提示");
        EXPECT_NE(box.text.find(backup), std::string::npos) << box.text;
    }
    EXPECT_EQ(Snapshot(folders.Install()), install);
    EXPECT_EQ(Snapshot(folders.Updater()), updater);
}

// The real file system, where another program makes a folder at `path` while the
// first file is copied.
class FolderAppearsOps : public update::SystemFileOps {
public:
    explicit FolderAppearsOps(std::string path) : path_(std::move(path)) {}
    int CopyFile(const std::string& from, const std::string& to) override {
        if (!appeared_) UpdateFolders::AddFile(path_, "inner", "someone's");
        appeared_ = true;
        return SystemFileOps::CopyFile(from, to);
    }

private:
    std::string path_;
    bool appeared_ = false;
};

TEST(UpdateFaults, AFolderThatAppearsWhereAFileGoesStopsTheUpdateAndStays) {
    UpdateFolders folders;
    UpdateFolders::AddFile(folders.Updater(), "notes.txt", "new notes");
    const Tree updater = Snapshot(folders.Updater());
    zt::ScriptedMessageBoxes boxes;
    FolderAppearsOps ops(folders.Install() + "/notes.txt");
    EXPECT_FALSE(update::RunUpdate(folders.Folder(), ops, {}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "升级失败");
    EXPECT_NE(boxes.shown[0].text.find("notes.txt"), std::string::npos);
    EXPECT_EQ(zt_test::ReadTextFile(folders.Install() + "/notes.txt/inner"), "someone's");
    EXPECT_TRUE(zt::FindUpdateLeftovers(folders.Install()).empty());
    EXPECT_EQ(Snapshot(folders.Updater()), updater);
}

}  // namespace fault_injection_test
