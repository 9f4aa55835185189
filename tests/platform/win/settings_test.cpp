#include "platform/win/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/support/peak_memory.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace settings_test {

using zt::SettingKey;
using zt_test::TempFolder;

constexpr SettingKey kWidth{"Init", "Width"};
constexpr SettingKey kShown{"Init", "Shown"};
constexpr SettingKey kTuck{"Compile", "TUCKMODE"};
constexpr SettingKey kSpeed{"Compile", "Speed"};
constexpr SettingKey kName{"Init", "Name"};

constexpr zt::SettingDef kTable[] = {
    zt::IntSetting(kWidth, 120, 1, 300),
    zt::FlagSetting(kShown, 1),
    zt::ListSetting(kTuck, 1, 6, zt::StoredForm::kIndexPlusOne),
    zt::ListSetting(kSpeed, 0, 33, zt::StoredForm::kIndex),
    zt::TextSetting(kName, "27.5"),
};

std::string ReadText(const std::string& path) {
    const auto data = zt_test::ReadAll(path);
    return data ? std::string(data->begin(), data->end()) : std::string("<unreadable>");
}

struct SettingsTest : ::testing::Test {
    TempFolder folder;
    std::string ini = folder / "zt.ini";
    zt::Settings settings{kTable, [this] { return ini; }};
    void WriteIni(const std::string& text) {
        ASSERT_TRUE(zt::WriteFileAtomic(ini, std::string_view(text)));
    }
};

TEST_F(SettingsTest, AMissingFileGivesTheDeclaredDefaults) {
    EXPECT_EQ(settings.Int(kWidth), 120);
    EXPECT_TRUE(settings.Flag(kShown));
    EXPECT_EQ(settings.Index(kTuck), 0);
    EXPECT_EQ(settings.Text(kName), "27.5");
    EXPECT_EQ(settings.Text(kWidth), "120");
    EXPECT_FALSE(settings.Stored(kWidth).has_value());
}

// A settings file larger than any settings file (here sparse, past a real section) is
// refused unread: the defaults hold, a save leaves it as it is, the start-up names it,
// and the profile readers and writers take it as they take a file they cannot read.
TEST_F(SettingsTest, AFileLargerThanAnySettingsFileGivesTheDefaultsAndIsNamed) {
    WriteIni("[Init]\r\nWidth=77\r\n");
    EXPECT_EQ(settings.Int(kWidth), 77);
    EXPECT_EQ(settings.UnreadFile(), std::nullopt);
    std::filesystem::resize_file(ini, zt::kProfileLargest);
    EXPECT_EQ(settings.Int(kWidth), 77);
    EXPECT_EQ(zt::FindProfileValue("Init", "Width", ini), "77");

    std::filesystem::resize_file(ini, zt::kProfileLargest + 1);
    const zt_test::PeakMemory memory;
    EXPECT_EQ(settings.Int(kWidth), 120);
    EXPECT_EQ(settings.UnreadFile(), ini);
    EXPECT_TRUE(settings.SetInt(kWidth, 5));
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(zt::FindProfileValue("Init", "Width", ini), std::nullopt);
    EXPECT_FALSE(zt::WritePrivateProfileString("Init", "Width", "6", ini));
    EXPECT_EQ(std::filesystem::file_size(ini), zt::kProfileLargest + 1);
    {
        zt::ScriptedMessageBoxes boxes;
        zt::ReportUnreadSettings(settings);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, ini + ": 打开文件失败，使用默认设置");
    }
    ASSERT_TRUE(memory.RiseKb().has_value());
    EXPECT_LT(*memory.RiseKb(), 2 * 1024);

    zt::ScriptedMessageBoxes boxes;
    std::filesystem::remove(ini);
    zt::ReportUnreadSettings(settings);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsTest, ValuesReadWithProfileSemantics) {
    WriteIni(
        "[init]\r\nwidth = 77abc\r\nShown=x\r\nName=\"  quoted "
        "\"\r\n[COMPILE]\r\nTuckMode=9\r\nSpeed=40\r\n");
    EXPECT_EQ(settings.Int(kWidth), 77);  // the leading number, keys case-insensitive
    EXPECT_EQ(settings.Int(kShown), 1);   // no number: the default
    EXPECT_EQ(settings.Text(kName), "  quoted ");
    // Outside their lists: the readers take the stored value, a list shows no entry.
    EXPECT_EQ(settings.Int(kTuck), 9);
    EXPECT_EQ(settings.Index(kTuck), -1);
    EXPECT_EQ(settings.Index(kSpeed), -1);
    EXPECT_FALSE(settings.Accepts(kWidth, 301));
    EXPECT_TRUE(settings.Accepts(kWidth, 300));
    EXPECT_FALSE(settings.Accepts(kSpeed, 33));
}

TEST_F(SettingsTest, AChoiceOfNoEntryWritesTheStoredValueBackAsRead) {
    WriteIni("[Compile]\r\nTUCKMODE=9\r\nSpeed=40\r\n");
    ASSERT_TRUE(settings.SetIndex(kTuck, settings.Index(kTuck)));
    ASSERT_TRUE(settings.SetIndex(kSpeed, settings.Index(kSpeed)));
    ASSERT_TRUE(settings.SetIndex(kWidth, 3) == false);  // not a list
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(ReadText(ini), "[Compile]\r\nTUCKMODE=9\r\nSpeed=40\r\n");
    // A chosen entry is stored in the list's form.
    settings.SetIndex(kTuck, 2);
    settings.SetIndex(kSpeed, 2);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(zt::GetPrivateProfileInt("Compile", "TUCKMODE", 0, ini), 3);
    EXPECT_EQ(zt::GetPrivateProfileInt("Compile", "Speed", 0, ini), 2);
}

TEST_F(SettingsTest, ASaveKeepsCommentsUnknownSectionsAndKeys) {
    WriteIni("; our machine\r\n[Init]\r\nWidth=10\r\nColour=red\r\n\r\n[Mine]\r\nA=1\r\n");
    settings.SetInt(kWidth, 200);
    settings.SetText(kName, "x y");
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(
        ReadText(ini),
        "; our machine\r\n[Init]\r\nWidth=200\r\nColour=red\r\nName=x y\r\n\r\n[Mine]\r\nA=1\r\n");
}

TEST_F(SettingsTest, ASaveWritesOnlyItsChangesOverWhatOthersWrote) {
    WriteIni("[Init]\r\nWidth=10\r\n");
    EXPECT_EQ(settings.Int(kWidth), 10);
    settings.SetInt(kShown, 0);
    // Another program writes the file between this one's read and its save.
    ASSERT_TRUE(zt::WritePrivateProfileString("Init", "Width", "55", ini));
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(zt::GetPrivateProfileInt("Init", "Width", 0, ini), 55);
    EXPECT_EQ(zt::GetPrivateProfileInt("Init", "Shown", 9, ini), 0);
    EXPECT_EQ(settings.Int(kWidth), 55);
}

TEST_F(SettingsTest, ListenersHearOfEachRealChangeOnce) {
    std::vector<std::string> heard;
    const int id =
        settings.Subscribe([&](const zt::SettingDef& def) { heard.emplace_back(def.key.key); });
    settings.SetInt(kWidth, 120);  // the default of a missing key: the file changes, the value not
    settings.SetInt(kWidth, 121);
    settings.SetInt(kWidth, 121);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(heard, std::vector<std::string>{"Width"});
    // A change written by someone else is heard at the next read.
    ASSERT_TRUE(zt::WritePrivateProfileString("Compile", "Speed", "4", ini));
    EXPECT_EQ(settings.Index(kSpeed), 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"Width", "Speed"}));
    settings.Unsubscribe(id);
    settings.SetInt(kWidth, 3);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SettingsTest, KeysNewToTheFileAreAddedInTheOrderTheyWereSet) {
    WriteIni("[Init]\r\nWidth=10\r\n");
    settings.SetText(kName, "a");
    settings.SetIndex(kSpeed, 3);
    settings.SetInt(kShown, 0);
    settings.SetText(kName, "b");  // a second change keeps the first one's place
    settings.SetIndex(kTuck, 1);
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(ReadText(ini),
              "[Init]\r\nWidth=10\r\nName=b\r\nShown=0\r\n[Compile]\r\nSpeed=3\r\nTUCKMODE=2\r\n");
}

TEST_F(SettingsTest, AListenerHearsWhileItsOwnerLives) {
    std::vector<std::string> heard;
    {
        zt::SettingsListener first(settings,
                                   [&](const zt::SettingDef&) { heard.emplace_back("first"); });
        std::optional<zt::SettingsListener> second;
        second.emplace(settings, [&](const zt::SettingDef&) { heard.emplace_back("second"); });
        settings.SetInt(kWidth, 7);
        zt::SettingsListener moved = std::move(*second);
        second.reset();  // the moved-from one no longer holds the subscription
        settings.SetInt(kWidth, 8);
    }
    settings.SetInt(kWidth, 9);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(SettingsTest, UndeclaredKeysAreNeitherReadNorSet) {
    WriteIni("[Init]\r\nOther=5\r\n");
    EXPECT_EQ(settings.Int({"Init", "Other"}), 0);
    EXPECT_FALSE(settings.SetInt({"Init", "Other"}, 6));
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ(ReadText(ini), "[Init]\r\nOther=5\r\n");
}

TEST_F(SettingsTest, AFailedSaveKeepsTheOldFileAndTheChanges) {
    WriteIni("[Init]\r\nWidth=10\r\n");
    settings.SetText(kName, "two\nlines");  // would break the file's lines
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(ReadText(ini), "[Init]\r\nWidth=10\r\n");

    // The folder is gone: nothing can be written.
    zt::Settings lost(kTable, [&] { return folder / "gone/zt.ini"; });
    lost.SetInt(kWidth, 5);
    EXPECT_FALSE(lost.Save());
    EXPECT_EQ(lost.Int(kWidth), 5);  // still pending
    std::filesystem::create_directory(folder / "gone");
    EXPECT_TRUE(lost.Save());
    EXPECT_EQ(zt::GetPrivateProfileInt("Init", "Width", 0, folder / "gone/zt.ini"), 5);
}

// A hold reads the file once for every read it covers; what others write meanwhile is
// seen when the last hold ends, what is set here at once.
TEST_F(SettingsTest, AHoldReadsTheFileOnce) {
    int reads = 0;
    zt::Settings counted{kTable, [&] {
                             ++reads;
                             return ini;
                         }};
    WriteIni("[Init]\r\nWidth=80\r\n");
    {
        const zt::Settings::Hold hold(counted);
        const zt::Settings::Hold inner(counted);
        WriteIni("[Init]\r\nWidth=90\r\n");
        for (int i = 0; i < 5; ++i) EXPECT_EQ(counted.Int(kWidth), 80);
        EXPECT_EQ(counted.Text(kName), "27.5");
        EXPECT_TRUE(counted.SetInt(kSpeed, 4));
        EXPECT_EQ(counted.Int(kSpeed), 4);
        EXPECT_EQ(reads, 1);
    }
    EXPECT_EQ(counted.Int(kWidth), 90);
    EXPECT_EQ(counted.Int(kSpeed), 4);
    EXPECT_EQ(reads, 3);  // outside a hold, every read reads
}

TEST_F(SettingsTest, TheFileIsFollowedWhenItsPathChanges) {
    WriteIni("[Init]\r\nWidth=10\r\n");
    EXPECT_EQ(settings.Int(kWidth), 10);
    ini = folder / "other.ini";
    EXPECT_EQ(settings.Int(kWidth), 120);
}

}  // namespace settings_test
