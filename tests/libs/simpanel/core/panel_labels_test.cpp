/*
 * Checks the functions that turn plain numbers into panel captions, including what they return for
 * numbers without a caption.
 */
#include "libs/simpanel/core/panel_labels.h"

#include <gtest/gtest.h>

namespace panel_labels_test {

using namespace simpanel;

TEST(PanelLabelsTest, LabelsOfBothPanels) {
    // 3723 seconds are 1 * 3600 + 2 * 60 + 3, written without leading zeros.
    EXPECT_EQ(PieceTimeLabel(3723), "估计单片时间：1 : 2 : 3");
    EXPECT_EQ(PatternSizeLabel(60, 50), "花样宽度: 60 花样高度: 50");
    EXPECT_EQ(CarrierLabel(8), "8");
    // Carriers up to 8 keep their number; from 9 on the label is two higher.
    EXPECT_EQ(CarrierLabel(9), "11");
    EXPECT_EQ(CarrierLabel(16), "18");
    EXPECT_EQ(LampLabel(0) + LampLabel(9) + LampLabel(10) + LampLabel(15), "09AF");
    EXPECT_EQ(DensityLabels(1)[6], "右前");
    EXPECT_EQ(DensityLabels(2)[0], "前2");
    EXPECT_FALSE(DensityLabels(3)[0]);
}

TEST(PanelLabelsTest, ArrowPointsFromTheHigherSystem) {
    PanelRow row;
    // System 2 in the first column against 1 in the second points right.
    row.columns[0].system = 2;
    row.columns[1].system = 1;
    EXPECT_EQ(ArrowText(row), ">>>>>>");
    row.columns[0].system = 1;
    row.columns[1].system = 3;
    EXPECT_EQ(ArrowText(row), "<<<<<<");
    EXPECT_EQ(SystemHeader(3), "第三口");
    EXPECT_EQ(SystemHeader(0), "");
    EXPECT_EQ(SystemHeader(5), "");
}

}  // namespace panel_labels_test
