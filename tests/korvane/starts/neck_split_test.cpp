// The split necks of modes 3 and 13 on a placed piece: the shoulders' carriers, the rows
// they gain, the waste knitting across the base and the refusal when the canvas is full.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "tests/korvane/starts/placed_piece.h"

namespace neck_split_test {

using placed_piece::Piece;

// The default piece: columns 4-23, neck centre M = 14, the opening in columns 12-15 from
// row 16 (N − 1 = 16) to the top body row 35.
class SplitNeck : public placed_piece::PlacedPieceTest {
protected:
    bool Run(const Piece& piece, const std::string& ini = {}, int height = 120) {
        Place(piece, height, ini);
        return korvane::MakeSplitNeck(*doc_, Made(), 0, piece.x, piece.y);
    }
    bool LeftOnly(int row) { return Cell(4, row) != 0 && Cell(20, row) == 0; }
    bool RightOnly(int row) { return Cell(4, row) == 0 && Cell(20, row) != 0; }
};

TEST_F(SplitNeck, WithoutANeckRowNothingChanges) {
    using Generator = std::function<bool(korvane::CKorvaneDoc&, const korvane::PieceResult&, int, int, int)>;
    const Generator generators[] = {korvane::MakeSplitNeck, korvane::MakeSplitNeckSecondYarn,
                                    korvane::MakeShoulderNeck};
    Piece piece;
    piece.neckRow = 0;
    for (const Generator& generate : generators) {
        Place(piece);
        const std::vector<uint8_t> before = Bytes();
        EXPECT_TRUE(generate(*doc_, Made(), 0, piece.x, piece.y));
        EXPECT_EQ(Bytes(), before);
    }
}

// One system, split rows: the right part drops one row under the left, the neck rows
// become split rows of SecondYarn (left) and Gauze1 (right), and a 16-row waste block
// opened at row 17 lifts them by 16.
TEST_F(SplitNeck, SplitRowsOfOneSystem) {
    ASSERT_TRUE(Run(Piece{}));
    // Row 16 keeps the first neck row's right part, knitted by the right carrier.
    EXPECT_EQ(Codes(16, 4, 23), std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(Strip(16, 59), 3);
    // The waste block: the carrier mark, 12 rows of 8 with the middle 61 and the closing
    // 8, two drop rows, the two 8 beside the base.
    EXPECT_EQ(Codes(17, 12, 17), std::vector<int>({0, 0, 0, 0, 186, 0}));
    EXPECT_EQ(Codes(18, 12, 16), std::vector<int>({8, 8, 8, 8, 0}));
    EXPECT_EQ(Codes(19, 12, 15), std::vector<int>({8, 61, 8, 8}));
    EXPECT_EQ(Codes(29, 12, 16), std::vector<int>({8, 8, 8, 8, 8}));
    for (int row : {30, 31}) {
        EXPECT_EQ(Codes(row, 11, 16), std::vector<int>({0, 15, 15, 15, 15, 0})) << row;
        EXPECT_EQ(Strip(row, 59), 0) << row;
    }
    EXPECT_EQ(Codes(32, 12, 18), std::vector<int>({0, 0, 0, 0, 8, 8, 0}));
    for (int row = 17; row <= 32; ++row) EXPECT_EQ(Strip(row, 24), 16) << row;
    EXPECT_EQ(Strip(32, 59), 3);
    // The first split row: both parts bound, knit type 91 with sub-mode 2.
    EXPECT_EQ(Codes(33, 4, 6), std::vector<int>({146, 126, 166}));
    EXPECT_EQ(Codes(33, 16, 20), std::vector<int>({143, 123, 163, 143, 123}));
    EXPECT_EQ(Strip(33, 54), 91);
    EXPECT_EQ(Strip(33, 55), 2);
    EXPECT_EQ(Strip(33, 59), 0);
    // The top: the row below the top body row keeps only its left part and the left
    // carrier; the top body row stays whole.
    EXPECT_TRUE(LeftOnly(51));
    EXPECT_EQ(Strip(51, 59), 6);
    EXPECT_EQ(Strip(51, 60), 0);
    EXPECT_EQ(Codes(52, 16, 18), std::vector<int>({2, 3, 1}));
    EXPECT_EQ(Codes(52, 4, 6), std::vector<int>({2, 3, 1}));
    EXPECT_EQ(Codes(53, 0, 39), std::vector<int>(40, 0));
}

// A right shoulder that ends below the left one leaves rows of the split range with the
// left part alone: each is an ordinary row of the left carrier, its stitches plain codes
// (a bound code in an ordinary row is a code the compile does not know).
TEST_F(SplitNeck, ARowWithOnePartKnitsPlainCodes) {
    Piece piece;
    Place(piece);
    for (int row = 30; row <= piece.TopIndex(); ++row)
        for (int column = 14; column <= 23; ++column) Cell(column, row) = 0;
    ASSERT_TRUE(korvane::MakeSplitNeck(*doc_, Made(), 0, piece.x, piece.y));
    // The waste block lifts the rows above the neck row by 16.
    for (int row = 46; row <= 49; ++row) {
        ASSERT_TRUE(LeftOnly(row)) << row;
        EXPECT_EQ(Codes(row, 4, 6), std::vector<int>({2, 3, 1})) << row;
        EXPECT_EQ(Strip(row, 54), 0) << row;
        EXPECT_EQ(Strip(row, 59), 6) << row;
    }
    EXPECT_EQ(Strip(45, 54), 91);
    EXPECT_EQ(Codes(45, 4, 6), std::vector<int>({146, 126, 166}));
}

// Shoulders that run out of needles before their closing rows, each waiting its own
// rows: between two split rows the rows each knits alone must differ by an even number,
// or the two carriers go opposite ways in the second. The shoulder with the odd count
// knits its rows above the last row it sat out a row earlier. Rows are given before the
// neck lifts the left part a row; `knitted` shows six rows as they end up, from the
// lowest: L or R knitted by one shoulder alone, S a split row, - nothing.
TEST_F(SplitNeck, ShouldersRunningOutTurnTheirCarriersAlike) {
    struct Case {
        const char* name;
        std::vector<int> leftIdle, rightIdle;  // rows below the top body row
        const char* knitted;
    };
    const Case cases[] = {
        // The right sits out two rows, the left knits alone and would sit out one: the
        // left's rows move down into the row both sat out (SSL-SS before).
        {"a row idle on both sides", {4}, {4, 3}, "SSLLSS"},
        // The left sits out one row and the right two, each in a row the other knits
        // alone: the right's rows move down into its upper idle row (SSRLLS before).
        {"no row idle on both sides", {5}, {3, 2}, "SSRLSL"},
    };
    for (const Case& c : cases) {
        Piece piece;
        Place(piece);
        const int top = piece.TopIndex();
        for (const int below : c.leftIdle)
            for (int column = 4; column <= 13; ++column) Cell(column, top - below) = 0;
        for (const int below : c.rightIdle)
            for (int column = 14; column <= 23; ++column) Cell(column, top - below) = 0;
        ASSERT_TRUE(korvane::MakeSplitNeck(*doc_, Made(), 0, piece.x, piece.y));
        // The waste block lifts the rows above the neck row by 16.
        std::string knitted;
        for (int row = top + 16 - 6; row <= top + 16 - 1; ++row) {
            const bool left = Cell(4, row) != 0 || Cell(11, row) != 0;
            const bool right = Cell(16, row) != 0 || Cell(23, row) != 0;
            knitted += left && right ? 'S' : left ? 'L' : right ? 'R' : '-';
            EXPECT_EQ(Strip(row, 54), left && right ? 91 : 0) << c.name << ", row " << row;
        }
        EXPECT_EQ(knitted, c.knitted) << c.name;
    }
}

TEST_F(SplitNeck, TwoSystemsWithGauze2) {
    Piece piece;
    piece.systems = 2;
    ASSERT_TRUE(Run(piece, "[InitData]\r\nGauze2=5\r\n"));
    EXPECT_EQ(Codes(29, 12, 15), std::vector<int>({8, 8, 8, 8}));
    for (int row = 30; row <= 37; ++row) EXPECT_EQ(Codes(row, 12, 15), std::vector<int>({15, 15, 15, 15})) << row;
    EXPECT_EQ(Codes(38, 12, 17), std::vector<int>({0, 0, 0, 0, 8, 8}));
    EXPECT_EQ(Codes(39, 4, 6), std::vector<int>({145, 125, 165}));
    EXPECT_EQ(Strip(39, 54), 91);
    EXPECT_EQ(Strip(39, 55), 1);
    EXPECT_EQ(Strip(57, 59), 0);
    EXPECT_EQ(Strip(57, 60), 5);
}

TEST_F(SplitNeck, CarriersNineToSixteenInStripAndPlane) {
    ASSERT_TRUE(Run(Piece{}, "[InitData]\r\nGauze1=9\r\nSecondYarn=12\r\n"));
    EXPECT_EQ(Strip(16, 59), 11);
    EXPECT_EQ(Strip(17, 59), 11);
    EXPECT_EQ(Codes(33, 4, 6), std::vector<int>({152, 132, 172}));
    EXPECT_EQ(Codes(33, 18, 20), std::vector<int>({169, 149, 129}));
    EXPECT_EQ(Strip(51, 59), 14);
}

TEST_F(SplitNeck, EmptyBaseWritesNoWasteBlock) {
    Piece piece;
    piece.baseWidth = 0;
    ASSERT_TRUE(Run(piece));
    EXPECT_TRUE(LeftOnly(35));
    EXPECT_NE(Cell(20, 36), 0);
    EXPECT_EQ(Codes(37, 0, 39), std::vector<int>(40, 0));
    for (int row = 0; row < 120; ++row)
        for (int column = 0; column < 40; ++column) ASSERT_NE(Cell(column, row), 8) << column << "," << row;
}

TEST_F(SplitNeck, RefusedWhenTheBlockWouldPushThePieceOffTheTop) {
    EXPECT_FALSE(Run(Piece{}, {}, 45));
    EXPECT_TRUE(Run(Piece{}, {}, 53));
}

// Alternating blocks of 2 × Rollers rows, at least 2: left rows with the left carrier,
// then as many right rows with the right carrier. Without a base the blocks are all.
TEST_F(SplitNeck, ShoulderBlocksByRollers) {
    const struct {
        int rollers, k;
    } cases[] = {{0, 2}, {1, 2}, {3, 6}, {-4, 2}};
    Piece piece;
    piece.baseWidth = 0;
    for (const auto& c : cases) {
        const std::string ini = "[InitData]\r\nNECK_SPRT=1\r\nRollers=" + std::to_string(c.rollers) + "\r\n";
        Place(piece, 120, ini);
        EXPECT_EQ(korvane::NeckFrame(*doc_, 0, piece.x, piece.y, Settings()).k, c.k) << c.rollers;
        ASSERT_TRUE(korvane::MakeSplitNeck(*doc_, Made(), 0, piece.x, piece.y));
        for (int row = 16; row < 16 + c.k; ++row) {
            EXPECT_TRUE(LeftOnly(row)) << c.rollers << " " << row;
            EXPECT_EQ(Strip(row, 59), 6) << c.rollers << " " << row;
            EXPECT_TRUE(RightOnly(row + c.k)) << c.rollers << " " << row;
            EXPECT_EQ(Strip(row + c.k, 59), 3) << c.rollers << " " << row;
        }
    }
    Place(piece, 120, "[InitData]\r\nNECK_SPRT=0\r\nRollers=3\r\n");
    EXPECT_EQ(korvane::NeckFrame(*doc_, 0, piece.x, piece.y, Settings()).k, 0);
}

// The blocks are laid out with one move of the rows above them; the result is what
// opening each block's rows in turn gives.
TEST_F(SplitNeck, ShoulderBlocksMatchOpeningEachBlockInTurn) {
    const std::vector<std::vector<int>> plans = {{2, 2, 2}, {6, 6, 6, 2}, {4, 3}, {20}};
    for (const std::vector<int>& plan : plans) {
        std::vector<uint8_t> results[2];
        for (int way = 0; way < 2; ++way) {
            Place(Piece{});
            for (int row = 10; row < 40; ++row) {
                Strip(row, 54) = static_cast<uint8_t>(row);  // a one-row mark
                Strip(row, 95) = static_cast<uint8_t>(row % 3);
                Strip(row, 30) = static_cast<uint8_t>(row);
                Cell(30, row, 1) = static_cast<uint8_t>(row);
            }
            korvane::NeckFrame frame(*doc_, 0, 5, 3, Settings());
            if (way == 0) {
                ASSERT_TRUE(frame.ShoulderBlocks(plan, [](int) {}, [](int) {}));
            } else {
                int base = frame.N - 1;
                for (int size : plan) {
                    ASSERT_TRUE(frame.OpenRows(base + size, size));
                    for (int p = base + size; p < base + 2 * size; ++p) frame.MoveCells(p - size, p, frame.M, frame.E - 1);
                    base += 2 * size;
                }
            }
            results[way] = Bytes();
        }
        EXPECT_EQ(results[0], results[1]) << plan.size();
    }
}

// 21 neck rows in blocks of 6: three whole pairs, the remainder 3 made 2, and the top
// row stays whole.
TEST_F(SplitNeck, OddRemainderLeavesTheTopRowWhole) {
    Piece piece;
    piece.baseWidth = 0;
    piece.bodyRows = 31;
    Place(piece, 120, "[InitData]\r\nNECK_SPRT=1\r\nRollers=3\r\n");
    ASSERT_TRUE(korvane::MakeSplitNeck(*doc_, Made(), 0, piece.x, piece.y));
    for (int row : {52, 53}) EXPECT_TRUE(LeftOnly(row)) << row;
    for (int row : {54, 55}) EXPECT_TRUE(RightOnly(row)) << row;
    EXPECT_NE(Cell(4, 56), 0);
    EXPECT_NE(Cell(20, 56), 0);
    EXPECT_EQ(Cell(4, 57), 0);
}

// Mode 13: the right part rises one row, Gauze1 on the left and SecondYarn on the right,
// and the 18-row waste strip opened at row 16 carries the last full row's left part over.
TEST_F(SplitNeck, SecondYarnNeck) {
    Piece piece;
    piece.neckMode = 13;
    Place(piece);
    ASSERT_TRUE(korvane::MakeSplitNeckSecondYarn(*doc_, Made(), 0, piece.x, piece.y));
    EXPECT_EQ(Codes(16, 12, 16), std::vector<int>({0, 0, 0, 0, 186}));
    EXPECT_EQ(Codes(17, 11, 16), std::vector<int>({0, 8, 8, 8, 8, 186}));
    EXPECT_EQ(Codes(19, 12, 15), std::vector<int>({8, 61, 8, 8}));
    EXPECT_EQ(Codes(29, 10, 15), std::vector<int>({0, 8, 8, 8, 8, 8}));
    EXPECT_EQ(Codes(30, 9, 12), std::vector<int>({0, 8, 8, 0}));
    // Row 15 gave its cells up to needle e = 16 to row 31, which keeps those left of the base.
    EXPECT_EQ(Codes(15, 4, 16), std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(Codes(31, 4, 12), std::vector<int>({2, 3, 1, 2, 3, 1, 2, 3, 0}));
    for (int row : {32, 33}) {
        EXPECT_EQ(Codes(row, 12, 15), std::vector<int>({15, 15, 15, 15})) << row;
        EXPECT_EQ(Strip(row, 59), 0) << row;
    }
    EXPECT_EQ(Strip(31, 24), 9);
    EXPECT_EQ(Strip(30, 24), 16);
    // The first neck row lost its right part to the row above; split rows follow.
    EXPECT_TRUE(LeftOnly(34));
    EXPECT_EQ(Codes(35, 4, 4), std::vector<int>({143}));
    EXPECT_EQ(Codes(35, 18, 18), std::vector<int>({166}));
    EXPECT_EQ(Strip(35, 54), 91);
    EXPECT_EQ(Strip(35, 55), 2);
    // The right part's last row stands alone at the top with its carrier.
    EXPECT_TRUE(RightOnly(54));
    EXPECT_EQ(Strip(54, 59), 6);
    EXPECT_EQ(Strip(54, 54), 0);
}

TEST_F(SplitNeck, BadInputIsRefusedBeforeAnythingIsWritten) {
    const struct {
        std::string ini;
        int neckRow;
    } cases[] = {
        {"[InitData]\r\nGauze1=0\r\n", 10},
        {"[InitData]\r\nGauze1=17\r\n", 10},
        {"[InitData]\r\nSecondYarn=40\r\n", 10},
        {"", 31},  // above the body's 30 rows
    };
    for (const auto& c : cases) {
        Piece piece;
        piece.neckRow = c.neckRow;
        Place(piece, 120, c.ini);
        const std::vector<uint8_t> before = Bytes();
        EXPECT_FALSE(korvane::MakeSplitNeck(*doc_, Made(), 0, piece.x, piece.y)) << c.ini << c.neckRow;
        EXPECT_EQ(Bytes(), before) << c.ini << c.neckRow;
    }
}

// A head-yarn tail of modes 22, 24, 25 and 26 takes the top body row away.
TEST_F(SplitNeck, FreeTailDropsTheTopBodyRow) {
    for (int tail : {22, 24, 25, 26}) {
        Piece piece;
        piece.tailMode = tail;
        ASSERT_TRUE(Run(piece));
        EXPECT_TRUE(LeftOnly(51)) << tail;
        EXPECT_EQ(Codes(52, 0, 39), std::vector<int>(40, 0)) << tail;
    }
}

// Back stitches of the first tail row over the gap are tied into the top body row, and
// the left overhang gets 8, 0, 9, 0 … in the top body row and the first tail row.
TEST_F(SplitNeck, TopRowTiesAndOverhangPattern) {
    const struct {
        int16_t overhang;
        std::vector<int> top, tail;  // columns 6-10 of the top body row and the first tail row
    } cases[] = {{5, {8, 0, 9, 0, 8}, {8, 0, 9, 0, 8}}, {4, {8, 0, 9, 9, 2}, {8, 0, 9, 9, 0}}};
    for (const auto& c : cases) {
        Place(Piece{});
        Cell(12, 36) = 9;  // the first tail row
        korvane::PieceResult made = Made();
        made.geometry.tailLeft = {{2, 0}};
        made.spec.overhang[0] = c.overhang;
        ASSERT_TRUE(korvane::MakeSplitNeck(*doc_, made, 0, 5, 3));
        EXPECT_EQ(Codes(52, 12, 15), std::vector<int>({9, 0, 8, 0})) << c.overhang;
        EXPECT_EQ(Codes(52, 6, 10), c.top) << c.overhang;
        EXPECT_EQ(Codes(53, 6, 10), c.tail) << c.overhang;
    }
}

// Every setting on canvases with and without room: success or failure, and with room to
// spare always success.
TEST_F(SplitNeck, EverySettingOnSmallAndTallCanvases) {
    using Generator = std::function<bool(korvane::CKorvaneDoc&, const korvane::PieceResult&, int, int, int)>;
    const Generator generators[] = {korvane::MakeSplitNeck, korvane::MakeSplitNeckSecondYarn,
                                    korvane::MakeShoulderNeck};
    for (size_t g = 0; g < std::size(generators); ++g)
        for (int systems : {1, 2})
            for (int sprt : {0, 1})
                for (int rollers = 0; rollers <= 4; ++rollers)
                    for (int height : {36, 40, 60, 140}) {
                        Piece piece;
                        piece.systems = systems;
                        Place(piece, height,
                              "[InitData]\r\nGauze2=4\r\nNECK_SPRT=" + std::to_string(sprt) +
                                  "\r\nRollers=" + std::to_string(rollers) + "\r\n");
                        const bool done = generators[g](*doc_, Made(), 0, piece.x, piece.y);
                        if (height == 140) {
                            EXPECT_TRUE(done) << g << " " << systems << " " << sprt << " " << rollers;
                        }
                    }
}

}  // namespace neck_split_test
