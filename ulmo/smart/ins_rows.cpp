/*
 * Builds zeroed insertion rows, marks drops in them, and empties or loads the state the passes
 * share. The two setters fill the current table and its start copy together, so both agree after
 * the call.
 */
#include "ulmo/smart/ins_rows.h"

#include <algorithm>

tagINSROW NewInsRow(int width) {
    tagINSROW row;
    // A negative width gives an empty row instead of wrapping to a huge size_t.
    row.row.assign(static_cast<size_t>(std::max(width, 0)), 0);
    return row;
}

void MarkDropNeedle(tagINSROWS& ctx, int row, int width, int n) {
    if (row < 0 || row >= static_cast<int>(ctx.m_pDropRows.size())) return;
    InsRowList& drops = ctx.m_pDropRows[static_cast<size_t>(row)];
    if (drops.empty()) drops.push_back(NewInsRow(width));
    std::vector<uint8_t>& codes = drops.front().row;
    // A needle off the row marks nothing, though the drop row has been made by then.
    if (n >= 1 && n <= static_cast<int>(codes.size())) codes[static_cast<size_t>(n - 1)] = 17;
}

void FreeSmartLists(tagINSROWS& ctx) {
    ctx.m_pMarkRows = {};
    ctx.m_pDropRows = {};
    ctx.m_pInsRows2 = {};
    ctx.m_pGauzeRows = {};
    ctx.m_pTrocarRecs = {};
    ctx.m_pNeedleBuf = {};
    ctx.m_pNeedleMask = {};
    ctx.m_pNeedleBuf2 = {};
    ctx.m_pNeedleLists = {};
}

void SetSmartGauzeDrt(tagINSROWS& ctx, const uint8_t* sides) {
    if (sides == nullptr) return;
    std::copy_n(sides, 16, ctx.m_nGauzeDrt);
    std::copy_n(sides, 16, ctx.m_nSrcGauzeDrt);
}

void SetSmartGauzePos(tagINSROWS& ctx, const int16_t* positions) {
    if (positions == nullptr) return;
    std::copy_n(positions, 16, ctx.m_nGauzePos);
    std::copy_n(positions, 16, ctx.m_nSrcGauzePos);
}
