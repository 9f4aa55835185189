/*
 * Answers questions about lists of needle spans that belong to carriers: how deeply they overlap,
 * where a carrier's span begins or ends, and which span reaches farthest. Queries that ask for a
 * carrier first turn the section's value byte into a carrier number, so lists in either notation
 * work. The three overlap tests share one sweep over the section edges. The last functions look
 * beyond the lists at design rows, carrier plans and the pending sections kept in the row context.
 * MakeGauzeSects and FlushPendSects change the caller's list; the others leave it as it is.
 */
#include "ulmo/smart/sect_query.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;

namespace {

// The most sections that cover one needle of from..to.
int MostCovering(const std::vector<tagSUOGU>& sections, int from, int to) {
    // Sweeps over section edges instead of testing needle by needle. An end is entered one needle
    // past its section, so 1..5 and 5..9 reach depth 2 at needle 5, while 1..5 and 6..9 stay at 1.
    // Sections are cut to from..to first, and an empty range gives 0.
    std::vector<std::pair<int, int>> edges;  // needle, +1 where a section starts, -1 after it
    for (const tagSUOGU& s : sections) {
        const int lo = std::max<int>(from, s.nStart);
        const int hi = std::min<int>(to, s.nEnd);
        if (lo > hi) continue;
        edges.emplace_back(lo, 1);
        edges.emplace_back(hi + 1, -1);
    }
    std::sort(edges.begin(), edges.end());  // an end before a start on the same needle
    int depth = 0;
    int most = 0;
    for (const auto& e : edges) most = std::max(most, depth += e.second);
    return most;
}

// Brings both notations to the plain carrier number; comparing raw value bytes would treat 3 and
// 163 as different carriers.
uint8_t SectGauze(const tagSUOGU& s) {
    return IsValidGauze(s.bValue) ? s.bValue : CCPL::GetGauzeFromYarnColor(s.bValue);
}

bool InMask(const tagSUOGU& s, uint16_t mask) {
    return (CCPL::GetMaskFromGauze(SectGauze(s)) & mask) != 0;
}

// Start when start < n, or end when m < end; -1 without a section of carrier c.
int SectLimit(bool startTest, uint8_t c, int n, int m, const std::vector<tagSUOGU>& sections) {
    // The first section of the carrier decides, even when a later one would pass the test. The
    // comparisons are strict: for a section 10..20, n = 15 gives the start 10, but n = 10 gives 0.
    for (const tagSUOGU& s : sections) {
        if (SectGauze(s) != c) continue;
        if (startTest) return s.nStart < n ? s.nStart : 0;
        return m < s.nEnd ? s.nEnd : 0;
    }
    return -1;
}

// The section covering needle q that reaches farthest: on side 1 of those starting at
// or before q the largest end, on side 0 of those ending at or after q the smallest
// start; -1 when none. skip is left out.
int FarthestReach(const std::vector<tagSUOGU>& sections, int q, int side, int width, int skip) {
    int best = -1;
    // The start values lie just outside the needle range, so the first qualifying section is
    // taken. The comparisons below are strict, so of two sections with equal reach the one earlier
    // in the list is kept.
    int reach = side == 1 ? 0 : width + 1;
    for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
        const tagSUOGU& s = sections[k];
        if (k == skip) continue;
        if (side == 1 && s.nStart <= q && s.nEnd > reach) {
            best = k;
            reach = s.nEnd;
        } else if (side != 1 && s.nEnd >= q && s.nStart < reach) {
            best = k;
            reach = s.nStart;
        }
    }
    return best;
}

int NeckGap(const uint8_t* row, int from, int width) { return CCPL::GetNeckMidPos(row, from, width); }

}  // namespace

int HasSectInRange(const std::vector<tagSUOGU>& sections, int from, int to) {
    return MostCovering(sections, from, to) >= 1 ? 1 : 0;
}

int HasOverlapSect(const std::vector<tagSUOGU>& sections, int from, int to) {
    return MostCovering(sections, from, to) >= 2 ? 1 : 0;
}

int HasTripleSect(const std::vector<tagSUOGU>& sections, int from, int to) {
    return MostCovering(sections, from, to) >= 3 ? 1 : 0;
}

int MakeGauzeSects(std::vector<tagSUOGU>& sections, uint16_t mask) {
    sections.clear();
    for (int c = 1; c <= 16; ++c) {
        // The new sections span 0..0, which is no 1-based needle, so they cover nothing until a
        // caller fills in the bounds.
        if (mask & CCPL::GetMaskFromGauze(c)) sections.push_back(tagSUOGU{static_cast<uint8_t>(c), 0, 0, 0});
    }
    return static_cast<int>(sections.size());
}

int GetMaskSectStart(const std::vector<tagSUOGU>& sections, uint16_t mask) {
    int start = 0;
    for (const tagSUOGU& s : sections) {
        // Here 0 doubles as the sign that nothing has been found yet, which needs section starts
        // of 1 or more.
        if (InMask(s, mask) && (start == 0 || s.nStart < start)) start = s.nStart;
    }
    return start;
}

int GetMaskSectEnd(const std::vector<tagSUOGU>& sections, uint16_t mask) {
    int end = 0;
    for (const tagSUOGU& s : sections) {
        if (InMask(s, mask) && s.nEnd > end) end = s.nEnd;
    }
    return end;
}

int GetSectLeftLimit(int side, uint8_t c, int n, int m, std::vector<tagSUOGU> sections) {
    return SectLimit(side == 1, c, n, m, sections);
}

int GetSectRightLimit(int side, uint8_t c, int n, int m, std::vector<tagSUOGU> sections) {
    return SectLimit(side == 0, c, n, m, sections);
}

int AreGauzesInSects(const uint8_t* row, int from, int to, const std::vector<tagSUOGU>& sections) {
    uint16_t named = 0;
    for (const tagSUOGU& s : sections) named |= CCPL::GetMaskFromGauze(SectGauze(s));
    const uint16_t used = CCPL::GetGauzeMaskFromLine(row, from, to);
    // A carrier used in the range but absent from the list leaves its bit standing. A range
    // without carrier colours passes, even with an empty list.
    return (used & ~named) == 0 ? 1 : 0;
}

int IsGauzeInSpan(const tagINSROWS& ctx, const std::vector<tagSUOGU>& sections, int a, int b) {
    for (const tagSUOGU& s : sections) {
        const uint8_t c = SectGauze(s);
        // Guards the array index below, since a value byte may name no carrier.
        if (!IsValidGauze(c)) continue;
        const int pos = ctx.m_nGauzePos[c - 1];
        // The span is open at a and closed at b, so when two spans adjoin, a carrier standing on
        // the shared needle belongs to the left one.
        if (pos > a && pos <= b) return 1;
    }
    return 0;
}

int IsNeckAfterSect(const uint8_t* row, int from, int width, const tagSUOGU& section, int side) {
    const int g = NeckGap(row, from, width);
    // A position of 0 or less counts as no gap, and IsNeckBeforeSect then answers 0 as well. With
    // a gap, the two functions give opposite answers for the same arguments.
    if (g <= 0) return 0;
    return (side == 1 ? g >= section.nStart : g < section.nEnd) ? 1 : 0;
}

int IsNeckBeforeSect(const uint8_t* row, int from, int width, const tagSUOGU& section, int side) {
    const int g = NeckGap(row, from, width);
    if (g <= 0) return 0;
    return (side == 1 ? g < section.nStart : g >= section.nEnd) ? 1 : 0;
}

int GetSectReachKind(std::vector<tagSUOGU> sections, int k, int side, int width) {
    if (k < 0 || k >= static_cast<int>(sections.size())) return 0;
    const int q = side == 1 ? sections[k].nEnd + 1 : sections[k].nStart - 1;
    const int first = FarthestReach(sections, q, side, width, -1);
    // Section k itself qualifies at q, though it stops one needle short, so it wins when nothing
    // reaches farther. With sections 1..10, 5..20 and 8..15, k = 0 and side 1 give q = 11: the
    // first pick is 5..20 and the second 8..15, hence 5, or 4 in tuck mode 1. Without 8..15 the
    // second pick is k itself, hence 4.
    if (first == k) return 0;
    const int second = FarthestReach(sections, q, side, width, first);
    return second == k || ulmo::g_nTflwTuckMode == 1 ? 4 : 5;
}

int HasSectBreak(int n, const uint8_t* done, int count, const std::vector<tagSUOGU>& sections) {
    // The count may exceed the list and is cut to its length. A null done array counts as nothing
    // done, and the first open section settles the answer.
    const int last = std::min<int>(count, static_cast<int>(sections.size()));
    for (int k = 0; k < last; ++k) {
        if (done != nullptr && done[k] != 0) continue;
        return sections[k].nStart <= n || n <= sections[k].nEnd ? 1 : 0;
    }
    return 0;
}

int GetSectBackCode(const tagSUOGU& section, uint8_t code, int needle) {
    if (needle < section.nStart || needle > section.nEnd) return 0;
    switch (code) {
        case 2:
        case 9: return 2;
        case 3:
        case 10: return 10;
        case 4:
        case 5:
        case 18: case 19: case 28: case 29: case 38: case 39: case 48: case 49:
        case 58: case 59: case 70: case 78: case 79: case 90: return code;
        default: return 0;
    }
}

int FindGauzeNextRow(const tagINSROWS& ctx, const uint8_t* const* planes, int width, int end,
                     const uint8_t* records, int stride, int start, uint8_t carrier,
                     const tagSUOGU* section) {
    if (planes == nullptr || records == nullptr || !IsValidGauze(carrier)) return 0;
    const size_t rowStride = static_cast<size_t>(ulmo::RowStride(width));
    const size_t recStride = static_cast<size_t>(ulmo::RowStride(stride));
    // The end row is not cut to the design, so plane 0 and the records must both hold rows up to
    // it. Inside the switch, continue moves on to the next row.
    for (int r = std::max(start, 1); r <= end; ++r) {
        const uint8_t* row = planes[0] + (r - 1) * rowStride;
        switch (records[(r - 1) * recStride + ZT_OPT::kKnitType]) {
            case 1: continue;
            case 70:
                if (CCPL::LineHasThisColor(row, 1, width, static_cast<uint8_t>(160 + carrier), 0) ||
                    CCPL::LineHasThisColor(row, 1, width, static_cast<uint8_t>(140 + carrier), 0)) {
                    return r;
                }
                continue;
            case 40: {
                if (CCPL::GetGauzeMaskFromLine(row, 1, width) & CCPL::GetMaskFromGauze(carrier)) return r;
                if (r != start || section == nullptr || section->nStart > section->nEnd) continue;
                const int lo = std::max<int>(section->nStart, 1);
                const int hi = std::min<int>(section->nEnd, width);
                // A section wholly beyond the bed gives hi below lo - 1; the max turns that into
                // an empty range instead of an end before its start. For width 100 and a section
                // 120..130, both ends sit at offset 119.
                const bool stitches = std::any_of(row + lo - 1, row + std::max(lo - 1, hi),
                                                  [](uint8_t code) { return code != 0; });
                if (stitches && CCPL::HasYarnColor(row, lo, hi) == 0 && SectGauze(*section) == carrier) {
                    return r;
                }
                continue;
            }
            default:
                // Outside smart systems 1 and 2 a row of another knit type blocks the view, so a
                // result of 0 can also mean that the carrier comes up again behind such a row.
                if (ctx.m_nSmartSystem == 1 || ctx.m_nSmartSystem == 2) continue;
                return 0;
        }
    }
    return 0;
}

int GetGauzeRunEdge(const tagINSROWS& ctx, uint8_t carrier, int side, int from, int to, int bound) {
    int edge = side == 1 ? bound : 1;
    if (ctx.m_pGauzeInfo == nullptr) return edge;
    const uint16_t bit = CCPL::GetMaskFromGauze(carrier);
    for (int r = std::max(from, 1); r <= to; ++r) {
        const tagGAUZEINFO& plan = ctx.m_pGauzeInfo[r - 1];
        // A left start of 0 means that the plan has none, so it must not win the minimum. With
        // bound 50 and starts 0, 30 and 40 the edge becomes 30.
        if (side == 1 && plan.nLeftStart != 0 && plan.nLeftStart < edge) edge = plan.nLeftStart;
        if (side != 1 && plan.nRghtEnd > edge) edge = plan.nRghtEnd;
        // Tested after the edge is updated, so the row that uses the carrier still counts. If no
        // row uses it, the whole range does.
        if (plan.wGauzeMask & bit) break;
    }
    return edge;
}

void FlushPendSects(tagINSROWS& ctx, std::vector<tagSUOGU>& sections) {
    for (int n = 1; n <= 16; ++n) {
        tagPENDSECT& p = ctx.m_stPendSect[n - 1];
        // The done flag tells whether the latest call flushed this carrier: a second call with
        // nothing newly pending clears it. The section is stored under its colour value, 163 for
        // carrier 3, which SectGauze accepts.
        if (p.nPending == 0) {
            p.nDone = 0;
            continue;
        }
        sections.push_back(tagSUOGU{static_cast<uint8_t>(160 + n), p.nStart, p.nEnd, 0});
        p.nPending = 0;
        p.nDone = 1;
    }
}
