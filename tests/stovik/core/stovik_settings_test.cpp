// The simulation's settings table: what each key gives with an empty zt.ini, and the
// section of the racking settings under both its spellings.

#include "stovik/core/stovik_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_folder.h"

namespace stovik_settings_test {

using namespace stovik::setting;

TEST(StovikSettings, AnEmptyFileGivesTheDefaultsTheReadersUsed) {
    zt_test::ScopedProgramFolder folder;
    ASSERT_TRUE(folder.WriteIni(""));
    struct Expected {
        zt::SettingKey key;
        const char* value;
    };
    const Expected expected[] = {{kParameterSetMacLength, "27.5"},
                                 {kParameterSetRockType, "0"},
                                 {kParameterSetRockCompress, "0"},
                                 {kMachineTypeStitchNum, "12"}};
    // Ties the hand-written list to the whole table: a key added to the table fails here until its
    // default gets a row above. It is an ASSERT, so a count mismatch ends the test before any
    // value is compared.
    ASSERT_EQ(stovik::SettingsTable().size(), std::size(expected));
    for (const Expected& e : expected) {
        EXPECT_EQ(stovik::TheSettings().Text(e.key), e.value) << e.key.section << "/" << e.key.key;
    }
}

TEST(StovikSettings, BothSpellingsOfTheSectionAreOne) {
    zt_test::ScopedProgramFolder folder;
    // Both lines name the same setting in different case, with values that differ from each other
    // and from the default 0, so the number read back tells which line supplied it.
    ASSERT_TRUE(
        folder.WriteIni("[ParameterSet]\r\nROCKTYPE=2\r\n[PARAMETERSET]\r\nRockType=1\r\n"));
    EXPECT_EQ(stovik::TheSettings().Int(kParameterSetRockType), 2);  // the first line wins
    ASSERT_TRUE(stovik::TheSettings().SetIndex(kParameterSetRockType, 0));
    ASSERT_TRUE(stovik::TheSettings().Save());
    // The new value replaces the 2 in the line that was read, even though 0 is also the default.
    // That line keeps its own spelling, and the later duplicate stays at 1.
    EXPECT_EQ(zt_test::ReadTextFile(folder / "zt.ini"),
              "[ParameterSet]\r\nROCKTYPE=0\r\n[PARAMETERSET]\r\nRockType=1\r\n");
}

}  // namespace stovik_settings_test
