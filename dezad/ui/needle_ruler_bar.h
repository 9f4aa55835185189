#pragma once
// The numbered needle columns under the build-up view, one cell per needle column,
// moved with the view's horizontal scroll position.

#include <wx/panel.h>

namespace dezad {

class CNeedleRulerBar : public wxPanel {
public:
    explicit CNeedleRulerBar(wxWindow* parent);

    // The view's scroll x mod 20 and scroll x ÷ 20 + 1; the caller repaints.
    void SetOrigin(int offset, int firstNeedle);
    int Offset() const { return m_nOffset; }
    int FirstNeedle() const { return m_nFirstNeedle; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_nOffset = 0;
    int m_nFirstNeedle = 1;
};

}  // namespace dezad
