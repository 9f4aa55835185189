// The grid pens from zt.ini [GridColor], and the notice of their change.

#include "korvane/view/core/grid_pens.h"

#include <gtest/gtest.h>

#include <string>

#include "korvane/settings/zt_settings.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace grid_pens_test {

// Loads the two grid pens from a settings file written for each case, and checks that a watcher
// hears of changes to the grid colours. Colours are decimal numbers with red in the lowest byte:
// 25600 is 100 x 256, green 100. Only the low 32 bits count, so 4294967551 reads as 255; digits
// before other text are used, and text without any gives 0.
TEST(GridPens, ColoursFromTheSettingsFile) {
    struct Case {
        const char* ini;
        uint32_t inner, outer;
    };
    const Case cases[] = {
        {"[GridColor]\nInGrid=255\nOutGrid=25600\n", draw::Xrgb(255, 0, 0), draw::Xrgb(0, 100, 0)},
        {"[GridColor]\nInGrid=25600\nOutGrid=100\n", draw::Xrgb(0, 100, 0), draw::Xrgb(100, 0, 0)},
        {"", draw::kBlack, draw::kBlack},  // defaults "0"
        {"[GridColor]\nInGrid=4294967551\nOutGrid=-1\n", draw::Xrgb(255, 0, 0), draw::kWhite},
        {"[GridColor]\nInGrid=12abc\nOutGrid=blue\n", draw::Xrgb(12, 0, 0), draw::kBlack},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder folder;
        // Must be written before the pens are loaded, since they are read from this folder's file.
        ASSERT_TRUE(folder.WriteIni(c.ini));
        const GridPens pens = LoadGridColors();
        EXPECT_EQ(pens.inner.color, c.inner) << c.ini;
        EXPECT_EQ(pens.outer.color, c.outer) << c.ini;
        EXPECT_EQ(pens.inner.width, 1);
        EXPECT_EQ(pens.inner.dashOn, 0);
        EXPECT_EQ(pens.outer.op, draw::PenOp::kCopy);
    }
}

TEST(GridPens, TheWatchHearsOfTheGridColoursWhileItLives) {
    zt_test::ScopedProgramFolder folder;
    LoadGridColors();  // the settings follow this folder's file from here
    int calls = 0;
    {
        const zt::SettingsListener watch = WatchGridColors([&] { ++calls; });
        ASSERT_TRUE(TheSettings().SetInt(setting::kGridColorOutGrid, 100));
        // A setting outside the grid colours, so the count stays at 1.
        ASSERT_TRUE(TheSettings().SetInt(setting::kSaveStp, 1));
        EXPECT_EQ(calls, 1);
    }
    // The listener died with the block above, so this change reaches nobody.
    ASSERT_TRUE(TheSettings().SetInt(setting::kGridColorInGrid, 5));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(SaveSettings());
}

}  // namespace grid_pens_test
}  // namespace korvane
