// 确定 with the design program closed: every item of the updater's folder moves into
// the install folder, folders merged and files overwritten, and the completion box
// shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "tests/update/core/update_fixture.h"
#include "update/core/file_ops.h"
#include "update/core/run_update.h"
#include "update/core/update_texts.h"

namespace move_test {

using update_test::Entry;
using update_test::Snapshot;
using update_test::Tree;
using update_test::UpdateFolders;

// Runs 确定 and returns the progress it reported as "moved/total" texts.
std::vector<std::string> RunOk(const UpdateFolders& folders, bool& completed) {
    update::SystemFileOps ops;
    std::vector<std::string> progress;
    // Appends one text for each call, so a run that reports no progress returns an empty list; the
    // result of the update goes out through the reference.
    completed = update::RunUpdate(folders.Folder(), ops, [&](int moved, int total) {
        progress.push_back(std::to_string(moved) + "/" + std::to_string(total));
    });
    return progress;
}

// A failed ASSERT leaves only this helper, before shown[0] is read from an empty list; the calling
// test goes on.
void ExpectOnlyCompletionBox(const zt::ScriptedMessageBoxes& boxes) {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "现在可以启动ZT花型准备系统");
    EXPECT_EQ(boxes.shown[0].caption, "升级完毕");
    EXPECT_EQ(boxes.shown[0].type, zt::MB_OK);
}

// The updater's own program file is not an item to move, so there is no progress to report, yet
// the run still counts as completed.
TEST(UpdateMove, AFolderHoldingOnlyTheUpdaterMovesNothingAndReportsCompletion) {
    UpdateFolders folders;
    const Tree install = Snapshot(folders.Install());
    const Tree updater = Snapshot(folders.Updater());
    zt::ScriptedMessageBoxes boxes;
    bool completed = false;
    EXPECT_TRUE(RunOk(folders, completed).empty());
    EXPECT_TRUE(completed);
    ExpectOnlyCompletionBox(boxes);
    EXPECT_EQ(Snapshot(folders.Install()), install);
    EXPECT_EQ(Snapshot(folders.Updater()), updater);
}

TEST(UpdateMove, MergesFoldersOverwritesFilesKeepsModesAndEmptiesTheUpdatersFolder) {
    UpdateFolders folders;
    const std::string updater = folders.Updater();
    const std::string install = folders.Install();
    UpdateFolders::AddFile(install, "Src/old.txt", "kept");
    UpdateFolders::AddFile(install, "Src/same.txt", "old same");
    UpdateFolders::AddFile(install, "zt.ini", "old ini");
    UpdateFolders::AddFile(updater, "Korvane", "new design program", 0755);
    UpdateFolders::AddFile(updater, "Src/same.txt", "new same");
    UpdateFolders::AddFile(updater, "Src/deep/new.txt", "new deep", 0600);
    UpdateFolders::AddFile(updater, "zt.ini", "new ini");
    // Differs from the updater's file "Update" only in case, so it has to move while "Update"
    // stays; this needs a file system that tells the two names apart.
    UpdateFolders::AddFile(updater, "update", "not the updater: another letter case");
    UpdateFolders::AddFile(updater, "Tail/t1", "tail", 0640);
    // AddFile sets the mode of the file alone, so the folder gets its own here, to be told from
    // the mode a new folder gets by default.
    std::filesystem::permissions(updater + "/Tail", std::filesystem::perms(0750));
    // These folder modes depend on the umask, so they are read rather than written out, and before
    // the run, because Src/deep is gone from the updater's folder afterwards.
    const unsigned keptFolderMode = Snapshot(install).at("Src").mode;
    const unsigned newFolderMode = Snapshot(updater).at("Src/deep").mode;

    zt::ScriptedMessageBoxes boxes;
    bool completed = false;
    const std::vector<std::string> progress = RunOk(folders, completed);
    EXPECT_TRUE(completed);
    ExpectOnlyCompletionBox(boxes);
    // Progress counts top-level items, not files: Korvane, Src, Tail, update and zt.ini make five,
    // though six files move.
    EXPECT_EQ(progress, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5"}));

    // The whole tree is compared, so a leftover backup or staging folder would fail the test too.
    // Src was there before and keeps the install folder's mode, while Src/deep and Tail bring
    // theirs along.
    const Tree expected = {
        {"Korvane", {'f', "new design program", 0755}},
        {"Src", {'d', "", keptFolderMode}},
        {"Src/old.txt", {'f', "kept", 0644}},
        {"Src/same.txt", {'f', "new same", 0644}},
        {"Src/deep", {'d', "", newFolderMode}},
        {"Src/deep/new.txt", {'f', "new deep", 0600}},
        {"Tail", {'d', "", 0750}},
        {"Tail/t1", {'f', "tail", 0640}},
        {"update", {'f', "not the updater: another letter case", 0644}},
        {"zt.ini", {'f', "new ini", 0644}},
    };
    EXPECT_EQ(Snapshot(install), expected);
    // The emptied folders Src and Tail must be gone as well, not just their files.
    EXPECT_EQ(Snapshot(updater), (Tree{{"Update", {'f', "new updater", 0755}}}));
}

}  // namespace move_test
