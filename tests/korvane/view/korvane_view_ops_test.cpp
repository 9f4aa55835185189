// The pattern view's operations on an open design: the scaling of the selection and
// command 32910 "收针分离" with its stop at the top of the canvas.

#include <gtest/gtest.h>

#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace korvane_view_ops_test {

constexpr int kSeparateNarrowing = 32910;

class KorvaneViewOpsTest : public korvane_test::FrameWithDesign {
protected:
    CKorvaneView& View() const { return *dynamic_cast<CKorvaneView*>(page_->GetView(4)); }
    // Columns and rows count from 1, and rows lie a stride apart, so cell (3, 2) is byte stride +
    // 2 of plane 0, whichever layer the view shows.
    uint8_t& Cell(int32_t x, int32_t y) {
        CKorvaneDoc& doc = *GetActiveDoc();
        return doc.GetPlane(0)[static_cast<size_t>(y - 1) * doc.GetRowStride() + (x - 1)];
    }
};

TEST_F(KorvaneViewOpsTest, ScaleSelectionSamplesTheBoxIntoTheBlockBuffer) {
    CKorvaneDoc& doc = *GetActiveDoc();
    // A known tool number, so that a later switch of tool shows.
    doc.SetCurTool(5);
    View().ScaleSelection(4, 4);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "未选择区域");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(doc.GetCurTool(), 5);

    // Each code holds its own position: tens for the row, units for the column, both from 0.
    for (int32_t y = 1; y <= 10; ++y)
        for (int32_t x = 1; x <= 10; ++x) Cell(x, y) = static_cast<uint8_t>((y - 1) * 10 + (x - 1));
    // The corners are given in reverse; the samples below still start at cell (1, 1).
    View().GetSelectBox().SetStartPoint(10, 10);
    View().GetSelectBox().SetEndPoint(1, 1);
    View().ScaleSelection(0, 4);
    EXPECT_EQ(doc.GetCurTool(), 5) << "a size of 0 does nothing";
    // Sample i comes from offset i * 10 / 4, rounded down: 0, 2, 5, 7 in both directions. The
    // third row therefore starts with 50.
    View().ScaleSelection(4, 4);
    EXPECT_EQ(View().GetBlockBuffer(),
              (std::vector<uint8_t>{0, 2, 5, 7, 20, 22, 25, 27, 50, 52, 55, 57, 70, 72, 75, 77}));
    EXPECT_EQ(View().GetBlockBufferSize().cx, 4);
    EXPECT_EQ(View().GetBlockBufferSize().cy, 4);
    EXPECT_EQ(doc.GetCurTool(), 27);
    EXPECT_EQ(doc.GetPrevTool(), 5);
}

TEST_F(KorvaneViewOpsTest, SeparateNarrowingCommandAndItsStop) {
    CKorvaneDoc& doc = *GetActiveDoc();
    Cell(3, 2) = 62;
    View().GetSelectBox().SetStartPoint(1, 1);
    View().GetSelectBox().SetEndPoint(30, 2);
    EXPECT_TRUE(zt::ui::SendCommand(kSeparateNarrowing, frame_));
    EXPECT_EQ(Cell(3, 2), 1);
    EXPECT_EQ(Cell(3, 3), 21);
    EXPECT_EQ(Cell(2, 4), 41);
    EXPECT_TRUE(messages_.shown.empty());

    // Something in the top row: the next separation stops before it.
    Cell(3, 2) = 72;
    Cell(30, 20) = 1;
    // Taken after the first separation, so the stopped one must add no undo step.
    const uint8_t steps = doc.UndoRing().GetUndoCount();
    EXPECT_TRUE(zt::ui::SendCommand(kSeparateNarrowing, frame_));
    EXPECT_EQ(Cell(3, 2), 72);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "超出画布范围");
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), steps);

    // Not on layer 1.
    Cell(30, 20) = 0;
    View().SwitchLayer(32818);
    // The command still counts as handled, though the pattern cell keeps its 72.
    EXPECT_TRUE(zt::ui::SendCommand(kSeparateNarrowing, frame_));
    EXPECT_EQ(Cell(3, 2), 72);
}

}  // namespace korvane_view_ops_test
}  // namespace korvane
