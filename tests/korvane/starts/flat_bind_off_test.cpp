// Flat bind-off blocks above the bind-off rows of a placed piece (columns 4-23, body rows
// from index 7, top row 35, no neck).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/starts/flat_bind_off.h"
#include "tests/korvane/starts/placed_piece.h"

namespace flat_bind_off_test {

using placed_piece::NecklessPiece;

class FlatBindOff : public placed_piece::PlacedPieceTest {
protected:
    void BindOff(int side, int column, int row, int needles, uint16_t carriers = 0x0504, int total = 0) {
        SetBindOff(doc_->GetShapePiece(0).flatBindOff[static_cast<size_t>(side)], column, row, needles, carriers, total);
    }
};

// One system, left edge column 2 at body row 20: the bind-off row is 25, the block rows
// from 26 over columns 4-12 (block columns 3-11), the mark 8 at column 5.
TEST_F(FlatBindOff, OneSystemLeftBlocks) {
    const struct {
        int type, needles;
        std::vector<std::vector<int>> rows;  // columns 4-12, lowest row first
    } cases[] = {
        // Three diagonal 71, the drop row, the last 71.
        {1, 4,
         {{0, 0, 71, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 71, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 71, 0, 0, 0, 0},
          {15, 15, 15, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 71, 0, 0, 0}}},
        // An odd count ends in 186.
        {1, 3,
         {{0, 0, 71, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 71, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 71, 0, 0, 0, 0},
          {15, 15, 15, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 186, 0, 0, 0}}},
        {2, 4,
         {{0, 0, 71, 8, 0, 0, 0, 0, 0},
          {0, 0, 0, 71, 8, 0, 0, 0, 0},
          {0, 0, 0, 0, 71, 8, 0, 0, 0},
          {15, 15, 15, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 71, 1, 0, 0}}},
        // A and B rows; the row after the drop row is a B row.
        {8, 3,
         {{0, 0, 71, 71, 255, 0, 0, 0, 0},
          {15, 15, 15, 0, 0, 0, 0, 0, 0},
          {0, 0, 186, 186, 186, 0, 0, 0, 0},
          {0, 0, 0, 71, 71, 255, 0, 0, 0},
          {0, 0, 0, 186, 186, 186, 0, 0, 0},
          {0, 0, 0, 0, 71, 71, 255, 0, 0},
          {0, 0, 0, 0, 186, 186, 186, 0, 0}}},
        {7, 4,
         {{0, 0, 31, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 51, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 31, 0, 0, 0, 0},
          {15, 15, 15, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 51, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        Place(NecklessPiece(1), 120, "[PType]\nPType=" + std::to_string(c.type) + "\nDumu=6\n");
        BindOff(0, 2, 20, c.needles);
        ASSERT_TRUE(korvane::MakeFlatBindOff(*doc_, Settings(), 0, 5, 3));
        const int rows = static_cast<int>(c.rows.size());
        for (int j = 0; j < rows; ++j) {
            EXPECT_EQ(Codes(26 + j, 4, 12), c.rows[static_cast<size_t>(j)]) << c.type << " row " << j;
            EXPECT_EQ(Strip(26 + j, 24), 6) << j;
        }
        EXPECT_EQ(Cell(5, 25), 8) << c.type;
        // The row above the bind-off row now lies above the block.
        EXPECT_EQ(Codes(26 + rows, 4, 6), std::vector<int>({2, 3, 1})) << c.type;
        EXPECT_EQ(Strip(26 + rows, 24), 9);
        EXPECT_NE(Cell(4, 35 + rows), 0);
        EXPECT_EQ(Cell(4, 36 + rows), 0);
    }
    // Type 7 (the last case) also marks every second needle inwards from the mark,
    // needles / 2 times.
    EXPECT_EQ(Codes(25, 5, 10), std::vector<int>({8, 1, 20, 3, 20, 2}));
}

// Left and right bind-off on the same row of a one-system piece: the left block goes in
// first and the right block, placed below it, pushes it up. The right block is the mirror
// image, its 71 turned into 61.
TEST_F(FlatBindOff, OneSystemBothSidesOnOneRow) {
    Place(NecklessPiece(1));
    BindOff(0, 2, 20, 4);
    BindOff(1, 18, 20, 4);
    ASSERT_TRUE(korvane::MakeFlatBindOff(*doc_, Settings(), 0, 5, 3));
    const std::vector<std::vector<int>> right = {
        {0, 0, 0, 0, 0, 0, 61, 0, 0},
        {0, 0, 0, 0, 0, 61, 0, 0, 0},
        {0, 0, 0, 0, 61, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 15, 15, 15},
        {0, 0, 0, 61, 0, 0, 0, 0, 0}};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Codes(26 + j, 15, 23), right[static_cast<size_t>(j)]) << j;
        EXPECT_EQ(Codes(26 + j, 4, 12), std::vector<int>(9, 0)) << j;
    }
    EXPECT_EQ(Cell(6, 31), 71);
    EXPECT_EQ(Cell(9, 35), 71);
    EXPECT_EQ(Codes(34, 4, 6), std::vector<int>({15, 15, 15}));
    EXPECT_EQ(Cell(5, 25), 8);
    EXPECT_EQ(Cell(22, 25), 8);
}

// A one-system block whose bind-off row is a neck's split row (knit type 91, no strip
// carrier, the shoulders bound to carriers 6 and 5) knits with its own shoulder's
// carrier, as an ordinary row; on a plain body row the rows keep the body's carrier.
TEST_F(FlatBindOff, OneSystemBlockAmongSplitRowsKnitsWithItsShoulderCarrier) {
    const struct {
        const char* name;
        int side, column;
        bool split;
        int carrier;  // strip column 59 of the block's rows
    } cases[] = {
        {"right shoulder", 1, 18, true, 5},
        {"left shoulder", 0, 2, true, 6},
        {"plain body row", 1, 18, false, 3},
    };
    for (const auto& c : cases) {
        Place(NecklessPiece(1));
        if (c.split) {
            for (int column = 4; column <= 23; ++column) Cell(column, 25) = column < 14 ? 166 : 165;
            for (const int row : {25, 26}) {
                Strip(row, 54) = 91;
                Strip(row, 55) = 2;
                Strip(row, 59) = 0;
            }
        }
        BindOff(c.side, c.column, 20, 4);
        ASSERT_TRUE(korvane::MakeFlatBindOff(*doc_, Settings(), 0, 5, 3)) << c.name;
        for (int row = 26; row <= 30; ++row) {
            EXPECT_EQ(std::vector<int>({Strip(row, 54), Strip(row, 55), Strip(row, 59), Strip(row, 60)}),
                      std::vector<int>({0, 0, c.carrier, 0}))
                << c.name << " " << row;
        }
        EXPECT_EQ(Strip(31, 54), c.split ? 91 : 0) << c.name;
    }
}

// Two systems, type 6, a total of 2 at body row 5 on the left (5 mod 4 is 1): two more
// rows, the 186 beside the taken stitches, which come up from the bind-off row into the
// block's second row; with 4 rib rows the block's two lowest rows keep their sections.
// The block rows knit c2, which is the word's bits 8-11 and goes to column 60.
TEST_F(FlatBindOff, TwoSystemTakesStitches) {
    Place(NecklessPiece(2), 120, "[PType]\nPType=6\nDumu=6\n");
    BindOff(0, 2, 5, 4, 0x0504, 2);
    ASSERT_TRUE(korvane::MakeFlatBindOff2(*doc_, Settings(), 0, 5, 3));
    const std::vector<std::vector<int>> rows = {
        {0, 0, 0, 0, 186, 0, 0, 0},
        {0, 0, 1, 2, 0, 0, 0, 0},
        {0, 8, 71, 0, 8, 0, 0, 0},
        {0, 0, 0, 71, 0, 8, 0, 0},
        {0, 0, 0, 0, 71, 0, 8, 0},
        {0, 0, 0, 0, 0, 71, 0, 8},
        {0, 0, 0, 0, 0, 0, 186, 0},
        {0, 184, 184, 184, 184, 184, 0, 0},
        {0, 0, 0, 0, 0, 0, 186, 0}};
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(Codes(11 + j, 4, 11), rows[static_cast<size_t>(j)]) << j;
        EXPECT_EQ(Strip(11 + j, 59), 0) << j;
        EXPECT_EQ(Strip(11 + j, 60), 5) << j;
        EXPECT_EQ(Strip(11 + j, 24), j < 2 ? 9 : 6) << j;
    }
    // The taken stitches left the bind-off row; no mark for type 6.
    EXPECT_EQ(Codes(10, 4, 8), std::vector<int>({2, 3, 0, 0, 3}));
    EXPECT_EQ(Strip(10, 59), 4);
    EXPECT_EQ(Strip(10, 60), 0);
    EXPECT_EQ(Strip(20, 60), 5);
    EXPECT_NE(Cell(4, 44), 0);
    EXPECT_EQ(Cell(4, 45), 0);
}

// A total beyond the block's width: the stitches the block has no column for (here the
// last two of 8) stay on the bind-off row instead of vanishing.
TEST_F(FlatBindOff, TakenStitchesBeyondTheBlockStay) {
    Place(NecklessPiece(2), 120, "[PType]\nPType=6\n");
    BindOff(0, 2, 5, 4, 0x0504, 8);
    ASSERT_TRUE(korvane::MakeFlatBindOff2(*doc_, Settings(), 0, 5, 3));
    EXPECT_EQ(Codes(10, 5, 14), std::vector<int>({3, 0, 0, 0, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(Codes(12, 5, 14), std::vector<int>({0, 1, 2, 3, 1, 2, 3, 0, 0, 0}));
}

// A block taller than the room left on the canvas is refused.
TEST_F(FlatBindOff, NoRoomIsFailure) {
    for (const int systems : {1, 2}) {
        Place(NecklessPiece(systems), 38);
        BindOff(0, 2, 20, 4);
        const auto writer = systems == 1 ? korvane::MakeFlatBindOff : korvane::MakeFlatBindOff2;
        EXPECT_FALSE(writer(*doc_, Settings(), 0, 5, 3)) << systems;
    }
}

}  // namespace flat_bind_off_test
