#pragma once
// The ruler beside the build-up view: one row per pass row of the view, level with it,
// naming the pass's needle rows ("B", "F"), its control line ("C") and the carriage
// direction. A click selects a row: it turns red and the information panel shows its
// pass.

#include <functional>
#include <vector>

#include <wx/panel.h>

#include "dezad/core/rulers.h"

namespace dezad {

class CRowRulerBar : public wxPanel {
public:
    explicit CRowRulerBar(wxWindow* parent);

    void SetScrollOffset(int offset) { m_nOffset = offset; }
    void SetSelectedRow(int row) { m_nSelRow = row; }
    // Replaces the labels; the ruler repaints with the view at the next idle.
    void SetRowLabels(const std::vector<tagROWLABEL>& labels);
    // Called after a click changed the selected row (the view refreshes the panel).
    void SetOnSelect(std::function<void()> onSelect) { m_onSelect = std::move(onSelect); }

    int ScrollOffset() const { return m_nOffset; }
    int SelectedRow() const { return m_nSelRow; }
    const std::vector<tagROWLABEL>& RowLabels() const { return m_vecLabels; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    int m_nOffset = 0;
    int m_nSelRow = -1;
    std::vector<tagROWLABEL> m_vecLabels;
    std::function<void()> m_onSelect;
};

}  // namespace dezad
