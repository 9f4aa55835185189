#pragma once
// The row ruler left of the pattern view: numbers the design's rows level with
// the pattern view's cells (row 1 at the bottom), more sparsely for small cells.
// A press and drag on it selects whole rows in the pattern view.

#include <array>
#include <optional>

#include "korvane/document/korvane_doc.h"
#include "libs/draw/raster.h"
#include "platform/ui/glyph_labels.h"
#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CVRulerView : public zt::ui::ZtView {
public:
    CVRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc);

    // The pattern view's vertical scroll position that brings rows first..last
    // (1-based, first <= last) into view; the current one when they are in view.
    int GetScrollForRows(int first, int last) const;

    // The row the ruler numbers at ruler y (level with the pattern view's rows).
    int RowAtY(int y) const;

    // Paints the labels on white over the whole client area.
    void OnDraw(wxDC& dc) override;
    // Repaints only when what the labels follow changed since the last paint.
    void OnUpdate(zt::ui::ZtView* sender, intptr_t hint, wxObject* hintObject) override;

private:
    // A press drops any pending tool action and selects the row under it across the
    // design's width; a drag with the button held extends the selection to the row
    // under the pointer.
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    // The pattern view's vertical scroll position; 0 without a pattern view.
    int PatternScrollY() const;
    // The cell size, the design's height, the pattern view's scroll and the ruler's
    // height: all the labels follow.
    std::array<int, 4> Shown() const;

    CKorvaneDoc& doc_;
    // The row pressed last, where a drag's selection starts; none before a press.
    std::optional<int> pressRow_;
    std::optional<std::array<int, 4>> painted_;
    // The labels' digits, and the picture they are blended into where the DC allows.
    zt::ui::GlyphLabels digits_;
    draw::Raster picture_;
};

}  // namespace korvane
