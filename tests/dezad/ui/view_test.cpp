// The build-up view in the main frame: its tip, its scrolling with the rulers and the
// trace marks, the row ruler beside it, and the reload message.

#include <algorithm>

#include "dezad/core/pass_texts.h"
#include "dezad/core/view_geometry.h"
#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_view.h"
#include "dezad/ui/needle_ruler_bar.h"
#include "dezad/ui/row_ruler_bar.h"
#include "tests/dezad/ui/dezad_frame.h"
#include "tests/dezad/ui/dezad_projects.h"

namespace dezad_test {
namespace view_test {

using DezadView = DezadFrame;

// The client point of needle `needle` (0-based) of pass `pass`, in the front or back
// half of its row.
wxPoint PointOf(const dezad::BuildupGeometry& g, int needle, int pass, bool front) {
    return wxPoint(20 * (needle - g.scrollX / 20) + 10 - g.SourceX(), g.RowOfPass(pass) * 30 + (front ? 22 : 8) - g.SourceY());
}

TEST_F(DezadView, TheViewIsTheTipsToolAndAnswersWithTheStitchUnderThePoint) {
    dezad::CBuildupView* view = frame_->GetView();
    const auto& tools = dezad::BuildupTip().Tools().Tools();
    const auto tool = std::find_if(tools.begin(), tools.end(), [&](const zttip::tagToolInfo& t) {
        return t.window == reinterpret_cast<zttip::TipWindowId>(view);
    });
    ASSERT_NE(tool, tools.end());
    EXPECT_EQ(tool->id, dezad::kViewToolId);
    EXPECT_EQ(tool->text, "BuildupView");

    SendFromPeer(dezad::kBuildupTipMailbox, 2, WriteFourSystemProject(projects_ / "four"));
    const dezad::BuildupGeometry& g = view->Geometry();
    EXPECT_EQ(view->GetStitchTip(PointOf(g, 1, 0, true)), std::string("动作：前编织") + dezad::kTipSeparator + "纱嘴: 1");
    EXPECT_EQ(view->GetStitchTip(PointOf(g, 1, 0, false)), std::string("动作：后编织") + dezad::kTipSeparator + "纱嘴: 1");
    // Above the last pass.
    EXPECT_EQ(view->GetStitchTip(PointOf(g, 1, 5, true)), "");
}

TEST_F(DezadView, ScrollingMovesTheNeedleRulerAndTheTraceMarks) {
    SendFromPeer(dezad::kBuildupTipMailbox, 2, WriteFourSystemProject(projects_ / "wide", 200));
    dezad::CBuildupView* view = frame_->GetView();
    dezad::CNeedleRulerBar* needles = frame_->GetNeedleRuler();
    ASSERT_EQ(view->Geometry().scrollX, 0);
    EXPECT_EQ(needles->FirstNeedle(), 1);

    // A click on needle 5 of the first pass, then the thumb 45 pixels to the right:
    // the marks move two columns left with the picture.
    zt_test::SendClick(view, PointOf(view->Geometry(), 4, 0, true));
    ASSERT_FALSE(view->Marks().empty());
    const int column = view->Marks()[0].nColumn;
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 45, wxHORIZONTAL);
    thumb.SetEventObject(view);
    view->ProcessWindowEvent(thumb);
    EXPECT_EQ(view->Geometry().scrollX, 45);
    EXPECT_EQ(view->Marks()[0].nColumn, column - 2);
    EXPECT_EQ(needles->Offset(), 5);
    EXPECT_EQ(needles->FirstNeedle(), 3);

    // The arrow keys scroll by a column; the view keeps them.
    EXPECT_TRUE(zt_test::SendKey(view, WXK_RIGHT));
    EXPECT_EQ(view->Geometry().scrollX, 65);
    EXPECT_EQ(needles->FirstNeedle(), 4);
    EXPECT_TRUE(zt_test::SendKey(view, WXK_UP));
}

TEST_F(DezadView, TheReloadMessageLoadsTheFilesAgainUnderTheBaseName) {
    const std::string path = WriteFourSystemProject(projects_ / "four");
    SendFromPeer(dezad::kBuildupTipMailbox, 2, path);
    ASSERT_EQ(frame_->GetDocument().Core().Picture().passes.size(), 5u);
    const std::string base = projects_ / "four";
    EXPECT_EQ(frame_->GetView()->Send(dezad::kReloadMessage, 0, reinterpret_cast<zt::LPARAM>(path.c_str())), 1);
    EXPECT_EQ(Title(), "Dezad[" + base + "]");
    EXPECT_EQ(frame_->GetDocument().Core().Picture().passes.size(), 5u);
}

TEST_F(DezadView, TheRowRulerShowsEachPassLevelWithItsRowAndTheSelectedRowInRed) {
    SendFromPeer(dezad::kBuildupTipMailbox, 2, WriteFourSystemProject(projects_ / "four"));
    dezad::CRowRulerBar* ruler = frame_->GetRowRuler();
    const dezad::BuildupGeometry& g = frame_->GetView()->Geometry();
    // A point near the top left of a ruler cell, clear of its frame and text.
    const auto sample = [&](int pass, int third) {
        const int w = ruler->GetClientSize().x / 3;
        const wxPoint screen =
            zt_test::ScreenPoint(ruler, wxPoint(third * w + 3, g.RowOfPass(pass) * 30 - ruler->ScrollOffset() + 3));
        return zt_test::SampleScreen(screen.x, screen.y);
    };
    // Line 1 (pass 0) runs rightward on yellow, line 2 (passes 1-4) leftward on cyan.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return sample(0, 2) == draw::Xrgb(255, 255, 0); }));
    EXPECT_EQ(sample(1, 2), draw::Xrgb(0, 255, 255));
    EXPECT_EQ(sample(4, 2), draw::Xrgb(0, 255, 255));

    zt_test::SendClick(ruler, wxPoint(10, g.RowOfPass(2) * 30 - ruler->ScrollOffset() + 15));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return sample(2, 0) == draw::Xrgb(255, 0, 0); }));
    EXPECT_EQ(sample(2, 1), draw::Xrgb(255, 0, 0));
    EXPECT_NE(sample(3, 0), draw::Xrgb(255, 0, 0));
}

// A start or a resize sizes the view several times before it paints: the cache is
// rendered once, at the size the view ends at, not whole at every size on the way.
TEST_F(DezadView, SizesBeforeAPaintRenderTheViewOnce) {
    SendFromPeer(dezad::kBuildupTipMailbox, 2, WriteFourSystemProject(projects_ / "wide", 200));
    dezad::CBuildupView* view = frame_->GetView();
    const wxSize shown = view->GetSize();
    const int height = view->LastFrame().height();
    const int64_t before = view->RenderedRows();
    for (const wxSize size : {shown - wxSize(100, 60), shown - wxSize(40, 120), shown}) {
        wxSizeEvent sized(size, view->GetId());
        sized.SetEventObject(view);
        view->SetSize(size);
        view->ProcessWindowEvent(sized);
    }
    EXPECT_EQ(view->LastFrame().height(), height);
    EXPECT_LE(view->RenderedRows() - before, height / dezad::kRowHeight);
}

}  // namespace view_test
}  // namespace dezad_test
