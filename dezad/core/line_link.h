#pragma once

#include <optional>
#include <vector>

#include "dezad/core/pass_data.h"

// Control-line numbers exchanged with the design program: the line of a double-clicked
// pass goes out, a line to show comes in. Lines are 1-based, passes 1-based as numbers
// and 0-based as indices. A project of 128-byte lines leads through the document's line
// map; one of 182-byte lines has no map, and each of its lines is one pass.
namespace dezad {

// The control line that made pass number p; 0 when p is not positive or no line made it.
int LineOfPass(const std::vector<tagLINEPASS>& lineMap, const std::vector<tagPASSDATA>& passes,
               int p);

// The index of the first pass of line L (1 … LineCount()): the smallest pass number of
// its map entry that is not 0, minus 1; 0 when the line made none.
int LineFirstPass(const std::vector<tagLINEPASS>& lineMap, int L);
// The number of passes the map counts: its largest pass number.
int PassCount(const std::vector<tagLINEPASS>& lineMap);

// Where the view goes to show line L: the row ruler's selected row and, when it
// changes, the view's scroll y. passCount is the view's number of passes, rulerHeight
// the height of the row ruler's client area.
struct LineJump {
    int rulerRow = 0;
    std::optional<int> scrollY;
    bool operator==(const LineJump&) const = default;
};
// Nothing for a line the project does not hold (0, beyond the last, nothing loaded).
std::optional<LineJump> GoToLine(const std::vector<tagLINEPASS>& lineMap,
                                 const std::vector<tagPASSDATA>& passes, int L, int rulerHeight);

}  // namespace dezad
