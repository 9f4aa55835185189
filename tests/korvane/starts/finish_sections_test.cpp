// Finishing sections above the final bind-offs of a placed piece (columns 4-23, body rows
// from index 7, no neck).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/starts/finish_sections.h"
#include "tests/korvane/starts/placed_piece.h"

namespace finish_sections_test {

using placed_piece::Piece;

// A piece 50 body rows high (top row 55) without a neck.
Piece TallPiece() {
    Piece piece = placed_piece::NecklessPiece(1);
    piece.bodyRows = 50;
    return piece;
}

class FinishSections : public placed_piece::PlacedPieceTest {
protected:
    // A final bind-off of the side: edge column, body row, needles, carrier word, total.
    void BindOff(int side, int column, int row, int needles, uint16_t carriers = 0x0504, int total = 0) {
        SetBindOff(doc_->GetShapePiece(0).finalBindOff[static_cast<size_t>(side)], column, row, needles, carriers, total);
    }
    // The left needles 4-9.
    std::vector<int> Row(int row) { return Codes(row, 4, 9); }
};

// One system, 6 needles at body row 40 (bind-off row 45): 16 rows in, 15 rows of 8 from
// the row above the bind-off row and 2 of 15 over needles 4-9, the 14 new rows in the
// final bind-off section.
TEST_F(FinishSections, OneSystemLeft) {
    Place(TallPiece(), 120, "[LType]\nLDumu=5\n");
    BindOff(0, 0, 40, 6);
    ASSERT_TRUE(korvane::MakeFinish(*doc_, Settings(), 0, 5, 3));
    for (int row = 46; row <= 60; ++row) EXPECT_EQ(Row(row), std::vector<int>(6, 8)) << row;
    for (int row = 61; row <= 62; ++row) EXPECT_EQ(Row(row), std::vector<int>(6, 15)) << row;
    EXPECT_EQ(Codes(45, 4, 10), std::vector<int>({2, 3, 1, 2, 3, 1, 2}));
    // Beside the needles the new rows are empty and the row from above the bind-off row
    // keeps its stitch.
    EXPECT_EQ(Cell(10, 59), 0);
    EXPECT_EQ(Cell(10, 60), 2);
    EXPECT_EQ(Cell(10, 61), 0);
    for (int row = 46; row <= 59; ++row) EXPECT_EQ(Strip(row, 24), 5) << row;
    EXPECT_EQ(Strip(60, 24), 9);
    EXPECT_NE(Cell(4, 71), 0);
    EXPECT_EQ(Cell(4, 72), 0);
}

// Two systems, left block at body row 40 (q = 3: the block carrier is c2). Without a
// shoulder carrier the bind-off row and the row above the block get c2, the block rows
// too, in column 60 as bits 8-11 of the word name it. A shoulder carrier is the block's
// carrier and leaves those two rows alone; a needle total clears the row above.
TEST_F(FinishSections, PairBlockCarriers) {
    const struct {
        uint16_t word;
        int total;
        int block59, block60;   // carriers of the block rows
        int edge59, edge60;     // of the bind-off row and the row above the block
        std::vector<int> above; // the row above the block over columns 4-10
    } cases[] = {
        {0x0504, 0, 0, 5, 0, 5, {2, 3, 1, 2, 3, 1, 2}},
        {0x7504, 3, 7, 0, 3, 0, {0, 0, 0, 0, 0, 0, 2}},
        {0x0C04, 0, 0, 14, 0, 14, {2, 3, 1, 2, 3, 1, 2}},
    };
    for (const auto& c : cases) {
        Piece piece = TallPiece();
        piece.systems = 2;
        Place(piece);
        BindOff(0, 0, 40, 6, c.word, c.total);
        ASSERT_TRUE(korvane::MakeFinishPair(*doc_, Settings(), 0, 5, 3));
        for (int row = 46; row <= 58; ++row) {
            EXPECT_EQ(Row(row), std::vector<int>(6, 8)) << row;
            EXPECT_EQ(Strip(row, 59), c.block59) << row;
            EXPECT_EQ(Strip(row, 60), c.block60) << row;
        }
        for (int row = 59; row <= 60; ++row) {
            EXPECT_EQ(Row(row), std::vector<int>(6, 15)) << row;
            EXPECT_EQ(Strip(row, 59), 0);
            EXPECT_EQ(Strip(row, 60), 0);
        }
        EXPECT_EQ(Row(61), std::vector<int>({0, 0, 0, 0, 0, 186}));
        EXPECT_EQ(Strip(61, 59), c.block59);
        EXPECT_EQ(Codes(62, 4, 10), c.above) << c.word;
        for (const int row : {45, 62}) {
            EXPECT_EQ(Strip(row, 59), c.edge59) << c.word << " row " << row;
            EXPECT_EQ(Strip(row, 60), c.edge60) << c.word << " row " << row;
        }
    }
}

// Two systems, the right bind-off (row 40) above the left one (row 30): the right block
// goes in first and the left block, below it, pushes it up 16 rows; in this order a
// needle total clears nothing. Left q = 1: block carrier c2 (5, column 60); right q = 3:
// c1 (4, column 59).
TEST_F(FinishSections, PairRightFirst) {
    Piece piece = TallPiece();
    piece.systems = 2;
    Place(piece);
    BindOff(0, 0, 30, 6, 0x0504, 3);
    BindOff(1, 20, 40, 5, 0x0504, 3);
    ASSERT_TRUE(korvane::MakeFinishPair(*doc_, Settings(), 0, 5, 3));
    const struct {
        int first, column, carrier59, carrier60;
    } blocks[] = {{36, 4, 0, 5}, {62, 19, 4, 0}};
    for (const auto& b : blocks) {
        for (int row = b.first; row <= b.first + 12; ++row) {
            EXPECT_EQ(Codes(row, b.column, b.column + 4), std::vector<int>(5, 8)) << row;
            EXPECT_EQ(Strip(row, 59), b.carrier59) << row;
            EXPECT_EQ(Strip(row, 60), b.carrier60) << row;
        }
        for (const int row : {b.first + 13, b.first + 14})
            EXPECT_EQ(Codes(row, b.column, b.column + 4), std::vector<int>(5, 15)) << row;
    }
    EXPECT_EQ(Cell(9, 51), 186);
    EXPECT_EQ(Cell(19, 77), 186);
    EXPECT_EQ(Codes(52, 4, 9), std::vector<int>({2, 3, 1, 2, 3, 1}));
    EXPECT_EQ(Codes(78, 19, 23), std::vector<int>({2, 3, 1, 2, 3}));
    EXPECT_EQ(Strip(35, 60), 5);
    EXPECT_EQ(Strip(61, 59), 4);
    EXPECT_EQ(Strip(61, 60), 0);
}

// Two systems around a neck, left at body row 40 and right (needles 19-23) at row 30:
// waste-yarn sections. The right part of the row above the right bind-off row comes down
// into the first new row freed from its carrier; the waste carriers are FSYN3/FSYN4, or
// FSYN2 alone when FSYN3 is 0.
TEST_F(FinishSections, NeckSideWasteYarn) {
    const struct {
        std::string ini;
        int right59, right60first8;  // the right waste rows' carriers (strip numbers)
        int economiserFirst;         // of the four rows with column 1 set
        int left60;
    } cases[] = {
        {"[Density]\nFSSP=7\n", 14, 17, 39, 8},
        {"[Density]\nFSSP=7\n[InitData]\nFSYN3=0\n", 8, 0, 38, 0},
    };
    for (const auto& c : cases) {
        Piece piece = TallPiece();
        piece.systems = 2;
        Place(piece, 120, c.ini);
        BindOff(0, 0, 40, 6);
        BindOff(1, 20, 30, 5);
        Cell(15, 36) = 163;
        Cell(8, 36) = 143;
        ASSERT_TRUE(korvane::MakeFinishNeckSide(*doc_, Settings(), 0, 5, 3));
        // Right side: 15 rows in at index 36; the old row 36 is now row 51.
        EXPECT_EQ(Codes(36, 13, 23), std::vector<int>({0, 3, 1, 2, 3, 1, 61, 3, 1, 2, 3}));
        EXPECT_EQ(Codes(51, 13, 24), std::vector<int>({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Cell(8, 51), 2);
        EXPECT_EQ(Strip(36, 59), 4);
        EXPECT_EQ(Strip(36, 60), 0);
        EXPECT_EQ(Strip(51, 59), 0);
        EXPECT_EQ(Strip(51, 60), 5);
        for (int r = 0; r < 10; ++r) {
            const int row = 37 + r;
            EXPECT_EQ(Codes(row, 19, 23), std::vector<int>(5, 8)) << row;
            EXPECT_EQ(Strip(row, 59), c.right59) << row;
            EXPECT_EQ(Strip(row, 60), r < 8 ? c.right60first8 : 0) << row;
            const bool economiser = row >= c.economiserFirst && row < c.economiserFirst + 4;
            EXPECT_EQ(Strip(row, 1), economiser ? 1 : 0) << row;
            EXPECT_EQ(Strip(row, 24), 7) << row;
        }
        for (int row = 47; row <= 50; ++row) {
            EXPECT_EQ(Codes(row, 19, 23), std::vector<int>(5, 15)) << row;
            EXPECT_EQ(Strip(row, 59), 0);
        }
        // Left side, 15 rows higher: the 71 over the bind-off row and the waste rows.
        EXPECT_EQ(Cell(9, 61), 71);
        for (int row = 62; row <= 71; ++row) {
            EXPECT_EQ(Codes(row, 4, 9), std::vector<int>(6, 8)) << row;
            EXPECT_EQ(Strip(row, 59), 1) << row;
            EXPECT_EQ(Strip(row, 60), row < 70 ? c.left60 : 0) << row;
            EXPECT_EQ(Strip(row, 1), row >= 66 && row <= 69 ? 1 : 0) << row;
        }
        for (int row = 72; row <= 75; ++row) EXPECT_EQ(Codes(row, 4, 9), std::vector<int>(6, 15)) << row;
    }
}

// Without a left final bind-off the single-side writer leaves the design as it is, even
// with a right one.
TEST_F(FinishSections, SingleWithoutLeftWritesNothing) {
    Piece piece = TallPiece();
    piece.systems = 2;
    Place(piece);
    BindOff(1, 20, 30, 5);
    const std::vector<uint8_t> before = Bytes();
    ASSERT_TRUE(korvane::MakeFinishSingle(*doc_, Settings(), 0, 5, 3));
    EXPECT_EQ(Bytes(), before);
}

// Both sides at body row 40 (q = 47, the left side's cycle place 3): waste-carrier rows
// of each side, each insertion moving the rows written before it; the left side's 2
// bind-off stitches lifted over a 186 and the right needles of the row above the
// bind-off row brought down next to them.
TEST_F(FinishSections, SingleBothSides) {
    Piece piece = TallPiece();
    piece.systems = 2;
    Place(piece);
    BindOff(0, 0, 40, 6, 0x0504, 2);
    BindOff(1, 20, 40, 5);
    ASSERT_TRUE(korvane::MakeFinishSingle(*doc_, Settings(), 0, 5, 3));
    EXPECT_EQ(Codes(45, 4, 6), std::vector<int>({0, 0, 1}));
    EXPECT_EQ(Codes(46, 4, 6), std::vector<int>({0, 0, 186}));
    EXPECT_EQ(Codes(47, 4, 5), std::vector<int>({0, 0}));
    EXPECT_EQ(Codes(47, 19, 23), std::vector<int>({2, 3, 1, 2, 3}));
    EXPECT_EQ(Codes(48, 4, 5), std::vector<int>({2, 3}));
    EXPECT_EQ(Codes(49, 18, 20), std::vector<int>({0, 186, 0}));
    EXPECT_EQ(Codes(50, 18, 23), std::vector<int>({1, 0, 0, 0, 0, 0}));
    const struct {
        int first, last, column, code, carrier59, carrier60;
    } runs[] = {
        {53, 68, 19, 8, 14, 17},  // right knit rows, FSYN3 and FSYN4
        {71, 86, 4, 8, 1, 8},     // left knit rows, FSYN1 and FSYN2
        {89, 92, 19, 15, -1, -1},
        {95, 98, 4, 15, -1, -1},
    };
    for (const auto& run : runs) {
        for (int row = run.first; row <= run.last; ++row) {
            EXPECT_EQ(Codes(row, run.column, run.column + 4), std::vector<int>(5, run.code)) << row;
            if (run.carrier59 < 0) continue;
            EXPECT_EQ(Strip(row, 59), run.carrier59) << row;
            EXPECT_EQ(Strip(row, 60), run.carrier60) << row;
        }
        EXPECT_NE(Codes(run.last + 1, run.column, run.column + 4), std::vector<int>(5, run.code)) << run.last;
    }
    EXPECT_NE(Cell(4, 99), 0);
    EXPECT_EQ(Cell(4, 100), 0);
}

// Every writer reports a canvas too low for its rows.
TEST_F(FinishSections, NoRoomIsFailure) {
    using Writer = bool (*)(korvane::CKorvaneDoc&, const korvane::ShapingSettings&, int, int, int);
    const struct {
        Writer writer;
        int systems;
    } cases[] = {{korvane::MakeFinish, 1},
                 {korvane::MakeFinishPair, 2},
                 {korvane::MakeFinishNeckSide, 2},
                 {korvane::MakeFinishSingle, 2}};
    for (const auto& c : cases) {
        Piece piece = TallPiece();
        piece.systems = c.systems;
        Place(piece, 62);
        BindOff(0, 0, 40, 6);
        EXPECT_FALSE(c.writer(*doc_, Settings(), 0, 5, 3)) << c.systems;
    }
}

}  // namespace finish_sections_test
