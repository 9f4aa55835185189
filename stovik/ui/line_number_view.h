#pragma once
// The line ruler left of the simulation view: numbers the machine rows, marks the rows
// of the control line the panel shows, and moves the panel to the line of a clicked row.

#include <vector>

#include "platform/ui/mfc/zt_timers.h"
#include "platform/ui/mfc/zt_view.h"

class wxMouseEvent;

namespace stovik {

class StovikDocument;

class CLineNumberView : public zt::ui::ZtView, public zt::ui::ZtTimers {
public:
    CLineNumberView(wxWindow* parent, StovikDocument* document);

    // Moves the machine panel to the control line that knits `row`.
    void SelectLine(int x, int row);
    // That control line among the lines the panel shows; 0 without lines.
    int LineOfRow(int row) const;
    // Rebuilds the list of rows that blink.
    void BuildMarks();
    const std::vector<int>& MarkList() const { return m_marks; }
    // Makes the marked rows blink: the view's count restarts, the list is rebuilt and the
    // one-second timer 0 runs.
    void StartBlink();

    // The row labels and the red bars of the marked rows at the view's cell size and
    // vertical scroll position; only the button face without a view.
    void OnDraw(wxDC& dc) override;

protected:
    // Timer 0 counts the view's blink on and stops with it.
    void OnTimer(uint32_t id) override;

private:
    // A click selects the control line of the row under it and starts the blink.
    void OnLButtonDown(wxMouseEvent& event);

    std::vector<int> m_marks;
};

}  // namespace stovik
