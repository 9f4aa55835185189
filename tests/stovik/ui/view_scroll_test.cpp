// The simulation view's horizontal scroll bar dragged as a person drags it: the thumb's
// track events move the cells and the needle ruler together while the drag lasts, and a
// bar with nothing to scroll has no thumb to drag.

#include "tests/stovik/ui/view_fixture.h"

namespace stovik_test {
namespace view_scroll_test {

// What the bar sends while its thumb is dragged to `position`, or at the thumb's release.
void SendThumb(wxWindow* view, wxEventType type, int position, int orientation = wxHORIZONTAL) {
    wxScrollWinEvent event(type, position, orientation);
    event.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(event);
}

class StovikViewScrollTest : public StovikViewTest {
protected:
    // Counts the needle ruler's paints; Update() paints it only when a repaint was asked for.
    void CountRulerPaints() {
        windows_->NeedleRuler()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++rulerPaints_;
            event.Skip();
        });
    }
    int RulerPaintsNow() {
        windows_->NeedleRuler()->Update();
        return rulerPaints_;
    }
    int rulerPaints_ = 0;
};

TEST_F(StovikViewScrollTest, DraggingTheHorizontalThumbScrollsTheCellsAndTheNeedleRulerWhileDragging) {
    Open(400, 50);
    const stovik::ViewGeometry& g = view_->Geometry();
    ASSERT_EQ(g.scrollX, 0);
    ASSERT_GT(g.ImageWidth(), g.clientWidth);
    CountRulerPaints();
    RulerPaintsNow();
    // The bar's range is the image: its far end shows the last needle at the right edge.
    EXPECT_EQ(view_->GetScrollRange(wxHORIZONTAL) - view_->GetScrollThumb(wxHORIZONTAL),
              g.ImageWidth() - g.clientWidth);
    const int last = g.ImageWidth() - g.clientWidth;
    for (const int position : {37, 400, 901, last}) {
        const int paints = rulerPaints_;
        SendThumb(view_, wxEVT_SCROLLWIN_THUMBTRACK, position);
        EXPECT_EQ(g.scrollX, position);
        EXPECT_EQ(view_->GetScrollPos(wxHORIZONTAL), position);
        EXPECT_EQ(view_->GetScrollPosition().x, position);
        // The ruler repaints at the new origin before the thumb is let go.
        EXPECT_GT(RulerPaintsNow(), paints) << position;
        // The cell at the left edge is the one the position names.
        Paint();
        const int needle = position / g.cell + 1;
        EXPECT_EQ(Shown(needle, 1), Colour(2 * (needle - 1) % 16)) << position;
    }
    SendThumb(view_, wxEVT_SCROLLWIN_THUMBRELEASE, last);
    EXPECT_EQ(g.scrollX, last);
    EXPECT_EQ(view_->GetScrollPos(wxHORIZONTAL), last);
}

TEST_F(StovikViewScrollTest, ABarWithNothingToScrollHasNoThumbToDrag) {
    Open(60, 50);
    const stovik::ViewGeometry& g = view_->Geometry();
    // 100 columns of 6 pixels and 80 rows: the image fits the view both ways.
    while (CellSize() > 6) Command(stovik::kIdZoomOut);
    ASSERT_LT(g.ImageWidth(), view_->GetSize().x - 40);
    ASSERT_LT(g.ImageHeight(), view_->GetSize().y - 40);
    for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) {
        EXPECT_LE(view_->GetScrollRange(orientation), view_->GetScrollThumb(orientation)) << orientation;
        SendThumb(view_, wxEVT_SCROLLWIN_THUMBTRACK, 30, orientation);
        SendThumb(view_, wxEVT_SCROLLWIN_THUMBRELEASE, 30, orientation);
        EXPECT_EQ(view_->GetScrollPos(orientation), 0) << orientation;
    }
    EXPECT_EQ(g.scrollX, 0);
    EXPECT_EQ(g.scrollY, 0);
}

TEST_F(StovikViewScrollTest, AnImageABitWiderThanTheViewScrollsToItsEndAndNoFurther) {
    Open(60, 50);
    const stovik::ViewGeometry& g = view_->Geometry();
    // The cell size at which the 100 columns are a little wider than the view: a bar
    // reaching past the image would let the thumb go further than the cells.
    while (CellSize() > 2 && (CellSize() - 1) * g.columns > g.clientWidth) Command(stovik::kIdZoomOut);
    const int spare = g.ImageWidth() - g.clientWidth;
    ASSERT_GT(spare, 0);
    ASSERT_LT(spare, 36);
    EXPECT_EQ(view_->GetScrollRange(wxHORIZONTAL) - view_->GetScrollThumb(wxHORIZONTAL), spare);
    SendThumb(view_, wxEVT_SCROLLWIN_THUMBTRACK, spare + 20);
    EXPECT_EQ(g.scrollX, spare);
    EXPECT_EQ(view_->GetScrollPos(wxHORIZONTAL), spare);
}

}  // namespace view_scroll_test
}  // namespace stovik_test
