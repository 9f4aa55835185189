// The process page's settings as its window shows and saves them, and the start-up
// loader of DECMISS.

#include "korvane/document/process_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "korvane/frame/core/display_flags.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/profile.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace process_settings_test {

class ProcessSettingsTest : public testing::Test {
protected:
    ProcessSettings Open(const std::string& ini) {
        EXPECT_TRUE(folder_.WriteIni(ini));
        return OpenProcessSettings(TheSettings());
    }
    // The page confirmed: its values taken and the file saved, as the sheet does.
    void Save(const ProcessSettings& s) {
        SaveProcessSettings(s, TheSettings());
        EXPECT_TRUE(SaveSettings());
    }
    std::string File() const { return zt_test::ReadTextFile(ini_); }
    std::string Key(const char* section, const char* key) const {
        return zt::GetPrivateProfileString(section, key, "<none>", ini_);
    }

    zt_test::ScopedProgramFolder folder_;
    std::string ini_ = folder_ / "zt.ini";
};

TEST_F(ProcessSettingsTest, AnEmptyIniShowsTheDefaults) {
    const ProcessSettings s = Open("");
    EXPECT_STREQ(kBindOffItems.at(s.bindOff), "1P(1)");
    EXPECT_STREQ(kRollerItems.at(s.rollers), "2 转");
    EXPECT_STREQ(kNeckModeItems.at(s.neckMode), "主纱落布");
    EXPECT_EQ(s.maxRock + 1, 7) << "item \"7\"";
    EXPECT_STREQ(kWasteStartItems.at(s.wasteStart), "普通编织");
    EXPECT_TRUE(s.newSinker);
    EXPECT_EQ(s.drawoutLine, 3);
    for (const bool on :
         {s.drawout, s.doubleMiss, s.selvedgeCount, s.autoNeck, s.decMiss, s.neckSplit}) {
        EXPECT_FALSE(on);
    }
    EXPECT_FALSE(RollersEnabled(s));
}

// The lists hold as many items as the settings table gives their keys.
TEST_F(ProcessSettingsTest, TheListsMatchTheSettingsTable) {
    const zt::Settings& ini = TheSettings();
    EXPECT_EQ(ini.Find(setting::kPTypePType)->items, static_cast<int>(kBindOffItems.size()));
    EXPECT_EQ(ini.Find(setting::kInitDataRollers)->items, static_cast<int>(kRollerItems.size()));
    EXPECT_EQ(ini.Find(setting::kCompileNeckMode)->items, static_cast<int>(kNeckModeItems.size()));
    EXPECT_EQ(ini.Find(setting::kInitDataMaxRock)->items, kMaxRockItems);
    EXPECT_EQ(ini.Find(setting::kInitDataFsStart)->items,
              static_cast<int>(kWasteStartItems.size()));
}

// A page opened and cancelled leaves the file as it was: the bind-off rule the next
// Enter reads is the one the file held.
TEST_F(ProcessSettingsTest, OpeningAndCancellingWritesNothing) {
    for (const char* ini : {"", "[PType]\r\nPType=4\r\nRule=1\r\n"}) {
        Open(ini);
        EXPECT_EQ(File(), ini);
        EXPECT_EQ(TheSettings().Int(setting::kPTypeRule), 1) << ini;
    }
}

// A confirmed page stores Rule 0, its hidden automatic box's state.
TEST_F(ProcessSettingsTest, ConfirmingStoresRuleZero) {
    Save(Open("[PType]\r\nPType=4\r\nRule=1\r\n"));
    EXPECT_EQ(Key("PType", "Rule"), "0");
}

TEST_F(ProcessSettingsTest, SavingStoresRibWarnZero) {
    for (const char* ini : {"", "[InitData]\r\nRIBWARN=1\r\n", "[InitData]\r\nRIBWARN=7\r\n"}) {
        Save(Open(ini));
        EXPECT_EQ(Key("InitData", "RIBWARN"), "0") << ini;
    }
}

TEST_F(ProcessSettingsTest, WithoutSplitRowsTheRollersAreDisabledButShownAndSaved) {
    ProcessSettings s = Open("[InitData]\r\nNECK_SPRT=0\r\nRollers=3\r\n");
    EXPECT_FALSE(RollersEnabled(s));
    EXPECT_STREQ(kRollerItems.at(s.rollers), "3 转");
    s.rollers = 3;
    Save(s);
    EXPECT_EQ(Key("InitData", "Rollers"), "4");
    s = Open("[InitData]\r\nNECK_SPRT=1\r\n");
    EXPECT_TRUE(RollersEnabled(s));
}

// The lists whose stored value the page maps: FS_START other than 1 shows and saves
// item 0; MAX_ROCK 1-15 shows its own item, anything else "7".
TEST_F(ProcessSettingsTest, MappedListsShowAndSaveAsTheirRulesSay) {
    struct Case {
        const char* key;
        const char* stored;
        int shown;          // the entry
        const char* saved;  // after a save without changes
    };
    const Case cases[] = {
        {"FS_START", "1", 1, "1"}, {"FS_START", "2", 0, "0"},    {"FS_START", "-1", 0, "0"},
        {"FS_START", "0", 0, "0"}, {"MAX_ROCK", "15", 14, "15"}, {"MAX_ROCK", "14", 13, "14"},
        {"MAX_ROCK", "1", 0, "1"}, {"MAX_ROCK", "16", 6, "7"},   {"MAX_ROCK", "0", 6, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        const ProcessSettings s =
            Open(std::string("[InitData]\r\n") + c.key + "=" + c.stored + "\r\n");
        EXPECT_EQ(std::string(c.key) == "FS_START" ? s.wasteStart : s.maxRock, c.shown);
        Save(s);
        EXPECT_EQ(Key("InitData", c.key), c.saved);
    }
}

TEST_F(ProcessSettingsTest, TheDrawOutRowIsShownAndSavedWhole) {
    const ProcessSettings s = Open("[InitData]\r\nDrawoutLine=300\r\n");
    EXPECT_EQ(s.drawoutLine, 300);
    Save(s);
    EXPECT_EQ(Key("InitData", "DrawoutLine"), "300");
}

// Values outside a list show nothing chosen and stay as stored; so does a switch stored
// as another number than 0 or 1.
TEST_F(ProcessSettingsTest, StoredValuesThePageCannotShowSurviveASave) {
    const std::string ini =
        "[PType]\r\nPType=9\r\nRule=0\r\n[InitData]\r\nRollers=0\r\nDrawout=5\r\nNEW_SINK=2\r\n"
        "DECMISS=3\r\nRIBWARN=0\r\n[Compile]\r\nNECK_MODE=7\r\n";
    const ProcessSettings s = Open(ini);
    EXPECT_EQ(s.bindOff, -1);
    EXPECT_EQ(s.rollers, -1);
    EXPECT_EQ(s.neckMode, -1);
    EXPECT_TRUE(s.drawout);
    Save(s);
    EXPECT_EQ(File(), ini);
}

// Every key changed from a file without them: each written once, in the page's order.
TEST_F(ProcessSettingsTest, AllKeysAreWrittenInThePagesOrder) {
    ProcessSettings s = Open("");
    s.bindOff = 3;
    s.drawout = true;
    s.drawoutLine = 12;
    s.doubleMiss = true;
    s.selvedgeCount = true;
    s.autoNeck = true;
    s.decMiss = true;
    s.neckSplit = true;
    s.rollers = 0;
    s.neckMode = 2;
    s.maxRock = 14;
    s.wasteStart = 1;
    s.newSinker = false;
    Save(s);
    EXPECT_EQ(File(),
              "[PType]\r\nPType=4\r\nRule=0\r\n"
              "[InitData]\r\nDrawout=1\r\nDrawoutLine=12\r\nDBLMISS=1\r\nRIBWARN=0\r\nMUSHU=1\r\n"
              "AUTONECK=1\r\nDECMISS=1\r\nNECK_SPRT=1\r\nRollers=1\r\nMAX_ROCK=15\r\nFS_START=1\r\n"
              "NEW_SINK=0\r\n"
              "[Compile]\r\nNECK_MODE=2\r\n");
}

// DECMISS sets or clears bit 11 of the view flags by its bit 0, at start-up only.
TEST_F(ProcessSettingsTest, DecMissSetsBitElevenAndLeavesTheOthers) {
    struct Case {
        const char* ini;
        bool set;
    };
    const Case cases[] = {
        {"", false},
        {"[InitData]\r\nDECMISS=1\r\n", true},
        {"[InitData]\r\nDECMISS=2\r\n", false},
        {"[InitData]\r\nDECMISS=3\r\n", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(folder_.WriteIni(c.ini));
        for (const uint32_t before : {0u, ~0u, kViewShoeKnit | kViewCenterLine}) {
            uint32_t flags = before;
            LoadDecMissFlag(TheSettings(), flags);
            EXPECT_EQ(flags, c.set ? before | kViewDecMiss : before & ~kViewDecMiss)
                << c.ini << before;
        }
    }
    EXPECT_EQ(kViewDecMiss, 1u << 11);
}

}  // namespace process_settings_test
}  // namespace korvane
