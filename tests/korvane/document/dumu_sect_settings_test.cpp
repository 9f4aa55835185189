// The density-section page's settings as its window shows and saves them.

#include "korvane/document/dumu_sect_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "korvane/settings/page_values.h"
#include "korvane/settings/zt_settings.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace dumu_sect_settings_test {

// The number the list of key i shows for its entry.
int Shown(const DumuSectChoices& choices, size_t i) {
    return ChoiceValue(*TheSettings().Find(kDumuSectKeys[i]), choices[i]);
}

TEST(DumuSectSettings, AnEmptyIniShowsEachDefault) {
    zt_test::ScopedProgramFolder folder;
    ASSERT_TRUE(folder.WriteIni(""));
    const DumuSectChoices choices = LoadDumuSectChoices(TheSettings());
    // By the page's order: WYSP .. GDH, "翻针", "大身", "平收编织", "平收翻针", "开领",
    // "落布收", "低速翻针", "高速罗拉", the two main speeds, "V领拉力", "提花四平".
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 23, 8, 9, 20, 16, 18, 20, 21, 0, 0, 0, 11};
    for (size_t i = 0; i < kDumuSectKeys.size(); ++i) {
        EXPECT_EQ(Shown(choices, i), expected[i]) << kDumuSectKeys[i].key;
    }
}

// Sections 1-32, and 0-32 for the two speeds and the V-neck pull.
TEST(DumuSectSettings, EachKeyIsAListOfSectionsInTheSettingsTable) {
    for (size_t i = 0; i < kDumuSectKeys.size(); ++i) {
        const zt::SettingDef* def = TheSettings().Find(kDumuSectKeys[i]);
        ASSERT_NE(def, nullptr) << i;
        const bool fromZero = i >= 15 && i <= 17;
        EXPECT_EQ(def->type, zt::SettingType::kList) << def->key.key;
        EXPECT_EQ(def->items, fromZero ? 33 : 32) << def->key.key;
        EXPECT_EQ(ChoiceValue(*def, 0), fromZero ? 0 : 1) << def->key.key;
    }
}

// A save without changes rewrites every key as read, also those outside their lists.
TEST(DumuSectSettings, ASaveWithoutChangesKeepsEveryStoredValue) {
    zt_test::ScopedProgramFolder folder;
    const std::string ini =
        "[Density]\r\nWYSP=33\r\nFSSP=0\r\nCAIX=32\r\nZSQD=1\r\nQDKZ=9\r\nLWBZ=6\r\nGDH=7\r\n"
        "SLOW_TRAN=20\r\nHIGH_ROLL=-4\r\n[InitData]\r\nDumu2=23\r\nDumu1=08\r\nStartSpeed=0\r\n"
        "KnitSpeed=32\r\n[PType]\r\nDumu=9\r\nDumu2=20\r\n[VType]\r\nVDumu=16\r\nLALI=40\r\n"
        "[LType]\r\nLDumu=18\r\n[TFLW]\r\nDUMU=11\r\n";
    ASSERT_TRUE(folder.WriteIni(ini));
    const DumuSectChoices choices = LoadDumuSectChoices(TheSettings());
    EXPECT_EQ(choices[0], -1) << "WYSP 33";
    EXPECT_EQ(choices[1], -1) << "FSSP 0";
    EXPECT_EQ(choices[17], -1) << "LALI 40";
    SaveDumuSectChoices(choices, TheSettings());
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(zt_test::ReadTextFile(folder / "zt.ini"), ini);
}

// Every key changed from a file without them: written in the page's order, the section
// lists as index + 1 and the speeds as the index.
TEST(DumuSectSettings, ChangedKeysAreWrittenInThePagesOrder) {
    zt_test::ScopedProgramFolder folder;
    ASSERT_TRUE(folder.WriteIni(""));
    DumuSectChoices choices{};
    for (size_t i = 0; i < choices.size(); ++i) choices[i] = static_cast<int32_t>(24 + i % 8);
    SaveDumuSectChoices(choices, TheSettings());
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(
        zt_test::ReadTextFile(folder / "zt.ini"),
        "[Density]\r\nWYSP=25\r\nFSSP=26\r\nCAIX=27\r\nZSQD=28\r\nQDKZ=29\r\nLWBZ=30\r\nGDH=31\r\n"
        "SLOW_TRAN=30\r\nHIGH_ROLL=31\r\n"
        "[InitData]\r\nDumu2=32\r\nDumu1=25\r\nStartSpeed=31\r\nKnitSpeed=24\r\n"
        "[PType]\r\nDumu=26\r\nDumu2=27\r\n"
        "[VType]\r\nVDumu=28\r\nLALI=25\r\n"
        "[LType]\r\nLDumu=29\r\n"
        "[TFLW]\r\nDUMU=27\r\n");
}

}  // namespace dumu_sect_settings_test
}  // namespace korvane
