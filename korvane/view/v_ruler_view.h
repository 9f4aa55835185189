#pragma once
// The row ruler left of the pattern view: numbers the design's rows level with
// the pattern view's cells (row 1 at the bottom), more sparsely for small cells.

#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CVRulerView : public zt::ui::ZtView {
public:
    CVRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc);

    // The pattern view's vertical scroll position that brings rows first..last
    // (1-based, first <= last) into view; the current one when they are in view.
    int GetScrollForRows(int first, int last) const;

    // Paints the labels on white over the whole client area.
    void OnDraw(wxDC& dc) override;

private:
    // The pattern view's vertical scroll position; 0 without a pattern view.
    int PatternScrollY() const;

    CKorvaneDoc& doc_;
};

}  // namespace korvane
