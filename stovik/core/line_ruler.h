#pragma once

#include <span>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "stovik/core/view_geometry.h"

// The line ruler's part in finding a control line: which line knits a machine row, the
// row under a click, the list of rows that blink and the blink's count.
namespace stovik {

// The first of the shown control lines (numbered from 1) one of whose eight half-blocks
// names the row; the last line when the row is not positive or no line names it; 0
// without lines.
int LineOfRow(std::span<const tagCNTLINE> lines, int row);

// The machine row under ruler point y; not limited to the image (0 and below lie under
// row 1).
int RulerRowAt(const ViewGeometry& view, int y);

// Rows 0 … image rows that carry a mark in use, ascending (row 0 while marks are unset).
std::vector<int> BuildMarks(const ViewGeometry& view, const RowMarks& marks, int machineKind);

// The blink of the marked rows: started by a ruler click or a jump of the machine panel,
// counted up by a 1-second timer to 9 and then off; the view paints the marked rows
// white on the even counts, so they blink four times.
class RowBlink {
public:
    void Start() {
        m_count = 1;
        m_timer = true;
    }
    // A click in the view stops it at once.
    void Stop() {
        m_count = 0;
        m_timer = false;
    }
    // One timer tick.
    void Tick();

    int Count() const { return m_count; }
    bool TimerRunning() const { return m_timer; }
    bool RowsWhite() const { return m_count != 0 && m_count % 2 == 0; }

private:
    int m_count = 0;
    bool m_timer = false;
};

}  // namespace stovik
