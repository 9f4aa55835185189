#include "platform/ui/project_folder.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/dialog_runner.h"
#include "tests/support/temp_folder.h"

namespace project_folder_test {

using zt::ui::DialogRunner;

// A store over a string, counting its writes; removed again at the end of the test.
struct KeptFolder {
    KeptFolder() {
        zt::ui::SetProjectFolderStore({.load = [this] { return folder; },
                                       .save =
                                           [this](const std::string& f) {
                                               folder = f;
                                               ++writes;
                                           }});
    }
    ~KeptFolder() { zt::ui::SetProjectFolderStore({}); }
    std::string folder;
    int writes = 0;
};

// The folder the next file dialog starts in, as the dialog was asked.
std::string DialogFolder() {
    zt::ui::ScriptedDialogs scripted;
    DialogRunner::RunFileDialog({.filter = "sch(*.sch)|*.sch|"});
    return scripted.fileRequests.at(0).folder;
}

TEST(ProjectFolderTest, FileDialogsStartInTheLastProjectsFolderElseAtHome) {
    zt_test::TempFolder home;
    zt_test::ScopedEnv homeEnv("HOME", home.Path());
    zt_test::TempFolder projects;
    std::filesystem::create_directory(projects / "花型 一");
    KeptFolder kept;
    EXPECT_EQ(DialogFolder(), home.Path()) << "before any project";

    zt::ui::RememberProjectPath(projects / "花型 一/first.sch");
    EXPECT_EQ(kept.folder, projects / "花型 一");
    EXPECT_EQ(DialogFolder(), projects / "花型 一");

    // The same folder again is not written again; an empty path keeps what was kept.
    zt::ui::RememberProjectPath(projects / "花型 一/second.sch");
    zt::ui::RememberProjectPath("");
    EXPECT_EQ(kept.writes, 1);

    // A folder that is gone sends the dialog home again.
    std::filesystem::remove(projects / "花型 一");
    EXPECT_EQ(DialogFolder(), home.Path());
}

TEST(ProjectFolderTest, AFolderTheRequestNamesIsKeptAndWithoutAStoreDialogsStartAtHome) {
    zt_test::TempFolder home;
    zt_test::ScopedEnv homeEnv("HOME", home.Path());
    {
        zt::ui::ScriptedDialogs scripted;
        DialogRunner::RunFileDialog({.folder = "/media/u盘"});
        EXPECT_EQ(scripted.fileRequests.at(0).folder, "/media/u盘");
    }
    zt::ui::RememberProjectPath(home / "a.sch");  // nothing keeps it
    EXPECT_EQ(DialogFolder(), home.Path());
}

}  // namespace project_folder_test
