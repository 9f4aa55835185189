#include "korvane/frame/core/canvas_size.h"

#include <gtest/gtest.h>

#include "korvane/settings/zt_settings.h"
#include "platform/win/profile.h"
#include "tests/support/temp_folder.h"

namespace {

using korvane::CanvasSizeSettings;
using korvane::CheckCanvasSize;

TEST(CheckCanvasSizeTest, RefusesWhatTheEditorCannotTake) {
    struct Case {
        int32_t rows, cols;
        uint32_t expected;
    };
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

TEST(CanvasSizeSettingsTest, DefaultsWithoutTheFile) {
    zt_test::TempFolder folder;
    const zt::Settings settings(korvane::SettingsTable(), [&] { return folder / "zt.ini"; });
    const CanvasSizeSettings s = CanvasSizeSettings::Load(settings);
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.rows, 512);
    EXPECT_EQ(s.cols, 512);
}

TEST(CanvasSizeSettingsTest, IndexOutsideTheChoicesReadsAsTheFirst) {
    zt_test::TempFolder folder;
    const zt::Settings settings(korvane::SettingsTable(), [&] { return folder / "zt.ini"; });
    for (const char* index : {"5", "-1", "99"}) {
        ASSERT_TRUE(zt_test::WriteTextFile(folder / "zt.ini", std::string("[CanvasSize]\nIndex=") + index + "\n"));
        EXPECT_EQ(CanvasSizeSettings::Load(settings).index, 0) << index;
    }
}

TEST(CanvasSizeSettingsTest, FixedChoiceWritesOnlyTheIndexAndKeepsTheCustomSize) {
    zt_test::TempFolder folder;
    const std::string ini = folder / "zt.ini";
    zt::Settings settings(korvane::SettingsTable(), [&] { return ini; });
    ASSERT_TRUE((CanvasSizeSettings{4, 300, 200}.Save(settings)));
    ASSERT_TRUE((CanvasSizeSettings{1, 800, 600}.Save(settings)));
    const CanvasSizeSettings s = CanvasSizeSettings::Load(settings);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.rows, 300);
    EXPECT_EQ(s.cols, 200);
    EXPECT_EQ(zt::GetPrivateProfileString("CanvasSize", "Row", "", ini), "300");
    EXPECT_EQ(zt::GetPrivateProfileString("CanvasSize", "Col", "", ini), "200");
}

}  // namespace
