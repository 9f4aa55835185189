#pragma once

#include <cstdint>

#include "korvane/document/tool_modifiers.h"
#include "platform/win/types.h"

// The row and column tools: delete columns (16), insert empty columns (17), insert
// copied columns (18), delete rows (19), insert empty rows (20) and insert copied rows
// (21), on all three planes at once and, for rows, on the function strip. The caller
// opens one edit (DocEdit) of the parts the tool changes around the run.
namespace korvane {

class CKorvaneDoc;

// Tools 19-21, which delete or insert rows (16-18 do so with columns).
bool IsRowTool(int tool);

// Rows and columns one click inserts or deletes: zt.ini [InsertDelSet].
struct RowColCounts {
    int32_t insertRows = 1;  // InsertRowNum
    int32_t deleteRows = 1;  // DelRowNum
    int32_t insertCols = 1;  // InsertColNum
    int32_t deleteCols = 1;  // DelColNum
};

// The counts as zt.ini in the program folder holds them now (default 1 each).
RowColCounts ReadRowColCounts();

// One run of a tool of the pattern view at a cell.
struct RowColRequest {
    int tool = 0;          // the document's tool when the run happens
    zt::POINT cell{0, 0};  // 1-based column and row
    int32_t repeat = 1;    // clicks of a batch; the counts are multiplied by it
    RowColCounts counts;
    Modifiers keys;          // SHIFT leaves the function strip as it is
    bool stripView = false;  // the design shows its function strip
};

// The parts (kUndoFlag* bits) the run changes: the planes, with the strip for a row
// tool without SHIFT while the strip is shown; 0 for a tool outside 16-21, which does
// nothing.
uint8_t RowColToolParts(const RowColRequest& request);

// The pattern view's run: tools 19-21 at the cell's row, any other tool at its column.
// Rows: 20 and 21 insert repeat × insertRows rows at the row (20 empty, 21 copies of
// the row; the top rows drop off), refused when they do not fit below the top; the strip
// gets copies of the row without its one-row marks (20: nor its carriers). 19 deletes
// repeat × deleteRows rows from the row up, cut to the rows there are. Columns: 17 and
// 18 insert repeat × insertCols columns at the column (17 empty, 18 copies of it; the
// rightmost drop off), 16 deletes repeat × deleteCols columns from the column right,
// both cut to the columns there are; the strip never changes. False when nothing was
// changed.
bool RunRowColTool(CKorvaneDoc& doc, const RowColRequest& request);

// The strip view's tools 19-21 at strip row `row` (one run per press): 20 inserts
// insertRows empty rows into the strip, 21 copies of the row without its one-row marks,
// 19 deletes deleteRows rows; without SHIFT the planes get the same rows (20 empty, 21
// copies). The caller's edit covers kUndoFlagAll whatever the keys, and runs only while
// the design has its pattern view. False when nothing was changed.
bool StripInsertDeleteRows(CKorvaneDoc& doc, int tool, int32_t row, const RowColCounts& counts,
                           Modifiers keys);

}  // namespace korvane
