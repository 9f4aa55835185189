/*
 * Selects carriers from a 16-carrier mask by position and direction, and builds the generated rows
 * that move them. Both values live in the row context. Building a move row flips the carrier's
 * direction, so the order of calls decides which side later rows get; the positions are not
 * changed here. The Add functions append to row lists in the context, and an index outside those
 * lists drops the request without flipping anything.
 */
#include "ulmo/smart/smart_gauze_table.h"

#include <algorithm>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"

using ulmo::IsValidGauze;

namespace {

bool Inside(const tagINSROWS& ctx, int c, int a, int b) {
    const int pos = ctx.m_nGauzePos[c - 1];
    // Both bounds keep a margin: with a = 10 and b = 20 the positions 13 to 17 count.
    return a + 2 < pos && pos < b - 2;
}

bool HasGauze(uint16_t mask, int c) { return (mask & CCPL::GetMaskFromGauze(c)) != 0; }

template <class Keep>
uint16_t MaskWhere(uint16_t mask, Keep keep) {
    uint16_t out = 0;
    for (int c = 1; c <= 16; ++c) {
        if (HasGauze(mask, c) && keep(c)) out |= CCPL::GetMaskFromGauze(c);
    }
    return out;
}

void PutGauzeTableCode(std::vector<uint8_t>& row, int needle, uint8_t code) {
    // A carrier standing off the bed leaves the row without a code, instead of a write outside the
    // vector.
    if (needle >= 1 && needle <= static_cast<int>(row.size())) row[needle - 1] = code;
}

void Toggle(tagINSROWS& ctx, int c) { ctx.m_nGauzeDrt[c - 1] = ctx.m_nGauzeDrt[c - 1] ? 0 : 1; }

InsRowList* GauzeTableListOf(tagINSROWS& ctx, int row) {
    if (row < 0 || row >= static_cast<int>(ctx.m_pInsRows.size())) return nullptr;
    return &ctx.m_pInsRows[row];
}

}  // namespace

uint16_t GetGauzesInside(const tagINSROWS& ctx, int a, int b, uint16_t mask) {
    return MaskWhere(mask, [&](int c) { return Inside(ctx, c, a, b); });
}

uint16_t GetInnerGauzeMask(const tagINSROWS& ctx, int a, int b, int v) {
    return MaskWhere(ctx.m_wInMask, [&](int c) {
        // Here v = 1 asks for direction 0 and v = 2 for direction 1, while 0 takes both.
        return Inside(ctx, c, a, b) && (v == 0 || ctx.m_nGauzeDrt[c - 1] + 1 == v);
    });
}

// Reads m_nSrcGauzeDrt, which the move rows here do not flip, so the result can differ from
// GetInnerGauzeMask with v = 1.
uint16_t GetInnerLeftGauzeMask(const tagINSROWS& ctx, int a, int b) {
    return MaskWhere(ctx.m_wInMask,
                     [&](int c) { return Inside(ctx, c, a, b) && ctx.m_nSrcGauzeDrt[c - 1] == 0; });
}

uint16_t GetInnerRightGauzeMask(const tagINSROWS& ctx, int a, int b) {
    return MaskWhere(ctx.m_wInMask,
                     [&](int c) { return Inside(ctx, c, a, b) && ctx.m_nSrcGauzeDrt[c - 1] != 0; });
}

uint8_t GetEdgeGauze(const tagINSROWS& ctx, uint16_t mask, int side) {
    int edge = 0;
    for (int c = 1; c <= 16; ++c) {
        if (!HasGauze(mask, c)) continue;
        const int pos = ctx.m_nGauzePos[c - 1];
        const int best = edge == 0 ? 0 : ctx.m_nGauzePos[edge - 1];
        // A non-zero side looks for the smallest position, 0 for the largest. The strict
        // comparisons keep the lower carrier number on a tie, and an empty mask gives 0.
        if (edge == 0 || (side != 0 ? pos < best : pos > best)) edge = c;
    }
    return static_cast<uint8_t>(edge);
}

int GetMaskGauzeEdge(const tagINSROWS& ctx, uint16_t mask, int from, int to, int flag,
                     uint16_t* out) {
    const uint16_t standing = MaskWhere(mask, [&](int c) {
        const int pos = ctx.m_nGauzePos[c - 1];
        return from <= pos && pos <= to;
    });
    // A set flag looks for the largest position, a cleared one for the smallest. With carriers at
    // 20 and 35 in 10..50, flag 1 gives 35 and flag 0 gives 20. When no carrier stands in the
    // range, the starting bound is the result.
    int edge = flag ? from : to;
    for (int c = 1; c <= 16; ++c) {
        if (!HasGauze(standing, c)) continue;
        const int pos = ctx.m_nGauzePos[c - 1];
        edge = flag ? std::max(edge, pos) : std::min(edge, pos);
    }
    // Several carriers can stand on the edge needle, hence a mask; it is 0 when none stands in the
    // range.
    if (out != nullptr) *out = MaskWhere(standing, [&](int c) { return ctx.m_nGauzePos[c - 1] == edge; });
    return edge;
}

tagINSROW NewGauzeMoveRow(tagINSROWS& ctx, uint8_t n, int width, uint8_t partner) {
    tagINSROW row = NewInsRow(width);
    if (!IsValidGauze(n)) return row;
    PutGauzeTableCode(row.row, ctx.m_nGauzePos[n - 1], ZtStitch::kBackNoSelect);
    row.bGauze = n;
    row.bPartner = partner;
    // The side is read before the flip: direction 0 gives side 1 and leaves direction 1 for the
    // next row. An invalid carrier has already returned, with nothing flipped.
    row.bSide = static_cast<uint8_t>(ctx.m_nGauzeDrt[n - 1] + 1);
    Toggle(ctx, n);
    return row;
}

void AddGauzeTurnRows(tagINSROWS& ctx, uint16_t mask, int needle, int width, int row) {
    // Row 5 uses list index 3, and row 1 has no list, so nothing happens there. AddGauzePairRows
    // and AddPlainCopyRow take the index itself.
    InsRowList* list = GauzeTableListOf(ctx, row - 2);
    if (list == nullptr) return;
    for (int c = 1; c <= 16; ++c) {
        if (!HasGauze(mask, c)) continue;
        tagINSROW move = NewInsRow(width);
        // The code goes to the needle passed in, not to the carrier's position as in
        // NewGauzeMoveRow.
        PutGauzeTableCode(move.row, needle, ZtStitch::kBackNoSelect);
        move.bGauze = static_cast<uint8_t>(c);
        move.bSide = static_cast<uint8_t>(ctx.m_nGauzeDrt[c - 1] + 1);
        Toggle(ctx, c);
        list->push_back(std::move(move));
    }
}

void AddGauzePairRows(tagINSROWS& ctx, uint16_t mask, int width, int listRow) {
    InsRowList* list = GauzeTableListOf(ctx, listRow);
    if (list == nullptr) return;
    tagINSROW* lead = nullptr;
    for (int c = 1; c <= 16; ++c) {
        if (!HasGauze(mask, c)) continue;
        if (lead == nullptr) {
            list->push_back(NewGauzeMoveRow(ctx, static_cast<uint8_t>(c), width, 0));
            // This pointer is dropped before the next push_back, which could move the rows.
            // Carriers 2, 5 and 9 give one row for 2 with partner 5 and one for 9 alone; a shared
            // row takes its side from the first carrier.
            lead = &list->back();
        } else {
            lead->bPartner = static_cast<uint8_t>(c);
            Toggle(ctx, c);
            lead = nullptr;
        }
    }
}

void AddPlainCopyRow(tagINSROWS& ctx, const uint8_t* row, int width, int listRow, int from, int to) {
    InsRowList* list = GauzeTableListOf(ctx, listRow);
    if (list == nullptr || row == nullptr) return;
    tagINSROW copy = NewInsRow(width);
    const int lo = std::max(from, 1);
    const int hi = std::min(to, width);
    if (lo <= hi) std::copy(row + lo - 1, row + hi, copy.row.begin() + (lo - 1));
    CCheck::ModifyNormalKnitColor(copy.row.data(), lo, width);
    // Read from the source row, as the codes of the copy may just have been rewritten.
    copy.bGauze = CCPL::HasYarnColor(row, lo, hi);
    list->push_back(std::move(copy));
}

void FillMaskRow(const tagINSROWS& ctx, uint8_t* out, const uint8_t* row, int from, int to,
                 uint16_t mask) {
    if (out == nullptr || row == nullptr) return;
    // A needle without a carrier colour belongs to the last carrier seen; this start value serves
    // the needles before the first colour.
    int current = CCPL::HasYarnColor(row, from, to);
    for (int n = std::max(from, 1); n <= to; ++n) {
        if (const int c = CCPL::GetGauzeFromYarnColor(row[n - 1]); IsValidGauze(c)) current = c;
        const size_t k = static_cast<size_t>(n - 1);
        // Needles past the end of the mask list share nothing.
        const uint16_t needle = k < ctx.m_pNeedleMask.size() ? ctx.m_pNeedleMask[k] : 0;
        const bool shares = (needle & mask) != 0;
        // A needle whose carrier is in the mask gets 10 or 8, one that merely shares gets 9, and
        // the rest keep what out already held.
        if (HasGauze(mask, current)) {
            out[n - 1] = shares ? 10 : 8;
        } else if (shares) {
            out[n - 1] = 9;
        }
    }
}
