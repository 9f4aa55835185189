#include "ulmo/model/ccpl.h"
#include "ulmo/smart/dropped_neck.h"
#include "ulmo/smart/inlay_row_work.h"

namespace {

// Neck mode 3 drops the neck: the carrier knits the neck run twelve times on the
// front, then eight rows without a carrier drop it.
void DropNeck(InlayRowWork& w, InlayTurn& t, int from, int to) {
    for (int j = 0; j < kDroppedNeckKnits + kDroppedNeckDrops; ++j) {
        const bool knit = j < kDroppedNeckKnits;
        const uint8_t side = j % 2 == 0 ? t.ReversedSide() : t.OwnSide();
        const size_t i = PushInlayRow(w, knit ? t.c : 0, knit ? side : 0);
        tagINSROW& row = w.List()[i];
        if (knit) row.bDumu = CCPL::m_stDumu.bNeck;
        for (int n = from; n <= to; ++n) PutInlayCode(row, n, knit ? 8 : 15);
    }
}

// The other modes narrow the neck one needle a row, each step moving the edge loop
// inwards over the next needle (71 rightwards, 61 leftwards).
void StepNeck(InlayRowWork& w, InlayTurn& t, int from, int to) {
    const int count = to - from + 1;
    const int dir = t.d == 0 ? 1 : -1;
    const int edge = t.d == 0 ? from : to;
    for (int j = 0; j < count; ++j) {
        const size_t i = PushInlayRow(w, t.c, j % 2 == 0 ? t.ReversedSide() : t.OwnSide());
        tagINSROW& row = w.List()[i];
        row.bDumu = CCPL::m_stDumu.bNeck;
        PutInlayCode(row, edge + dir * j, t.d == 0 ? 71 : 61);
        PutInlayCode(row, edge + dir * (j + 2), 8);
    }
    if (count % 2 == 0) {
        const size_t i = PushInlayRow(w, t.c, t.ReversedSide());
        PutInlayCode(w.List()[i], edge + dir * count, 186);
    }
    t.run.m = PushInlayRow(w, t.c, t.OwnSide());
}

}  // namespace

int InlayNeckSteps(InlayRowWork& w, InlayTurn& t, int n) {
    const SmartContext& s = w.s;
    if (s.m_nNeckYarn == 0 || t.c != s.m_nNeckYarn || s.m_nNeckStart < 1 || s.m_nNeckEnd < s.m_nNeckStart) {
        return 0;
    }
    const int from = s.m_nNeckStart;
    const int to = s.m_nNeckEnd;
    if (CCPL::m_nNeckMode == kModeDroppedNeck) {
        if (n == (t.d == 0 ? to : from)) DropNeck(w, t, from, to);
        return 0;
    }
    if (n != (t.d == 0 ? from - 1 : to + 1)) return 0;
    StepNeck(w, t, from, to);
    return t.d == 0 ? to + 1 : from - 1;
}
