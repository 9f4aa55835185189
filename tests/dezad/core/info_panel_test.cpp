/*
 * Checks the info panel beside the buildup picture: the texts it shows, where its boxes lie, which
 * box a point hits and which pen that box stands for. The layout is computed first from the
 * panel's rectangle and text height, and hit tests then work on that result alone. Box numbers
 * lead on to pens, and pens to colours, so the last test covers the pen table too. A selected row
 * is turned into a pass through the view's geometry before its values are read.
 */
#include "dezad/core/info_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "dezad/core/buildup_pens.h"
#include "libs/draw/raster.h"

namespace info_panel_test {

using dezad::BoxRect;

TEST(BuildupInfoPanel, CarrierTexts) {
    EXPECT_EQ(dezad::CarrierShareText(3, 25), "3-25%");
    // Carriers 9 to 16 are shown two higher, so 9 reads 11 and 16 reads 18, while those up to 8
    // keep their number.
    EXPECT_EQ(dezad::CarrierShareText(9, 0), "11-0%");
    EXPECT_EQ(dezad::CarrierShareText(16, 100), "18-100%");
    EXPECT_EQ(dezad::CarrierLabel(8), "8");
    EXPECT_EQ(dezad::CarrierLabel(10), "12");
    EXPECT_EQ(dezad::CarrierLabel(17), "17");  // beyond 16: its own number
    // Index 5 picks both the label and the value; in the value list that slot holds the racking
    // text.
    EXPECT_EQ(dezad::InfoLine(5, {"0", "0", "0", "0", "0", "L0", "0", "0", "0"}), "摇床  L0");
}

TEST(BuildupInfoPanel, CarrierRowsOfPanelAndDialog) {
    dezad::CarrierShares shares;
    const auto none = dezad::CarrierRows(shares);
    EXPECT_EQ(none[0], (dezad::CarrierRow{1, "1", "0"}));
    EXPECT_EQ(none[7], (dezad::CarrierRow{8, "8", "0"}));
    EXPECT_EQ(none[8], (dezad::CarrierRow{9, "11", "0"}));
    EXPECT_EQ(none[15], (dezad::CarrierRow{16, "18", "0"}));
    // The shares are indexed from 0, so values[9] belongs to carrier 10, which is labelled 12.
    shares.values[9] = 40;
    EXPECT_EQ(dezad::CarrierRows(shares)[9], (dezad::CarrierRow{10, "12", "40"}));
}

TEST(BuildupInfoPanel, LayoutOfThe96PixelBar) {
    // W = 96: m = 2; text 12 pixels high, lines 15 apart.
    const dezad::InfoPanelLayout layout = dezad::LayOutInfoPanel(0, 0, 96, 900, 12);
    EXPECT_EQ(layout.boxes[dezad::kImportBox], (BoxRect{2, 5, 45, 30}));
    EXPECT_EQ(layout.boxes[dezad::kVersionBox], (BoxRect{49, 5, 94, 30}));
    EXPECT_EQ(layout.boxes[dezad::kCarrierConfigBox], (BoxRect{2, 35, 94, 60}));
    EXPECT_EQ(layout.valuesX, 2);
    // The values start 5 below the config box: 60 + 5 = 65.
    EXPECT_EQ(layout.valuesTop, 65);
    EXPECT_EQ(layout.lineStep, 15);
    // Legend boxes from 65 + 9 × 15 + 5 = 205, 33 apart.
    EXPECT_EQ(layout.boxes[dezad::kFirstLegendBox], (BoxRect{2, 205, 45, 235}));
    EXPECT_EQ(layout.boxes[dezad::kFirstLegendBox + 4], (BoxRect{2, 337, 45, 367}));
    // Carrier boxes from the last legend box's centre + 35 = 387, 23 apart.
    EXPECT_EQ(layout.boxes[dezad::kFirstCarrierBox], (BoxRect{2, 387, 32, 407}));
    // The last legend box has its centre at (337 + 367) / 2 = 352, which gives 387 for the first
    // carrier box and 387 + 15 × 23 = 732 for the sixteenth.
    EXPECT_EQ(layout.boxes[dezad::kFirstCarrierBox + 15], (BoxRect{2, 732, 32, 752}));
}

TEST(BuildupInfoPanel, BoxesAndTheirPens) {
    const dezad::InfoPanelLayout layout = dezad::LayOutInfoPanel(0, 0, 96, 900, 12);
    EXPECT_EQ(dezad::InfoBoxAt(layout, 10, 10), dezad::kImportBox);
    EXPECT_EQ(dezad::InfoBoxAt(layout, 45, 10), -1);  // right edge outside
    EXPECT_EQ(dezad::InfoBoxAt(layout, 60, 40), dezad::kCarrierConfigBox);
    EXPECT_EQ(dezad::InfoBoxAt(layout, 5, 740), dezad::kFirstCarrierBox + 15);
    // Boxes that stand for no pen give -1, the same value InfoBoxAt uses for a miss.
    EXPECT_EQ(dezad::PenOfBox(dezad::kImportBox), -1);
    EXPECT_EQ(dezad::PenOfBox(dezad::kFirstLegendBox + 3), dezad::kPenDrop);
    // Box offsets count from 0 but carriers from 1, so offset 9 is carrier 10.
    EXPECT_EQ(dezad::PenOfBox(dezad::kFirstCarrierBox + 9), dezad::CarrierPen(10));
    EXPECT_EQ(dezad::PenOfBox(dezad::kCarrierConfigBox), -1);
}

TEST(BuildupInfoPanel, TheSelectedRowShowsItsPass) {
    dezad::BuildupPicture picture;
    picture.passes.resize(3);
    picture.passes[1].bParam[0] = 7;
    picture.passes[1].bRock = 0x80;
    // A low panel in five rows: pass 0 in row 4, pass 1 in row 3.
    dezad::BuildupGeometry view{
        .clientWidth = 200, .clientHeight = 150, .width = 4, .passCount = 3};
    view.ShowBottom();
    EXPECT_EQ(dezad::SelectedPassValues(view, picture, 3)[0], "7");
    EXPECT_EQ(dezad::SelectedPassValues(view, picture, 3)[5], "L0");
    // Pass 2 is the last and sits in row 2, so row 0 has no pass and shows the cleared values.
    EXPECT_EQ(dezad::SelectedPassValues(view, picture, 0), dezad::ClearedInfoValues());
    EXPECT_EQ(dezad::SelectedPassValues(view, picture, -1), dezad::ClearedInfoValues());
    // The view still counts three passes and finds pass 0 in row 4, but this picture holds none,
    // so the index must be checked against the picture as well.
    EXPECT_EQ(dezad::SelectedPassValues(view, dezad::BuildupPicture{}, 4),
              dezad::ClearedInfoValues());
}

TEST(BuildupPens, OneTableOfTwentyOnePens) {
    dezad::BuildupPens pens;
    EXPECT_EQ(pens.Colour(dezad::kPenThick), draw::Xrgb(128, 0, 0));
    EXPECT_EQ(pens.Colour(dezad::kPenKnitArrow), draw::Xrgb(128, 0, 128));
    EXPECT_EQ(pens.CarrierColour(1), draw::Xrgb(0, 128, 128));
    EXPECT_EQ(pens.CarrierColour(8), draw::Xrgb(0, 255, 0));
    EXPECT_EQ(pens.CarrierColour(10), pens.CarrierColour(2));  // 9-16 repeat 1-8
    // Carrier numbers outside 1 to 16 fall back to the knit arrow's colour.
    EXPECT_EQ(pens.CarrierColour(17), pens.Colour(dezad::kPenKnitArrow));
    EXPECT_EQ(pens.CarrierColour(0), pens.Colour(dezad::kPenKnitArrow));
    // Carrier 10 (shown as 12) gets its own colour; carrier 2 keeps its.
    pens.SetColour(dezad::CarrierPen(10), 0x123456);
    EXPECT_EQ(pens.CarrierColour(10), 0x123456u);
    EXPECT_EQ(pens.CarrierColour(2), draw::Xrgb(128, 64, 0));
    // Valid pens are 0 to 20; these two writes fall just outside either end.
    pens.SetColour(21, 0);
    pens.SetColour(-1, 0);
    EXPECT_EQ(pens.Colour(20), pens.CarrierColour(16));
}

}  // namespace info_panel_test
