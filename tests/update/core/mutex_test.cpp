// The design program's mutex "Korvane", between processes: while another process
// holds it 确定 moves nothing; once that process has ended 确定 moves everything; and
// while the updater moves, no other process can take it.

#include <gtest/gtest.h>

#include <string>

#include "platform/win/message_box.h"
#include "platform/win/named_mutex.h"
#include "tests/support/child_process.h"
#include "tests/update/core/update_fixture.h"
#include "update/core/file_ops.h"
#include "update/core/run_update.h"

namespace mutex_test {

using update_test::Snapshot;
using update_test::Tree;
using update_test::UpdateFolders;

// A process that takes "Korvane" and holds it until it is killed.
bool HoldDesignProgramMutex() {
    static zt::NamedMutex mutex;
    return mutex.Create("Korvane");
}

// Whether a new process could take "Korvane" now.
bool AnotherProcessCanTakeTheMutex() {
    zt_test::ChildProcess taker([] {
        zt::NamedMutex mutex;
        return mutex.Create("Korvane");
    });
    return taker.Ready();
}

TEST(UpdateMutex, WhileTheDesignProgramRunsNothingMovesAndAfterItEndedEverythingDoes) {
    UpdateFolders folders;
    UpdateFolders::AddFile(folders.Updater(), "Korvane", "new design program", 0755);
    UpdateFolders::AddFile(folders.Updater(), "Src/a.txt", "new a");
    const Tree updater = Snapshot(folders.Updater());
    const Tree install = Snapshot(folders.Install());
    update::SystemFileOps ops;

    zt_test::ChildProcess designProgram(HoldDesignProgramMutex);
    ASSERT_TRUE(designProgram.Ready());
    {
        zt::ScriptedMessageBoxes boxes;
        EXPECT_FALSE(update::RunUpdate(folders.Folder(), ops, {}));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "请先关闭ZT花型准备系统");
        EXPECT_EQ(boxes.shown[0].caption, "提示");
        EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONINFORMATION);
        EXPECT_EQ(Snapshot(folders.Updater()), updater);
        EXPECT_EQ(Snapshot(folders.Install()), install);
    }

    designProgram.Kill();
    zt::ScriptedMessageBoxes boxes;
    EXPECT_TRUE(update::RunUpdate(folders.Folder(), ops, {}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "升级完毕");
    EXPECT_EQ(zt_test::ReadTextFile(folders.Install() + "/Korvane"), "new design program");
    EXPECT_EQ(zt_test::ReadTextFile(folders.Install() + "/Src/a.txt"), "new a");
    // Released once the move has ended.
    EXPECT_TRUE(AnotherProcessCanTakeTheMutex());
}

TEST(UpdateMutex, WhileTheUpdaterMovesNoOtherProcessCanTakeTheMutex) {
    UpdateFolders folders;
    UpdateFolders::AddFile(folders.Updater(), "a.txt", "a");
    UpdateFolders::AddFile(folders.Updater(), "b.txt", "b");
    ASSERT_TRUE(AnotherProcessCanTakeTheMutex());
    update::SystemFileOps ops;
    zt::ScriptedMessageBoxes boxes;
    int checks = 0;
    EXPECT_TRUE(update::RunUpdate(folders.Folder(), ops, [&](int, int) {
        ++checks;
        EXPECT_FALSE(AnotherProcessCanTakeTheMutex());
        EXPECT_TRUE(zt::NamedMutexExists("Korvane"));
    }));
    EXPECT_EQ(checks, 2);
}

}  // namespace mutex_test
