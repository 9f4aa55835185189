// Only regular files and folders move: a link or a special file anywhere among the
// items, or an item that meets a different kind of entry in the install folder, stops
// the update before anything changes.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/update/core/update_fixture.h"
#include "update/core/update_plan.h"

namespace plan_test {

using update_test::UpdateFolders;

// Each case adds one obstacle to the same set of movable items, and the refusal must name it.
TEST(UpdatePlan, ALinkASpecialFileOrAKindConflictStopsTheUpdateBeforeAnythingChanges) {
    namespace fs = std::filesystem;
    const struct {
        const char* what;
        std::function<void(const UpdateFolders&)> make;
        // A path relative to the updater's folder, searched for in the box's text; for a nested
        // item it includes the parent folder.
        const char* named;
    } cases[] = {
        {"a link among the items",
         [](const UpdateFolders& f) {
             // The link leads to a regular file, so a check that followed links would accept it.
             fs::create_symlink(f.Updater() + "/Korvane", f.Updater() + "/link");
         },
         "link"},
        {"a link deep in a folder",
         [](const UpdateFolders& f) {
             // Followed, this link would lead out of the updater's folder.
             fs::create_directory_symlink("/tmp", f.Updater() + "/Src/deep");
         },
         "Src/deep"},
        {"a pipe",
         [](const UpdateFolders& f) { mkfifo((f.Updater() + "/Src/pipe").c_str(), 0600); },
         "Src/pipe"},
        {"a folder meeting a file",
         [](const UpdateFolders& f) { UpdateFolders::AddFile(f.Updater(), "zt.ini/inner", "x"); },
         "zt.ini"},
        {"a file meeting a folder",
         [](const UpdateFolders& f) { UpdateFolders::AddFile(f.Updater(), "Tail", "x"); }, "Tail"},
        {"a folder meeting a link",
         [](const UpdateFolders& f) {
             // The link leads to a real folder, so a check that followed it would see two folders
             // and merge Rib into Tail.
             fs::create_directory_symlink(f.Install() + "/Tail", f.Install() + "/Rib");
             UpdateFolders::AddFile(f.Updater(), "Rib/r", "x");
         },
         "Rib"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateFolders folders;
        // These two items could move without trouble; if anything moved before the whole plan was
        // checked, the snapshots would show it.
        UpdateFolders::AddFile(folders.Updater(), "Korvane", "new design program", 0755);
        UpdateFolders::AddFile(folders.Updater(), "Src/a.txt", "new a");
        UpdateFolders::AddFile(folders.Install(), "zt.ini", "old ini");
        UpdateFolders::AddFile(folders.Install(), "Tail/t", "old tail");
        // Comes after the common files because some cases need them: the link and the pipe are
        // made inside Src, which must exist by then.
        c.make(folders);
        update_test::ExpectRefused(folders, c.named);
    }
}

TEST(UpdatePlan, ListsFoldersBeforeWhatTheyHoldWithTheirModes) {
    UpdateFolders folders;
    UpdateFolders::AddFile(folders.Updater(), "Src/b/c.txt", "c");
    UpdateFolders::AddFile(folders.Updater(), "Src/a.txt", "a");
    UpdateFolders::AddFile(folders.Updater(), "top", "t");
    // An unusual mode, so the expected value can only come from reading the folder itself.
    chmod((folders.Updater() + "/Src/b").c_str(), 0711);
    // The second argument names the updater's own file, which is left out: the folder holds Src,
    // Update and top, but the plan has two items.
    const update::UpdatePlan plan =
        update::PlanUpdate(folders.Updater(), "Update", folders.Install());
    EXPECT_EQ(plan.problem, "");
    ASSERT_EQ(plan.items.size(), 2u);
    EXPECT_EQ(plan.items[0].name, "Src");
    ASSERT_EQ(plan.items[0].folders.size(), 2u);
    // A parent comes before its subfolder, so folders made in list order always find their parent
    // in place.
    EXPECT_EQ(plan.items[0].folders[0].path, "Src");
    EXPECT_EQ(plan.items[0].folders[1].path, "Src/b");
    EXPECT_EQ(plan.items[0].folders[1].mode, 0711u);
    // Src/b/c.txt was created first but is listed second, so the order follows the paths and not
    // the order of creation.
    EXPECT_EQ(plan.items[0].files, (std::vector<std::string>{"Src/a.txt", "Src/b/c.txt"}));
    EXPECT_EQ(plan.items[1].name, "top");
    // A top-level file is an item without folders, whose only file is itself.
    EXPECT_TRUE(plan.items[1].folders.empty());
    EXPECT_EQ(plan.items[1].files, (std::vector<std::string>{"top"}));
}

}  // namespace plan_test
