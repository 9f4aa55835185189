// The pattern view's automatic narrowing signs on an open 20 x 10 design: the box's
// narrowings get the table's signs in the pattern plane as one undo step, which Ctrl+Z
// takes back.

#include <gtest/gtest.h>
#include <wx/event.h>

#include <cstdint>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/document/dec_table.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace korvane_view_signs_test {

constexpr int kLayer1 = 32818;

class KorvaneViewSignsTest : public korvane_test::FrameWithDesign {
protected:
    KorvaneViewSignsTest() : FrameWithDesign({.rows = 10, .cols = 20}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        // Narrowings by 2 needles: the two narrowed cells and one more get the sign, then
        // two cells of code 16.
        GetDecTable() = {};
        GetDecTable().selvedge[1] = 1;
        GetDecTable().stolen[1] = 2;
        // Front stitches in columns 3-12 of row 2, in columns 5-12 of row 3 above.
        for (int column = 3; column <= 12; ++column) Cell(0, column, 2) = 1;
        for (int column = 5; column <= 12; ++column) Cell(0, column, 3) = 1;
    }
    void TearDown() override {
        GetDecTable() = {};
        FrameWithDesign::TearDown();
    }

    CKorvaneDoc& Doc() { return view_->Doc(); }
    uint8_t& Cell(int plane, int column, int row) {
        return Doc().GetPlane(plane)[(row - 1) * Doc().GetRowStride() + column - 1];
    }
    std::vector<uint8_t> Plane(int plane) {
        return {Doc().GetPlane(plane), Doc().GetPlane(plane) + Doc().GetPlaneSize()};
    }
    std::vector<uint8_t> Row2(int first, int last) {
        std::vector<uint8_t> cells;
        for (int column = first; column <= last; ++column) cells.push_back(Cell(0, column, 2));
        return cells;
    }
    void Box(int x1, int y1, int x2, int y2) {
        view_->GetSelectBox().SetStartPoint(x1, y1);
        view_->GetSelectBox().SetEndPoint(x2, y2);
    }
    int Steps() { return Doc().UndoRing().GetUndoCount(); }

    CKorvaneView* view_ = nullptr;
};

TEST_F(KorvaneViewSignsTest, TheBoxsNarrowingGetsItsSignsAndCtrlZTakesThemBack) {
    const std::vector<uint8_t> before = Plane(0);
    Box(1, 1, 20, 5);
    view_->AutoShapeSigns();
    EXPECT_EQ(Row2(2, 13), (std::vector<uint8_t>{0, 72, 72, 72, 16, 16, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(Cell(0, 5, 3), 1) << "the row above is only read";
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Doc().IsModified());

    ASSERT_TRUE(zt_test::SendKey(view_, 'Z', wxMOD_CONTROL));
    EXPECT_EQ(Plane(0), before);
    EXPECT_EQ(Steps(), 0);
}

TEST_F(KorvaneViewSignsTest, OnlyAValidBoxAndAlwaysThePatternPlane) {
    const std::vector<uint8_t> before = Plane(0);
    view_->AutoShapeSigns();
    EXPECT_EQ(Plane(0), before);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(Doc().IsModified());

    // On layer 1 the signs still go into the pattern.
    view_->SwitchLayer(kLayer1);
    ASSERT_EQ(view_->GetCurLayer(), 1);
    const std::vector<uint8_t> layer1 = Plane(1);
    Box(20, 5, 1, 1);
    view_->AutoShapeSigns();
    EXPECT_EQ(Row2(3, 7), (std::vector<uint8_t>{72, 72, 72, 16, 16}));
    EXPECT_EQ(Plane(1), layer1);
    EXPECT_EQ(Steps(), 1);

    // A box with no narrowing in it changes nothing but still takes its step.
    const std::vector<uint8_t> signed_ = Plane(0);
    Box(15, 1, 20, 10);
    view_->AutoShapeSigns();
    EXPECT_EQ(Plane(0), signed_);
    EXPECT_EQ(Steps(), 2);
}

}  // namespace korvane_view_signs_test
}  // namespace korvane
