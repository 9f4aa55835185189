// The carrier settings page's lists: their entries and the entry a stored carrier key
// shows, as the page's window fills and selects them.

#include "korvane/document/carrier_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/settings/zt_settings.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace carrier_lists_test {

using namespace setting;

// Checks the texts in the carrier lists and which of them a stored value selects. Items looks a
// key up in the shared settings and returns its list, while ShownCarrier reads the key's value and
// gives the matching text, or an empty one when nothing matches. Tests that read values first
// create a ScopedProgramFolder, so that the settings come from the ini text of the case or from
// the defaults.
std::vector<std::string> Items(zt::SettingKey key) { return CarrierListItems(*TheSettings().Find(key)); }

TEST(CarrierLists, LeftCarriersKeepTheirNumberRightOnesShowItPlusTwo) {
    // No entry reads 9 or 10: carrier 9 follows "8(L)" as 9 + 2 = 11, and carrier 16 ends the list
    // as "18(R)".
    const std::vector<std::string> carriers = {"1(L)",  "2(L)",  "3(L)",  "4(L)",  "5(L)",  "6(L)",
                                               "7(L)",  "8(L)",  "11(R)", "12(R)", "13(R)", "14(R)",
                                               "15(R)", "16(R)", "17(R)", "18(R)"};
    // Keys stored as index + 1 list the 16 carriers; keys stored as the index start with "0".
    for (zt::SettingKey key : {kInitDataGauze1, kInitDataFsyn1, kInitDataFsyn2, kInitDataSecondYarn,
                               kInitDataRibLycraYarn}) {
        EXPECT_EQ(Items(key), carriers) << key.key;
    }
    // The extra first entry makes index and carrier number equal: carrier 9 moves from index 8 to
    // index 9, so these keys can store the index itself.
    std::vector<std::string> withOff = {"0"};
    withOff.insert(withOff.end(), carriers.begin(), carriers.end());
    for (zt::SettingKey key : {kInitDataGauze2, kInitDataFsyn3, kInitDataFsyn4, kInitDataYarn1Pair,
                               kInitDataYarn2Pair, kInitDataPpYarn}) {
        EXPECT_EQ(Items(key), withOff) << key.key;
    }
}

TEST(CarrierLists, WithoutZtIniThePageShowsTheDefaults) {
    // No ini is written into this folder, so the values below are the built-in defaults.
    zt_test::ScopedProgramFolder folder;
    const std::pair<zt::SettingKey, const char*> shown[] = {
        {kInitDataGauze1, "3(L)"},       {kInitDataGauze2, "0"},      {kInitDataFsyn1, "1(L)"},
        {kInitDataFsyn2, "8(L)"},        {kInitDataFsyn3, "14(R)"},   {kInitDataFsyn4, "17(R)"},
        {kInitDataSecondYarn, "6(L)"},   {kInitDataRibLycraYarn, "2(L)"}, {kInitDataYarn1Pair, "0"},
        {kInitDataYarn2Pair, "0"},       {kInitDataPpYarn, "0"},
    };
    // Texts are compared, not stored numbers: "14(R)" stands for a default of 12 and "17(R)" for
    // 15.
    for (const auto& [key, text] : shown) EXPECT_EQ(ShownCarrier(TheSettings(), key), text) << key.key;
    EXPECT_EQ(TheSettings().Int(kAutoTakeGauzeOutnum1), 10);
    EXPECT_EQ(TheSettings().Int(kAutoTakeGauzeOutnum2), 2);
    EXPECT_EQ(TheSettings().Int(kAutoTakeGauzeOutnum3), 50);
    EXPECT_FALSE(TheSettings().Flag(kAutoTakeGauzeAutoTakeGauze));
}

TEST(CarrierLists, StoredCarriersSelectTheirEntryAndOthersNone) {
    struct Case {
        const char* ini;
        zt::SettingKey key;
        const char* shown;  // "": no selection
    };
    // Gauze1 accepts 1 to 16, as 0 would give index -1 and 17 index 16, one past the end. PP_YARN
    // has 17 entries, so 16 is its last valid value and 0 would select "0".
    const Case cases[] = {
        // Carrier 9 is "11(R)" in both kinds of list, at index 8 of the one without "0".
        {"[InitData]\r\nGauze2=9\r\n", kInitDataGauze2, "11(R)"},
        {"[InitData]\r\nGauze1=9\r\n", kInitDataGauze1, "11(R)"},
        {"[InitData]\r\nGauze1=1\r\n", kInitDataGauze1, "1(L)"},
        {"[InitData]\r\nGauze1=16\r\n", kInitDataGauze1, "18(R)"},
        {"[InitData]\r\nGauze1=0\r\n", kInitDataGauze1, ""},
        {"[InitData]\r\nGauze1=17\r\n", kInitDataGauze1, ""},
        {"[InitData]\r\nPP_YARN=16\r\n", kInitDataPpYarn, "18(R)"},
        {"[InitData]\r\nPP_YARN=17\r\n", kInitDataPpYarn, ""},
        {"[InitData]\r\nFSYN3=-1\r\n", kInitDataFsyn3, ""},
        {"[InitData]\r\nYARN2_PAIR=8\r\n", kInitDataYarn2Pair, "8(L)"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps one case's keys from reaching the next, and it has to
        // outlive the ShownCarrier call that reads the ini.
        zt_test::ScopedProgramFolder folder;
        ASSERT_TRUE(folder.WriteIni(c.ini));
        EXPECT_EQ(ShownCarrier(TheSettings(), c.key), c.shown) << c.ini;
    }
}

}  // namespace carrier_lists_test
}  // namespace korvane
