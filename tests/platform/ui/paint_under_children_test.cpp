#include "platform/ui/paint_under_children.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include <vector>

#include "tests/support/gui_harness.h"

namespace paint_under_children_test {

// A container with a pane either side of a bar 6 pixels wide, which its paint draws in
// green; each pane paints itself white.
class Container : public wxWindow {
public:
    explicit Container(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(206, 80)) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(*wxGREEN_BRUSH);
            dc.Clear();
            ++paints;
        });
        // Bound last, it sees the paint first.
        zt::ui::PaintOnlyBesideChildren(*this);
        for (int x : {0, 106}) {
            auto* pane = new wxWindow(this, wxID_ANY, wxPoint(x, 0), wxSize(100, 80));
            pane->SetBackgroundStyle(wxBG_STYLE_PAINT);
            pane->Bind(wxEVT_PAINT, [pane, this](wxPaintEvent&) {
                wxPaintDC dc(pane);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                ++panePaints;
            });
            panes.push_back(pane);
        }
    }
    int paints = 0;
    int panePaints = 0;
    std::vector<wxWindow*> panes;
};

// Both panes repainting together leave the bar between them alone (wxGTK's update
// region is the box around both), and it still shows; a paint that reaches the bar
// paints it.
TEST(PaintOnlyBesideChildren, PanesEitherSideOfTheBarDoNotPaintIt) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bar", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    auto* container = new Container(frame);
    ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(wxPoint(100, 100), wxSize(206, 80))));
    container->SetSize(frame->GetClientSize());
    ASSERT_TRUE(zt_test::PumpUntilLaidOut(frame, frame->GetSize()));
    const wxPoint bar = zt_test::ScreenPoint(container, wxPoint(103, 40));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(bar.x, bar.y) == 0x00FF00u; }));

    const int before = container->paints, panesBefore = container->panePaints;
    for (wxWindow* pane : container->panes) pane->Refresh(false);
    container->Update();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return container->panePaints >= panesBefore + 2; }));
    EXPECT_EQ(container->paints, before);
    EXPECT_EQ(zt_test::SampleScreen(bar.x, bar.y), 0x00FF00u);

    container->RefreshRect(wxRect(100, 10, 6, 20), false);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return container->paints > before; }));
    EXPECT_EQ(zt_test::SampleScreen(bar.x, bar.y), 0x00FF00u);
    frame->Destroy();
}

}  // namespace paint_under_children_test
