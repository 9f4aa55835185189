// What the updater counts: the entries directly in its folder except its own program
// file, and the progress text of the dialog.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/update/core/update_fixture.h"
#include "update/core/update_items.h"

namespace update_items_test {

using update_test::UpdateFolders;

TEST(UpdateItems, TwelveItemsShowZeroOfTwelveAndTheUpdaterAloneZeroOfZero) {
    UpdateFolders folders;
    // A fresh folder holds just the updater's own program, which is no item, so the total is 0.
    EXPECT_EQ(update::ProgressText(0, update::CountItems(folders.Updater(), "Update")), "0/0");

    for (int i = 0; i < 9; ++i)
        UpdateFolders::AddFile(folders.Updater(), "file" + std::to_string(i), "x");
    // Each call makes a folder with one file in it, so 9 files and 3 folders give 12 items;
    // counting the inner files as well would give 15.
    for (const char* folder : {"Src", "template", "Tail"}) {
        UpdateFolders::AddFile(folders.Updater(), std::string(folder) + "/inner", "x");
    }
    EXPECT_EQ(update::ProgressText(0, update::CountItems(folders.Updater(), "Update")), "0/12");
    // Only the entries directly inside count, not what the folders hold.
    UpdateFolders::AddFile(folders.Updater(), "Src/more/deeper", "x");
    EXPECT_EQ(update::CountItems(folders.Updater(), "Update"), 12);
}

// The name is compared with case and extension, so "update" and "Update.exe" are items. A folder
// called "Update" is one too, since the exception is for a file. "." and ".." are never items.
TEST(UpdateItems, OnlyTheUpdatersOwnFileNamedExactlyIsNoItem) {
    const struct {
        const char* name;
        bool isFolder;
        bool item;
    } cases[] = {
        {"Update", false, false},    {"update", false, true},  {"UPDATE", false, true},
        {"Update.exe", false, true}, {"Update", true, true},   {".", true, false},
        {"..", true, false},         {".hidden", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(update::IsItem(c.name, c.isFolder, "Update"), c.item) << c.name;
}

TEST(UpdateItems, AFolderThatCannotBeReadHasNoItems) {
    UpdateFolders folders;
    // ListItems tells an unreadable folder (nullopt) from an empty one; CountItems turns that
    // failure into 0.
    EXPECT_EQ(update::ListItems(folders.Root() + "/missing", "Update"), std::nullopt);
    EXPECT_EQ(update::CountItems(folders.Root() + "/missing", "Update"), 0);
}

TEST(UpdateItems, ProgressTextIsMovedSlashTotal) {
    EXPECT_EQ(update::ProgressText(3, 12), "3/12");
    // 70000 is above 65535, so a 16-bit count would print 4464 here.
    EXPECT_EQ(update::ProgressText(70000, 70000), "70000/70000");
}

}  // namespace update_items_test
