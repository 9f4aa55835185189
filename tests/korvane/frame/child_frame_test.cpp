/*
 * Builds a design page and checks the frame that divides it: an outer splitter holds a left
 * splitter of three rows by two columns and a right one of three rows, and each of the nine panes
 * has its own view. The tests follow the sizes from creation through later resizes, where the row
 * heights are computed differently. They also cover input that must leave the layout alone: a zero
 * size, drags on the inner bars and calls on a frame whose panes were not created.
 */
#include "korvane/frame/child_frame.h"

#include <typeinfo>

#include <gtest/gtest.h>
#include <wx/panel.h>

#include "korvane/view/bit_map.h"
#include "korvane/view/cell_view.h"
#include "korvane/view/h_ruler_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/v_ruler_view.h"
#include "korvane/view/vt_view.h"
#include "tests/korvane/frame/design_page_fixture.h"
#include "tests/support/gui_harness.h"

namespace child_frame_test {

using korvane::CChildFrame;
using korvane::COwnSplitter;
using korvane_test::DesignPage;
using zt::ui::kSplitterGap;

constexpr int kW = 1000;
constexpr int kH = 700;

// The view numbers start at 1 and run row by row through the left splitter, then down the right
// one.
struct PaneCase {
    int n;                       // place in the document's view list
    bool left;                   // left or right splitter
    int row, column;
    const std::type_info& type;
};

TEST(ChildFrame, MakesTheNineViewsInOrderInTheirPanes) {
    DesignPage page(wxSize(kW, kH));
    ASSERT_TRUE(page.shown);
    ASSERT_TRUE(page.created);
    const PaneCase cases[] = {
        {1, true, 0, 0, typeid(korvane::CCellView)},
        {2, true, 0, 1, typeid(korvane::CHRulerView)},
        {3, true, 1, 0, typeid(korvane::CVRulerView)},
        {4, true, 1, 1, typeid(korvane::CKorvaneView)},
        {5, true, 2, 0, typeid(korvane::CCellView)},
        {6, true, 2, 1, typeid(korvane::CBitMap)},
        {7, false, 0, 0, typeid(korvane::CVtView)},
        {8, false, 1, 0, typeid(korvane::COptView)},
        {9, false, 2, 0, typeid(korvane::CCellView)},
    };
    CChildFrame& child = *page.child;
    ASSERT_EQ(page.document.GetViews().size(), 9u);
    for (const PaneCase& c : cases) {
        SCOPED_TRACE(c.n);
        zt::ui::ZtView* view = child.GetView(c.n);
        ASSERT_NE(view, nullptr);
        // Dereferencing the pointer makes typeid report the object's actual class, so a view of a
        // derived or base class would not pass.
        EXPECT_EQ(typeid(*view), c.type);
        COwnSplitter* splitter = c.left ? child.GetLeftSplitter() : child.GetRightSplitter();
        EXPECT_EQ(splitter->GetPane(c.row, c.column), view);
        EXPECT_EQ(view->GetDocument(), &page.document);
    }
    // Numbers on either side of 1 to 9 must give null rather than a neighbouring view.
    EXPECT_EQ(child.GetView(0), nullptr);
    EXPECT_EQ(child.GetView(10), nullptr);
    // The outer splitter's left part is the left splitter: the way to the pattern view.
    EXPECT_EQ(child.GetOuterSplitter()->GetWindow1(), child.GetLeftSplitter());
    EXPECT_EQ(child.GetOuterSplitter()->GetWindow2(), child.GetRightSplitter());
    // A second call would add nine more views to the document.
    EXPECT_FALSE(child.CreateClient());
    EXPECT_EQ(page.document.GetViews().size(), 9u);
}

// Heights exclude the bars: the three rows and two bars of kSplitterGap together fill the
// splitter.
void ExpectRows(COwnSplitter* splitter, int top, int middle, int bottom) {
    EXPECT_EQ(splitter->GetRowHeight(0), top);
    EXPECT_EQ(splitter->GetRowHeight(1), middle);
    EXPECT_EQ(splitter->GetRowHeight(2), bottom);
}

// The page is made without the fixture's layout step, so the sizes given at creation are still
// visible: outer rows of 21 here, against 20 and 22 after a resize.
TEST(ChildFrame, SizesThePanesForTheClientAreaAtCreation) {
    DesignPage page(wxSize(kW, kH), 20, 300, /*layOut=*/false);
    ASSERT_TRUE(page.shown);
    ASSERT_EQ(kSplitterGap, 7);
    // 700 - 42 - 14 = 644, and 21 + 644 + 21 plus two bars of 7 is 700 again.
    const int m = kH - 42 - 2 * kSplitterGap;
    CChildFrame& child = *page.child;
    ExpectRows(child.GetLeftSplitter(), 21, m, 21);
    ExpectRows(child.GetRightSplitter(), 21, m, 21);
    EXPECT_EQ(child.GetOuterSplitter()->GetSashPosition(), 800);
    EXPECT_EQ(child.GetLeftSplitter()->GetSize(), wxSize(800, kH));
    EXPECT_EQ(child.GetLeftSplitter()->GetColumnWidth(0), 22);
    // The left part is 0.8 of 1000; less the 22 of the ruler column and a bar of 7, the pattern
    // column gets 771.
    EXPECT_EQ(child.GetLeftSplitter()->GetColumnWidth(1), 800 - 22 - kSplitterGap);
    EXPECT_EQ(child.GetView(3)->GetSize(), wxSize(22, m));
    EXPECT_EQ(child.GetView(4)->GetSize(), wxSize(800 - 22 - kSplitterGap, m));
}

TEST(ChildFrame, ResizingSetsTheRowsAndTheOuterColumnAgain) {
    DesignPage page(wxSize(kW, kH));
    ASSERT_TRUE(page.shown);
    CChildFrame& child = *page.child;
    // cx x cy: rows 20, cy - 42 - 2b and the rest (22 here); the outer column 0.8 cx.
    for (const wxSize size : {wxSize(kW, kH), wxSize(853, 411)}) {
        SCOPED_TRACE(size.y);
        child.SetSize(size);
        // The new size has to reach the splitter through the event loop before the panes can be
        // measured.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return child.GetOuterSplitter()->GetSize() == size; }));
        // 56 is the 42 of the outer rows plus two bars of 7. For a height of 411 the middle row is
        // 355 and the bottom row 411 - 20 - 355 - 14 = 22.
        const int middle = size.y - 56;
        ExpectRows(child.GetLeftSplitter(), 20, middle, size.y - 20 - middle - 2 * kSplitterGap);
        ExpectRows(child.GetRightSplitter(), 20, middle, size.y - 20 - middle - 2 * kSplitterGap);
        // The cast cuts the fraction off: a width of 853 gives 682.4 and so a sash at 682.
        const int left = static_cast<int>(size.x * 0.8);
        EXPECT_EQ(child.GetOuterSplitter()->GetSashPosition(), left);
        EXPECT_EQ(child.GetLeftSplitter()->GetSize().x, left);
        EXPECT_EQ(child.GetView(4)->GetSize().y, middle);
        EXPECT_EQ(child.GetView(8)->GetSize().y, middle);
    }
}

TEST(ChildFrame, AZeroSizeChangesNothing) {
    DesignPage page(wxSize(kW, kH));
    ASSERT_TRUE(page.shown);
    CChildFrame& child = *page.child;
    // The window system's own sizing of the new frame is over before the test starts.
    zt_test::PumpFor(300);
    // The outer bar dragged elsewhere stays there too: the frame does not lay out.
    child.GetOuterSplitter()->SetSashPosition(500);
    // Taken after the sash has moved, since moving it resizes the panes. A layout run would put
    // the sash back to 800, which the check on 500 would show.
    const wxRect pattern = child.GetView(4)->GetRect();
    const wxRect strip = child.GetView(8)->GetRect();
    wxSizeEvent minimised(wxSize(0, 0), child.GetId());
    minimised.SetEventObject(&child);
    // The event goes straight to the handler while the window keeps its real size, so only the
    // handler's reaction to 0 x 0 is tested.
    child.ProcessWindowEvent(minimised);
    zt_test::PumpFor(100);
    EXPECT_EQ(child.GetOuterSplitter()->GetSashPosition(), 500);
    EXPECT_EQ(child.GetView(4)->GetRect(), pattern);
    EXPECT_EQ(child.GetView(8)->GetRect(), strip);
    ExpectRows(child.GetLeftSplitter(), 20, kH - 56, 22);
}

TEST(ChildFrame, TheInnerBarsDoNotDrag) {
    DesignPage page(wxSize(kW, kH));
    ASSERT_TRUE(page.shown);
    CChildFrame& child = *page.child;
    // The left splitter has both kinds of bar. The right one has a single column, so its second
    // point lies on no column bar.
    for (COwnSplitter* splitter : {child.GetLeftSplitter(), child.GetRightSplitter()}) {
        const wxRect ruler = splitter->GetPane(1, 0)->GetRect();
        // The row bar under the top row, and the left splitter's column bar.
        const wxPoint bars[] = {{10, 21 + 3}, {22 + 3, 300}};
        for (const wxPoint bar : bars) {
            // A whole drag is played, from hovering to release 60 pixels away, so a bar that could
            // be moved would have changed the pane's rectangle.
            zt_test::SendMouse(splitter, wxEVT_MOTION, bar);
            zt_test::SendMouse(splitter, wxEVT_LEFT_DOWN, bar);
            zt_test::SendMouse(splitter, wxEVT_MOTION, bar + wxPoint(60, 60));
            zt_test::SendMouse(splitter, wxEVT_LEFT_UP, bar + wxPoint(60, 60));
        }
        EXPECT_EQ(splitter->GetPane(1, 0)->GetRect(), ruler);
        // A splitter that began a drag and did not end it would still hold the mouse.
        EXPECT_FALSE(splitter->HasCapture());
    }
    ExpectRows(child.GetLeftSplitter(), 20, kH - 56, 22);
    EXPECT_EQ(child.GetLeftSplitter()->GetColumnWidth(0), 22);
}

TEST(ChildFrame, SectionAndActivationCallsNeedNoPanes) {
    DesignPage page(wxSize(kW, kH), 20, 300, false);
    ASSERT_TRUE(page.shown);
    // This frame shares the page's document but never gets CreateClient, so the calls meet a frame
    // without splitters or views. The count of nine at the end shows that they added none either.
    CChildFrame bare(page.frame, page.document, page.doc);
    bare.SetCurOptSect(14);
    bare.OnMDIActivate(true);
    bare.OnMDIActivate(false);
    page.child->SetCurOptSect(14);
    EXPECT_EQ(page.document.GetViews().size(), 9u);
}

TEST(ChildFrame, LayerPaneKeepsItsPanelOverTheWholePane) {
    DesignPage page(wxSize(kW, kH));
    ASSERT_TRUE(page.shown);
    zt::ui::ZtView* layers = page.child->GetView(6);
    // The panel starts small and off the corner, so it can match the pane only if the resize moves
    // and stretches it.
    auto* panel = new wxPanel(layers, wxID_ANY, wxPoint(5, 5), wxSize(10, 10));
    page.child->SetSize(wxSize(640, 480));
    // View 6 is in the left splitter's second column: int(640 * 0.8) = 512, less 22 for the first
    // column and 7 for the bar, leaves 483.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return layers->GetSize().x == static_cast<int>(640 * 0.8) - 29; }));
    EXPECT_EQ(panel->GetRect(), wxRect(wxPoint(0, 0), layers->GetClientSize()));
}

}  // namespace child_frame_test
