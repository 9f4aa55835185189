// The install folder comes from a registry value that another program writes: a value
// that names no usable install folder is refused with a message and nothing moves.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/win/profile.h"
#include "tests/update/core/update_fixture.h"
#include "update/core/install_folder.h"

namespace install_folder_test {

using update_test::UpdateFolders;

// Every case gets folders of its own with two items waiting in the updater's folder, so an update
// that wrongly went ahead would change both snapshots that ExpectRefused compares.
TEST(UpdateInstallFolder, AValueNamingNoUsableInstallFolderIsRefusedAndNothingMoves) {
    struct Case {
        const char* what;
        // Writes the registry value (or leaves it missing) for the folders.
        std::function<void(const UpdateFolders&)> set;
        // Looked for as a part of the box's text, so the four overlap cases can share one word.
        const char* message;
    };
    // Turns a function that returns a path into one that registers it. The path is worked out only
    // when the case runs, because each case has a different temporary root; it is captured by
    // value because the returned function outlives this call.
    const auto value = [](std::function<std::string(const UpdateFolders&)> path) {
        return [path](const UpdateFolders& f) { UpdateFolders::Register(path(f)); };
    };
    const Case cases[] = {
        {"missing", [](const UpdateFolders&) {}, "找不到ZT花型准备系统的安装文件夹"},
        {"empty", value([](const UpdateFolders&) { return ""; }),
         "找不到ZT花型准备系统的安装文件夹"},
        {"relative", value([](const UpdateFolders&) { return "install"; }),
         "安装文件夹不是完整路径"},
        {"missing folder", value([](const UpdateFolders& f) { return f.Root() + "/nowhere"; }),
         "安装文件夹不存在"},
        {"a file", value([](const UpdateFolders& f) { return f.Install() + "/Korvane"; }),
         "安装文件夹不是文件夹"},
        {"no design program", value([](const UpdateFolders& f) {
             std::filesystem::create_directories(f.Root() + "/other");
             return f.Root() + "/other";
         }),
         "安装文件夹中没有ZT花型准备系统"},
        // A registry file larger than any is refused unread, as a missing one.
        {"a registry larger than any", [](const UpdateFolders& f) {
             // The registered folder is a good one, so only the file's size, one byte past the
             // limit, can cause the refusal.
             UpdateFolders::Register(f.Install());
             std::filesystem::resize_file(f.Root() + "/config/plaivo/registry.ini", zt::kProfileLargest + 1);
         },
         "找不到ZT花型准备系统的安装文件夹"},
        {"the updater's folder", value([](const UpdateFolders& f) { return f.Updater(); }), "重叠"},
        {"the updater's folder by a link", value([](const UpdateFolders& f) {
             // Through the link and the trailing slash the path's text no longer matches the
             // updater's folder, so comparing strings would miss the overlap.
             std::filesystem::create_directory_symlink(f.Updater(), f.Root() + "/link");
             return f.Root() + "/link/";
         }),
         "重叠"},
        {"inside the updater's folder", value([](const UpdateFolders& f) {
             // A Korvane file here makes the inner folder look like an install folder, which
             // leaves the overlap as the reason to refuse.
             UpdateFolders::AddFile(f.Updater(), "inner/Korvane", "x");
             return f.Updater() + "/inner";
         }),
         "重叠"},
        {"holding the updater's folder", value([](const UpdateFolders& f) {
             UpdateFolders::AddFile(f.Root(), "Korvane", "x");
             return f.Root();
         }),
         "重叠"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateFolders folders;
        // The fixture's constructor has already registered the install folder; without this the
        // "missing" case would still find that value.
        std::filesystem::remove_all(folders.Root() + "/config");
        UpdateFolders::AddFile(folders.Updater(), "Korvane", "new design program", 0755);
        UpdateFolders::AddFile(folders.Updater(), "Src/a.txt", "new a");
        // Runs before ExpectRefused takes its first snapshots, so files that a case adds count as
        // the state before the update.
        c.set(folders);
        update_test::ExpectRefused(folders, c.message);
    }
}

TEST(UpdateInstallFolder, AnAcceptedFolderIsResolved) {
    UpdateFolders folders;
    std::filesystem::create_directory_symlink(folders.Install(), folders.Root() + "/link");
    const update::InstallFolderCheck check =
        update::CheckInstallFolder(folders.Root() + "/link/", folders.Updater());
    EXPECT_EQ(check.problem, "");
    // Canonical on the expected side too, since the temporary folder may itself be reached through
    // a link.
    EXPECT_EQ(check.folder, std::filesystem::canonical(folders.Install()).string());
}

}  // namespace install_folder_test
