#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ulmo/smart/ins_rows.h"

// The working design a smart pass rewrites: three planes and the 132-byte row records,
// each of canvasRows rows (plane rows padded to a multiple of 4 bytes). Not owned.
struct SmartDesign {
    uint8_t* const* planes = nullptr;
    int width = 0;
    int canvasRows = 0;
    uint8_t* records = nullptr;

    uint8_t* Row(int plane, int row) const;
    uint8_t* Record(int row) const;
};

// Moves count rows of every plane and of the records from row `from` to row `to`
// (the two ranges may overlap).
void MoveDesignRows(const SmartDesign& d, int from, int count, int to);
// Deletes count rows from 0-based row `row` on from every plane and the records: the
// rows above move down and the top count canvas rows are cleared; nothing unless the
// rows lie on the canvas.
void DeleteDesignRows(const SmartDesign& d, int row, int count);
// Writes the planes of a generated row at row `at`: plane 0 its row, plane 1 its second
// row (empty when it has none), plane 2 empty.
void WriteInsRowPlanes(const SmartDesign& d, int at, const tagINSROW& row);

// Rows of one list spliced in front of a source row, in knitting order.
struct SpliceBlock {
    int before = 0;            // 0-based source row they precede; the row count: after the last
    int anchor = 0;            // 0-based source row whose record they copy
    InsRowList* rows = nullptr;
    int placedAt = -1;         // out: 0-based row of the block's first row after the splice
};

// How much of the canvas the spliced design may use: systems 4 and 5 may fill it,
// the others keep its last row free.
enum class CanvasLimit { KeepFreeRow, ExactFit };

// Writes the pass's own record bytes of an inserted row, after its anchor's record was
// copied with its work bytes cleared.
using InsRecordFill = std::function<void(uint8_t* record, const tagINSROW& row)>;

// Splices the blocks into the design of rowCount rows: each source row moves up by the
// rows inserted below it, as whole blocks of rows, so the rows below the lowest block
// never change; an inserted row gets plane 0 from its row, plane 1 from its second row
// (empty when it has none), an empty plane 2, and its anchor's record (CCPL::CopyOpt)
// completed by fill. Blocks at the same row keep their order. The placed rows leave
// their lists. -110, with nothing changed, when the rows would not fit the limit; 0
// otherwise.
int SpliceInsRows(const SmartDesign& design, int rowCount, std::vector<SpliceBlock>& blocks,
                  CanvasLimit limit, const InsRecordFill& fill);
