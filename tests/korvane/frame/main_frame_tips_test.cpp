// The tips of the design's views under Xvfb, with the real pointer: a resting pointer
// shows the balloon above and right of it with the cell's text, a move hides it until
// the pointer rests again, and display bit 0 switches the views' tips off while the
// colour bar keeps its own.

#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/app_helpers.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace main_frame_tips_test {

using zt_test::PumpFor;
using zt_test::PumpUntil;

constexpr int kAnchorOffset = 16;  // the balloon's anchor offset from the body's side
constexpr const char* kRule = "<br><ct=0x00AA00><hr=100%></ct><br>";

class TipsInFrame : public korvane_test::FrameWithDesign {
protected:
    TipsInFrame() : FrameWithDesign({.withTip = true}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        document_ = frame_->GetActiveDocument();
        ASSERT_NE(document_, nullptr);
        pattern_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        strip_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(pattern_, nullptr);
        ASSERT_NE(strip_, nullptr);
    }

    CKorvaneDoc& Doc() { return document_->Doc(); }
    wxWindow* TipWindow() const { return tip_.GetTipWindow(); }
    bool TipShown() const { return TipWindow() != nullptr && TipWindow()->IsShown(); }

    // The middle of a cell of the pattern view and of the strip view, in client pixels.
    wxPoint PatternCell(int column, int row) {
        const int s = Doc().GetCellSize();
        const wxPoint scroll = pattern_->GetScrollTarget();
        return {(column - 1) * s + s / 2 - scroll.x, (Doc().GetHeight() - row) * s + s / 2 - scroll.y};
    }
    wxPoint StripCell(int column, int row) {
        const int s = Doc().GetCellSize();
        return {(column - 1) * s + s / 2 - strip_->GetScrollTargetX(),
                (Doc().GetHeight() - row) * s + s / 2 - strip_->GetScrollTargetY()};
    }

    // The resolved text of `window`'s tool for the pointer where it is now.
    std::string ToolText(const wxWindow* window) {
        const auto& tools = tip_.Tools().Tools();
        const auto tool = std::find_if(tools.begin(), tools.end(), [&](const zttip::tagToolInfo& t) {
            return t.window == reinterpret_cast<zttip::TipWindowId>(window);
        });
        if (tool == tools.end()) return "no tool";
        zttip::tagToolInfo record;
        tip_.GetToolText(static_cast<int>(tool - tools.begin()), record);
        return record.text;
    }

    // Moves the pointer off every tool, so that no tip is pending or shown.
    void Rest() {
        ASSERT_TRUE(zt_test::MovePointerTo(frame_->GetStatusBar(), wxPoint(5, 5)));
        ASSERT_TRUE(PumpUntil([&] { return !TipShown(); }));
    }

    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(event);
    }

    CKorvaneDocument* document_ = nullptr;
    CKorvaneView* pattern_ = nullptr;
    COptView* strip_ = nullptr;
};

TEST_F(TipsInFrame, ARestingPointerShowsThePatternCellsTipAboveRightAndAMoveHidesItUntilItRests) {
    Doc().GetPlane(0)[(3 - 1) * Doc().GetRowStride() + 5 - 1] = 7;
    document_->UpdateAllViews(nullptr);
    Rest();

    const wxPoint client = PatternCell(5, 3);
    const wxPoint screen = zt_test::ScreenPoint(pattern_, client);
    const auto moved = std::chrono::steady_clock::now();
    ASSERT_TRUE(zt_test::MovePointerTo(pattern_, client));
    ASSERT_TRUE(PumpUntil([&] { return TipShown(); }, 2000));
    EXPECT_GE(std::chrono::steady_clock::now() - moved, std::chrono::milliseconds(90));

    // Above and to the right: the anchor's tip at the pointer, the body's left side the
    // anchor offset before it.
    const wxRect rect = TipWindow()->GetScreenRect();
    EXPECT_EQ(rect.x, screen.x - kAnchorOffset);
    EXPECT_EQ(rect.GetBottom(), screen.y + 1);
    EXPECT_GT(rect.width, 2 * kAnchorOffset);
    const std::string expected = "<img=stitch7></t><b>(5, 3)</b>" + std::string(kRule) + "7:" +
                                 std::string(GetCodeName(7, false));
    EXPECT_EQ(ToolText(pattern_), expected);
    // The balloon in the views' colour 18 (0xDFFFFF), shaped: its rounded top-right
    // corner shows what lies below.
    ASSERT_TRUE(PumpUntil([&] { return zt_test::SampleScreen(rect.x + 5, rect.y + 20) == 0xFFFFDF; }, 1000));
    EXPECT_NE(zt_test::SampleScreen(rect.GetRight() - 1, rect.y), 0xFFFFDFu);

    // One pixel further: hidden at once, back at the new point once the pointer rests. A
    // loaded machine may handle the move and the end of the rest in one pass of the
    // loop, so the rest shows in the delay before the tip stands at the new point.
    const auto movedOn = std::chrono::steady_clock::now();
    ASSERT_TRUE(zt_test::MovePointerTo(pattern_, client + wxPoint(1, 0)));
    ASSERT_TRUE(PumpUntil(
        [&] { return TipShown() && TipWindow()->GetScreenRect().x == screen.x + 1 - kAnchorOffset; }, 3000));
    EXPECT_GE(std::chrono::steady_clock::now() - movedOn, std::chrono::milliseconds(90));
    EXPECT_EQ(ToolText(pattern_), expected);
}

TEST_F(TipsInFrame, AStripCellShowsItsValuePictureAndWordsWithTheBoxSize) {
    uint8_t* strip = Doc().GetOptData();
    strip[(3 - 1) * 132 + 60 - 1] = 12;
    CSelectBox& box = *strip_->GetSelectBox();
    box.SetStartPoint(59, 2);
    box.SetEndPoint(61, 5);
    ASSERT_TRUE(box.IsValid());
    Rest();

    ASSERT_TRUE(zt_test::MovePointerTo(strip_, StripCell(60, 3)));
    ASSERT_TRUE(PumpUntil([&] { return TipShown(); }, 2000));
    const std::string words = strip_->GetCellText(60, 3);
    EXPECT_FALSE(words.empty());
    EXPECT_EQ(ToolText(strip_), "<img=num12></t><b>(60, 3) (3, 4)</b>" + std::string(kRule) + words);
}

TEST_F(TipsInFrame, OffTheDesignThePointerDrawsNoCrossHairAndArmsNoTip) {
    // The 30 x 20 design is smaller than the view: empty face to its right and below.
    const int s = Doc().GetCellSize();
    const int designRight = Doc().GetWidth() * s, designBottom = Doc().GetHeight() * s;
    const wxSize client = pattern_->GetClientSize();
    ASSERT_LT(designRight + 40, client.x);
    ASSERT_LT(designBottom + 40, client.y);
    ASSERT_EQ(pattern_->GetScrollTarget(), wxPoint(0, 0));
    const struct {
        const char* where;
        wxPoint at;
    } cases[] = {{"right of the design", {designRight + 25, designBottom / 2}},
                 {"below the design", {designRight / 2, designBottom + 25}},
                 {"below and right", {designRight + 25, designBottom + 25}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Rest();
        ASSERT_TRUE(zt_test::MovePointerTo(pattern_, c.at));
        ASSERT_TRUE(PumpUntil([&] {
            return pattern_->State().mouse.x == c.at.x && pattern_->State().mouse.y == c.at.y;
        }));
        EXPECT_EQ(pattern_->GetTipText(c.at), "");
        EXPECT_EQ(ToolText(pattern_), "");
        // Every face pixel on the pointer's row and column is the face colour: no line
        // crosses it.
        const draw::Raster& shown = pattern_->LastFrame();
        const uint32_t face = shown.At(client.x - 1, client.y - 1);
        int crossed = 0;
        for (int x = designRight; x < client.x; ++x) crossed += shown.At(x, c.at.y) != face;
        for (int y = 0; y < client.y; ++y)
            crossed += (c.at.x >= designRight || y >= designBottom) && shown.At(c.at.x, y) != face;
        EXPECT_EQ(crossed, 0);
        // Nothing to wait for: the tip must not come.
        PumpFor(500);
        EXPECT_FALSE(TipShown());
    }
    // Back over a cell, the tip names it again.
    ASSERT_TRUE(zt_test::MovePointerTo(pattern_, PatternCell(4, 2)));
    EXPECT_TRUE(PumpUntil([&] { return TipShown(); }, 2000));
}

TEST_F(TipsInFrame, WithDisplayBitZeroClearOnlyTheColourBarKeepsItsTip) {
    Command(kIdColorBar);
    CColorToolBar* bar = frame_->GetColorToolBar();
    ASSERT_TRUE(PumpUntil([&] { return bar->IsShownOnScreen(); }));
    Command(kIdShowTips);
    ASSERT_EQ(frame_->GetDisplayFlags() & kShowTips, 0u);
    Rest();

    for (wxWindow* view : {static_cast<wxWindow*>(pattern_), static_cast<wxWindow*>(strip_)}) {
        const wxPoint at = view == pattern_ ? PatternCell(4, 2) : StripCell(60, 2);
        ASSERT_TRUE(zt_test::MovePointerTo(view, at));
        PumpFor(400);
        EXPECT_FALSE(TipShown()) << (view == pattern_ ? "pattern" : "strip");
    }
    const ColorBarModel::Rect cell = bar->Model().NumberHalf(3);
    ASSERT_TRUE(zt_test::MovePointerTo(bar, wxPoint(cell.left + 5, cell.top + 5)));
    ASSERT_TRUE(PumpUntil([&] { return TipShown(); }, 2000));
    EXPECT_EQ(ToolText(bar), bar->GetTipText(wxPoint(cell.left + 5, cell.top + 5)));

    // Switched on again, the views show theirs.
    Command(kIdShowTips);
    Rest();
    ASSERT_TRUE(zt_test::MovePointerTo(pattern_, PatternCell(4, 2)));
    EXPECT_TRUE(PumpUntil([&] { return TipShown(); }, 2000));
}

}  // namespace main_frame_tips_test
}  // namespace korvane
