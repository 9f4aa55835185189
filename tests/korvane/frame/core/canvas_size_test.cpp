/*
 * Checks which canvas sizes the editor accepts and how the chosen size travels to and from the
 * [CanvasSize] section of zt.ini. CheckCanvasSize is tested as a plain function of rows and cols.
 * CanvasSizeSettings is tested through a settings object over a file in a temporary folder, where
 * the struct's Save must be followed by the settings' own Save before a fresh reader loads the
 * file.
 */
#include "korvane/frame/core/canvas_size.h"

#include <gtest/gtest.h>

#include "korvane/settings/zt_settings.h"
#include "platform/win/profile.h"
#include "tests/support/temp_folder.h"

namespace canvas_size_test {

using korvane::CanvasSizeSettings;
using korvane::CheckCanvasSize;

TEST(CheckCanvasSizeTest, RefusesWhatTheEditorCannotTake) {
    struct Case {
        int32_t rows, cols;
        uint32_t expected;
    };
    // The sign is judged before the upper limits, so a size with a side of 0 or less gives 40641
    // even when the other side is too large. The last accepted values are 32767 rows and 2048
    // columns; one more of either gives 40642.
    const Case cases[] = {
        {100, 0, 40641},         {0, 100, 40641},          {-5, -5, 40641},  // a positive product, no canvas
        {-1, 10, 40641},         {40000, 512, 40642},      {512, 2049, 40642},
        {32768, 1, 40642},       {32767, 2048, 0},         {1, 1, 0},
        {65536, 65536, 40642},   // the 32-bit product would wrap to 0
        {-65536, 65537, 40641},  // and this one to a positive number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckCanvasSize(c.rows, c.cols), c.expected) << c.rows << " x " << c.cols;
    }
}

// The settings of folder/zt.ini.
struct SettingsIn {
    explicit SettingsIn(const zt_test::TempFolder& folder) : ini(folder / "zt.ini") {}
    std::string ini;
    // The callback captures this and reads ini on each call, so a copied callback would still
    // point at the first object.
    zt::Settings settings{korvane::SettingsTable(), [this] { return ini; }};
};

TEST(CanvasSizeSettingsTest, DefaultsWithoutTheFile) {
    zt_test::TempFolder folder;
    // The temporary SettingsIn lives to the end of this statement, long enough for Load to copy
    // out its three numbers.
    const CanvasSizeSettings s = CanvasSizeSettings::Load(SettingsIn(folder).settings);
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.rows, 512);
    EXPECT_EQ(s.cols, 512);
}

TEST(CanvasSizeSettingsTest, IndexOutsideTheChoicesReadsAsTheFirst) {
    zt_test::TempFolder folder;
    // 5 is the first value past the custom choice 4, and -1 the first below 0.
    for (const char* index : {"5", "-1", "99"}) {
        ASSERT_TRUE(zt_test::WriteTextFile(folder / "zt.ini", std::string("[CanvasSize]\nIndex=") + index + "\n"));
        EXPECT_EQ(CanvasSizeSettings::Load(SettingsIn(folder).settings).index, 0) << index;
    }
}

TEST(CanvasSizeSettingsTest, FixedChoiceWritesOnlyTheIndexAndKeepsTheCustomSize) {
    zt_test::TempFolder folder;
    SettingsIn in(folder);
    const std::string& ini = in.ini;
    CanvasSizeSettings{4, 300, 200}.Save(in.settings);
    ASSERT_TRUE(in.settings.Save());
    // With index 1 the 800 and 600 are ignored; Row and Col keep the 300 and 200 stored under
    // index 4.
    CanvasSizeSettings{1, 800, 600}.Save(in.settings);
    ASSERT_TRUE(in.settings.Save());
    const CanvasSizeSettings s = CanvasSizeSettings::Load(SettingsIn(folder).settings);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.rows, 300);
    EXPECT_EQ(s.cols, 200);
    EXPECT_EQ(zt::GetPrivateProfileString("CanvasSize", "Row", "", ini), "300");
    EXPECT_EQ(zt::GetPrivateProfileString("CanvasSize", "Col", "", ini), "200");
}

}  // namespace canvas_size_test
