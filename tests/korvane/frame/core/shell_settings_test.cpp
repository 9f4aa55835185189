// Start-up settings of the main frame: the design size, and the auto-save base name.

#include <gtest/gtest.h>

#include <string>

#include "korvane/frame/core/auto_save.h"
#include "korvane/frame/core/design_size.h"
#include "korvane/settings/zt_settings.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace shell_settings_test {

TEST(DesignSizeTest, ReadsBmpSizeAndShoeKnitBit) {
    struct Case {
        const char* name;
        const char* ini;
        int width;
        int height;
        bool shoeKnit;
    };
    const Case cases[] = {
        {"no keys", "", 300, 300, false},
        {"size", "[BMP]\nDESWIDTH=600\nDESHEIGHT=800\n", 600, 800, false},
        {"shoe knit bit 0", "[Compile]\nSHOE_KNIT=3\n", 300, 300, true},
        {"other bits only", "[Compile]\nSHOE_KNIT=2\n", 300, 300, false},
        {"not above 0", "[BMP]\nDESWIDTH=0\nDESHEIGHT=-5\n", 300, 300, false},
    };
    for (const Case& c : cases) {
        zt_test::TempFolder folder;
        ASSERT_TRUE(zt_test::WriteTextFile(folder / "zt.ini", c.ini));
        const zt::Settings settings(SettingsTable(), [&] { return folder / "zt.ini"; });
        const DesignSize size = LoadDesignSize(settings);
        EXPECT_EQ(size.width, c.width) << c.name;
        EXPECT_EQ(size.height, c.height) << c.name;
        EXPECT_EQ(size.shoeKnit, c.shoeKnit) << c.name;
    }
}

TEST(AutoSaveTest, BaseNameCutsTheFileNamesExtension) {
    struct Case {
        const char* path;
        const char* base;
    };
    const Case cases[] = {
        {"/k/pat.sch", "/k/pat"},
        {"/k/pat", "/k/pat"},
        {"/k/pat.v2.sch", "/k/pat.v2"},
        // A dot in a folder name is no extension: the project stays in its folder.
        {"/k.d/pat", "/k.d/pat"},
        {"/k.d/pat.sch", "/k.d/pat"},
    };
    for (const Case& c : cases) EXPECT_EQ(AutoSaveBaseName(c.path), c.base) << c.path;
}

}  // namespace shell_settings_test
}  // namespace korvane
