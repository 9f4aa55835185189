// Every part of the program finds the others through the frame's splitter.

#include <gtest/gtest.h>

#include "stovik/ui/panes.h"
#include "tests/stovik/ui/stovik_windows.h"

namespace panes_test {

// The view lookup yields null before the test windows exist, each lookup returns the very object
// those windows hold while they live, and once the scope has destroyed them the view and panel
// lookups yield null instead of a stale pointer.
TEST(StovikPanes, FoundByTheirPlaceInTheSplitter) {
    EXPECT_EQ(stovik::FindStovikView(), nullptr);
    {
        stovik_test::StovikWindows windows;
        EXPECT_EQ(stovik::FindStovikView(), windows.View());
        EXPECT_EQ(stovik::FindLineRuler(), windows.LineRuler());
        EXPECT_EQ(stovik::FindNeedleRuler(), windows.NeedleRuler());
        EXPECT_EQ(stovik::FindColourCorner(), windows.Corner());
        EXPECT_EQ(stovik::FindConView(), windows.ConView());
        EXPECT_EQ(stovik::ActiveDocument(), &windows.Document());
    }
    EXPECT_EQ(stovik::FindStovikView(), nullptr);
    EXPECT_EQ(stovik::FindPanel(), nullptr);
}

}  // namespace panes_test
