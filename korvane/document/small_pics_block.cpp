/*
 * Looks up segments, codes and repeat parts in the definition blocks and works out how many rows a
 * block adds above a design row. It reads only the source copies, so the answers do not change
 * while the design is overwritten. GetSmallPicRows finds the segment's body rows, measures each
 * matched run, with ClimbRows for some of those wider than their code, and keeps the largest
 * result.
 */
#include "korvane/document/small_pics_block.h"

#include <algorithm>

namespace korvane {

uint8_t SmallPicWork::SourceCell(int plane, int row, int col) const {
    if (!HasRow(row) || col < 1 || col > width) return 0;
    return source[plane][static_cast<size_t>(row - 1) * Stride() + static_cast<size_t>(col - 1)];
}

const uint8_t* SmallPicWork::SourceRecord(int row) const {
    if (!HasRow(row)) return nullptr;
    return sourceRows + static_cast<size_t>(row - 1) * RecordStride();
}

SmallPicSegment FindSmallPicSegment(const SmallPicWork& work, const tagSMALLPIC& def,
                                    uint8_t segment) {
    SmallPicSegment seg;
    for (int row = FirstBodyRow(def); row <= LastBodyRow(def); ++row) {
        const uint8_t* rec = work.SourceRecord(row);
        if (rec == nullptr || rec[kSmallPicSegmentCol] != segment) {
            // A later group of the same segment is not joined to the first one.
            if (seg.Found()) break;
            continue;
        }
        if (!seg.Found()) seg.first = row;
        seg.last = row;
        if (IsOffsetCode(rec[kSmallPicOffsetCol])) seg.offset = rec[kSmallPicOffsetCol];
    }
    return seg;
}

bool FindSmallPicCode(const SmallPicWork& work, const tagSMALLPIC& def, uint8_t code, int& first,
                      int& last) {
    for (int col = 1; col <= work.width; ++col) {
        if (work.SourceCell(0, def.nFirstRow, col) != code) continue;
        first = col;
        while (col < work.width && work.SourceCell(0, def.nFirstRow, col + 1) == code) ++col;
        last = col;
        return true;
    }
    return false;
}

SmallPicRepeat FindSmallPicRepeat(const SmallPicWork& work, const tagSMALLPIC& def, int codeFirst,
                                  int codeLast, bool anyMarker) {
    const int markerRow = def.nLastRow + 1;
    int first = 0;
    int last = 0;
    // The part runs from the first to the last marker, gaps included: markers in columns 13 and 15
    // of a code in 11-16 give first 2 and end 5. Columns start at 1, so 0 can stand for none.
    for (int col = codeFirst; col <= codeLast; ++col) {
        const uint8_t v = work.SourceCell(0, markerRow, col);
        if (anyMarker ? v == 0 : v != 1) continue;
        if (first == 0) first = col;
        last = col;
    }
    if (first == 0) return {0, codeLast - codeFirst + 1};
    return {first - codeFirst, last - codeFirst + 1};
}

namespace {

int MostExtraRows(const SmallPicWork& work, const tagSMALLPIC& def, int first, int last) {
    int most = 0;
    for (int col = first; col <= last; ++col)
        most = std::max(most, SmallPicExtraRows(work, def, col));
    return most;
}

// The rows a run wider than its code climbs while its repeat fills the surplus columns.
int ClimbRows(const SmallPicWork& work, const tagSMALLPIC& def, const tagSMALLPICRUN& run,
              uint8_t offset) {
    const int cw = run.nCodeLast - run.nCodeFirst + 1;
    const int surplus = (run.nLast - run.nFirst + 1) - cw;
    const SmallPicRepeat rep = FindSmallPicRepeat(work, def, run.nCodeFirst, run.nCodeLast, true);
    const int repFirst = run.nCodeFirst + rep.first;
    const int repLast = run.nCodeFirst + rep.end - 1;
    const int most = MostExtraRows(work, def, repFirst, repLast);
    if (most <= 0) return 0;
    if (def.bMark == kSmallPicStepped) {
        const int step = SmallPicStep(offset);
        // Rounded up, as a last copy that only partly fits still climbs: a surplus of 7 with step
        // 3 counts 3 copies.
        return most * ((surplus + step - 1) / step);
    }
    // A surplus of 7 over a repeat 3 wide gives 2 whole copies and a rest of 1. The rest climbs by
    // the columns it reaches alone: the repeat's last ones when it runs right to left, else its
    // first.
    int rows = most * (surplus / rep.Width());
    const int rest = surplus % rep.Width();
    if (rest != 0) {
        rows += IsRightToLeft(offset) ? MostExtraRows(work, def, repLast - rest + 1, repLast)
                                      : MostExtraRows(work, def, repFirst, repFirst + rest - 1);
    }
    return rows;
}

}  // namespace

int GetSmallPicRows(const SmallPicWork& work, size_t def, const std::vector<tagSMALLPICRUN>& runs,
                    uint8_t segment) {
    if (work.defs == nullptr || def >= work.defs->size()) return -1;
    const tagSMALLPIC& block = (*work.defs)[def];
    const SmallPicSegment seg = FindSmallPicSegment(work, block, segment);
    if (!seg.Found()) return -1;
    bool used = false;
    int most = 0;
    for (const tagSMALLPICRUN& run : runs) {
        if (run.wDef != def || run.nCodeFirst < 1) continue;
        used = true;
        int rows = seg.Count();
        const int cw = run.nCodeLast - run.nCodeFirst + 1;
        // A run no wider than its code repeats no columns; it climbs only when it shares a mark-3
        // block, once for each sharing run but one.
        if (cw >= run.nLast - run.nFirst + 1) {
            if (run.wShare != 0)
                rows += SmallPicExtraRows(work, block, run.nCodeFirst) * (run.wShare - 1);
        } else if (IsOffsetCode(seg.offset)) {
            rows += ClimbRows(work, block, run, seg.offset);
        }
        most = std::max(most, rows);
    }
    // The design row itself takes one of the rows: 5 rows in all add 4, and a single row adds 0,
    // which differs from the -1 of an unused block.
    return used ? most - 1 : -1;
}

}  // namespace korvane
