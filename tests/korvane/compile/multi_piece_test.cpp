// The multi-piece table: rows from the design's carriers, the check of the pieces'
// carriers and the record it applies.

#include "korvane/document/multi_piece.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace korvane {
namespace multi_piece_test {

// Bit n - 1 stands for carrier n, so bits 2 and 8 select carriers 3 and 9.
constexpr uint16_t kCarriers3And9 = 1u << 2 | 1u << 8;

// Entries are given by carrier number from 1 and land at index carrier - 1; a carrier not named
// keeps entry 0. The high half of an entry byte is a piece counted from 0, or 0xF for a carrier
// the pieces keep, and the low half is the design's carrier less 1: 0x12 puts a carrier into piece
// 1 in place of carrier 3.
tagMultiKnit Record(uint8_t pieces, uint8_t spacing, std::vector<std::pair<int, uint8_t>> entries = {}) {
    tagMultiKnit r{};
    r.bPieces = pieces;
    r.bSpacing = spacing;
    for (const auto& [carrier, entry] : entries) r.bGauze[carrier - 1] = entry;
    return r;
}

// Piece count, spacing, then the 16 carrier entries, so one comparison also catches a stray entry
// of a carrier the test does not name.
std::array<uint8_t, 18> Bytes(const tagMultiKnit& r) {
    std::array<uint8_t, 18> b{};
    b[0] = r.bPieces;
    b[1] = r.bSpacing;
    for (int i = 0; i < 16; ++i) b[2 + i] = r.bGauze[i];
    return b;
}

TEST(MultiPiece, CarrierNames) {
    // Carriers 9 and 16 are shown as 11 and 18, two above their numbers; 0, -1 and 17 lie outside
    // 1 to 16 and give an empty name.
    const std::pair<int, const char*> cases[] = {{0, ""},   {1, "1"},   {8, "8"}, {9, "11"},
                                                 {16, "18"}, {17, ""}, {-1, ""}};
    for (const auto& [carrier, name] : cases) EXPECT_EQ(CarrierName(carrier), name) << carrier;
}

TEST(MultiPiece, OneRowPerUsedCarrierInCarrierOrder) {
    // The count is the index of the last piece shown, so 1 stands for pieces 0 and 1.
    const MultiPieceTable t = LoadMultiPiece(Record(1, 5), kCarriers3And9);
    EXPECT_EQ(t.pieces, 1);
    EXPECT_EQ(t.spacing, 5);
    ASSERT_EQ(t.rows, 2);
    EXPECT_EQ(CarrierName(t.cells[0][0]), "3");
    EXPECT_EQ(CarrierName(t.cells[0][1]), "11");
    // Every piece keeps the design's carrier until a record says otherwise, also the
    // pieces not shown.
    for (int k = 0; k < kMaxPieces; ++k) {
        EXPECT_EQ(t.cells[k][0], 3) << k;
        EXPECT_EQ(t.cells[k][1], 9) << k;
        EXPECT_EQ(t.cells[k][2], 0) << k;
    }
}

TEST(MultiPiece, TwoPiecesWithTheDefaultsApplyKeptCarriers) {
    MultiPieceTable t = LoadMultiPiece(Record(0, 0), kCarriers3And9);
    t.pieces = 1;
    EXPECT_EQ(CheckMultiPiece(t), 0);
    // Two bytes precede the entries: carrier 3 is at 2 + 2 = 4 and carrier 9 at 2 + 8 = 10.
    const std::array<uint8_t, 18> want = {1, 3, 0, 0, 0xF2, 0, 0, 0, 0, 0, 0xF8, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(ApplyMultiPiece(t, 3)), want);
}

TEST(MultiPiece, AReplacingCarrierNamesPieceAndDesignCarrier) {
    MultiPieceTable t = LoadMultiPiece(Record(1, 3), kCarriers3And9);
    // Piece 1 is the one piece shown beside piece 0, so no later piece keeps carrier 3 and its own
    // entry becomes 0.
    t.cells[1][0] = 5;
    ASSERT_EQ(CheckMultiPiece(t), 0);
    const tagMultiKnit r = ApplyMultiPiece(t, 3);
    EXPECT_EQ(r.bGauze[5 - 1], 0x12);
    EXPECT_EQ(r.bGauze[3 - 1], 0);
    EXPECT_EQ(r.bGauze[9 - 1], 0xF8);

    // Loaded back, the replacement shows in its piece's column and nowhere else.
    const MultiPieceTable back = LoadMultiPiece(r, kCarriers3And9);
    EXPECT_EQ(back.cells[1][0], 5);
    EXPECT_EQ(back.cells[2][0], 3);
    EXPECT_EQ(back.cells[1][1], 9);
}

TEST(MultiPiece, ReplacementsOfLaterPiecesLoadOnlyWhileTheirPieceIsShown) {
    const tagMultiKnit r = Record(1, 3, {{5, 0x32}});  // carrier 5 replaces 3 in piece 4
    // A count of 1 ends before piece 3, so the entry is passed over and the cell falls back to the
    // design's carrier.
    EXPECT_EQ(LoadMultiPiece(r, kCarriers3And9).cells[3][0], 3);
    EXPECT_EQ(LoadMultiPiece(Record(3, 3, {{5, 0x32}}), kCarriers3And9).cells[3][0], 5);
}

TEST(MultiPiece, Check) {
    struct Case {
        const char* label;
        int pieces;
        std::vector<std::array<int, 3>> changes;  // piece, row, carrier
        int result;
    };
    // Piece 0 does not count as keeping a carrier. Among the later pieces shown, -1 means a
    // carrier is kept in one and replaced in another, -2 an empty cell, and -3 a carrier already
    // taken. Rows are gone through in order, so 9 in row 0 passes before row 1 claims it, while 3
    // in row 1 comes too late.
    const Case cases[] = {
        {"defaults", 2, {}, 0},
        {"one piece", 0, {}, 0},
        {"3 replaced by 9: only carriers met so far count", 1, {{1, 0, 9}}, 0},
        {"9 replaced by 3", 1, {{1, 1, 3}}, -3},
        {"9 replaced by itself", 1, {{1, 1, 9}}, 0},
        {"two replacements by one carrier", 2, {{1, 0, 5}, {2, 0, 5}}, -3},
        {"replaced in every piece", 2, {{1, 0, 5}, {2, 0, 6}}, 0},
        {"kept, then replaced", 2, {{2, 0, 5}}, -1},
        {"replaced, then kept", 2, {{1, 0, 5}}, -1},
        {"empty cell", 1, {{1, 1, 0}}, -2},
        {"empty cell in a hidden piece", 0, {{1, 1, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MultiPieceTable t = LoadMultiPiece(Record(0, 3), kCarriers3And9);
        t.pieces = c.pieces;
        for (const auto& [k, j, carrier] : c.changes) t.cells[k][j] = static_cast<uint8_t>(carrier);
        EXPECT_EQ(CheckMultiPiece(t), c.result);
    }
}

TEST(MultiPiece, SpacingIsAtLeastThree) {
    EXPECT_EQ(LoadMultiPiece(Record(0, 0), kCarriers3And9).spacing, 3);
    EXPECT_EQ(LoadMultiPiece(Record(0, 2), kCarriers3And9).spacing, 3);
    EXPECT_EQ(LoadMultiPiece(Record(0, 255), kCarriers3And9).spacing, 255);
    const MultiPieceTable t = LoadMultiPiece(Record(0, 0), kCarriers3And9);
    // The typed spacing is stored, not the table's, after being limited to 3 to 255; 256 cut to
    // one byte would be 0.
    const std::pair<int, int> applied[] = {{2, 3}, {-7, 3}, {3, 3}, {40, 40}, {255, 255}, {256, 255}};
    for (const auto& [typed, stored] : applied) {
        EXPECT_EQ(ApplyMultiPiece(t, typed).bSpacing, stored) << typed;
    }
}

TEST(MultiPiece, AStoredPieceCountAboveSevenReadsAsSeven) {
    // The entry's high half is 15, below the stored 200 but above the limit of 7.
    const MultiPieceTable t = LoadMultiPiece(Record(200, 3, {{5, 0xF2}}), kCarriers3And9);
    EXPECT_EQ(t.pieces, 7);
    EXPECT_EQ(Bytes(ApplyMultiPiece(t, 3))[0], 7);
}

TEST(MultiPiece, WithoutCarriersNoRowsAndAnEmptyRecord) {
    const MultiPieceTable t = LoadMultiPiece(Record(2, 4, {{5, 0x12}}), 0);
    EXPECT_EQ(t.rows, 0);
    EXPECT_EQ(CheckMultiPiece(t), 0);
    // With no row to belong to, the loaded entry of carrier 5 is dropped; the bytes not listed are
    // 0.
    const std::array<uint8_t, 18> want = {2, 4};
    EXPECT_EQ(Bytes(ApplyMultiPiece(t, 4)), want);
}

TEST(MultiPiece, AllSixteenCarriers) {
    const MultiPieceTable t = LoadMultiPiece(Record(7, 3), 0xFFFF);
    ASSERT_EQ(t.rows, 16);
    EXPECT_EQ(CheckMultiPiece(t), 0);
    const tagMultiKnit r = ApplyMultiPiece(t, 3);
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(r.bGauze[c - 1], 0xF0 | (c - 1)) << c;
}

}  // namespace multi_piece_test
}  // namespace korvane
