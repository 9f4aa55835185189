// The V point and the shoulder neck on a placed piece (columns 4-23, neck centre 14, the
// opening in columns 12-15 from row 16).

#include <gtest/gtest.h>

#include <vector>

#include "korvane/starts/neck_blocks.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/starts/placed_piece.h"

namespace neck_blocks_test {

using placed_piece::Piece;

class NeckBlocks : public placed_piece::PlacedPieceTest {};

// A point over needles 13-16 from row 16: four rows opened at row 15, the shoulder of the
// former row 15 moved back into it, and the diagonal of four cells.
TEST_F(NeckBlocks, VPointFromEitherSide) {
    const struct {
        bool f;
        std::vector<int> row15, row19;                // columns 10-17
        std::vector<std::vector<int>> diagonal;       // rows 16-18, columns 10-17
    } cases[] = {
        {true, {0, 0, 0, 0, 0, 0, 2, 3}, {2, 3, 61, 0, 0, 1, 0, 0},
         {{0, 0, 0, 8, 0, 61, 0, 0}, {0, 0, 8, 0, 61, 0, 0, 0}, {0, 8, 0, 61, 0, 0, 0, 0}}},
        {false, {2, 3, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 71, 2, 3},
         {{0, 0, 71, 0, 8, 0, 0, 0}, {0, 0, 0, 71, 0, 8, 0, 0}, {0, 0, 0, 0, 71, 0, 8, 0}}},
    };
    for (const auto& c : cases) {
        Place(Piece{});
        korvane::NeckFrame frame(*doc_, 0, 5, 3, Settings());
        ASSERT_TRUE(korvane::AddNeckPoint(frame, 13, 16, 16, c.f));
        EXPECT_EQ(Codes(15, 10, 17), c.row15) << c.f;
        EXPECT_EQ(Codes(19, 10, 17), c.row19) << c.f;
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Codes(16 + j, 10, 17), c.diagonal[static_cast<size_t>(j)]) << c.f << j;
        for (int row = 16; row <= 18; ++row) EXPECT_EQ(Strip(row, 24), 16) << row;
        EXPECT_EQ(Strip(19, 24), 9);
        // The piece's top rose by four rows.
        EXPECT_NE(Cell(4, 39), 0);
        EXPECT_EQ(Cell(4, 40), 0);
    }
}

// Shoulder rows 'G' in the V-neck table: the left part drops under the right, split rows
// of SecondYarn (left) and Gauze1 (right) with sub-mode 1, and a waste block widened by
// the shoulder's 2 needles, two rows up.
TEST_F(NeckBlocks, ShoulderNeck) {
    Place(Piece{});
    doc_->GetShapePiece(0).vneck[0] = {mould_fixture::Step('G', 1, 2)};
    ASSERT_TRUE(korvane::MakeShoulderNeck(*doc_, Made(), 0, 5, 3));
    EXPECT_EQ(Strip(16, 59), 0);
    EXPECT_EQ(Strip(16, 60), 6);
    EXPECT_EQ(Codes(17, 4, 6), std::vector<int>({146, 126, 166}));
    EXPECT_EQ(Codes(17, 16, 18), std::vector<int>({143, 123, 163}));
    EXPECT_EQ(Strip(17, 54), 91);
    EXPECT_EQ(Strip(17, 55), 1);
    EXPECT_EQ(Cell(9, 19), 186);
    EXPECT_EQ(Codes(20, 9, 18), std::vector<int>({0, 8, 8, 8, 8, 8, 8, 8, 8, 0}));
    EXPECT_EQ(Cell(13, 21), 61);
    for (int row : {32, 33}) EXPECT_EQ(Codes(row, 10, 17), std::vector<int>(8, 15)) << row;
    EXPECT_EQ(Codes(34, 8, 10), std::vector<int>({8, 8, 0}));
    EXPECT_EQ(Strip(51, 59), 3);
    EXPECT_EQ(Strip(51, 60), 0);
}

// SecondYarn starting on the right swaps the carriers: Gauze1 on the left.
TEST_F(NeckBlocks, ShoulderNeckSwapsWhenSecondYarnStartsRight) {
    Place(Piece{});
    doc_->GetShapePiece(0).vneck[0] = {mould_fixture::Step('G', 1, 2)};
    doc_->GauzeStartSides()[5] = 1;
    ASSERT_TRUE(korvane::MakeShoulderNeck(*doc_, Made(), 0, 5, 3));
    EXPECT_EQ(Strip(16, 60), 3);
    EXPECT_EQ(Codes(17, 4, 6), std::vector<int>({143, 123, 163}));
    EXPECT_EQ(Codes(17, 16, 18), std::vector<int>({146, 126, 166}));
    EXPECT_EQ(Strip(52, 59), 6);
}

}  // namespace neck_blocks_test
