/*
 * Unpacks the multi-piece record into a table that can be edited, checks that table and packs it
 * again. The record is indexed by the replacing carrier, while the table is indexed by piece and
 * design carrier, so loading and applying invert each other's lookup. ApplyMultiPiece does not run
 * CheckMultiPiece itself.
 */
#include "korvane/document/multi_piece.h"

#include <algorithm>

namespace korvane {

std::string CarrierName(int carrier) {
    if (carrier >= 1 && carrier <= 8) return std::to_string(carrier);
    // Names skip 9 and 10: carrier 9 reads "11" and carrier 16 reads "18".
    if (carrier >= 9 && carrier <= 16) return std::to_string(carrier + 2);
    return {};
}

MultiPieceTable LoadMultiPiece(const tagMultiKnit& record, uint16_t usedMask) {
    MultiPieceTable t;
    // A damaged project file may hold more pieces than the table has columns.
    t.pieces = std::min<int>(record.bPieces, kMaxPieces - 1);
    t.spacing = record.bSpacing >= kMinPieceSpacing ? record.bSpacing : kMinPieceSpacing;
    // Rows are filled without gaps: a mask of 0x5 gives row 0 to carrier 1 and row 1 to carrier 3.
    for (int v = 0; v < 16; ++v) {
        if ((usedMask & (1u << v)) == 0) continue;
        const int j = t.rows++;
        t.cells[0][j] = static_cast<uint8_t>(v + 1);
        for (int c = 1; c <= 16; ++c) {
            // The high four bits hold the piece, the low four the design carrier less 1. With 0x23
            // in bGauze[4], carrier 5 stands in for carrier 4 in piece 2.
            const uint8_t entry = record.bGauze[c - 1];
            const int k = entry >> 4;
            if (k > 0 && k <= t.pieces && (entry & 0xF) == v) t.cells[k][j] = static_cast<uint8_t>(c);
        }
        // Runs after the scan so that only cells without a replacement take the design's own
        // carrier. Columns beyond t.pieces are filled too.
        for (auto& piece : t.cells) {
            if (piece[j] == 0) piece[j] = static_cast<uint8_t>(v + 1);
        }
    }
    return t;
}

int CheckMultiPiece(const MultiPieceTable& t) {
    uint32_t met = 0;
    for (int i = 0; i < 16; ++i) {
        const int d = t.cells[0][i];
        if (d == 0) continue;
        // The mask gathers design carriers and replacements alike. If carrier 1 is replaced by 9
        // in pieces 1 and 2, the second 9 is already in the mask and gives -3.
        met |= 1u << (d - 1);
        bool same = false;
        bool other = false;
        for (int k = 1; k <= t.pieces; ++k) {
            const int c = t.cells[k][i];
            // Must be tested before the mask, which already contains d.
            if (c == d) {
                same = true;
            } else if (c == 0) {
                return -2;
            } else if ((met & (1u << (c - 1))) != 0) {
                return -3;
            } else {
                other = true;
                met |= 1u << (c - 1);
            }
            if (same && other) return -1;
        }
    }
    return 0;
}

tagMultiKnit ApplyMultiPiece(const MultiPieceTable& t, int spacing) {
    tagMultiKnit r{};
    r.bPieces = static_cast<uint8_t>(t.pieces);
    r.bSpacing = static_cast<uint8_t>(std::clamp(spacing, kMinPieceSpacing, 255));
    for (int k = 1; k <= t.pieces; ++k) {
        for (int j = 0; j < t.rows; ++j) {
            const int c = t.cells[k][j];
            const int d = t.cells[0][j];
            if (c < 1 || c > 16 || d < 1 || d > 16) continue;
            uint8_t& entry = r.bGauze[c - 1];
            // A kept carrier gets 0xF as its piece, which LoadMultiPiece ignores because it
            // exceeds any piece count; the fill there restores the carrier. Carrier 5 replacing 4
            // in piece 2 becomes 0x23 once the next line sets the low bits.
            entry = c == d ? entry | 0xF0 : static_cast<uint8_t>((entry & 0x0F) | k << 4);
            entry = static_cast<uint8_t>((entry & 0xF0) | (d - 1));
        }
    }
    return r;
}

}  // namespace korvane
