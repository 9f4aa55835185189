/*
 * Traces one loop by reading the select tables and racking of the passes around the click. Click
 * resets the mark list, and StartTrace decides from the clicked pass whether to look at earlier
 * passes, later ones or both. TraceBackward and TraceForward then walk the pass list, each
 * carrying a needle and a bed that change at transfers, and append to the shared m_vecMarks. A
 * higher pass index counts as later in time.
 */
#include "dezad/core/stitch_trace.h"

namespace dezad {
namespace {

int BackMain(const tagPASSDATA& p) { return MainAction(p.bBackAct); }
int FrontMain(const tagPASSDATA& p) { return MainAction(p.bFrontAct); }
int Amount(const tagPASSDATA& p) { return p.bRockNum & 0x0F; }

// +1 when the racking group lands back-to-front transfers to the left (0x80, 0x90,
// 0xA0), -1 when to the right (0xC0, 0xD0, 0xE0), 0 for no racking.
int Lean(const tagPASSDATA& p) {
    // The low nibble has no say in the direction, so 0x82 leans like 0x80.
    switch (p.bRock & 0xF0) {
        case 0x80: case 0x90: case 0xA0: return 1;
        case 0xC0: case 0xD0: case 0xE0: return -1;
        default: return 0;
    }
}

}  // namespace

// The picture is held by reference and must outlive this object; the frame is copied, so marks are
// placed for the scroll position it was taken at.
StitchTrace::StitchTrace(const BuildupPicture& picture, const TraceFrame& frame)
    : m_rPicture(picture), m_Frame(frame) {}

std::vector<TraceMark> StitchTrace::Click(int needle, int pass, bool front) {
    m_vecMarks.clear();
    AddMark(front ? Bed::Front : Bed::Back, needle, pass);
    // The clicked cell is marked even for a pass outside the list, but the trace needs this test
    // because Selects indexes the passes unchecked.
    if (pass >= 0 && pass < static_cast<int>(m_rPicture.passes.size()))
        StartTrace(needle, pass, front);
    return m_vecMarks;
}

void StitchTrace::AddMark(Bed bed, int needle, int pass) {
    // Marks are not clipped to the view: with first needle 5, needle 7 gets column 3 and needle 4
    // gets column 0.
    m_vecMarks.push_back({bed == Bed::Front ? 1 : 0, needle - m_Frame.nFirstNeedle + 1,
                          m_Frame.RowOfPass(pass)});
}

bool StitchTrace::Selects(int pass, Bed bed, int needle) const {
    const tagPASSDATA& p = m_rPicture.passes[static_cast<size_t>(pass)];
    const auto row = m_rPicture.grid.Row(bed == Bed::Front ? p.wFrontRow : p.wBackRow);
    // Racking can carry a needle past either edge, so an outside needle counts as not selected and
    // is never looked up.
    if (needle < 0 || static_cast<size_t>(needle) >= row.size()) return false;
    const SelectTable table(bed == Bed::Front ? p.bFrontMain : p.bBackMain);
    return table.Selects(row[static_cast<size_t>(needle)]);
}

void StitchTrace::MarkTransfer(int& needle, int pass, Bed target, bool move) {
    const tagPASSDATA& p = m_rPicture.passes[static_cast<size_t>(pass)];
    const int lean = Lean(p);
    if (lean == 0) return;
    // The two directions shift oppositely, so a transfer and its return at the same racking cancel
    // out: 0x80 with amount 3 takes back needle 10 to front 7, and front 7 to back 10.
    const int shift = target == Bed::Front ? Amount(p) : -Amount(p);
    const int landing = needle - lean * shift;
    AddMark(target, landing, pass);
    if (move) needle = landing;
}

void StitchTrace::StartTrace(int e, int i, bool front) {
    const tagPASSDATA& p = m_rPicture.passes[static_cast<size_t>(i)];
    const Bed clicked = front ? Bed::Front : Bed::Back;
    const int eo = e;
    const int lean = Lean(p);

    // A needle this bed does not work: the other bed may transfer a loop onto it.
    if (!Selects(i, clicked, e) && lean != 0) {
        if (BackMain(p) == kActTransfer && clicked == Bed::Front) {
            // The inverse of the landing in MarkTransfer: for front needle 7 with 0x80 and amount
            // 3, the loop came from back needle 10.
            const int source = e + lean * Amount(p);
            if (Selects(i, Bed::Back, source)) {
                TraceBackward(source, i, Bed::Back);
                TraceForward(eo, i, Bed::Front);
                e = source;
            }
        }
        if (FrontMain(p) == kActTransfer && clicked == Bed::Back) {
            const int source = e - lean * Amount(p);
            if (Selects(i, Bed::Front, source)) {
                TraceBackward(source, i, Bed::Front);
                TraceForward(eo, i, Bed::Back);
                e = source;
            }
        }
    }

    Bed target;
    if (clicked == Bed::Back && Selects(i, Bed::Back, e)) {
        if (BackMain(p) == kActKnit) {
            // With yarn this pass forms the clicked loop, so only its future is traced; without
            // yarn it drops the loop, so only its past is.
            if (PassCarrier(p) != 0) TraceForward(e, i, Bed::Back);
            else TraceBackward(e, i, Bed::Back);
            return;
        }
        if (BackMain(p) != kActTransfer) return;
        target = Bed::Front;
    } else if (clicked == Bed::Front && Selects(i, Bed::Front, e)) {
        if (FrontMain(p) == kActKnit) {
            if (PassCarrier(p) != 0) TraceForward(e, i, Bed::Front);
            else TraceBackward(e, i, Bed::Front);
            return;
        }
        if (FrontMain(p) != kActTransfer) return;
        target = Bed::Back;
    } else {
        return;
    }

    // The clicked loop leaves in this pass: its landing place replaces the click mark.
    m_vecMarks.pop_back();
    MarkTransfer(e, i, target, true);
    // The past belongs to the clicked needle and the future to the landing place; MarkTransfer may
    // already have moved e, which is why eo was kept.
    TraceBackward(eo, i, clicked);
    TraceForward(e, i, target);
}

void StitchTrace::TraceForward(int e, int i, Bed w) {
    const int count = static_cast<int>(m_rPicture.passes.size());
    for (int k = i + 1; k < count; ++k) {
        const tagPASSDATA& p = m_rPicture.passes[static_cast<size_t>(k)];
        if (w == Bed::Front && Selects(k, Bed::Front, e)) {
            if (FrontMain(p) == kActKnit) {
                // Knitted over with yarn, or dropped by a pass without carrier.
                if (PassCarrier(p) == 0) AddMark(Bed::Front, e, k);
                return;
            }
            if (FrontMain(p) == kActTransfer) {
                MarkTransfer(e, k, Bed::Back, true);
                w = Bed::Back;
                // Going straight to the next pass keeps the back-bed test below from applying this
                // pass a second time, to the loop's new place.
                continue;
            }
        }
        if (w == Bed::Back && Selects(k, Bed::Back, e)) {
            if (BackMain(p) == kActTransfer) {
                MarkTransfer(e, k, Bed::Front, true);
                w = Bed::Front;
            } else if (BackMain(p) == kActKnit) {
                if (PassCarrier(p) == 0) AddMark(Bed::Back, e, k);
                return;
            }
        }
    }
}

void StitchTrace::TraceBackward(int c, int b, Bed bed) {
    for (int n = b - 1; n >= 0; --n) {
        const tagPASSDATA& p = m_rPicture.passes[static_cast<size_t>(n)];
        const int lean = Lean(p);
        // A loop this bed does not hold here came over from the other bed in this pass;
        // from here on the trace follows it there.
        if (!Selects(n, bed, c) && lean != 0) {
            if (BackMain(p) == kActTransfer && bed == Bed::Front) {
                const int source = c + lean * Amount(p);
                if (Selects(n, Bed::Back, source)) {
                    // From here c and bed name the place the loop left. The transfer branch below
                    // then marks where it landed, and the walk goes on from the source needle.
                    c = source;
                    bed = Bed::Back;
                }
            } else if (FrontMain(p) == kActTransfer && bed == Bed::Back) {
                const int source = c - lean * Amount(p);
                if (Selects(n, Bed::Front, source)) {
                    c = source;
                    bed = Bed::Front;
                }
            }
        }
        if (!Selects(n, bed, c)) continue;
        const int main = bed == Bed::Front ? FrontMain(p) : BackMain(p);
        if (main == kActTransfer) {
            MarkTransfer(c, n, bed == Bed::Front ? Bed::Back : Bed::Front, false);
        } else if (main == kActKnit) {
            // The pass that formed the loop, unless it was a pass without yarn.
            if (PassCarrier(p) != 0) AddMark(bed, c, n);
            return;
        }
    }
}

}  // namespace dezad
