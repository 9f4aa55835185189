/*
 * Turns one run of partial-jacquard source rows into finished pass rows inside the same canvas. A
 * walk over the design rows first fills per-row lists in the shared SmartContext, and the rebuild
 * then merges those lists into the planes and records. Carrier clearance and removal of the source
 * rows follow, and both find the run by the marks 199 and 200 that the walk leaves in byte 95.
 * Rows shift during the rebuild, so these marks, not row numbers, carry the run's place from one
 * stage to the next.
 */
#include "ulmo/smart/part_tflw_expand.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_back_pre.h"
#include "ulmo/smart/part_tflw_clear.h"
#include "ulmo/smart/part_tflw_expand_walk.h"
#include "ulmo/smart/part_tflw_rebuild.h"
#include "ulmo/smart/pass_row_marks.h"
#include "ulmo/smart/trocar_type_rows.h"

namespace {

// Gives 1-based row r, if any, its former byte 95 back for its run mark and clears its
// direction (byte 65).
void ClearRunMark(const SmartDesign& d, int r, uint8_t mark) {
    if (r < 1) return;
    d.Record(r - 1)[ZT_OPT::kEndMark] = mark;
    d.Record(r - 1)[ZT_OPT::kGauzeDrt] = 0;
}

// A run that reaches the end row has no row after it: its source rows go from the 199
// row (1-based a) up to the end row, whose mark passes down to the last row that stays.
void DeleteRunToEnd(const SmartDesign& d, int a) {
    const int end = CCPL::GetHeight(d.records, ZT_OPT::kSize, d.canvasRows);
    // Also covers a design without an end mark, as the caller passes a of 1 or more.
    if (end < a) return;
    // Zero-based, so index a is the row just after the 199 row. With a = 5, end = 9 and source
    // rows at indexes 7 and 8, kept stops at 6 and takes the end mark from index 8. If every row
    // down to index 5 is a source row, kept becomes 4, the 199 row itself.
    int kept = end - 1;
    while (kept >= a && d.Record(kept)[ZT_OPT::kKnitType] == ZtKnit::kTflwSpread) --kept;
    if (kept != end - 1) {
        d.Record(kept)[ZT_OPT::kEndMark] = d.Record(end - 1)[ZT_OPT::kEndMark];
        d.Record(end - 1)[ZT_OPT::kEndMark] = 0;
    }
    // Runs after the mark has moved, otherwise the end mark would go with its row.
    DeletePassRows(d, a, end);
}

}  // namespace

void SetUpPartTflwRun(SmartContext& s, int width, int rows, const uint8_t* sides,
                      const int16_t* positions) {
    s.m_nSmartSystem = 2;
    // The row lists are indexed by 0-based design row, hence one slot per canvas row.
    s.m_pInsRows.assign(static_cast<size_t>(rows), {});
    s.m_pMarkRows.assign(static_cast<size_t>(rows), std::nullopt);
    s.m_pDropRows.assign(static_cast<size_t>(rows), {});
    s.m_pInsRows2.assign(static_cast<size_t>(rows), {});
    s.m_pGauzeRows.assign(static_cast<size_t>(rows), {});
    s.m_pNeedleLists.assign(static_cast<size_t>(width), std::nullopt);
    s.m_wInMask = 0;
    std::copy_n(sides, 16, s.m_nGauzeDrt);
    std::copy_n(positions, 16, s.m_nGauzePos);
    std::fill(std::begin(s.m_nGauzeShift), std::end(s.m_nGauzeShift), int16_t{0});
    s.m_nBackPhase[0] = s.m_nBackPhase[1] = 1;
    // The second copy is the start state from which the clearance replays the carriers; the walk
    // moves a start position when it places a carrier at the row's edge.
    std::copy_n(s.m_nGauzeDrt, 16, s.m_nSrcGauzeDrt);
    std::copy_n(s.m_nGauzePos, 16, s.m_nSrcGauzePos);
    s.m_pNeedleBuf.assign(static_cast<size_t>(width), 0);
    s.m_pNeedleMask.assign(static_cast<size_t>(width), 0);
    s.m_pNeedleBuf2.assign(static_cast<size_t>(width), 0);
    std::fill(std::begin(s.m_stPendSect), std::end(s.m_stPendSect), tagPENDSECT{});
}

int ExpandSmartPartTflw(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                        const uint8_t* sides, const int16_t* positions, int tuckSafe, int flag,
                        int start) {
    if (planes == nullptr || opt == nullptr || sides == nullptr || positions == nullptr || width < 1 ||
        rows < 1) {
        return 0;
    }
    const int endRow = CCPL::GetHeight(opt, ZT_OPT::kSize, rows);
    // Nothing has been changed yet at this point, so the design stays as it was.
    if (start < 1 || start > endRow) return 0;
    SmartRunLists release(s);
    SetUpPartTflwRun(s, width, rows, sides, positions);
    PartTflwWalk w{s, SmartDesign{planes, width, rows, opt}, endRow, flag};

    for (int h = start - 1; h < endRow; ++h) {
        const uint8_t type = w.KnitType(h);
        if (type == ZtKnit::kTflwSpread) s.m_wCarryMask = 0;
        if (s.m_wCarryMask != 0 || type == ZtKnit::kTflwSpread) {
            // A carried-over row gets the run's knit type here, so the KnitType(h - 1) test below
            // sees it as part of the run when the next row comes.
            if (!WalkPartTflwRunRow(w, h)) return s.m_nStopStatus;
        } else if (w.KnitType(h - 1) == ZtKnit::kTflwSpread) {
            WalkPartTflwEndRow(w, h);
            break;
        } else if (!WalkPartTflwNeckRow(w, h)) {
            return s.m_nStopStatus;
        }
        // Passes alternate row by row; the run's first row sets its own direction, whatever the
        // neck rows before it left.
        s.m_nPassDrt ^= 1;
    }

    const SmartDesign& d = w.d;
    // The walk's second row is the first that a run row's back stitches can reach.
    AddPreBackStitches(s, planes, width, rows, start, endRow);
    int result = RebuildPartTflw(s, d, endRow, tuckSafe, flag);
    if (result == 0) {
        DropEmptyPassRows(d);
        // The rows below the walk's first row are compiled already.
        result = ExpandTrocarTypeRows(d, start - 1);
    }
    FreeSmartLists(s);
    if (result == 0) result = ClearMarkRowGauzes(s, d);
    if (result == 0) result = ClearDropRowGauzes(s, d);
    s.m_pInsRows = {};
    // Looked up only now because the clearance needs both marks and may insert or delete rows.
    // This also happens after a failure, so the borrowed byte 95 gets its former value back.
    const int a = FindRowMark199(opt, ZT_OPT::kSize, rows);
    const int b = FindRowMark200(opt, ZT_OPT::kSize, rows);
    ClearRunMark(d, a, w.beforeMark);
    ClearRunMark(d, b, w.afterMark);
    if (a >= 1 && b >= 1) {
        MarkPassRowPairs(d, a, b);
        MarkGauzePassRows(d, a, b);
        DeletePassRows(d, a, b);
    } else if (a >= 1) {
        // The walk ended at the end row without meeting a row after the run, so no 200 mark was
        // set.
        DeleteRunToEnd(d, a);
    }
    return result;
}

int HasPartTflwRow(const uint8_t* records, int stride, int canvasRows) {
    if (records == nullptr) return 0;
    for (int r = 0; r < canvasRows; ++r) {
        if (records[static_cast<size_t>(r) * static_cast<size_t>(stride) + ZT_OPT::kKnitType] ==
            ZtKnit::kTflwSpread) {
            return 1;
        }
    }
    return 0;
}
