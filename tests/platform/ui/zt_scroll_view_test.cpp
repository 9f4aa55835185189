#include "platform/ui/mfc/zt_scroll_view.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <string>
#include <wx/frame.h>

#include "libs/draw/raster.h"
#include "platform/ui/present_raster.h"
#include "tests/support/gui_harness.h"

namespace zt_scroll_view_test {

// A scroll view that presents a raster from its scroll position, as the cell
// views do. It keeps its own copy: the frame is destroyed at the next idle time,
// after the fixture, and may still be painted then.
class RasterView : public zt::ui::ZtScrollView {
public:
    RasterView(wxWindow* parent, const draw::Raster& raster)
        : ZtScrollView(parent, wxID_ANY, nullptr, wxPoint(0, 0), wxSize(160, 120)), raster_(raster) {
        SetScrollSizes(wxSize(raster.width(), raster.height()), wxSize(4, 3));
    }
    void OnDraw(wxDC& dc) override {
        ++paints;
        zt::ui::PresentRaster(dc, raster_, wxRect(GetScrollPosition(), GetClientSize()), wxPoint(0, 0));
    }
    int paints = 0;

private:
    const draw::Raster raster_;
};

// Every pixel distinct from its neighbours, so that an offset shows.
draw::Raster Pattern(int w, int h) {
    draw::Raster raster(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            raster.Set(x, y, draw::Xrgb(static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 3 + 40),
                                        static_cast<uint8_t>((x + y) * 7)));
    return raster;
}

class ZtScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "scroll", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        view = new RasterView(frame, raster);
        ASSERT_TRUE(zt_test::ShowAt(frame, wxRect(400, 300, 160, 120)));
        view->SetSize(0, 0, 160, 120);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return view->paints > 0; }));
    }
    void TearDown() override { frame->Destroy(); }

    // Whether the screen shows the raster from scroll position `at` at a few
    // sampled points of the client area.
    bool ScreenShows(const wxPoint& at) {
        const wxSize client = view->GetClientSize();
        const wxPoint samples[] = {{0, 0}, {1, 0}, {0, 1}, {client.x / 2, client.y / 3},
                                   {client.x - 1, client.y - 1}, {client.x - 2, 5}};
        for (const wxPoint& p : samples) {
            const wxPoint s = zt_test::ScreenPoint(view, p);
            if (zt_test::SampleScreen(s.x, s.y) != raster.At(at.x + p.x, at.y + p.y)) {
                lastMismatch = wxString::Format("at %d,%d screen %06x raster %06x", p.x, p.y,
                                                zt_test::SampleScreen(s.x, s.y), raster.At(at.x + p.x, at.y + p.y))
                                   .ToStdString();
                return false;
            }
        }
        return true;
    }

    std::string lastMismatch;
    draw::Raster raster = Pattern(300, 200);
    wxFrame* frame = nullptr;
    RasterView* view = nullptr;
};

TEST_F(ZtScrollViewTest, ScreenShowsTheRasterAtTheScrollPosition) {
    EXPECT_TRUE(zt_test::PumpUntil([&] { return ScreenShows(wxPoint(0, 0)); })) << lastMismatch;
    view->ScrollToPosition(wxPoint(37, 21));
    EXPECT_EQ(view->GetScrollPosition(), wxPoint(37, 21));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return ScreenShows(wxPoint(37, 21)); })) << lastMismatch;
    EXPECT_EQ(view->GetScrollPos(wxHORIZONTAL), 37);
    EXPECT_EQ(view->GetScrollPos(wxVERTICAL), 21);
}

TEST_F(ZtScrollViewTest, PositionIsClampedToThePicture) {
    const wxPoint max = view->GetMaxScrollPosition();
    const wxSize client = view->GetClientSize();
    EXPECT_EQ(max, wxPoint(300 - client.x, 200 - client.y));
    view->ScrollToPosition(wxPoint(5000, -20));
    EXPECT_EQ(view->GetScrollPosition(), wxPoint(max.x, 0));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return ScreenShows(wxPoint(max.x, 0)); })) << lastMismatch;
    // A smaller picture pulls the position back before the next paint.
    view->SetScrollSizes(wxSize(client.x + 10, client.y));
    EXPECT_EQ(view->GetScrollPosition(), wxPoint(10, 0));
}

// The views sync their sizes and position with every change they paint; a sync that
// moves nothing must not repaint the whole client.
TEST_F(ZtScrollViewTest, RepaintsOnlyWhenTheSizesOrThePositionChanged) {
    view->ScrollToPosition(wxPoint(20, 10));
    view->Update();
    const int painted = view->paints;
    view->SetScrollSizes(wxSize(300, 200), wxSize(4, 3));
    view->ScrollToPosition(wxPoint(20, 10));
    view->Update();
    EXPECT_EQ(view->paints, painted);
    view->ScrollToPosition(wxPoint(21, 10));
    view->Update();
    EXPECT_EQ(view->paints, painted + 1);
    view->SetScrollSizes(wxSize(310, 200), wxSize(4, 3));
    view->Update();
    EXPECT_EQ(view->paints, painted + 2);
}

TEST_F(ZtScrollViewTest, ScrollBarEventsMoveByLinePageAndThumb) {
    const wxSize client = view->GetClientSize();
    struct Step {
        wxEventType type;
        int orientation;
        int thumb;
        wxPoint expected;
    } steps[] = {
        {wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL, 0, {4, 0}},
        {wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL, 0, {4, 3}},
        {wxEVT_SCROLLWIN_PAGEDOWN, wxVERTICAL, 0, {4, std::min(3 + client.y, 200 - client.y)}},
        {wxEVT_SCROLLWIN_THUMBTRACK, wxHORIZONTAL, 50, {50, std::min(3 + client.y, 200 - client.y)}},
        {wxEVT_SCROLLWIN_TOP, wxVERTICAL, 0, {50, 0}},
        {wxEVT_SCROLLWIN_LINEUP, wxVERTICAL, 0, {50, 0}},
        {wxEVT_SCROLLWIN_BOTTOM, wxHORIZONTAL, 0, {300 - client.x, 0}},
    };
    for (const Step& step : steps) {
        wxScrollWinEvent event(step.type, step.thumb, step.orientation);
        event.SetEventObject(view);
        view->HandleWindowEvent(event);
        EXPECT_EQ(view->GetScrollPosition(), step.expected);
    }
}

}  // namespace zt_scroll_view_test
