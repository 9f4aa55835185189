/*
 * Opens and closes rows in a design kept as three planes and a parallel array of records. Every
 * move treats all four buffers alike, because a row's codes and its record are matched by row
 * number alone. SpliceInsRows first sorts the blocks and checks the room, then goes from the
 * highest block to the lowest, moving the source rows out of the way and filling the gap that
 * opens.
 */
#include "ulmo/smart/splice_rows.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace {

// Moves rows from..to-1 of every plane and of the records up by shift rows.
void MoveRowsUp(const SmartDesign& d, int from, int to, int shift) {
    // The range is empty for a block that shares its row with the block handled before it, or that
    // stands after the last row.
    if (from >= to || shift == 0) return;
    MoveDesignRows(d, from, to - from, from + shift);
}

void WriteInsRow(const SmartDesign& d, int at, const tagINSROW& row, const uint8_t* anchorRecord,
                 const InsRecordFill& fill) {
    WriteInsRowPlanes(d, at, row);
    uint8_t* record = d.Record(at);
    CCPL::CopyOpt(record, anchorRecord, ZT_OPT::kSize);
    // The fill runs last, so its bytes replace those taken from the anchor.
    if (fill) fill(record, row);
}

}  // namespace

uint8_t* SmartDesign::Row(int plane, int row) const {
    return planes[plane] + static_cast<size_t>(row) * RowStride(width);
}

uint8_t* SmartDesign::Record(int row) const {
    return records + static_cast<size_t>(row) * ZT_OPT::kSize;
}

void MoveDesignRows(const SmartDesign& d, int from, int count, int to) {
    const size_t stride = static_cast<size_t>(RowStride(d.width));
    for (int p = 0; p < 3; ++p) {
        std::memmove(d.Row(p, to), d.Row(p, from), static_cast<size_t>(count) * stride);
    }
    std::memmove(d.Record(to), d.Record(from), static_cast<size_t>(count) * ZT_OPT::kSize);
}

void DeleteDesignRows(const SmartDesign& d, int row, int count) {
    for (int p = 0; p < 3; ++p) CCompile::DelRow(row + 1, count, d.width, d.canvasRows, d.planes[p]);
    // The records pass through the same routine as a plane whose rows are kSize bytes wide.
    CCompile::DelRow(row + 1, count, ZT_OPT::kSize, d.canvasRows, d.records);
}

void WriteInsRowPlanes(const SmartDesign& d, int at, const tagINSROW& row) {
    const size_t stride = static_cast<size_t>(RowStride(d.width));
    const size_t width = static_cast<size_t>(d.width);
    const std::vector<uint8_t>* sources[2] = {&row.row, &row.second};
    for (int p = 0; p < 3; ++p) {
        uint8_t* out = d.Row(p, at);
        // Clearing the whole stride empties plane 2, the padding and the rest of a row shorter
        // than the width; a longer one is cut off at the width.
        std::memset(out, 0, stride);
        if (p < 2) std::copy_n(sources[p]->data(), std::min(width, sources[p]->size()), out);
    }
}

int SpliceInsRows(const SmartDesign& design, int rowCount, std::vector<SpliceBlock>& blocks,
                  CanvasLimit limit, const InsRecordFill& fill) {
    // The running sums and the search in shiftOf both need ascending rows.
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const SpliceBlock& a, const SpliceBlock& b) { return a.before < b.before; });
    int inserted = 0;
    for (const SpliceBlock& b : blocks) {
        assert(b.rows != nullptr && b.before >= 0 && b.before <= rowCount && b.anchor >= 0 &&
               b.anchor < rowCount);
        inserted += static_cast<int>(b.rows->size());
    }
    const int room = design.canvasRows - (limit == CanvasLimit::KeepFreeRow ? 1 : 0);
    // Nothing in the design has moved yet and the lists still hold their rows; only the order of
    // the blocks may differ.
    if (rowCount + inserted > room) return ZT_ST_CANVAS_FULL;

    // From the top down every row moves only upwards, onto rows already moved or
    // above the design's end, so the moves can be made in place.
    std::vector<int> below(blocks.size());  // rows inserted below each block's row
    for (size_t k = 0, sum = 0; k < blocks.size(); ++k) {
        // The sum includes the block's own rows: one row before row 2 and two before row 5 give 1
        // and 3, so source rows 2-4 move up by 1 and those from 5 on by 3.
        sum += blocks[k].rows->size();
        below[k] = static_cast<int>(sum);
    }
    // Current place of a source row while the moves go on: moved once its block is done.
    const auto shiftOf = [&](int row) {
        int shift = 0;
        for (size_t k = 0; k < blocks.size() && blocks[k].before <= row; ++k) shift = below[k];
        return shift;
    };
    uint8_t anchorRecord[ZT_OPT::kSize];
    int top = rowCount;
    for (size_t k = blocks.size(); k-- > 0;) {
        SpliceBlock& b = blocks[k];
        MoveRowsUp(design, b.before, top, below[k]);
        top = b.before;
        // Rows from b.before on have already moved, those below have not. In the example above,
        // the lower block with anchor 5 finds that record at row 8.
        const int anchorAt = b.anchor >= b.before ? b.anchor + shiftOf(b.anchor) : b.anchor;
        std::memcpy(anchorRecord, design.Record(anchorAt), ZT_OPT::kSize);
        // The gap starts above the rows of the lower blocks: 5 + 3 - 2 = 6 for the upper block,
        // which fills rows 6 and 7 below source row 5, now at 8.
        const int first = b.before + below[k] - static_cast<int>(b.rows->size());
        for (size_t n = 0; n < b.rows->size(); ++n) {
            WriteInsRow(design, first + static_cast<int>(n), (*b.rows)[n], anchorRecord, fill);
        }
        b.placedAt = first;
    }
    for (SpliceBlock& b : blocks) b.rows->clear();
    return 0;
}
