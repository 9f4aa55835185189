/*
 * Draws the paint bar's pictures one button index at a time and returns them as bitmaps in index
 * order. Each index is first offered to the switch of drawing tools here; when that declines, the
 * same device context goes on to DrawOperationImage. The two switches divide the indices between
 * them, so a button moved from one to the other needs its case taken out of the first, or the
 * second is never asked. Coordinates are pixels within the small image.
 */
#include "korvane/frame/paint_bar_images.h"

#include <array>
#include "korvane/frame/core/paint_bar_tables.h"
#include "korvane/res/ui/pictograms.h"

namespace korvane {
namespace {

// Squares are 4 pixels wide at a pitch of 5 across and 6 down, outlined with the caller's pen.
// Three columns start at x = 2, 7 and 12 and so end inside the 18-pixel width; a single row starts
// at y = 6 instead of 3 to sit near the middle.
void DrawSquares(wxDC& dc, int columns, int rows) {
    dc.SetBrush(*wxBLACK_BRUSH);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            dc.DrawRectangle(2 + c * 5, (rows == 1 ? 6 : 3) + r * 6, 4, 4);
}

// The picture of a drawing tool; false for an operation.
bool DrawToolImage(wxDC& dc, int index) {
    // Set before the index is looked at, so these also hold when the answer is false:
    // DrawOperationImage's bucket (10) sets only a brush and gets its outline from this pen.
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const std::array<wxPoint, 4> diamond = {wxPoint(9, 1), wxPoint(16, 8), wxPoint(9, 15),
                                            wxPoint(2, 8)};
    switch (index) {
        case 0:  // the pen
            dc.SetPen(wxPen(*wxBLACK, 3));
            dc.DrawLine(6, 10, 14, 2);
            dc.SetPen(*wxBLACK_PEN);
            dc.DrawLine(3, 13, 6, 10);
            return true;
        case 1: dc.DrawLine(2, 14, 16, 1); return true;
        case 2: {
            const std::array<wxPoint, 4> points = {wxPoint(2, 13), wxPoint(6, 3), wxPoint(11, 12),
                                                   wxPoint(16, 2)};
            dc.DrawLines(static_cast<int>(points.size()), points.data());
            return true;
        }
        case 3: {
            const std::array<wxPoint, 4> points = {wxPoint(1, 13), wxPoint(6, 1), wxPoint(11, 15),
                                                   wxPoint(16, 3)};
            dc.DrawSpline(static_cast<int>(points.size()), points.data());
            return true;
        }
        // The odd index of each pair is the filled shape: it changes only the brush, then falls
        // into the even case, which draws the outline with the transparent brush set above.
        case 5: dc.SetBrush(*wxBLACK_BRUSH); [[fallthrough]];
        case 4: dc.DrawRectangle(3, 3, 12, 10); return true;
        case 7: dc.SetBrush(*wxBLACK_BRUSH); [[fallthrough]];
        case 6: dc.DrawEllipse(2, 3, 14, 10); return true;
        case 9: dc.SetBrush(*wxBLACK_BRUSH); [[fallthrough]];
        case 8: dc.DrawPolygon(static_cast<int>(diamond.size()), diamond.data()); return true;
        case 11:  // the text
            dc.SetFont(wxFont(wxFontInfo(10).Bold()));
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText("A", (kPaintImageWidth - dc.GetTextExtent("A").x) / 2, 0);
            return true;
        case 12: {  // the plain pointer
            const std::array<wxPoint, 7> arrow = {wxPoint(5, 1),   wxPoint(5, 13),  wxPoint(8, 10),
                                                  wxPoint(10, 15), wxPoint(12, 14), wxPoint(10, 9),
                                                  wxPoint(14, 9)};
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawPolygon(static_cast<int>(arrow.size()), arrow.data());
            return true;
        }
        case 13:  // the wand and its spark
            dc.SetPen(wxPen(*wxBLACK, 2));
            dc.DrawLine(2, 14, 11, 5);
            dc.SetPen(*wxBLACK_PEN);
            // DrawLine leaves out its end point, so the strokes cover 0 to 6 and 11 to 17 and
            // cross evenly at (14, 3).
            dc.DrawLine(14, 0, 14, 7);
            dc.DrawLine(11, 3, 18, 3);
            return true;
        case 14:  // a row over its copy
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(2, 3, 14, 3);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(2, 10, 14, 3);
            return true;
        case 15:
            dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
            dc.DrawRectangle(2, 2, 14, 12);
            return true;
        case 16: DrawSquares(dc, 3, 1); return true;
        case 17: DrawSquares(dc, 2, 2); return true;
        case 35:  // three quarters of a turn with its arrow head
            // Angles run counter-clockwise from three o'clock: 90 to 360 starts at the top, (9,
            // 2), where the head's two lines meet, and leaves the upper right quarter open.
            dc.DrawEllipticArc(3, 2, 12, 12, 90, 360);
            dc.DrawLine(9, 2, 12, 0);
            dc.DrawLine(9, 2, 12, 5);
            return true;
        case 36:  // a small box stretched into a large one
            dc.DrawRectangle(1, 1, 16, 14);
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(1, 9, 6, 6);
            dc.DrawLine(8, 8, 15, 1);
            dc.DrawLine(15, 1, 11, 1);
            dc.DrawLine(15, 1, 15, 5);
            return true;
        default: return false;
    }
}

}  // namespace

std::vector<wxBitmap> PaintBarImages() {
    std::vector<wxBitmap> images;
    images.reserve(kPaintBarButtonCount);
    for (int i = 0; i < kPaintBarButtonCount; ++i) {
        images.push_back(pictogram::MakePicture(kPaintImageWidth, kPaintImageHeight, [i](wxDC& dc) {
            if (!DrawToolImage(dc, i)) DrawOperationImage(dc, i);
        }));
    }
    return images;
}

}  // namespace korvane
