/*
 * Checks the status bar's own painting: that a new text repaints its pane alone, and that the
 * result matches wx's status bar pixel for pixel. The first test counts calls through a subclass,
 * the second compares two visible frames in a picture of the screen. Painting happens some time
 * after a window is shown, so both tests pump events until the expected state is reached.
 */
#include "platform/ui/status_bar.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <set>
#include <string>

#include "tests/support/gui_harness.h"

namespace status_bar_test {

// Notes the panes whose text a paint draws.
class RecordingStatusBar : public zt::ui::ZtStatusBar {
public:
    explicit RecordingStatusBar(wxWindow* parent) : ZtStatusBar(parent, wxSTB_DEFAULT_STYLE) {}
    std::set<int> drawn;

protected:
    // Called once for each pane whose text is drawn. It notes the pane and then lets the base
    // class draw, so the bar looks as usual.
    void DrawFieldText(wxDC& dc, const wxRect& rect, int pane, int textHeight) override {
        drawn.insert(pane);
        ZtStatusBar::DrawFieldText(dc, rect, pane, textHeight);
    }
};

// A pointer that names the cell under it changes one pane per cell it crosses: that
// pane alone is painted again.
TEST(ZtStatusBarTest, ANewTextPaintsItsPaneAlone) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "status", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    auto* bar = new RecordingStatusBar(frame);
    bar->SetFieldsCount(4);
    frame->SetStatusBar(bar);
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(300, 300, 480, 120)));
    for (int pane = 0; pane < 4; ++pane) bar->SetStatusText(wxString::Format("pane %d", pane), pane);
    bar->Refresh(false);
    // The first paint may need several rounds of events after the frame is shown. Until all four
    // panes have been drawn once, a late full paint could be mistaken for the effect of the new
    // text.
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        bar->Update();
        return bar->drawn.size() == 4;
    }));
    bar->drawn.clear();
    bar->SetStatusText("2, 7", 2);
    // Update paints the invalid area at once. Without it the set would still be empty at the
    // check.
    bar->Update();
    EXPECT_EQ(bar->drawn, std::set<int>{2});
    EXPECT_EQ(bar->GetStatusText(2), "2, 7");
    frame->Destroy();
}

// The texts look as wx's own status bar draws them: short ones (Chinese and ASCII),
// ones cut short with an ellipsis (ASCII, Chinese, Chinese with a combining mark), an
// empty pane.
TEST(ZtStatusBarTest, PanesLookAsWxDrawsThem) {
    const wxString texts[] = {wxS("就绪"),
                              wxS("列:12 行:345"),
                              wxS("a text far too long for its narrow pane"),
                              wxS("这段中文对它的窄窗格来说太长了"),
                              wxS("e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"),
                              wxString()};
    constexpr int kPanes = 6;
    // The negative width makes the first pane take what the others leave: they use 90 + 80 + 80 +
    // 50 + 60 = 360 of the frame's 560, less the borders. The narrow panes are what forces the
    // long texts to be cut.
    const int widths[kPanes] = {-1, 90, 80, 80, 50, 60};
    // The two frames differ only in their top edge. At 90 high, the one at 100 ends before the
    // other begins at 300, so neither covers the other in the picture of the screen.
    const auto show = [&](wxFrame* frame, wxStatusBar* bar, int top) {
        bar->SetFieldsCount(kPanes, widths);
        frame->SetStatusBar(bar);
        for (int pane = 0; pane < kPanes; ++pane) bar->SetStatusText(texts[pane], pane);
        return zt_test::ShowAt(frame, wxRect(200, top, 560, 90));
    };
    auto* plainFrame = new wxFrame(nullptr, wxID_ANY, "wx", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    // Both bars go without the size grip, so they have the same style and the same room for panes.
    auto* plain = new wxStatusBar(plainFrame, wxID_ANY, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP);
    auto* oursFrame = new wxFrame(nullptr, wxID_ANY, "ours", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    auto* ours = new zt::ui::ZtStatusBar(oursFrame, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP);
    ASSERT_TRUE(show(plainFrame, plain, 100));
    ASSERT_TRUE(show(oursFrame, ours, 300));
    // The pixel loop runs over one size for both bars, so the sizes must agree first.
    ASSERT_EQ(plain->GetSize(), ours->GetSize());
    const wxSize size = ours->GetSize();
    std::string difference;
    // Each attempt takes a new picture and gives up at the first differing pixel, since one bar
    // may not be painted yet. The text in difference is from the latest failed attempt and matters
    // only if no attempt succeeds.
    const bool same = zt_test::PumpUntil([&] {
        const wxImage screen = zt_test::ScreenImage();
        const wxPoint a = zt_test::ScreenPoint(plain, wxPoint(0, 0)), b = zt_test::ScreenPoint(ours, wxPoint(0, 0));
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (screen.GetRed(a.x + x, a.y + y) != screen.GetRed(b.x + x, b.y + y) ||
                    screen.GetGreen(a.x + x, a.y + y) != screen.GetGreen(b.x + x, b.y + y) ||
                    screen.GetBlue(a.x + x, a.y + y) != screen.GetBlue(b.x + x, b.y + y)) {
                    difference = "at " + std::to_string(x) + ", " + std::to_string(y);
                    return false;
                }
        return true;
    });
    EXPECT_TRUE(same) << difference;
    plainFrame->Destroy();
    oursFrame->Destroy();
}

}  // namespace status_bar_test
