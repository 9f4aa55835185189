/*
 * Tests the helpers the other window tests lean on: showing a window and sampling the screen,
 * sending clicks and keys, and pumping events until a condition holds. Real frames are used, and
 * their handlers record what arrives. Each frame is made with new and ended with Destroy, as wx
 * wants for top level windows.
 */
#include "tests/support/gui_harness.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace gui_harness_test {

// A frame that paints its client area one colour and counts its paints.
class SolidFrame : public wxFrame {
public:
    explicit SolidFrame(const wxColour& colour)
        : wxFrame(nullptr, wxID_ANY, "harness", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), colour_(colour) {
        // Tells wx that the paint handler covers the whole background, so nothing else is drawn
        // first.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            // A paint handler has to create its wxPaintDC even if it draws nothing, or the area
            // stays marked for repainting.
            wxPaintDC dc(this);
            dc.SetBackground(wxBrush(colour_));
            dc.Clear();
            ++paints;
        });
    }
    int paints = 0;
    void SetColour(const wxColour& c) { colour_ = c; }

private:
    wxColour colour_;
};

TEST(GuiHarnessTest, ShownWindowIsPaintedAndReadBackFromTheScreen) {
    auto* frame = new SolidFrame(wxColour(0x20, 0x80, 0xC0));
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(100, 120, 200, 150)));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return frame->paints > 0; }));
    const wxPoint p = zt_test::ScreenPoint(frame, wxPoint(50, 40));
    // A counted paint need not be on the screen yet, so the sample is repeated until it matches.
    // The channels 0x20, 0x80, 0xC0 read back as 0x2080C0.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(p.x, p.y) == 0x2080C0u; }));
    // A point outside the screen gives kNoPixel rather than a colour.
    EXPECT_EQ(zt_test::SampleScreen(-1, 5), zt_test::kNoPixel);
    // A repaint shows in the next samples (nothing cached on the way).
    frame->SetColour(wxColour(0x40, 0x10, 0x70));
    frame->Refresh();
    EXPECT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(p.x, p.y) == 0x401070u; }));
    frame->Destroy();
}

TEST(GuiHarnessTest, InjectedDoubleClickArrivesInGtkOrder) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    auto* panel = new wxPanel(frame);
    std::vector<wxEventType> seen;
    auto record = [&](wxMouseEvent& e) { seen.push_back(e.GetEventType()); };
    panel->Bind(wxEVT_LEFT_DOWN, record);
    panel->Bind(wxEVT_LEFT_UP, record);
    panel->Bind(wxEVT_LEFT_DCLICK, record);
    zt_test::SendDoubleClick(panel, wxPoint(5, 5));
    // The second press comes twice, first as a plain down and then as a double click, so two
    // clicks make five events.
    EXPECT_EQ(seen, (std::vector<wxEventType>{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK,
                                              wxEVT_LEFT_UP}));
    frame->Destroy();
}

TEST(GuiHarnessTest, KeyKeptByTheCharHookGoesNoFurther) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    auto* panel = new wxPanel(frame);
    int hooks = 0, downs = 0, chars = 0;
    // Skip lets the key go on; without it no char event would follow.
    panel->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& e) { ++downs; e.Skip(); });
    panel->Bind(wxEVT_CHAR, [&](wxKeyEvent&) { ++chars; });
    // The hook at the frame sees keys that bubble up from the panel.
    frame->Bind(wxEVT_CHAR_HOOK, [&](wxKeyEvent& e) {
        ++hooks;
        // Escape is kept by not skipping it, so neither the key down nor the char handler sees it.
        if (e.GetKeyCode() != WXK_ESCAPE) e.Skip();
    });
    EXPECT_TRUE(zt_test::SendKey(panel, WXK_ESCAPE));
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(downs, 0);
    // The result is false although the panel's char handler takes the key: the hook let it pass.
    EXPECT_FALSE(zt_test::SendKey(panel, 'A'));
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(chars, 1);
    frame->Destroy();
}

TEST(GuiHarnessTest, PumpUntilGivesUpAfterItsTimeout) {
    EXPECT_FALSE(zt_test::PumpUntil([] { return false; }, 50));
    int calls = 0;
    // The condition is asked again until it holds, here on the third call, well within the 1000
    // ms.
    EXPECT_TRUE(zt_test::PumpUntil([&] { return ++calls == 3; }, 1000));
}

}  // namespace gui_harness_test
