#pragma once
// Test helpers for the updater: an updater folder and an install folder in a private
// temporary folder, with the registry and the mutexes of this test alone, and a
// snapshot of a folder tree to compare before and after.

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/win/message_box.h"
#include "platform/win/registry.h"
#include "tests/support/temp_folder.h"
#include "update/core/file_ops.h"
#include "update/core/run_update.h"

namespace update_test {

// What a tree holds: each path below it with its kind, content (files) and mode bits.
struct Entry {
    char kind = '?';  // 'f' file, 'd' folder, 'l' link, '?' other
    std::string content;
    unsigned mode = 0;
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;

inline Tree Snapshot(const std::string& root) {
    namespace fs = std::filesystem;
    Tree tree;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0) continue;
        Entry entry;
        entry.mode = st.st_mode & 07777;
        if (S_ISREG(st.st_mode)) {
            entry.kind = 'f';
            entry.content = zt_test::ReadTextFile(it->path().string());
        } else if (S_ISDIR(st.st_mode)) {
            entry.kind = 'd';
        } else if (S_ISLNK(st.st_mode)) {
            entry.kind = 'l';
        }
        tree[fs::relative(it->path(), root).string()] = entry;
    }
    return tree;
}

// The updater's folder "updater" holding its program file "Update", and the install
// folder "install" holding the design program; the registry names the install folder.
class UpdateFolders {
public:
    UpdateFolders()
        : config_("XDG_CONFIG_HOME", root_ / "config"), runtime_("XDG_RUNTIME_DIR", root_ / "run") {
        std::filesystem::create_directories(root_ / "run");
        chmod((root_ / "run").c_str(), 0700);
        AddFile(Updater(), "Update", "new updater", 0755);
        AddFile(Install(), "Korvane", "old design program", 0755);
        Register(Install());
    }

    std::string Updater() const { return root_ / "updater"; }
    std::string Install() const { return root_ / "install"; }
    std::string Root() const { return root_.Path(); }
    update::UpdaterFolder Folder() const { return {Updater(), "Update"}; }

    static void Register(const std::string& installFolder) {
        zt::RegSetString("Software\\ZT\\PATH", "@", installFolder);
    }
    static void AddFile(const std::string& folder, const std::string& rel, const std::string& text,
                        unsigned mode = 0644) {
        const std::string path = folder + "/" + rel;
        zt_test::WriteTextFile(path, text);
        chmod(path.c_str(), mode);
    }

private:
    zt_test::TempFolder root_;
    zt_test::ScopedEnv config_;
    zt_test::ScopedEnv runtime_;
};

// Runs 确定, expects it to refuse with one box that says `says`, the updater's and
// the install folder unchanged.
inline void ExpectRefused(const UpdateFolders& folders, const std::string& says) {
    const Tree updater = Snapshot(folders.Updater());
    const Tree install = Snapshot(folders.Install());
    zt::ScriptedMessageBoxes boxes;
    update::SystemFileOps ops;
    EXPECT_FALSE(update::RunUpdate(folders.Folder(), ops, {}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "提示");
    EXPECT_NE(boxes.shown[0].text.find(says), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(Snapshot(folders.Updater()), updater);
    EXPECT_EQ(Snapshot(folders.Install()), install);
}

}  // namespace update_test
