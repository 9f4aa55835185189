#include "ulmo/smart/part_tflw_neck.h"

#include <cstdint>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"

namespace {

// The carriers other than k parked on the side the pass came from within the safety
// distance of the neck; each moves out of the way now.
std::vector<int> MoveNeighboursOut(TflwRowWork& w, const TflwTurn& t) {
    const SmartContext& s = w.s;
    const int y = CCPL::m_nYintaSafe;
    std::vector<int> moved;
    for (int m = 1; m <= 16; ++m) {
        if (m == t.k) continue;
        const int pos = s.m_nGauzePos[m - 1];
        const bool beside = t.side == 1
            ? s.m_nGauzeDrt[m - 1] == 0 && s.m_nNeckEnd <= pos && pos < s.m_nNeckEnd + y
            : s.m_nGauzeDrt[m - 1] == 1 && s.m_nNeckStart - y < pos && pos <= s.m_nNeckStart && pos >= 1;
        if (!beside) continue;
        PushTflwTravelRow(w, pos, static_cast<uint8_t>(m), s.m_nGauzeDrt[m - 1] + 1, false);
        moved.push_back(m);
    }
    return moved;
}

// The moved carriers come back to where they stood; their recorded sides never changed.
void MoveNeighboursBack(TflwRowWork& w, const std::vector<int>& moved) {
    for (const int m : moved) {
        PushTflwTravelRow(w, w.s.m_nGauzePos[m - 1], static_cast<uint8_t>(m),
                          w.s.m_nGauzeDrt[m - 1] == 1 ? 1 : 2, false);
    }
}

// Row i of a neck block runs against the pass when i is even, with it when odd.
uint8_t NeckSideByte(const TflwTurn& t, int i) { return i % 2 == 1 ? t.SideByte() : t.OppositeSideByte(); }

// Mode 3: the neck knitted twelve more times, then dropped.
void TurnKnitAndDropNeck(TflwRowWork& w, TflwTurn& t) {
    const SmartContext& s = w.s;
    const uint8_t neck = CCPL::m_stDumu.bNeck;
    const std::vector<int> moved = MoveNeighboursOut(w, t);
    for (int i = 0; i < 12; ++i) {
        const size_t r = PushTflwRow(w, static_cast<uint8_t>(t.k), NeckSideByte(t, i));
        tagINSROW& row = w.List()[r];
        for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n)
            PutCode(row, n, ZtStitch::kFrontKnitNoLink);
        if (i < 11) row.bDumu = row.bDumu2 = neck;
        t.pass = r;
    }
    for (int i = 0; i < 8; ++i) {
        tagINSROW& row = w.List()[PushTflwRow(w, 0, 0)];
        for (int n = s.m_nNeckStart; n <= s.m_nNeckEnd; ++n) PutCode(row, n, ZtStitch::kFrontDrop);
    }
    MoveNeighboursBack(w, moved);
}

// Other modes: a staircase moving the neck's loops one needle per row away from the
// pass's way; returns the needle where the pass goes on.
int TurnNarrowNeck(TflwRowWork& w, TflwTurn& t) {
    const SmartContext& s = w.s;
    const int width = s.m_nNeckEnd - s.m_nNeckStart + 1;
    const bool leftwards = t.side == 1;
    const std::vector<int> moved = MoveNeighboursOut(w, t);
    for (int i = 0; i < width; ++i) {
        tagINSROW& row = w.List()[PushTflwRow(w, static_cast<uint8_t>(t.k), NeckSideByte(t, i))];
        const int n = leftwards ? s.m_nNeckEnd - i : s.m_nNeckStart + i;
        PutCode(row, n, leftwards ? ZtStitch::kMoveOneLeft : ZtStitch::kMoveOneRight);
        PutCode(row, leftwards ? n - 2 : n + 2, ZtStitch::kFrontKnitNoLink);
        row.bDumu = CCPL::m_stDumu.bNeck;
    }
    const int beyond = leftwards ? s.m_nNeckStart - 1 : s.m_nNeckEnd + 1;
    // An even staircase leaves the carrier on the far side: one travel row brings it back.
    if (width % 2 == 0) PushTflwTravelRow(w, beyond, static_cast<uint8_t>(t.k), t.OppositeSideByte(), false);
    t.pass = PushTflwRow(w, static_cast<uint8_t>(t.k), t.SideByte());
    MoveNeighboursBack(w, moved);
    return beyond;
}

}  // namespace

int PartTflwNeckHook(TflwRowWork& w, TflwTurn& t, int n) {
    const SmartContext& s = w.s;
    const int next = n + t.Step();
    // A reversed span would send the walk back over the neck.
    if (s.m_nNeckStart <= 0 || s.m_nNeckEnd < s.m_nNeckStart || t.k != s.m_nNeckYarn || !t.along) {
        return next;
    }
    const bool leftwards = t.side == 1;
    if (CCPL::m_nNeckMode == kModeDroppedNeck) {
        if (n == (leftwards ? s.m_nNeckStart : s.m_nNeckEnd)) TurnKnitAndDropNeck(w, t);
        return next;
    }
    if (n == (leftwards ? s.m_nNeckEnd + 1 : s.m_nNeckStart - 1)) return TurnNarrowNeck(w, t);
    return next;
}
