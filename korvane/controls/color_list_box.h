#pragma once
// A list box whose every line has its own text colour; the compiler's message
// list shows its status lines in colour with it. A selected line shows on white
// in its own colour, not in the system's highlight.

#include <wx/vlbox.h>
#include <vector>

#include "platform/win/types.h"

namespace korvane {

class CColorListBox : public wxVListBox {
public:
    CColorListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0);

    // Appends a line drawn in `colour` (0x00BBGGRR; 0 is the window-text colour)
    // and returns its index.
    int AddString(const wxString& text, zt::COLORREF colour);
    // Appends a line in the window-text colour.
    int AddString(const wxString& text) { return AddString(text, 0); }
    // Removes line `index` and returns the lines left; -1 (nothing removed) for an
    // index out of range.
    int DeleteString(int index);
    // Removes every line.
    void ResetContent();

    int GetCount() const { return static_cast<int>(lines_.size()); }
    // The line's text and colour; empty and 0 for an index out of range.
    wxString GetText(int index) const;
    zt::COLORREF GetItemData(int index) const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    struct Line {
        wxString text;
        zt::COLORREF colour = 0;
    };
    std::vector<Line> lines_;
    mutable wxCoord lineHeight_ = 0;  // measured on first use
};

}  // namespace korvane
