#include "platform/ui/status_bar.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <set>

#include "tests/support/gui_harness.h"

namespace status_bar_test {

// Notes the panes whose text a paint draws.
class RecordingStatusBar : public zt::ui::ZtStatusBar {
public:
    explicit RecordingStatusBar(wxWindow* parent) : ZtStatusBar(parent, wxSTB_DEFAULT_STYLE) {}
    std::set<int> drawn;

protected:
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
    ASSERT_TRUE(zt_test::PumpUntil([&] {
        bar->Update();
        return bar->drawn.size() == 4;
    }));
    bar->drawn.clear();
    bar->SetStatusText("2, 7", 2);
    bar->Update();
    EXPECT_EQ(bar->drawn, std::set<int>{2});
    EXPECT_EQ(bar->GetStatusText(2), "2, 7");
    frame->Destroy();
}

}  // namespace status_bar_test
