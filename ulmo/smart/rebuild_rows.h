#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/splice_rows.h"

// The rebuild of the expansions that replace source rows by their generated rows: the
// design is laid out again from its first changed row up, in knitting order; the rows
// below that row are never touched.

// Rows below a drop pair's upper row, free ones counted.
inline constexpr int kDropRoom = 4;

// One row of the rebuilt design: a source row that moves, or a generated row that
// belongs to the source row src (its anchor).
struct RebuiltRow {
    int src = 0;                     // 0-based source row
    const tagINSROW* row = nullptr;  // null for the source row itself
};

// Writes a generated row's record from its anchor's record as it was before the
// rebuild; index is the row's place in the list handed to LayOutRebuiltRows.
using RebuiltRecordFill = std::function<void(uint8_t* record, size_t index, const uint8_t* anchor)>;

// The rebuild's progress (-134) over height rows, one message per percent, all with
// bit 31 set.
void SendRebuildProgress(int height);

// Where the design's end mark goes: onto the new last row, or it stays on its source
// row (rows generated after that row then lie past the design's end).
enum class EndMarkPlace { LastRow, SourceRow };

// Lays out rows (knitting order) from row first on, for a design of height rows whose
// rows from `first` up are all listed as sources or anchors. Source rows keep their
// planes and record and move as whole blocks; a generated row gets its planes
// (WriteInsRowPlanes) and the record fill writes. The end mark goes where `place` says
// (onto row first - 1 when nothing is laid out). The caller has made sure that
// first + rows.size() rows fit the canvas.
void LayOutRebuiltRows(const SmartDesign& d, int first, int height,
                       const std::vector<RebuiltRow>& rows, const RebuiltRecordFill& fill,
                       EndMarkPlace place = EndMarkPlace::LastRow);
