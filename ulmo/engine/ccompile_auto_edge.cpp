/*
 * Adjusts stitches at the edges of carrier sections where the section grows by one needle from row
 * to row. AutoAddNeedle works on one row at a time and carries its adjustments to the next call
 * through m_nAddNeedleLeft and m_nAddNeedleRight, so rows must come in order. AutoModifyEdge runs
 * over a whole plane with plans passed in and keeps no state between rows. Both take section
 * limits counted from 1 and turn them into indices.
 */
#include <cstddef>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/stitch_codes.h"

using ulmo::RowStride;

namespace {

// Codes written at a widened edge: front knit, back knit, no selection.

bool IsBoth(uint8_t v) { return v == 10 || v == 3; }
bool IsBackKnitCode(uint8_t v) { return v == 9 || v == 2; }
bool IsFrontKnitCode(uint8_t v) { return v == 8 || v == 1; }
bool IsLoop(uint8_t v) { return v != ZtStitch::kBackNoSelect && v != 16 && v != 0; }

// Row access by 0-based index: outside the row reads 0 and writes nothing.
struct Line {
    uint8_t* row;
    const uint8_t* ro;
    int width;
    uint8_t at(int i) const { return ro != nullptr && i >= 0 && i < width ? ro[i] : 0; }
    // The result tells whether the needle was written; AutoAddNeedle sets an adjustment only on
    // true.
    bool set(int i, uint8_t v) const {
        if (row == nullptr || i < 0 || i >= width) return false;
        row[i] = v;
        return true;
    }
};

}  // namespace

void CCompile::AutoAddNeedle(uint8_t* row, const uint8_t* next, int width, int k) {
    // The plans before and after k are both read, so the first and last rows are left alone and
    // the stored adjustments stay untouched.
    if (row == nullptr || k < 1 || k + 1 >= static_cast<int>(m_pGauzeInfo.size())) return;
    const tagGAUZEINFO& gp = m_pGauzeInfo[k - 1];
    const tagGAUZEINFO& g = m_pGauzeInfo[k];
    const tagGAUZEINFO& gn = m_pGauzeInfo[k + 1];
    // The previous section as it was really left: its planned limit plus what the last call added
    // or took away. The fields are cleared at once, since they describe one row only.
    const int prevL = gp.nLeftStart + m_nAddNeedleLeft;
    const int prevR = gp.nRghtEnd + m_nAddNeedleRight;
    m_nAddNeedleLeft = 0;
    m_nAddNeedleRight = 0;
    // 0 stands for bDrt 1. The right edge tests the directions the other way round from the left
    // edge.
    const int t = g.bDrt - 1;
    const int t2 = gn.bDrt - 1;
    const int L = g.nLeftStart;
    const int R = g.nRghtEnd;
    const int nL = gn.nLeftStart;
    const int nR = gn.nRghtEnd;
    const Line cur{row, row, width};
    const Line nxt{nullptr, next, width};

    // Left edge. An adjustment is left only when its needle was written.
    if (nL + 1 == L) {
        // Growing on both sides of this row, for example starts 12, 11, 10. Index L - 1 is the
        // edge needle itself and index L the one beside it.
        if (L + 1 == prevL) {
            if (IsBoth(cur.at(L - 1))) {
                cur.set(L - 1, ZtStitch::kFrontKnitNoLink);
            } else {
                cur.set(L, ZtStitch::kBackNoSelect);
            }
        } else if (t2 != 0 && t == 0) {
            // Takes the next row's new needle in already: with L = 11 and nL = 10 index 9 is
            // written and -1 stored, so the next call sees a previous start of 10 and no widening.
            if (cur.set(nL - 1, IsBackKnitCode(nxt.at(nL - 1)) ? ZtStitch::kBackKnitNoLink
                                                               : ZtStitch::kFrontKnitNoLink))
                m_nAddNeedleLeft = -1;
        }
    } else if (L + 1 == prevL) {
        if (t == 0) {
            if (IsBoth(nxt.at(L - 1))) cur.set(L - 1, ZtStitch::kFrontKnitNoLink);
        } else if (IsLoop(cur.at(L))) {
            // The opposite case: the new needle is left out here and the start counts as L + 1, so
            // the next call meets the widening again.
            if (cur.set(L - 1, ZtStitch::kBackNoSelect)) m_nAddNeedleLeft = 1;
        }
    }

    // Right edge.
    if (nR - 1 == R) {
        if (R - 1 == prevR) {
            if (IsBoth(cur.at(R - 1))) {
                cur.set(R - 1, ZtStitch::kBackKnitNoLink);
            } else {
                cur.set(R - 2, ZtStitch::kBackNoSelect);
            }
        } else if (t2 == 0 && t != 0) {
            // On the right a stitch on both beds counts as back knit, where the left edge turns it
            // into front knit.
            const uint8_t v = nxt.at(R);
            if (cur.set(R, IsBoth(v) || IsBackKnitCode(v) ? ZtStitch::kBackKnitNoLink
                                                          : ZtStitch::kFrontKnitNoLink))
                m_nAddNeedleRight = 1;
        }
    } else if (R - 1 == prevR) {
        if (t == 0) {
            if (IsLoop(cur.at(R - 2)) && cur.set(R - 1, ZtStitch::kBackNoSelect))
                m_nAddNeedleRight = -1;
        } else if (IsBoth(nxt.at(R - 1))) {
            cur.set(R - 1, ZtStitch::kBackKnitNoLink);
        }
    }
}

void CCompile::AutoModifyEdge(uint8_t* const* planes, int width, int rows,
                              const tagGAUZEINFO* plans) {
    if (planes == nullptr || planes[0] == nullptr || plans == nullptr || width <= 0) return;
    uint8_t* plane = planes[0];
    const size_t stride = static_cast<size_t>(RowStride(width));
    // The stitch is read from row k + 1 or k + 2, while earlier turns wrote no further than row k,
    // so it is still the original one.
    for (int k = 0; k + 2 < rows; ++k) {
        const tagGAUZEINFO& g = plans[k];
        if (g.wGauzeMask == 0) continue;
        // The edge stitch comes from the nearer of the next two rows that shares a
        // carrier with this one; the row after next (b) must continue that edge.
        const int from = (plans[k + 1].wGauzeMask & g.wGauzeMask) != 0   ? k + 1
                         : (plans[k + 2].wGauzeMask & g.wGauzeMask) != 0 ? k + 2
                                                                          : -1;
        if (from < 0) continue;
        const tagGAUZEINFO& a = plans[from];
        const tagGAUZEINFO& b = plans[k + 2];
        int needle = -1;
        if (g.bDrt == 1) {
            // The section must grow by one needle and then hold: starts 11, 10, 10 give index 9, a
            // needle outside this row's own section.
            if (g.nLeftStart - 1 == a.nLeftStart && a.nLeftStart == b.nLeftStart) {
                needle = a.nLeftStart - 1;
            }
        } else if (g.nRghtEnd + 1 == a.nRghtEnd && a.nRghtEnd == b.nRghtEnd) {
            needle = a.nRghtEnd - 1;
        }
        if (needle < 0 || needle >= width) continue;
        const uint8_t v = plane[static_cast<size_t>(from) * stride + needle];
        uint8_t* rowK = plane + static_cast<size_t>(k) * stride;
        if (IsBoth(v)) {
            rowK[needle] = ZtStitch::kFrontKnitNoLink;
            // A stitch on both beds is split, front knit on row k and back knit on row k + 1.
            rowK[stride + needle] = ZtStitch::kBackKnitNoLink;
        } else if (IsBackKnitCode(v)) {
            rowK[needle] = ZtStitch::kBackKnitNoLink;
        } else if (IsFrontKnitCode(v)) {
            rowK[needle] = ZtStitch::kFrontKnitNoLink;
        }
    }
}
