/*
 * Finds runs of global jacquard rows and their carriers from the option records, and makes the
 * backing, elastic and mark rows that go with them. The run searches can be chained:
 * FindTflwAllRow gives the start that GetTflwAllGauzeMask and SkipTflwAllRows take, and the row
 * after the result of the latter is where the next search begins. Rows are 1-based in the
 * parameters, while records and plane rows are addressed from 0.
 */
#include "ulmo/smart/tflw_all.h"

#include <cstddef>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/ins_record.h"
#include "ulmo/smart/tflw_color_rows.h"

using ulmo::RowStride;

uint16_t GetTflwAllGauzeMask(const uint8_t* plane, int width, int from, int rows,
                             const uint8_t* records) {
    if (plane == nullptr || records == nullptr || from < 1) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    uint16_t mask = 0;
    for (int r = from - 1; r < rows; ++r) {
        if (records[r * ZT_OPT::kSize + ZT_OPT::kKnitType] != ZtKnit::kTflwAll) break;
        mask |= CCPL::GetGauzeMaskFromLine(plane + r * stride, 1, width);
    }
    for (int c = 1; c <= 16; ++c) {
        const int partner = CCPL::m_nGauzePair[c - 1];
        // A carrier paired with itself must be skipped, or it would remove its own bit.
        if (partner < 1 || partner > 16 || partner == c) continue;
        const uint16_t own = CCPL::GetMaskFromGauze(c);
        const uint16_t other = CCPL::GetMaskFromGauze(partner);
        // Clearing the bit at once keeps one of a mutual pair: with 1 and 2 paired, carrier 1
        // removes 2, and at carrier 2 the own bit is gone, so 1 stays.
        if ((mask & own) && (mask & other)) mask = static_cast<uint16_t>(mask & ~other);
    }
    return mask;
}

int FindTflwAllRow(const uint8_t* records, int from, int rows) {
    if (records == nullptr) return 0;
    for (int r = from < 1 ? 1 : from; r <= rows; ++r) {
        if (records[(r - 1) * ZT_OPT::kSize + ZT_OPT::kKnitType] == ZtKnit::kTflwAll) return r;
    }
    return 0;
}

int SkipTflwAllRows(const uint8_t* records, int from, int rows) {
    if (records == nullptr) return rows;
    // For a run on rows 4-6 the loop stops at index 6, the row after the run. When row 4 itself is
    // of another type, the result is 3.
    for (int i = from < 1 ? 0 : from - 1; i < rows; ++i) {
        if (records[i * ZT_OPT::kSize + ZT_OPT::kKnitType] != ZtKnit::kTflwAll) return i;
    }
    return rows;
}

namespace {

constexpr int kCloseSpan = 6;  // knitting needles closer than this crowd a back stitch

uint8_t GauzeOf(const uint8_t* records, int row) {
    const uint8_t c = records[static_cast<size_t>(row - 1) * ZT_OPT::kSize + ZT_OPT::kGauze1];
    // An invalid carrier byte becomes 0, which the searches below read as "go on".
    return ulmo::IsValidGauze(c) ? c : 0;
}

// The fixed backing code of a 0-based needle index.
uint8_t FixedBackCode(int index, int backType) {
    switch (backType) {
        case 1: return index % 2 == 0 ? ZtStitch::kBackKnitNoLink : ZtStitch::kFrontTuck;
        case 2:
            return index % 3 == 0   ? ZtStitch::kBackKnitNoLink
                   : index % 3 == 2 ? ZtStitch::kFrontTuck
                                    : 0;
        case 3:
            // Multiples of 4 must be tested first, since they are even as well.
            return index % 4 == 0   ? ZtStitch::kBackKnitNoLink
                   : index % 2 == 0 ? ZtStitch::kFrontTuck
                                    : 0;
        case 4:
            return index % 5 == 0   ? ZtStitch::kBackKnitNoLink
                   : index % 5 == 2 ? ZtStitch::kFrontTuck
                                    : 0;
        // Types 11 and 12 arrive here; MakeTflwFixedBack turns other unlisted types away
        // beforehand.
        default: return ZtStitch::kBothKnitNoLink;
    }
}

}  // namespace

tagGAUZEROW FindTflwGauzeRowUp(const uint8_t* records, int from, int rows) {
    if (records == nullptr) return {};
    for (int r = from < 1 ? 1 : from; r <= rows; ++r) {
        if (const uint8_t c = GauzeOf(records, r)) return {r, c};
    }
    return {};
}

tagGAUZEROW FindTflwGauzeRowDown(const uint8_t* records, int from, int lower) {
    if (records == nullptr) return {};
    for (int r = from; r >= lower && r >= 1; --r) {
        if (const uint8_t c = GauzeOf(records, r)) return {r, c};
    }
    return {};
}

void MakeTflwFixedBack(uint8_t* row, int from, int to, int backType) {
    const bool known = (backType >= 1 && backType <= 4) || backType == 11 || backType == 12;
    if (!known || from < 1 || from > to) return;
    // The pattern follows the needle's place in the row, not in the range, so adjoining ranges
    // continue each other. Type 2 over needles 4..6 uses indexes 3, 4, 5 and gives 9, 0, 4.
    for (int n = from; n <= to; ++n) row[n - 1] = FixedBackCode(n - 1, backType);
    if (backType != 3) return;
    // Type 3 over needles 2..7 first gives 0, 4, 0, 9, 0, 4 and ends as 8, 4, 0, 9, 0, 8. An end
    // that holds 9 keeps it.
    for (const int n : {from, to}) {
        if (row[n - 1] == 0 || row[n - 1] == ZtStitch::kFrontTuck)
            row[n - 1] = ZtStitch::kFrontKnitNoLink;
    }
}

void MakeTflwLaikaRow(uint8_t* record, const uint8_t* src, uint8_t* line, const uint8_t* row,
                      int first, int last, int phase, uint8_t c, uint8_t yarnLock) {
    CCPL::CopyOpt(record, src, ZT_OPT::kSize);
    SetRecordKnitDumu(record, CCPL::m_stDumu.bTflwTuck);
    // The copied record still names the source row's carriers; clearing both bytes before the lock
    // step keeps them from remaining beside c.
    record[ZT_OPT::kGauze1] = record[ZT_OPT::kGauze2] = 0;
    SetRecordLockGauze(record, c, yarnLock);
    MakeTflwLaikaLine(line, row, first, last, phase);
}

void MarkTflwBackRows(uint8_t* a, uint8_t* b, const uint8_t* row, int width) {
    uint8_t* next = a;
    for (int i = 0; i < width; ++i) {
        if (row[i] != ZtStitch::kBackKnitNoLink && row[i] != ZtStitch::kBothKnitNoLink) continue;
        next[i] = ZtStitch::kTransferToFront;
        // The switch comes with each back needle met, not with each needle: 9 at needles 1, 3, 4
        // and 8 marks 1 and 4 in a, 3 and 8 in b. Other needles of both rows stay as they are.
        next = next == a ? b : a;
    }
}

int TakeTflwBackStitch(uint8_t* plane, int width, int first, int last, const uint8_t* ref) {
    const size_t stride = static_cast<size_t>(RowStride(width));
    for (int r = first; r <= last; ++r) {
        uint8_t* row = plane + static_cast<size_t>(r - 1) * stride;
        for (int x = 1; x <= width; ++x) {
            if (row[x - 1] != ZtStitch::kBackKnitNoLink || ref[x - 1] != 0) continue;
            const int b = GetRghtKnitPos(row, 1, x - 1, CCPL::m_bActStep);
            const int c = GetLeftKnitPos(row, x + 1, width, CCPL::m_bActStep);
            // The gap is measured between the two neighbours, not from the stitch: 10 and 15
            // differ by 5 and the stitch goes, 10 and 16 differ by 6 and it stays. With no
            // knitting needle on one side it stays as well.
            if (b == 0 || c == 0 || c - b >= kCloseSpan) continue;
            row[x - 1] = 0;
            // Only one stitch is taken per call, and the result names its needle but not its row.
            // A further call starts again at row `first` and judges the neighbours on the changed
            // row.
            return x;
        }
    }
    return 0;
}
