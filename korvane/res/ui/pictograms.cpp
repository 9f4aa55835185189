/*
 * Draws small pictures out of pixel-exact rectangles, lines and polygons. MakePicture prepares a
 * masked bitmap and calls the given drawing function, which combines the helpers below it. The
 * helpers share the DC's pen and brush: each leaves an ink pen and a transparent brush behind, and
 * some rely on finding them so.
 */
#include "korvane/res/ui/pictograms.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

namespace korvane::pictogram {

wxBitmap MakePicture(int width, int height, const std::function<void(wxDC&)>& draw) {
    // 24 bits leave no alpha channel; transparency comes from the mask alone.
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the DC's life, which releases the bitmap before the mask is made
        // from it.
        wxMemoryDC dc(bitmap);
        // Smoothed edges would mix ink with the mask colour, and such pixels would not match the
        // mask and would stay as a fringe.
        if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
        dc.SetBackground(wxBrush(kMask));
        dc.Clear();
        dc.SetPen(wxPen(kInk));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        draw(dc);
    }
    // The bitmap takes ownership of the mask. Every pixel in kMask turns transparent, so a drawing
    // cannot use that colour for a visible part.
    bitmap.SetMask(new wxMask(bitmap, kMask));
    return bitmap;
}

// Without a pen the rectangle covers exactly w by h pixels. Afterwards the pen is ink, not what it
// was before, so a caller with its own pen must set it again.
void Fill(wxDC& dc, int x, int y, int w, int h, const wxColour& colour) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x, y, w, h);
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
}

void HLine(wxDC& dc, int x0, int x1, int y, const wxColour& colour) {
    // Both ends are included and may come in either order: 7 and 3 give a start at 3 and a width
    // of 5.
    Fill(dc, std::min(x0, x1), y, std::abs(x1 - x0) + 1, 1, colour);
}

void VLine(wxDC& dc, int x, int y0, int y1, const wxColour& colour) {
    Fill(dc, x, std::min(y0, y1), 1, std::abs(y1 - y0) + 1, colour);
}

void Box(wxDC& dc, int x, int y, int w, int h, const wxColour& fill, const wxColour& line) {
    Fill(dc, x, y, w, h, line);
    // A 6 by 6 box keeps a 4 by 4 inside; at 2 pixels or less either way there is only line
    // colour.
    if (w > 2 && h > 2) Fill(dc, x + 1, y + 1, w - 2, h - 2, fill);
}

void DottedBox(wxDC& dc, int x, int y, int w, int h, const wxColour& colour) {
    for (int i = 0; i < w; i += 2) {
        Fill(dc, x + i, y, 1, 1, colour);
        Fill(dc, x + i, y + h - 1, 1, 1, colour);
    }
    for (int j = 0; j < h; j += 2) {
        Fill(dc, x, y + j, 1, 1, colour);
        Fill(dc, x + w - 1, y + j, 1, 1, colour);
    }
}

// The corners are inclusive pixels, hence the - 1: at x = 0, y = 0 and w = 12 the cut runs from
// (7, 0) to (11, 4). The outline takes the pen in force, so ink must be set on entry.
void Page(wxDC& dc, int x, int y, int w, int h) {
    constexpr int kFold = 4;
    const std::array<wxPoint, 5> outline = {wxPoint(x, y), wxPoint(x + w - 1 - kFold, y),
                                            wxPoint(x + w - 1, y + kFold),
                                            wxPoint(x + w - 1, y + h - 1), wxPoint(x, y + h - 1)};
    dc.SetBrush(wxBrush(kPaper));
    dc.DrawPolygon(static_cast<int>(outline.size()), outline.data());
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    VLine(dc, x + w - 1 - kFold, y, y + kFold);
    HLine(dc, x + w - 1 - kFold, x + w - 1, y + kFold);
}

void Folder(wxDC& dc, int x, int y, int w, int h, bool open) {
    Box(dc, x, y + 2, w - 2, h - 2, kYellow);
    // The tab is three rows high and overlaps the body's top row, which joins the two.
    Box(dc, x, y, w / 2, 3, kYellow);
    if (open) {
        // Drawn last so that it covers the body; its outline is in the ink pen that Box left.
        const std::array<wxPoint, 4> flap = {wxPoint(x + 2, y + 6), wxPoint(x + w - 1, y + 6),
                                             wxPoint(x + w - 3, y + h - 1), wxPoint(x, y + h - 1)};
        dc.SetBrush(wxBrush(wxColour(250, 215, 90)));
        dc.DrawPolygon(static_cast<int>(flap.size()), flap.data());
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    }
}

void Arrow(wxDC& dc, wxPoint from, wxPoint to, const wxColour& colour) {
    dc.SetPen(wxPen(colour));
    dc.DrawLine(from, to);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Equal end points have no direction, and dividing by their length would be a division by
    // zero.
    if (length > 0) {
        // Two barbs of 3 pixels at 45 degrees either side of the shaft.
        const double ux = dx / length;
        const double uy = dy / length;
        for (const double side : {-1.0, 1.0}) {
            // For an arrow to the right, ux = 1 and uy = 0 give (-1, -1) and (-1, 1); scaled, the
            // barbs reach 3 pixels back and 3 up or down.
            const double bx = -ux + side * -uy;
            const double by = -uy + side * ux;
            const double n = std::hypot(bx, by);
            dc.DrawLine(to, wxPoint(to.x + static_cast<int>(std::lround(3 * bx / n * 1.414)),
                                    to.y + static_cast<int>(std::lround(3 * by / n * 1.414))));
        }
        // DrawLine leaves out its end point, so the tip is set by hand. It comes after the barbs
        // because Fill changes the pen.
        Fill(dc, to.x, to.y, 1, 1, colour);
    }
    dc.SetPen(wxPen(kInk));
}

void TurnArrow(wxDC& dc, int x, int y, int w, int h, bool left, const wxColour& colour) {
    dc.SetPen(wxPen(colour, 2));
    // The upper half of an ellipse, from one end round to the other.
    dc.DrawEllipticArc(x, y, w, h * 2, 0, 180);
    dc.SetPen(wxPen(colour));
    // The head narrows downwards in rows of 5, 3 and 1 pixels. It reaches two pixels beyond the
    // box at the side and two rows below it, so the picture needs that room.
    const int tipX = left ? x : x + w - 1;
    const int tipY = y + h;
    Fill(dc, tipX - 2, tipY - 1, 5, 1, colour);
    Fill(dc, tipX - 1, tipY, 3, 1, colour);
    Fill(dc, tipX, tipY + 1, 1, 1, colour);
    dc.SetPen(wxPen(kInk));
}

// The top left cell is coloured; cells with an odd r + c keep what was under them.
void Checker(wxDC& dc, int x, int y, int cols, int rows, int cell, const wxColour& colour) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if ((r + c) % 2 == 0) Fill(dc, x + c * cell, y + r * cell, cell, cell, colour);
}

void Plus(wxDC& dc, int cx, int cy, int r, const wxColour& colour) {
    // The arms are 2r + 1 long, so the centre falls on a pixel: r = 2 gives 5.
    Fill(dc, cx - r, cy, 2 * r + 1, 1, colour);
    Fill(dc, cx, cy - r, 1, 2 * r + 1, colour);
}

void Minus(wxDC& dc, int cx, int cy, int r, const wxColour& colour) {
    Fill(dc, cx - r, cy, 2 * r + 1, 1, colour);
}

void Cross(wxDC& dc, int cx, int cy, int r, const wxColour& colour) {
    dc.SetPen(wxPen(colour, 2));
    dc.DrawLine(cx - r, cy - r, cx + r, cy + r);
    dc.DrawLine(cx - r, cy + r, cx + r, cy - r);
    dc.SetPen(wxPen(kInk));
}

void Strip(wxDC& dc, int x, int y, int w, int h) {
    Box(dc, x, y, w, h, kPaper);
    // Stops short of the lower border: with h = 10 the lines lie at y + 3 and y + 6, and y + 9 is
    // the border.
    for (int j = y + 3; j < y + h - 1; j += 3) HLine(dc, x, x + w - 1, j);
}

// Like the two marks below, it fills a 6 by 6 square from (x, y); the two blocks meet at a corner
// inside the border.
void PatternMark(wxDC& dc, int x, int y) {
    Box(dc, x, y, 6, 6, kPaper);
    Fill(dc, x + 1, y + 1, 2, 2, kInk);
    Fill(dc, x + 3, y + 3, 2, 2, kInk);
}

void IntarsiaMark(wxDC& dc, int x, int y) {
    Fill(dc, x, y, 3, 6, kRed);
    Fill(dc, x + 3, y, 3, 6, kBlue);
}

void CompositeMark(wxDC& dc, int x, int y) {
    Fill(dc, x, y, 6, 2, wxColour(60, 60, 60));
    Fill(dc, x, y + 2, 6, 2, wxColour(130, 130, 130));
    Fill(dc, x, y + 4, 6, 2, wxColour(200, 200, 200));
}

}  // namespace korvane::pictogram
