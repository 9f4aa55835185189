/*
 * Works out where a yarn carrier may wait so that it is clear of the rows knitted before it is
 * next needed. GetGauzeSafePos walks the plan rows once in a circle from the given row, gathering
 * in `result` and `acc` how far the carrier must travel, and settles the position at the first row
 * that uses it. Rows that use other carriers are judged by their spans, rows without a carrier by
 * the stitches in the plane. Both searches here use 0 for "no position", since needles count from
 * 1.
 */
#include <algorithm>
#include <cstddef>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

// Plan rows never trail ahead of the rows the engine holds.
int PlanRows(const CCompile& e) {
    // The smaller count bounds every index into m_pGauzeInfo when the two sizes differ.
    return std::min(static_cast<int>(e.m_nHeight), static_cast<int>(e.m_pGauzeInfo.size()));
}

// A needle outside 1..width reads as empty.
bool NeedleHasStitch(const uint8_t* row, int width, int needle) {
    return row != nullptr && needle >= 1 && needle <= width &&
           CCheck::GetLeftStart0_16(row, needle, needle) == needle;
}

// Last stitch of the run that starts next to cur in the direction of travel, the
// run ending at `gap` empty needles in a row; cur when the next needles are empty.
int EndOfStitches(const uint8_t* row, int width, int cur, int step, int gap) {
    // With gap 2, cur 10 and stitches on 11 and 13, needle 12 is a single gap, so the run goes on
    // to 13 and ends after 14 and 15. Needles off the plane count as empty, which is what ends the
    // loop at the edges. A gap of 0 or less returns cur.
    int pp = cur;
    int empty = 0;
    for (int p = cur + step; empty < gap; p += step) {
        if (NeedleHasStitch(row, width, p)) {
            pp = p;
            empty = 0;
        } else {
            ++empty;
        }
    }
    return pp;
}

}  // namespace

void CCompile::SaveGauzeIO(uint8_t state, int sys) {
    if (sys < 1 || sys > 4) return;
    // sys is 1-based; slots that hold no valid carrier are skipped.
    for (const uint8_t carrier : m_bSysGauze[sys - 1]) {
        if (IsValidGauze(carrier)) m_Gauze.SetGauzeIO(carrier, state);
    }
}

int CCompile::GetGauzeSafePos(uint8_t carrier, int row, uint8_t direction) {
    if (!IsValidGauze(carrier)) return 0;
    const int rows = PlanRows(*this);
    const int width = m_nWidth;
    const bool right = direction == 0;
    const uint16_t bit = GetMaskFromGauze(carrier);
    // Carriers 1-8 share a rail with 9-16: 3 pairs with 11, and 11 with 3.
    const uint8_t pair = carrier <= 8 ? carrier + 8 : carrier - 8;
    const int rail = m_nAutoGauze[3];
    const int cur = m_Gauze.GetGauzePos(carrier);
    const int optStride = RowStride(m_nOptLen);
    const int planeStride = RowStride(width);
    int result = cur;
    if (rows <= 0) return 0;

    // Carriers the carrier must pass on its way: rows seen and their far edge.
    struct {
        int count = 0;
        int pos = 0;
    } acc[16];
    const auto push = [right](int& r, int p) { r = right ? std::max(r, p) : std::min(r, p); };

    // row is 1-based, and one outside the plan starts the walk at the first row.
    const int start = row >= 1 && row <= rows ? row - 1 : 0;
    bool wrapped = false;
    int k = start;
    do {
        const tagGAUZEINFO& g = m_pGauzeInfo[k];
        const bool knot = m_pOptRows != nullptr && k < m_nRows && optStride > ZT_OPT::kKnotGauze &&
                          m_pOptRows[static_cast<size_t>(k) * optStride + ZT_OPT::kKnotGauze] == carrier;
        if ((g.wGauzeMask & bit) != 0 || knot) {
            // The row that needs the carrier: it must stand clear of what comes before.
            const bool own = (g.wGauzeMask & bit) != 0;
            // A row that only knots the carrier in may have no span for it, so the edge of the
            // whole row is used instead.
            if (right && g.nRghtEnd != 0) {
                push(result, own ? g.stSpan[carrier - 1].nEnd : g.nRghtEnd);
            } else if (!right && g.nLeftStart != 0) {
                push(result, own ? g.stSpan[carrier - 1].nStart : g.nLeftStart);
            }
            const bool nearGap = (m_wTailYarn & bit) != 0 || (m_wReserveYarn & bit) != 0 || wrapped;
            const int gap = nearGap ? m_nAutoGauze[2] : m_nAutoGauze[1];
            for (const auto& a : acc) {
                if (a.pos == 0) continue;
                // Travelling right with an edge at 40 and gap 5, a carrier seen in five rows gives
                // 40, and in six rows 45.
                if (a.count < 6) {
                    push(result, a.pos);
                } else {
                    push(result, right ? a.pos + gap : a.pos - gap);
                }
            }
            // The upper bound is kept at 1 or more because std::clamp needs its bounds in order.
            result = std::clamp(result, 1, std::max(width, 1));
            // A target level with or behind the carrier needs no move, reported as 0.
            if (right ? result <= cur : result >= cur) return 0;
            return result;
        }
        const int edge = right ? g.nRghtEnd : g.nLeftStart;
        if (edge != 0) {
            if ((g.wGauzeMask & GetMaskFromGauze(pair)) != 0) {
                // Two carriers of one rail keep the rail distance.
                const int first = g.stSpan[pair - 1].nStart;
                const int last = g.stSpan[pair - 1].nEnd;
                // Going right with rail 3, a partner span of 20-40 matters from needle 17 on and
                // pushes the target to 43, or to the width if that is less.
                if (right && cur >= first - rail) {
                    result = std::min(width, std::max(result, last + rail));
                } else if (!right && cur <= last + rail) {
                    result = std::max(1, std::min(result, first - rail));
                }
            }
            if (g.wGauzeMask != 0) {
                for (int i = 0; i < 16; ++i) {
                    if ((g.wGauzeMask & (1u << i)) == 0) continue;
                    const int first = g.stSpan[i].nStart;
                    const int last = g.stSpan[i].nEnd;
                    // Spans are compared with the carrier's present place, not with the target
                    // built so far.
                    if (first > cur || cur > last) continue;
                    if (right) {
                        if (g.bDrt != 1 && cur >= last) continue;
                        acc[i].pos = std::max(acc[i].pos, last);
                    } else {
                        if (g.bDrt == 1 && first >= cur) continue;
                        // 0 marks an unused slot, so the first edge must be stored directly;
                        // std::min would keep the 0.
                        acc[i].pos = acc[i].pos == 0 ? first : std::min(acc[i].pos, first);
                    }
                    ++acc[i].count;
                }
            } else {
                // No carrier in the row: the carrier waits beyond its stitches.
                const uint8_t* line =
                    m_pPlane[0] != nullptr && k < m_nRows
                        ? m_pPlane[0] + static_cast<size_t>(k) * planeStride
                        : nullptr;
                // Without a plane row the line is null, reads as empty and leaves pp at cur.
                const int pp = EndOfStitches(line, width, cur, right ? 1 : -1, m_nYintaSafe - 2);
                result = right ? std::min(width, std::max(result, pp))
                               : std::max(1, std::min(pp, result));
            }
        }
        if (++k == rows) {
            k = 0;
            wrapped = true;
        }
    } while (k != start);
    // No row in the whole circle needs the carrier, so the target gathered so far is returned,
    // which may equal cur.
    return result;
}

int CCompile::GetGauzeStopPos(const std::vector<tagSUOGU>& sections, uint8_t carrier,
                              int wantStart) {
    // The first section of the carrier wins.
    for (const tagSUOGU& s : sections) {
        if (s.bValue == carrier) return wantStart != 0 ? s.nStart : s.nEnd;
    }
    return 0;
}
