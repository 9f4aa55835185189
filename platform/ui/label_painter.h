#pragma once
// Labels drawn by the dozen, as the rulers draw them, pixel for pixel what DrawText
// draws on the DC with a transparent background. The text goes straight to the DC's
// graphics context: wxGCDC lays every text it draws out a second time to measure it
// for a bounding box that nothing here reads, and makes a new graphics font on each
// change of colour.

#include <utility>
#include <vector>

#include <wx/dc.h>
#include <wx/graphics.h>

namespace zt::ui {

class LabelPainter {
public:
    LabelPainter(wxDC& dc, const wxFont& font);
    // The DC's own font and colour again for whatever it draws next.
    ~LabelPainter();
    LabelPainter(const LabelPainter&) = delete;
    LabelPainter& operator=(const LabelPainter&) = delete;

    void Draw(const wxString& text, int x, int y, const wxColour& colour);

private:
    wxDC& dc_;
    wxGraphicsContext* gc_;
    wxFont font_;
    // The graphics font of each colour drawn so far, and the colour the context has.
    std::vector<std::pair<wxColour, wxGraphicsFont>> fonts_;
    wxColour current_;
};

}  // namespace zt::ui
