#include "ulmo/smart/tflw_pass_rows.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/smart/auto_neck_rows.h"
#include "ulmo/smart/dropped_neck.h"
#include "ulmo/smart/trocar_recs.h"

using ulmo::IsValidGauze;

namespace {

void ClearTflwNeckSpan(tagINSROWS& s) { s.m_nNeckStart = s.m_nNeckEnd = -1; }

// A row of the neck block over the span: code on every span needle.
tagINSROW SpanRow(int width, int from, int to, uint8_t code, uint8_t carrier, uint8_t density) {
    tagINSROW row = NewInsRow(width);
    for (int n = from; n <= to; ++n) PutCode(row.row.data(), width, n, code);
    row.bGauze = carrier;
    row.bDumu = density;
    return row;
}

// Moves needles from..to of the pass row into the row.
void MoveCodes(tagINSROW& pass, tagINSROW& row, int width, int from, int to) {
    for (int n = std::max(from, 1); n <= to && n <= width; ++n) {
        row.row[n - 1] = pass.row[n - 1];
        pass.row[n - 1] = 0;
    }
}

void ClearCodes(tagINSROW& row, int width, int from, int to) {
    for (int n = std::max(from, 1); n <= to && n <= width; ++n) row.row[n - 1] = 0;
}

// Mode 3: the span turned to the front, knitted twelve times, the pass's far part
// going with the last of them, and dropped.
void PassKnitAndDropNeck(InsRowList& list, int width, int from, int to, uint8_t c, int side) {
    const size_t pass = list.size() - 1;
    list.push_back(SpanRow(width, from, to, ZtStitch::kTransferToFront, 0, 0));
    for (int i = 0; i < kDroppedNeckKnits; ++i) {
        list.push_back(
            SpanRow(width, from, to, ZtStitch::kFrontKnitNoLink, c, CCPL::m_stDumu.bNeck));
    }
    tagINSROW& last = list.back();
    if (side == 0) {
        MoveCodes(list[pass], last, width, to + 1, width);
    } else {
        MoveCodes(list[pass], last, width, 1, from - 1);
    }
    last.bDumu = 0;
    for (int i = 0; i < kDroppedNeckDrops; ++i)
        list.push_back(SpanRow(width, from, to, ZtStitch::kFrontDrop, 0, 0));
}

// Other modes: the span turned to the front before the pass, then narrowed one needle
// a row from c's side; a last row takes the pass's far part.
void PassNarrowNeck(InsRowList& list, int width, int from, int to, uint8_t c, int side) {
    list.insert(list.end() - 1, SpanRow(width, from, to, ZtStitch::kTransferToFront, 0, 0));
    const size_t pass = list.size() - 1;
    const int count = to - from + 1;
    const int dir = side == 0 ? 1 : -1;
    const int edge = side == 0 ? from : to;
    for (int k = 0; k < count; ++k) {
        tagINSROW& row = list.emplace_back(NewInsRow(width));
        row.bGauze = c;
        row.bDumu = CCPL::m_stDumu.bNeck;
        PutCode(row.row.data(), width, edge + dir * k,
                side == 0 ? ZtStitch::kMoveOneRight : ZtStitch::kMoveOneLeft);
        PutCode(row.row.data(), width, edge + dir * (k + kStepReach), ZtStitch::kFrontKnitNoLink);
    }
    // An even staircase ends one step short of the carrier's way on.
    if (count % 2 == 0) {
        tagINSROW& row = list.emplace_back(NewInsRow(width));
        row.bGauze = c;
        PutCode(row.row.data(), width, edge + dir * count, ZtStitch::kBackNoSelect);
    }
    tagINSROW& rest = list.emplace_back(NewInsRow(width));
    rest.bGauze = c;
    // The pass knits up to the span only: the span went to the front before it.
    if (side == 0) {
        MoveCodes(list[pass], rest, width, to + 1, width);
    } else {
        MoveCodes(list[pass], rest, width, 1, from - 1);
    }
    ClearCodes(list[pass], width, from, to);
}

}  // namespace

bool HoldsTflwGauze(const std::vector<tagSUOGU>& list, int c) {
    return std::any_of(list.begin(), list.end(), [c](const tagSUOGU& e) { return e.bValue == c; });
}

uint16_t TflwBackMaskAt(const tagINSROWS& s, int n) {
    const size_t k = static_cast<size_t>(n - 1);
    return n >= 1 && k < s.m_pNeedleMask.size() ? s.m_pNeedleMask[k] : 0;
}

bool IsTflwBacking(const tagINSROWS& s, int n, uint8_t c) {
    return (TflwBackMaskAt(s, n) & CCPL::GetMaskFromGauze(c)) != 0;
}

void ToggleTflwSide(tagINSROWS& s, uint8_t c) {
    if (IsValidGauze(c)) s.m_nGauzeDrt[c - 1] ^= 1;
}

int TflwSideOf(const tagINSROWS& s, uint8_t c) {
    return IsValidGauze(c) ? s.m_nGauzeDrt[c - 1] : 0;
}

bool HasTflwNeckSpan(const tagINSROWS& s) {
    return s.m_nNeckStart >= 1 && s.m_nNeckEnd >= s.m_nNeckStart;
}

void MarkTflwNeckSpan(tagINSROWS& s, tagINSROW& row) {
    if (!HasTflwNeckSpan(s)) return;
    const int width = static_cast<int>(row.row.size());
    for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n)
        PutCode(row.row.data(), width, n, ZtStitch::kNeckMarker);
    ClearTflwNeckSpan(s);
}

const tagINSROW* TflwTrocarRec(const tagINSROWS& s, int srcRow) {
    if (srcRow < 0 || static_cast<size_t>(srcRow) >= s.m_pTrocarRecs.size()) return nullptr;
    const InsRowList& recs = s.m_pTrocarRecs[static_cast<size_t>(srcRow)];
    return recs.empty() ? nullptr : &recs.back();
}

int StepTflwTrocarEdge(SmartContext& s, int width, int srcRow, uint8_t c, int walk, int& first,
                       int& last) {
    const int n = AddTrocarRecSteps(s, width, srcRow, walk, c);
    if (n < 0) return n;
    if (walk == 0) {
        first += n;
    } else {
        last -= n;
    }
    return 0;
}

void AddTflwPassNeckRows(tagINSROWS& s, int width, int srcRow, uint8_t c, int side) {
    if (!HasTflwNeckSpan(s) || srcRow < 0 || static_cast<size_t>(srcRow) >= s.m_pInsRows.size())
        return;
    InsRowList& list = s.m_pInsRows[static_cast<size_t>(srcRow)];
    if (list.empty()) return;
    const int from = s.m_nNeckStart;
    const int to = s.m_nNeckEnd;
    if (CCPL::m_nNeckMode == kModeDroppedNeck) {
        PassKnitAndDropNeck(list, width, from, to, c, side);
    } else {
        PassNarrowNeck(list, width, from, to, c, side);
    }
    // The neck is open: the rows after this one must not open it again.
    ClearTflwNeckSpan(s);
}
