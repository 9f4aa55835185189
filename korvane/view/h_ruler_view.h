#pragma once
// The needle ruler above the pattern view: numbers the columns level with the
// pattern view's cells at its horizontal scroll position, more sparsely for small
// cells. A press and drag on it selects whole columns in the pattern view.

#include <array>
#include <optional>

#include "korvane/document/korvane_doc.h"
#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CHRulerView : public zt::ui::ZtView {
public:
    CHRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc);

    // The 1-based column under ruler pixel x at the pattern view's scroll position.
    int ColumnAtX(int x) const;

    // Paints the labels on white over the whole client area.
    void OnDraw(wxDC& dc) override;
    // Repaints only when what the labels follow changed since the last paint.
    void OnUpdate(zt::ui::ZtView* sender, intptr_t hint, wxObject* hintObject) override;

private:
    // A press drops any pending tool action and selects the column under it from
    // row 1 to the top; a drag with the button held extends the selection to the
    // column under the pointer.
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    // The pattern view's horizontal scroll position; 0 without a pattern view.
    int PatternScrollX() const;
    // The cell size, the pattern view's scroll and the ruler's width: all the labels
    // follow.
    std::array<int, 3> Shown() const;

    CKorvaneDoc& doc_;
    // The column pressed last, where a drag's selection starts; none before a press.
    std::optional<int> pressColumn_;
    std::optional<std::array<int, 3>> painted_;
};

}  // namespace korvane
