/*
 * Draws the same labels twice, once with the DC's own DrawText and once through LabelPainter, and
 * requires the two images to match pixel for pixel. Picture gives both runs the same white ground
 * and blue text colour, then draws one more text with whatever state the labels left behind. A
 * painter that left another colour or font in the DC would therefore show up in that last text.
 */
#include "platform/ui/label_painter.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace label_painter_test {

struct Label {
    const char* text;
    int x;
    int y;
    wxColour colour;
};

const Label kLabels[] = {{"  10", 1, 0, *wxRED}, {"   9", 1, 9, *wxBLACK}, {"   8", 1, 18, *wxBLACK},
                         {"1000", 30, 4, *wxRED}, {"7", 60, 20, wxColour(0, 128, 255)}};

// The labels drawn one way, then a last text in the DC's own colour (blue).
template <typename DrawLabels>
wxImage Picture(DrawLabels drawLabels) {
    wxBitmap bitmap(90, 40, 24);
    {
        // The DC must be gone before ConvertToImage reads the bitmap, hence the inner block.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLUE);
        drawLabels(dc);
        dc.DrawText("5", 75, 2);
    }
    return bitmap.ConvertToImage();
}

TEST(LabelPainterTest, DrawsWhatTheDcDraws) {
    const wxFont font(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    const wxImage expected = Picture([&](wxDC& dc) {
        const wxColour own = dc.GetTextForeground();
        dc.SetFont(font);
        for (const Label& label : kLabels) {
            dc.SetTextForeground(label.colour);
            dc.DrawText(label.text, label.x, label.y);
        }
        // Without this the closing "5" would take the last label's colour instead of blue.
        dc.SetTextForeground(own);
    });
    const wxImage painted = Picture([&](wxDC& dc) {
        // The painter is destroyed when the callback returns, so anything it restores on
        // destruction is back before the "5" is drawn.
        zt::ui::LabelPainter labels(dc, font);
        for (const Label& label : kLabels) labels.Draw(label.text, label.x, label.y, label.colour);
    });
    ASSERT_EQ(painted.GetSize(), expected.GetSize());
    int differing = 0;
    for (int y = 0; y < expected.GetHeight(); ++y)
        for (int x = 0; x < expected.GetWidth(); ++x)
            if (painted.GetRed(x, y) != expected.GetRed(x, y) || painted.GetGreen(x, y) != expected.GetGreen(x, y) ||
                painted.GetBlue(x, y) != expected.GetBlue(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
    // Something was drawn at all, and the last text in blue.
    EXPECT_NE(expected.GetRed(2, 4) + expected.GetRed(3, 4) + expected.GetRed(40, 8), 0);
    // The box scanned surrounds the text at (75, 2). The limit on red keeps out the white ground,
    // whose blue is also above 200.
    bool blue = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 74; x < 90; ++x) blue |= painted.GetBlue(x, y) > 200 && painted.GetRed(x, y) < 100;
    EXPECT_TRUE(blue);
}

}  // namespace label_painter_test
