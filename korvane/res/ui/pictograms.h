#pragma once
// Small drawing pieces the tool-bar and paint-bar pictures are made of: sheets,
// folders, arrows, grids, marks. Coordinates are pixels of the picture; straight lines
// along the axes are drawn as filled rows of pixels so that they stay sharp.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>

#include <functional>

namespace korvane::pictogram {

inline const wxColour kInk(0, 0, 0);
inline const wxColour kBlue(0, 80, 200);
inline const wxColour kRed(205, 30, 30);
inline const wxColour kGreen(0, 135, 60);
inline const wxColour kYellow(235, 180, 0);
inline const wxColour kGrey(140, 140, 140);
inline const wxColour kPaper(255, 255, 255);
// The background that becomes transparent.
inline const wxColour kMask(255, 0, 255);

// A picture of width x height drawn by `draw` on the mask colour, which is masked out;
// lines are drawn without smoothing.
wxBitmap MakePicture(int width, int height, const std::function<void(wxDC&)>& draw);

void HLine(wxDC& dc, int x0, int x1, int y, const wxColour& colour = kInk);
void VLine(wxDC& dc, int x, int y0, int y1, const wxColour& colour = kInk);
// A filled rectangle without an outline, and an outlined one filled with `fill`.
void Fill(wxDC& dc, int x, int y, int w, int h, const wxColour& colour);
void Box(wxDC& dc, int x, int y, int w, int h, const wxColour& fill = kPaper,
         const wxColour& line = kInk);
// An outline of dots, every other pixel: a selection box.
void DottedBox(wxDC& dc, int x, int y, int w, int h, const wxColour& colour = kInk);

// A sheet of paper with its top right corner folded.
void Page(wxDC& dc, int x, int y, int w, int h);
// A folder, opened with its flap forward.
void Folder(wxDC& dc, int x, int y, int w, int h, bool open);
// A straight arrow with its head at `to`.
void Arrow(wxDC& dc, wxPoint from, wxPoint to, const wxColour& colour = kBlue);
// A turning arrow over the box (x, y, w, h), its head pointing left or right.
void TurnArrow(wxDC& dc, int x, int y, int w, int h, bool left, const wxColour& colour = kBlue);
// cols x rows cells of `cell` pixels, every other one filled.
void Checker(wxDC& dc, int x, int y, int cols, int rows, int cell, const wxColour& colour = kInk);
// A plus and a minus of one-pixel strokes reaching r from the centre.
void Plus(wxDC& dc, int cx, int cy, int r, const wxColour& colour = kGreen);
void Minus(wxDC& dc, int cx, int cy, int r, const wxColour& colour = kRed);
void Cross(wxDC& dc, int cx, int cy, int r, const wxColour& colour = kRed);
// The function strip: a narrow column of cells.
void Strip(wxDC& dc, int x, int y, int w, int h);

// The three layers of a design, each as a mark of 6 x 6 at (x, y): the pattern (a
// checker), the intarsia (colour fields side by side) and the composite, the density
// chart (bars of three densities).
void PatternMark(wxDC& dc, int x, int y);
void IntarsiaMark(wxDC& dc, int x, int y);
void CompositeMark(wxDC& dc, int x, int y);

}  // namespace korvane::pictogram
