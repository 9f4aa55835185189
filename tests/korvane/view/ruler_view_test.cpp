#include "korvane/view/v_ruler_view.h"

#include "korvane/view/h_ruler_view.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/image.h>

#include "platform/ui/label_painter.h"

#include "korvane/view/core/row_ruler.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "tests/korvane/frame/design_page_fixture.h"
#include "tests/support/gui_harness.h"

namespace ruler_view_test {

using korvane_test::DesignPage;

// The frame's client area makes the ruler 94 pixels high (150 - 56).
const wxSize kClient(600, 150);
constexpr int kRulerHeight = 94;

struct Label {
    int row;
    bool red;
};

struct RulerCase {
    int cellSize;
    int scroll;                 // the pattern view's vertical scroll position
    std::vector<Label> labels;  // every label that reaches into the ruler
};

void PrintTo(const RulerCase& param, std::ostream* out) {
    *out << "c " << param.cellSize << ", s " << param.scroll;
}

korvane::CVRulerView* RulerOf(DesignPage& page) {
    return dynamic_cast<korvane::CVRulerView*>(page.child->GetView(3));
}

korvane::CKorvaneView* PatternOf(DesignPage& page) {
    return dynamic_cast<korvane::CKorvaneView*>(page.child->GetView(4));
}

// Lets the pattern view scroll to `y` over a design `height` rows of `cellSize` pixels.
void ScrollPattern(DesignPage& page, int cellSize, int height, int y) {
    korvane::CKorvaneView* pattern = PatternOf(page);
    pattern->SetScrollSizes(wxSize(50 * cellSize, height * cellSize));
    pattern->ScrollToPosition(wxPoint(0, y));
    ASSERT_EQ(pattern->GetScrollPosition().y, y);
}

wxImage Render(const std::function<void(wxDC&)>& paint, wxSize size) {
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

int TextHeight(const wxFont& font) {
    wxBitmap bitmap(8, 8, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    wxCoord height = 0;
    dc.GetTextExtent("0", nullptr, &height);
    return height;
}

// Whether a pixel between the rows top and bottom is red (red true) or black: its
// colour near that one, as smoothed glyph strokes may never reach the pure colour.
bool HasColour(const wxImage& image, int top, int bottom, bool red) {
    for (int y = std::max(top, 0); y < std::min(bottom, image.GetHeight()); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool dark = image.GetGreen(x, y) < 110 && image.GetBlue(x, y) < 110;
            if (dark && (red ? image.GetRed(x, y) > 180 : image.GetRed(x, y) < 110)) return true;
        }
    return false;
}

class RulerLabels : public ::testing::TestWithParam<RulerCase> {};

// A design of 300 rows; the ruler shows each label level with its row's cells,
// centred in the row: row r of the design lies at (300 - r) x c - s in the
// pattern view.
TEST_P(RulerLabels, StandLevelWithTheirRows) {
    const RulerCase& param = GetParam();
    constexpr int kHeight = 300;
    DesignPage page(kClient, param.cellSize, kHeight);
    ASSERT_TRUE(page.shown);
    ScrollPattern(page, param.cellSize, kHeight, param.scroll);
    korvane::CVRulerView* ruler = RulerOf(page);
    ASSERT_EQ(ruler->GetClientSize().y, kRulerHeight);
    const wxSize size = ruler->GetClientSize();
    const int c = param.cellSize;
    const int th = TextHeight(ruler->GetFont());

    const wxImage drawn = Render([&](wxDC& dc) { ruler->OnDraw(dc); }, size);
    const wxImage expected = Render(
        [&](wxDC& dc) {
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(ruler->GetFont());
            for (const Label& label : param.labels) {
                dc.SetTextForeground(label.red ? wxColour(255, 0, 0) : wxColour(0, 0, 0));
                dc.DrawText(wxString::Format("%4d", label.row), 1, (kHeight - label.row) * c - param.scroll + (c - th) / 2);
            }
        },
        size);
    ASSERT_EQ(drawn.GetSize(), expected.GetSize());
    int differing = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (drawn.GetRed(x, y) != expected.GetRed(x, y) || drawn.GetGreen(x, y) != expected.GetGreen(x, y) ||
                drawn.GetBlue(x, y) != expected.GetBlue(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
    // Not an empty match: each label wholly inside holds its colour.
    for (const Label& label : param.labels) {
        const int top = (kHeight - label.row) * c - param.scroll + (c - th) / 2;
        if (top >= 0 && top + th <= size.y) {
            EXPECT_TRUE(HasColour(drawn, top, top + th, label.red)) << label.row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CellSizes, RulerLabels,
    ::testing::Values(
        // c = 8: only multiples of 5, those of 10 red; row 300 at the top.
        RulerCase{8, 0, {{300, true}, {295, false}, {290, true}}},
        // Scrolled 12 pixels down: row 300 has left the ruler.
        RulerCase{8, 12, {{295, false}, {290, true}}},
        // c = 10: even rows.
        RulerCase{10, 0, {{300, true}, {298, false}, {296, false}, {294, false}, {292, false}}},
        // c = 12: every row.
        RulerCase{12, 0,
                  {{301, false}, {300, true}, {299, false}, {298, false}, {297, false}, {296, false}, {295, false}, {294, false},
                   {293, false}}},
        // c = 2: multiples of 10 only.
        RulerCase{2, 0, {{300, true}, {290, true}, {280, true}, {270, true}, {260, true}}}),
    [](const ::testing::TestParamInfo<RulerCase>& info) {
        return "c" + std::to_string(info.param.cellSize) + "_s" + std::to_string(info.param.scroll);
    });

TEST(RulerView, ScrollForRowsFollowsThePatternView) {
    constexpr int c = 8;
    constexpr int kHeight = 300;
    DesignPage page(kClient, c, kHeight);
    ASSERT_TRUE(page.shown);
    korvane::CVRulerView* ruler = RulerOf(page);
    ASSERT_EQ(ruler->GetClientSize().y, kRulerHeight);
    // Rows 5..8 lie at 56..88 of the pattern view.
    constexpr int s = (kHeight - 12) * c;
    ScrollPattern(page, c, kHeight, s);
    EXPECT_EQ(ruler->GetScrollForRows(5, 8), s);
    // Rows out of view come into it.
    for (const auto& [first, last] : {std::pair{100, 101}, std::pair{1, 2}, std::pair{299, 300}}) {
        SCOPED_TRACE(first);
        const int to = ruler->GetScrollForRows(first, last);
        EXPECT_GE((kHeight - last) * c - to, 0);
        EXPECT_LE((kHeight - first + 1) * c - to, kRulerHeight);
    }
}

// What the screen shows in a label's band: some red text and no dark grey, or
// the reverse for a black label (the text is smoothed on the screen).
struct Band {
    int reddish = 0;
    int grey = 0;
};

Band SampleBand(const wxWindow* window, int top, int height) {
    Band band;
    for (int y = std::max(top, 0); y < top + height; ++y) {
        for (int x = 0; x < window->GetClientSize().x; ++x) {
            const wxPoint at = zt_test::ScreenPoint(window, wxPoint(x, y));
            const uint32_t pixel = zt_test::SampleScreen(at.x, at.y);
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            if (r - g > 100 && g == b) ++band.reddish;
            if (r < 160 && r == g && g == b) ++band.grey;
        }
    }
    return band;
}

TEST(RulerView, TheScreenShowsRedAndBlackLabels) {
    constexpr int c = 8;
    DesignPage page(kClient, c, 300);
    ASSERT_TRUE(page.shown);
    korvane::CVRulerView* ruler = RulerOf(page);
    const int th = TextHeight(ruler->GetFont());
    ruler->Refresh();
    ruler->Update();
    // Row 300 (red) at (c - th) / 2, row 295 (black) five rows lower.
    const int top = (c - th) / 2;
    ASSERT_TRUE(zt_test::PumpUntil([&] { return SampleBand(ruler, top, th).reddish > 0; }));
    EXPECT_EQ(SampleBand(ruler, top, th).grey, 0);
    const Band black = SampleBand(ruler, top + 5 * c, th);
    EXPECT_GT(black.grey, 0);
    EXPECT_EQ(black.reddish, 0);
    // Between the two labels only white.
    const wxPoint white = zt_test::ScreenPoint(ruler, wxPoint(12, top + th + 2));
    EXPECT_EQ(zt_test::SampleScreen(white.x, white.y), 0xFFFFFFu);
}

// A window beside the design that paints the row ruler's labels as the DC draws text:
// white, then each label through the DC.
class DrawnLabels : public wxWindow {
public:
    DrawnLabels(wxWindow* parent, const wxFont& font, int cellSize, int height, int scroll)
        : wxWindow(parent, wxID_ANY), font_(font), cellSize_(cellSize), height_(height), scroll_(scroll) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            zt::ui::LabelPainter labels(dc, font_);
            wxCoord textHeight = 0;
            dc.GetTextExtent("0", nullptr, &textHeight);
            for (const korvane::RulerLabel& label :
                 korvane::RulerLabels(cellSize_, height_, scroll_, GetClientSize().y, textHeight))
                labels.Draw(wxString::Format("%4d", label.row), 1, label.y,
                            wxColour(static_cast<unsigned long>(label.color)));
            painted = true;
        });
    }
    bool painted = false;

private:
    wxFont font_;
    int cellSize_, height_, scroll_;
};

wxImage ScreenPart(const wxWindow* window) {
    const wxPoint at = zt_test::ScreenPoint(window, wxPoint(0, 0));
    return zt_test::ScreenImage().GetSubImage(wxRect(at, window->GetClientSize()));
}

// The ruler on the screen, pixel for pixel, against the same labels drawn through the
// DC: labels cut by the top and bottom, every row numbered, and labels ten pixels apart
// whose smoothing overlaps.
TEST(RulerView, TheScreenShowsTheLabelsAsTheDcDrawsThem) {
    struct Case {
        int cellSize, height, scroll;
    };
    for (const Case& c : {Case{1, 1234, 405}, Case{20, 300, 5717}, Case{5, 2000, 3}, Case{2, 800, 1001}}) {
        SCOPED_TRACE(c.cellSize);
        DesignPage page(kClient, c.cellSize, c.height);
        ASSERT_TRUE(page.shown);
        ScrollPattern(page, c.cellSize, c.height, c.scroll);
        korvane::CVRulerView* ruler = RulerOf(page);
        auto* beside = new wxFrame(nullptr, wxID_ANY, "labels", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        ASSERT_TRUE(zt_test::ShowAt(beside, wxRect(wxPoint(800, 100), ruler->GetClientSize())));
        auto* drawn = new DrawnLabels(beside, ruler->GetFont(), c.cellSize, c.height, c.scroll);
        drawn->SetSize(beside->GetClientSize());
        ruler->Refresh();
        ruler->Update();
        drawn->Refresh();
        drawn->Update();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return drawn->painted; }));
        wxImage expected, shown;
        // Both on the screen, the same, with labels in it.
        const bool same = zt_test::PumpUntil([&] {
            expected = ScreenPart(drawn);
            shown = ScreenPart(ruler);
            return (HasColour(expected, 0, kRulerHeight, true) || HasColour(expected, 0, kRulerHeight, false)) &&
                   expected.GetSize() == shown.GetSize() &&
                   std::equal(expected.GetData(), expected.GetData() + 3 * expected.GetWidth() * expected.GetHeight(),
                              shown.GetData());
        });
        EXPECT_TRUE(same);
        beside->Destroy();
    }
}

// The needle ruler: whether any pixel of columns x0..x1 (all rows) is red or dark.
struct Ink {
    bool red = false;
    bool black = false;
};

Ink InkIn(const wxImage& image, int x0, int x1) {
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.GetWidth()); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            if (g >= 110 || b >= 110) continue;
            if (r > 180) ink.red = true;
            if (r < 110) ink.black = true;
        }
    return ink;
}

korvane::CHRulerView* NeedleRulerOf(DesignPage& page) {
    return dynamic_cast<korvane::CHRulerView*>(page.child->GetView(2));
}

TEST(NeedleRulerView, NumbersEveryFifthColumnAtCellSize8TensInRed) {
    DesignPage page(kClient, 8, 300);
    ASSERT_TRUE(page.shown);
    korvane::CHRulerView* ruler = NeedleRulerOf(page);
    const wxImage drawn = Render([&](wxDC& dc) { ruler->OnDraw(dc); }, ruler->GetClientSize());
    // Column 5 (black) in its cell at 32..40, column 10 (red, wider than a cell) from 72;
    // nothing for columns 6-9 and nothing before column 5.
    const Ink five = InkIn(drawn, 32, 40);
    EXPECT_TRUE(five.black);
    EXPECT_FALSE(five.red);
    const Ink ten = InkIn(drawn, 72, 88);
    EXPECT_TRUE(ten.red);
    EXPECT_FALSE(ten.black);
    const Ink between = InkIn(drawn, 41, 72);
    EXPECT_FALSE(between.red || between.black);
    const Ink before = InkIn(drawn, 0, 32);
    EXPECT_FALSE(before.red || before.black);
}

TEST(NeedleRulerView, FollowsThePatternViewsHorizontalScroll) {
    DesignPage page(kClient, 20, 300);
    ASSERT_TRUE(page.shown);
    korvane::CKorvaneView* pattern = PatternOf(page);
    pattern->SetScrollTarget(35, pattern->GetScrollTarget().y);
    ASSERT_EQ(pattern->GetScrollTarget().x, 35);
    korvane::CHRulerView* ruler = NeedleRulerOf(page);
    EXPECT_EQ(ruler->ColumnAtX(0), 2);
    EXPECT_EQ(ruler->ColumnAtX(4), 2);
    EXPECT_EQ(ruler->ColumnAtX(5), 3);
    // Every column is numbered at 20; column 10 is the ninth cell, at 145..165, red;
    // column 11 after it black.
    const wxImage drawn = Render([&](wxDC& dc) { ruler->OnDraw(dc); }, ruler->GetClientSize());
    const Ink ten = InkIn(drawn, 145, 165);
    EXPECT_TRUE(ten.red);
    EXPECT_FALSE(ten.black);
    const Ink eleven = InkIn(drawn, 165, 185);
    EXPECT_TRUE(eleven.black);
    EXPECT_FALSE(eleven.red);
}

// The cell a selection box corner lies on.
void ExpectCell(zt::POINT corner, int column, int row) {
    EXPECT_EQ(corner.x, column);
    EXPECT_EQ(corner.y, row);
}

// A motion with the left button held, as a drag delivers it.
void DragTo(wxWindow* window, const wxPoint& pos) {
    wxMouseEvent event(wxEVT_MOTION);
    event.SetEventObject(window);
    event.SetPosition(pos);
    event.SetLeftDown(true);
    window->HandleWindowEvent(event);
}

TEST(RulerSelection, ANeedleRulerPressSelectsTheFullHeightColumnADragWidensIt) {
    constexpr int c = 20, kHeight = 300;
    DesignPage page(kClient, c, kHeight);
    ASSERT_TRUE(page.shown);
    korvane::CKorvaneView* pattern = PatternOf(page);
    pattern->SetScrollTarget(35, pattern->GetScrollTarget().y);
    page.doc.SetCurTool(5);
    korvane::CHRulerView* ruler = NeedleRulerOf(page);
    // Scrolled 35 pixels: column 2 ends at x 5, column 3 at 25, so x 30 lies in column 4.
    zt_test::SendMouse(ruler, wxEVT_LEFT_DOWN, wxPoint(30, 5));
    EXPECT_EQ(page.doc.GetCurTool(), 0);
    EXPECT_TRUE(pattern->State().idle);
    korvane::CSelectBox& box = pattern->GetSelectBox();
    ExpectCell(box.GetStartPoint(), 4, 1);
    ExpectCell(box.GetEndPoint(), 4, kHeight);
    DragTo(ruler, wxPoint(75, 5));
    ExpectCell(box.GetStartPoint(), 4, 1);
    ExpectCell(box.GetEndPoint(), 6, kHeight);
    // A move without the button changes nothing.
    zt_test::SendMouse(ruler, wxEVT_MOTION, wxPoint(150, 5));
    ExpectCell(box.GetEndPoint(), 6, kHeight);
}

TEST(RulerSelection, ARowRulerPressBoxesThatRowAcrossTheWidthADragExtendsIt) {
    constexpr int c = 8, kHeight = 300;
    DesignPage page(kClient, c, kHeight);
    ASSERT_TRUE(page.shown);
    korvane::CKorvaneView* pattern = PatternOf(page);
    pattern->SetScrollTarget(0, 0);
    page.doc.SetCurTool(5);
    korvane::CVRulerView* ruler = RulerOf(page);
    // With row 300 at the top, y 20 lies in row 298.
    zt_test::SendMouse(ruler, wxEVT_LEFT_DOWN, wxPoint(5, 20));
    EXPECT_EQ(page.doc.GetCurTool(), 0);
    EXPECT_TRUE(pattern->State().idle);
    korvane::CSelectBox& box = pattern->GetSelectBox();
    ExpectCell(box.GetStartPoint(), 1, 298);
    ExpectCell(box.GetEndPoint(), 50, 298);
    // Dragging upward takes in the rows passed.
    DragTo(ruler, wxPoint(5, 2));
    ExpectCell(box.GetStartPoint(), 1, 298);
    ExpectCell(box.GetEndPoint(), 50, 300);
}

}  // namespace ruler_view_test
