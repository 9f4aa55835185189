#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "korvane/document/doc_change.h"
#include "korvane/document/tool_modifiers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/pending_cells.h"
#include "platform/win/types.h"

// The function-strip view's tools on the strip rows (height rows of kStripStride bytes,
// row 1 first; columns 1-130, rows 1..height): paste (1), box (2), point (3), line,
// rectangles, ellipses and diamonds (4-10), column fill (11), linear and rectangle
// repeat (12, 13), move (22), multi copy (23) and colour change (37). Other tool numbers
// do nothing here.
//
// A pending action keeps only its own shape: the cells it would write (the state's
// shape, which the view draws over the strip) and the block it carries; the strip rows
// change only at a commit, which writes those cells and nothing else (and at a fill or
// a stamp). Right before a handler writes the strip rows it calls the context's undo
// hook, so that the caller's one undo step takes the rows as they were; it then reports
// the strip cells it wrote. Nothing is written outside the strip's columns and rows.
namespace korvane {

class CKorvaneDoc;
class CSelectBox;

// What the strip view keeps for its tools from one event to the next.
struct StripToolState {
    bool idle = true;      // false while an action is pending (its shape shows)
    bool grabbed = false;  // the action's first press lay inside the box
    bool stamping = false;  // multi copy has placed a copy: each press places one more
    // While a block is dragged, box origin minus grab cell; after a drop, the box's
    // displacement.
    zt::POINT anchorOffset{0, 0};
    PendingCells shape;  // the cells the pending action would write
    CodeBlock block;   // the carried block, of the box's size
    CodeBlock moveClear;               // zeros of the box's size while tool 22 drags
};

// What an event works on; the pointers may be null (a tool without its object does
// nothing).
struct StripToolContext {
    uint8_t* strip = nullptr;
    int32_t height = 0;
    CDrawTool* drawTool = nullptr;
    CSelectBox* box = nullptr;
    const CodeBlock* clipboard = nullptr;  // the cell clipboard, for the paste tool
    uint8_t code = 0;                      // the current colour code
    Modifiers keys;
    // The undo hook: called before writes to the strip rows, perhaps more than once in
    // one event; the caller's undo step starts at the first call.
    std::function<void()> beforeWrite;
};

// What tool 37 asks the caller to show: the replace-colour dialog for the strip with
// the values present (1 per value) and whether they were taken from a box.
struct StripColorChange {
    std::array<uint8_t, 256> present{};
    bool inBox = false;
};

struct StripToolResult {
    std::optional<DocRect> changed;  // strip cells written (strip columns, rows 0-based)
    std::optional<StripColorChange> colorChange;
};

// A left press on `cell` (1-based, clamped by the view into the strip).
StripToolResult StripToolPress(int tool, StripToolState& state, StripToolContext& ctx, zt::POINT cell);
// The pointer entered `cell`, coming from `previous`; leftButton: the left button is held.
// Moves change only the pending shape and the box.
void StripToolMove(int tool, StripToolState& state, const StripToolContext& ctx, zt::POINT previous,
                   zt::POINT cell, bool leftButton);
// The left button was released: commits the point tool's stroke.
StripToolResult StripToolRelease(int tool, StripToolState& state, StripToolContext& ctx);
// Escape or a right click: drops a pending action (the strip rows stay as they are),
// resets the draw tool, clears the box of a box tool that grabbed nothing and frees the
// move-clear block. Nothing when no action is pending.
void CancelStripToolAction(int tool, StripToolState& state, CDrawTool* drawTool, CSelectBox* box);
// Whether the pending action holds cells taken from or meant for the strip rows as they
// were (a shape, a pasted or grabbed block): a change of the strip under it ends it.
bool HoldsStripCells(const StripToolState& state);

// Runs one event on the document's strip as one edit: the context's strip and height
// become the document's and its undo hook opens the edit (the hook is cleared after the
// event). An event that wrote the strip is one undo step; any other leaves none.
StripToolResult RunStripEdit(CKorvaneDoc& doc, StripToolContext& ctx,
                             const std::function<StripToolResult(StripToolContext&)>& event);

// ---- Column operations ----

// Tool 11 at (column, row) with value v: nothing when the cell holds v or lies outside
// the strip. Otherwise the run of the cell's old value u in the column becomes v, from
// the row downwards and from the row above upwards, each direction ending at the first
// cell holding another value. A valid box holding the cell limits the run to its rows;
// any other valid box's cells are passed over, neither changed nor ending the run.
// Calls beforeWrite (when set) before writing.
std::optional<DocRect> FillColumnRun(uint8_t* strip, int32_t height, const CSelectBox* box, int32_t column,
                                     int32_t row, uint8_t v, const std::function<void()>& beforeWrite);

// After a shape of tools 4-10 (start and end as the draw tool keeps them): in every row
// between their rows the start column's value goes into that column's linked columns:
// 25 "编织时度目" into 36, 40, 44, 48 and 116, 26 "翻针时度目" into 37, 41, 45, 49 and 117,
// 36 "编织时速度" into 40, 44, 48, 37 "翻针时速度" into 41, 45, 49. Nothing for another
// start column or a start outside the strip; rows are cut to the strip.
std::optional<DocRect> CopyToLinkedCols(uint8_t* strip, int32_t height, zt::POINT start, zt::POINT end,
                                        const std::function<void()>& beforeWrite);

// The values present in the valid box's cells, or in every cell of the strip without one.
StripColorChange StripValuesPresent(const uint8_t* strip, int32_t height, const CSelectBox* box);

}  // namespace korvane
