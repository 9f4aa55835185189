// Saving the design program's settings: what a save keeps of zt.ini, and a file that
// cannot be written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace save_settings_test {

using zt_test::ReadTextFile;

TEST(SaveSettingsTest, ASaveKeepsCommentsUnknownSectionsAndKeys) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni(
        "; set by hand\r\n[Save]\r\nAutoTime=0\r\nBackup=yes\r\n\r\n[Mine]\r\nA=1\r\n"));
    ASSERT_TRUE(TheSettings().SetInt(setting::kSaveAutoTime, 10));
    ASSERT_TRUE(TheSettings().SetInt(setting::kSaveStp, 1));
    zt::ScriptedMessageBoxes messages;
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(
        ReadTextFile(program / "zt.ini"),
        "; set by hand\r\n[Save]\r\nAutoTime=10\r\nBackup=yes\r\nStp=1\r\n\r\n[Mine]\r\nA=1\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

// zt.ini is a folder, or the program folder lies under a regular file: the save says so,
// leaves what is there and keeps the change for the next save.
TEST(SaveSettingsTest, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(std::filesystem::create_directory(program / "zt.ini"));
    ASSERT_TRUE(zt_test::WriteTextFile(program / "zt.ini/kept", "old"));
    ASSERT_TRUE(zt_test::WriteTextFile(program / "plain", "old"));
    for (const std::string& folder : {program.Path(), program / "plain"}) {
        zt::SetProgramFolder(folder);
        zt::ScriptedMessageBoxes messages;
        ASSERT_TRUE(TheSettings().SetInt(setting::kSaveAutoTime, 5));
        EXPECT_FALSE(SaveSettings()) << folder;
        ASSERT_EQ(messages.shown.size(), 1u) << folder;
        EXPECT_EQ(messages.shown[0].text, "保存文件失败");
        EXPECT_EQ(messages.shown[0].caption, "信息");
        EXPECT_EQ(messages.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
        EXPECT_EQ(TheSettings().Int(setting::kSaveAutoTime), 5) << folder;
    }
    EXPECT_EQ(ReadTextFile(program / "zt.ini/kept"), "old");
    EXPECT_EQ(ReadTextFile(program / "plain"), "old");

    std::filesystem::remove_all(program / "zt.ini");
    zt::SetProgramFolder(program.Path());
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(ReadTextFile(program / "zt.ini"), "[Save]\r\nAutoTime=5\r\n");
}

}  // namespace save_settings_test
}  // namespace korvane
