// The V-neck and paired-carrier necks on a placed piece: the V point mark, the hollow
// measure, blocks of the hollow, the paired split rows, the tied base.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvane/starts/neck_hollow.h"
#include "korvane/starts/neck_openings.h"
#include "tests/korvane/starts/placed_piece.h"

namespace neck_vneck_test {

using placed_piece::Piece;

// Two systems with both carriers and both pairs: Gauze1 3, Gauze2 5, pairs 7 and 12
// (shown as 14 in the strip, bound as 12).
constexpr const char* kPairsIni = "[InitData]\r\nGauze2=5\r\nYARN1_PAIR=7\r\nYARN2_PAIR=14\r\n";

korvane::tagSHAPEROW Narrowing(float turns, int needles, int repeat) {
    korvane::tagSHAPEROW row;
    row.turns = turns;
    row.op = 'F';
    row.rowsPerTurn = 2;
    row.repeat = static_cast<uint8_t>(repeat);
    korvane::SetRowNeedles(&row, needles);
    return row;
}

class VNeck : public placed_piece::PlacedPieceTest {
protected:
    bool LeftOnly(int row) { return Cell(4, row) != 0 && Cell(20, row) == 0; }
    bool RightOnly(int row) { return Cell(4, row) == 0 && Cell(20, row) != 0; }
};

// Base width 1 marks the V point with 61 at M − 1, base width 2 with the cable pair 18 there
// and 29 at M, the lower section left as the compile takes it.
TEST_F(VNeck, HollowNeckMarksTheVPoint) {
    const struct {
        int baseWidth;
        std::vector<int> marks;  // columns 12-15 of the first neck row
    } cases[] = {{1, {1, 61, 0, 1}}, {2, {1, 18, 29, 1}}};
    for (const auto& c : cases) {
        Piece piece;
        piece.baseWidth = c.baseWidth;
        piece.neckMode = 4;
        Place(piece, 120, "[InitData]\r\nNECK_SPRT=1\r\n");
        Strip(15, 39) = 21;
        ASSERT_TRUE(korvane::MakeHollowVNeck(*doc_, Made(), 0, piece.x, piece.y));
        EXPECT_EQ(Codes(16, 12, 15), c.marks) << c.baseWidth;
        EXPECT_EQ(Strip(16, 39), 21) << c.baseWidth;
    }
}

// The walk stops at the row whose narrowing reaches the hollow length; a row that reaches
// only 12 of 16 lets it go on.
TEST_F(VNeck, HollowMeasure) {
    const struct {
        korvane::ShapeRowList table;
        int blocks;
    } cases[] = {
        {{}, 0},
        // 2 needles × 3 make 12: on into the second row, whose first repeat reaches 16:
        // (18 rows + 2 × 1 + 3) / 4 = 5 pairs.
        {{Narrowing(3, 2, 3), Narrowing(1, 2, 3)}, 10},
        // A row of no whole turn is passed over.
        {{Narrowing(0.5F, 8, 1), Narrowing(3, 2, 3), Narrowing(1, 2, 3)}, 10},
        // 8 needles reach 16 at once: (2 + 3) / 4.
        {{Narrowing(1, 8, 1)}, 2},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(korvane::HollowBlocks(cases[i].table, 16, 4), cases[i].blocks) << i;
}

// A neck that narrows less than the hollow length is knitted in blocks all the way up,
// but the blocks stop below the top body row: of the 9 rows above the V point, 8 go
// into two pairs of 4-row blocks (right shoulder on Gauze1, then left on SecondYarn),
// the top body row keeps its carrier and the head-yarn row above it stays whole.
TEST_F(VNeck, HollowBlocksStopBelowTheTopBodyRow) {
    Piece piece;
    piece.baseWidth = 1;
    piece.neckMode = 4;
    piece.neckRow = 20;
    Place(piece);
    const int headYarn = piece.TopIndex() + 1;  // 36
    for (int column = piece.x - 1; column <= piece.x + piece.width - 2; ++column) Cell(column, headYarn) = 9;
    Strip(headYarn, 59) = 1;
    // 6 of the 16 needles: the measure counts 4 pairs of blocks, 16 rows.
    doc_->GetShapePiece(0).vneck[0] = {Narrowing(1, 1, 3)};
    ASSERT_TRUE(korvane::MakeHollowVNeck(*doc_, Made(), 0, piece.x, piece.y));
    const int first = piece.NeckIndex() + 1;  // 27
    const std::vector<int> carriers{3, 3, 3, 3, 6, 6, 6, 6, 3, 3, 3, 3, 6, 6, 6, 6, 3, 1};
    for (int i = 0; i < static_cast<int>(carriers.size()); ++i) {
        const int row = first + i;
        EXPECT_EQ(Strip(row, 59), carriers[static_cast<size_t>(i)]) << row;
        if (i < 16) {
            EXPECT_TRUE((i / 4) % 2 == 0 ? RightOnly(row) : LeftOnly(row)) << row;
        }
    }
    EXPECT_EQ(Codes(first + 17, 4, 23), std::vector<int>(20, 9));
    EXPECT_EQ(Codes(first + 18, 4, 23), std::vector<int>(20, 0));
}

// A neck of three rows above the V point is too short for blocks: its split rows start
// right above the V point's row, which keeps its right part, the V mark with it, and
// every row of the right shoulder is knitted (plane 2 holds each row's own number to
// find it). With two rows nothing moves and no row is added.
TEST_F(VNeck, HollowNeckWithoutBlocksKeepsTheVPointRow) {
    for (const int neckRow : {27, 28})
    for (const int baseWidth : {0, 1, 2}) {
        Piece piece;
        piece.width = 21;
        piece.baseWidth = baseWidth;
        piece.neckMode = 4;
        piece.neckRow = neckRow;
        Place(piece);
        for (int row = piece.y - 1; row <= piece.TopIndex(); ++row)
            for (int column = piece.x - 1; column <= piece.x + piece.width - 2; ++column)
                Cell(column, row, 2) = static_cast<uint8_t>(row + 1);
        doc_->GetShapePiece(0).vneck[0] = {Narrowing(1, 1, 3)};
        ASSERT_TRUE(korvane::MakeHollowVNeck(*doc_, Made(), 0, piece.x, piece.y));
        const int point = piece.NeckIndex(), centre = piece.Centre();
        const std::vector<int> mark = baseWidth == 1 ? std::vector<int>{61, 0} : std::vector<int>{18, 29};
        EXPECT_EQ(Codes(point, centre - 1, centre), mark) << baseWidth;
        std::vector<bool> seen(static_cast<size_t>(piece.TopIndex() + 1), false);
        for (int row = 0; row < 120; ++row)
            for (int column = centre + 1; column <= piece.x + piece.width - 2; ++column)
                if (const int own = Cell(column, row, 2); own >= piece.y && own <= piece.TopIndex() + 1)
                    seen[static_cast<size_t>(own - 1)] = true;
        for (int row = piece.y - 1; row <= piece.TopIndex(); ++row)
            EXPECT_TRUE(seen[static_cast<size_t>(row)]) << "base " << baseWidth << ": right part of row " << row;
        const std::vector<int> above = Codes(piece.TopIndex() + 1, piece.x - 1, piece.x + piece.width - 2);
        EXPECT_EQ(std::count(above.begin(), above.end(), 0) == piece.width, neckRow == 28) << neckRow;
    }
}

// Mode 14 knits its hollow in blocks of 4 rows whatever Rollers says: the right shoulder
// on the pairs, then the left on Gauze1 and Gauze2.
TEST_F(VNeck, PairedHollowUsesBlocksOfFour) {
    for (int rollers : {0, 1, 3}) {
        Piece piece;
        piece.systems = 2;
        piece.baseWidth = 2;
        piece.neckMode = 14;
        Place(piece, 120, std::string(kPairsIni) + "Rollers=" + std::to_string(rollers) + "\r\n");
        doc_->GetShapePiece(0).vneck[0] = {Narrowing(1, 8, 1)};
        ASSERT_TRUE(korvane::MakeHollowVNeckPairs(*doc_, Made(), 0, piece.x, piece.y));
        for (int row = 16; row < 20; ++row) {
            EXPECT_TRUE(RightOnly(row)) << rollers << " " << row;
            EXPECT_EQ(Strip(row, 59), 7) << row;
            EXPECT_EQ(Strip(row, 60), 14) << row;
            EXPECT_TRUE(LeftOnly(row + 4)) << rollers << " " << row;
            EXPECT_EQ(Strip(row + 4, 59), 3) << row;
            EXPECT_EQ(Strip(row + 4, 60), 5) << row;
        }
    }
}

// Every paired neck writes sub-mode 2 beside knit type 91, and its split rows alternate:
// even rows Gauze1 and YARN1_PAIR, odd rows Gauze2 and YARN2_PAIR bound as 12.
TEST_F(VNeck, PairedNecksWriteSubModeTwo) {
    using Generator = bool (*)(korvane::CKorvaneDoc&, const korvane::PieceResult&, int, int, int);
    const struct {
        int mode, baseWidth;
        Generator generate;
    } cases[] = {{14, 2, korvane::MakeHollowVNeckPairs},
                 {15, 4, korvane::MakeSplitNeckPairs},
                 {17, 4, korvane::MakeTiedBaseNeckPairs},
                 {18, 4, korvane::MakePointNeckPairs}};
    for (const auto& c : cases) {
        Piece piece;
        piece.systems = 2;
        piece.baseWidth = c.baseWidth;
        piece.neckMode = c.mode;
        Place(piece, 140, kPairsIni);
        ASSERT_TRUE(c.generate(*doc_, Made(), 0, piece.x, piece.y)) << c.mode;
        int split = 0;
        for (int row = 0; row < 140; ++row) {
            if (Strip(row, 54) != 91) continue;
            EXPECT_EQ(Strip(row, 55), 2) << c.mode << " " << row;
            const int left = Cell(5, row), right = Cell(20, row);  // columns of codes 3 and 3
            if (left == 123 && right == 127) ++split;
            if (left == 125) {
                EXPECT_EQ(right, 132) << c.mode << " " << row;
            }
        }
        EXPECT_GT(split, 3) << c.mode;
    }
}

// Mode 5 without NECK_SPRT: one pair of 4-row blocks (Gauze1, then SecondYarn), then the
// split rows; the base of ten rows on carrier 1 below them and the two drop rows between.
TEST_F(VNeck, TiedBaseNeckKnitsOnePairOfBlocksFirst) {
    Piece piece;
    piece.neckMode = 5;
    Place(piece);
    ASSERT_TRUE(korvane::MakeTiedBaseNeck(*doc_, Made(), 0, piece.x, piece.y));
    for (int row = 16; row < 26; ++row) {
        EXPECT_EQ(Codes(row, 12, 16), std::vector<int>({1, 1, 1, 1, 0})) << row;
        EXPECT_EQ(Strip(row, 59), 1) << row;
        EXPECT_EQ(Strip(row, 24), 16) << row;
    }
    for (int row = 26; row < 30; ++row) {
        EXPECT_TRUE(LeftOnly(row)) << row;
        EXPECT_EQ(Strip(row, 59), 3) << row;
        EXPECT_TRUE(RightOnly(row + 4)) << row;
        EXPECT_EQ(Strip(row + 4, 59), 6) << row;
    }
    for (int row : {34, 35}) {
        EXPECT_EQ(Codes(row, 11, 16), std::vector<int>({0, 15, 15, 15, 15, 0})) << row;
        EXPECT_EQ(Strip(row, 59), 0) << row;
    }
    // The first remainder row keeps its left part only; split rows follow.
    EXPECT_TRUE(LeftOnly(36));
    EXPECT_EQ(Strip(36, 59), 3);
    EXPECT_EQ(Codes(37, 4, 5), std::vector<int>({143, 123}));
    EXPECT_EQ(Codes(37, 18, 19), std::vector<int>({166, 146}));
    EXPECT_EQ(Strip(37, 54), 91);
    EXPECT_EQ(Strip(37, 55), 2);
    EXPECT_TRUE(RightOnly(52));
    EXPECT_EQ(Strip(52, 59), 6);
}

// The ties repeat every six columns from the first used needle + 5: with the piece from
// needle 1, 9 in columns 7, 13 and 4 in 10, 16 of the first base row; 9 in 8, 14 and 4
// in 11 of the tenth.
TEST_F(VNeck, TiePattern) {
    Piece piece;
    piece.x = 1;
    piece.width = 38;
    piece.neckMode = 5;
    Place(piece);
    ASSERT_TRUE(korvane::MakeTiedBaseNeck(*doc_, Made(), 0, piece.x, piece.y));
    EXPECT_EQ(Codes(16, 6, 20), std::vector<int>({0, 9, 0, 0, 4, 0, 0, 9, 0, 0, 4, 1, 1, 1, 1}));
    EXPECT_EQ(Codes(25, 6, 20), std::vector<int>({0, 0, 9, 0, 0, 4, 0, 0, 9, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Codes(17, 6, 20), std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
}

// Carriers that are not 1-16 are refused before anything is written.
TEST_F(VNeck, PairedNecksRefuseMissingPairs) {
    using Generator = bool (*)(korvane::CKorvaneDoc&, const korvane::PieceResult&, int, int, int);
    const Generator generators[] = {korvane::MakeHollowVNeckPairs, korvane::MakeSplitNeckPairs,
                                    korvane::MakeTiedBaseNeckPairs, korvane::MakePointNeckPairs};
    const char* inis[] = {"[InitData]\r\nGauze2=5\r\nYARN1_PAIR=7\r\n",
                          "[InitData]\r\nGauze2=5\r\nYARN1_PAIR=7\r\nYARN2_PAIR=19\r\n",
                          "[InitData]\r\nYARN1_PAIR=7\r\nYARN2_PAIR=8\r\n"};
    for (const Generator generate : generators) {
        for (const char* ini : inis) {
            Piece piece;
            piece.systems = 2;
            Place(piece, 120, ini);
            const std::vector<uint8_t> before = Bytes();
            EXPECT_FALSE(generate(*doc_, Made(), 0, piece.x, piece.y)) << ini;
            EXPECT_EQ(Bytes(), before) << ini;
        }
    }
}

}  // namespace neck_vneck_test
