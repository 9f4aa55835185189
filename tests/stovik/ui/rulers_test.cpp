// The rulers and the corner beside the simulation view: where they write and mark,
// and the line ruler's click and blink.

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "stovik/core/line_ruler.h"
#include "stovik/core/ruler_labels.h"
#include "stovik/core/view_symbols.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/ruler_paint.h"
#include "tests/stovik/ui/stovik_windows.h"
#include "tests/support/gui_harness.h"

namespace ui_rulers_test {

using stovik::RowMarks;
using stovik::ViewGeometry;

// What a paint leaves in a bitmap of `size`.
wxImage Painted(const wxSize& size, const std::function<void(wxDC&)>& paint) {
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

const wxColour& Face() {
    static const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return face;
}

// Whether any pixel of the rectangle (clipped to the image) differs from the face.
bool Ink(const wxImage& image, wxRect box) {
    box.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    for (int y = box.GetTop(); y <= box.GetBottom(); ++y) {
        for (int x = box.GetLeft(); x <= box.GetRight(); ++x) {
            if (Pixel(image, x, y) != Face()) return true;
        }
    }
    return false;
}

// The pixel rows (or columns) holding anything but the face, as [first, last] runs;
// gaps of up to 4 pixels (between the digits of a label) do not end a run.
std::vector<std::pair<int, int>> InkRuns(const wxImage& image, bool rows) {
    const int count = rows ? image.GetHeight() : image.GetWidth();
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        const wxRect line = rows ? wxRect(0, i, image.GetWidth(), 1) : wxRect(i, 0, 1, image.GetHeight());
        if (!Ink(image, line)) continue;
        if (!runs.empty() && i - runs.back().second <= 5) {
            runs.back().second = i;
        } else {
            runs.emplace_back(i, i);
        }
    }
    return runs;
}

// 22 × 22 cells of 8 pixels; marks that name no row of the image.
constexpr ViewGeometry kCellEight{.columns = 22, .rows = 22, .cell = 8};
constexpr RowMarks kNoRow{999, 999, 999, 999, 999, 999, 999, 999};
constexpr int kKind = 1;

TEST(StovikRulers, AtCellSizeEightTheLineRulerLabelsEveryFifthRow) {
    const wxSize size(60, 22 * 8 + 8);
    const wxImage image = Painted(size, [&](wxDC& dc) { stovik::PaintLineRuler(dc, size, kCellEight, kNoRow, kKind); });
    // Rows 5, 10, 15, 20 with their tops 5 pixels above their rows' middles; rows 1-4
    // and the rest of the ruler stay bare.
    const std::vector<int> tops = {(22 - 20) * 8 - 1, (22 - 15) * 8 - 1, (22 - 10) * 8 - 1, (22 - 5) * 8 - 1};
    const auto runs = InkRuns(image, true);
    ASSERT_EQ(runs.size(), tops.size());
    for (size_t i = 0; i < tops.size(); ++i) {
        // The digits fill the text's line below its top.
        EXPECT_GE(runs[i].first, tops[i]) << i;
        EXPECT_LE(runs[i].first, tops[i] + 5) << i;
        EXPECT_LE(runs[i].second, tops[i] + 12) << i;
        EXPECT_GT(runs[i].second - runs[i].first, 4) << i;
    }
    // Written from x = 3: three digits.
    const auto columns = InkRuns(image, false);
    ASSERT_FALSE(columns.empty());
    EXPECT_GE(columns.front().first, 3);
    EXPECT_LE(columns.front().first, 5);
    EXPECT_LT(columns.back().second, 3 + 3 * 12);
}

TEST(StovikRulers, AtCellSizeEightTheNeedleRulerCentresEveryFifthNeedle) {
    const wxSize size(23 * 8 + 8, 20);
    for (const int scrollX : {0, 13}) {
        ViewGeometry view = kCellEight;
        view.scrollX = scrollX;
        const wxImage image = Painted(size, [&](wxDC& dc) { stovik::PaintNeedleRuler(dc, size, view); });
        // Needles 5, 10, 15, 20 (the labels go up to needle 23), each centred on its cell.
        const auto runs = InkRuns(image, false);
        std::vector<int> centres;
        for (const auto& [first, last] : runs) centres.push_back((first + last + 1) / 2);
        ASSERT_EQ(centres.size(), 4u) << scrollX;
        for (int i = 0; i < 4; ++i) {
            const int needle = 5 * (i + 1);
            EXPECT_NEAR(centres[static_cast<size_t>(i)], (needle - 1) * 8 + 4 - scrollX, 2) << scrollX << " " << needle;
        }
        // Vertically centred.
        const auto rows = InkRuns(image, true);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(rows[0].first + rows[0].second, size.y, 6);
    }
}

TEST(StovikRulers, AMarkedRowHasA40PixelRedBarOneCellHigh) {
    struct Case {
        RowMarks marks;
        int top;
    };
    const Case cases[] = {
        {{7, 999, 999, 999, 999, 999, 999, 999}, (22 - 7) * 8},
        // Unset marks: row 0, just below row 1.
        {RowMarks{}, 22 * 8},
    };
    const wxSize size(60, 22 * 8 + 8);
    const wxColour red(255, 0, 0);
    for (const Case& c : cases) {
        const wxImage image = Painted(size, [&](wxDC& dc) { stovik::PaintLineRuler(dc, size, kCellEight, c.marks, kKind); });
        for (int y = 0; y < size.y; ++y) {
            const bool inBar = y >= c.top && y < c.top + 8;
            EXPECT_EQ(Pixel(image, 0, y) == red, inBar) << c.top << " y " << y;
            EXPECT_EQ(Pixel(image, 39, y) == red, inBar) << c.top << " y " << y;
            EXPECT_NE(Pixel(image, 40, y), red) << y;
        }
    }
}

// Timer 0 of the line ruler as its timer calls it.
struct RulerTimer : stovik::CLineNumberView {
    static void Tick(stovik::CLineNumberView& ruler) { (ruler.*&RulerTimer::OnTimer)(0); }
};

TEST(StovikRulers, AClickWithoutLinesLeavesThePanelAndBlinksNineSeconds) {
    stovik_test::StovikWindows windows;
    stovik::CLineNumberView& ruler = *windows.LineRuler();
    stovik::CStovikView& view = *windows.View();
    const stovik::CDialogPanel* panel = stovik::FindPanel();
    const int rowBefore = panel != nullptr ? panel->State().Row() : 0;
    EXPECT_EQ(ruler.LineOfRow(5), 0);

    zt_test::SendClick(&ruler, wxPoint(10, 100));
    if (panel != nullptr) {
        EXPECT_EQ(panel->State().Row(), rowBefore);
    }
    EXPECT_EQ(view.Blink().Count(), 1);
    EXPECT_TRUE(ruler.IsTimerRunning(0));
    EXPECT_EQ(ruler.GetTimerInterval(0), 1000u);
    EXPECT_EQ(ruler.MarkList(), stovik::BuildMarks(view.Geometry(), view.Marks(), windows.Document().Core().MachineKind()));

    std::vector<bool> white;
    for (int tick = 2; tick <= 9; ++tick) {
        RulerTimer::Tick(ruler);
        EXPECT_EQ(view.Blink().Count(), tick);
        EXPECT_TRUE(ruler.IsTimerRunning(0));
        white.push_back(view.Blink().RowsWhite());
    }
    EXPECT_EQ(white, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    RulerTimer::Tick(ruler);
    EXPECT_EQ(view.Blink().Count(), 0);
    EXPECT_FALSE(ruler.IsTimerRunning(0));

    // The panel's jump starts it again.
    ruler.StartBlink();
    EXPECT_EQ(view.Blink().Count(), 1);
    EXPECT_TRUE(ruler.IsTimerRunning(0));
    // A click in the view stops the count; the next tick stops the timer.
    view.Blink().Stop();
    RulerTimer::Tick(ruler);
    EXPECT_FALSE(ruler.IsTimerRunning(0));
}

TEST(StovikRulers, ThePanesPaintAtTheViewsPlaces) {
    stovik_test::StovikWindows windows;
    const ViewGeometry& view = windows.View()->Geometry();

    zt::ui::ZtView& lineRuler = *windows.LineRuler();
    const wxSize lineSize = lineRuler.GetClientSize();
    const wxImage lines = Painted(lineSize, [&](wxDC& dc) { lineRuler.OnDraw(dc); });
    int shown = 0;
    for (const stovik::LineRulerLabel& label : stovik::LineRulerLabels(view)) {
        if (label.y < 0 || label.y + 16 > lineSize.y) continue;
        EXPECT_TRUE(Ink(lines, wxRect(3, label.y, lineSize.x - 3, 14))) << label.row;
        ++shown;
    }
    EXPECT_GT(shown, 0);

    zt::ui::ZtView& needleRuler = *windows.NeedleRuler();
    const wxSize needleSize = needleRuler.GetClientSize();
    const wxImage needles = Painted(needleSize, [&](wxDC& dc) { needleRuler.OnDraw(dc); });
    shown = 0;
    wxBitmap measure(1, 1);
    wxMemoryDC measuring(measure);
    measuring.SetFont(stovik::RulerFont());
    for (const stovik::NeedleRulerLabel& label : stovik::PaintedNeedleLabels(measuring, view)) {
        if (label.x < 4 || label.x + 4 > needleSize.x) continue;
        EXPECT_TRUE(Ink(needles, wxRect(label.x - 4, 0, 8, needleSize.y))) << label.needle;
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

TEST(StovikRulers, TheCornerShowsTheViewsColourAndItsNumber) {
    stovik_test::StovikWindows windows;
    zt::ui::ZtView& corner = *windows.Corner();
    const wxSize size = corner.GetClientSize();
    ASSERT_GT(size.y, 20);
    for (const uint8_t colour : {5, 12}) {
        windows.View()->SetColour(colour);
        const wxImage image = Painted(size, [&](wxDC& dc) { corner.OnDraw(dc); });
        const uint32_t rgb = stovik::ViewPalette()[colour];
        const wxColour expected((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        EXPECT_EQ(Pixel(image, 0, size.y - 1), expected) << int(colour);
        EXPECT_EQ(Pixel(image, size.x - 1, size.y - 1), expected) << int(colour);
        // The number, dark on white, at the top middle.
        bool dark = false;
        for (int y = 0; y < 16; ++y) {
            for (int x = size.x / 2 - 4; x <= size.x / 2 + 4; ++x) {
                const wxColour c = Pixel(image, x, y);
                dark = dark || (c.Red() < 96 && c.Green() < 96 && c.Blue() < 96);
            }
        }
        EXPECT_TRUE(dark) << int(colour);
        EXPECT_EQ(Pixel(image, size.x / 2, 0), *wxWHITE) << int(colour);
    }
}

}  // namespace ui_rulers_test
