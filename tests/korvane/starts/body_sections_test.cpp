// The body-section writers on a placed piece: section numbers of strip rows, edge
// pulling between 'K' and 'T', and the hang lines with their inserted rows.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "korvane/starts/body_sections.h"
#include "korvane/starts/row_sections.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/starts/placed_piece.h"

namespace body_sections_test {

using placed_piece::Piece;

class BodySections : public placed_piece::PlacedPieceTest {};

TEST_F(BodySections, SectionNumbersByKind) {
    const struct {
        std::string ini;
        int kind;
        int knit, transfer;  // -1: the transfer columns keep 77
    } cases[] = {
        {"", 0, 9, 20},
        {"[PType]\r\nDumu=4\r\nDumu2=0\r\n", 0, 4, -1},
        {"", 1, 18, -1},
        {"[LType]\r\nLDumu=21\r\n", 1, 21, -1},
        {"", 2, 16, -1},
        {"[VType]\r\nVDumu=300\r\n", 2, 300 & 0xFF, -1},
        {"", 3, 2, -1},
        {"", 4, 0, -1},
    };
    for (const auto& c : cases) {
        Place(Piece{}, 40, c.ini);
        for (int row = 0; row < 40; ++row)
            for (int column = 24; column <= 48; ++column) Strip(row, column) = 77;
        // Rows 39 and 40 of the canvas; the three asked for beyond it are not written.
        korvane::SetRowSections(doc_->GetOptData(), 40, 39, 5, c.kind, Settings());
        for (int column : {24, 35, 39, 43, 47}) {
            EXPECT_EQ(Strip(37, column), 77) << c.ini << c.kind;
            EXPECT_EQ(Strip(38, column), c.knit) << c.ini << c.kind;
            EXPECT_EQ(Strip(39, column), c.knit) << c.ini << c.kind;
        }
        for (int column : {25, 36, 40, 44, 48})
            EXPECT_EQ(Strip(39, column), c.transfer < 0 ? 77 : c.transfer) << c.ini << c.kind;
    }
}

// Body row n lies at row index 5 + n; the piece's edge columns are 4 and 23.
class EdgePull : public BodySections {
protected:
    void Pull(std::array<int, 2> start, std::array<int, 2> stop) {
        Place(Piece{});
        korvane::PieceResult made = Made();
        made.pullStart = start;
        made.pullStop = stop;
        korvane::MakeEdgePull(*doc_, made, 0, 3);
    }
};

TEST_F(EdgePull, LeftEdgeMovesOutBetweenKAndT) {
    Pull({10, -1}, {16, -1});
    EXPECT_EQ(Codes(14, 3, 6), std::vector<int>({0, 2, 3, 1}));
    EXPECT_EQ(Codes(15, 3, 6), std::vector<int>({0, 101, 101, 1}));
    for (int row = 16; row <= 20; ++row) EXPECT_EQ(Codes(row, 3, 6), std::vector<int>({2, 3, 0, 1})) << row;
    EXPECT_EQ(Codes(21, 3, 6), std::vector<int>({71, 71, 0, 1}));
    EXPECT_EQ(Codes(22, 3, 6), std::vector<int>({0, 2, 3, 1}));
    EXPECT_EQ(Codes(18, 21, 24), std::vector<int>({1, 2, 3, 0}));
}

TEST_F(EdgePull, RightEdgeMovesOutBetweenKAndT) {
    Pull({-1, 10}, {-1, 16});
    EXPECT_EQ(Codes(15, 20, 24), std::vector<int>({3, 1, 71, 71, 0}));
    for (int row = 16; row <= 20; ++row) EXPECT_EQ(Codes(row, 20, 24), std::vector<int>({3, 1, 0, 2, 3})) << row;
    EXPECT_EQ(Codes(21, 20, 24), std::vector<int>({3, 1, 0, 101, 101}));
    EXPECT_EQ(Codes(18, 3, 5), std::vector<int>({0, 2, 3}));
}

TEST_F(EdgePull, NothingWhenTIsNotAboveK) {
    for (const auto& [start, stop] : {std::pair{16, 16}, std::pair{16, 10}, std::pair{-1, 16}}) {
        Place(Piece{});
        const std::vector<uint8_t> before = Bytes();
        korvane::PieceResult made = Made();
        made.pullStart = {start, start};
        made.pullStop = {stop, stop};
        korvane::MakeEdgePull(*doc_, made, 0, 3);
        EXPECT_EQ(Bytes(), before) << start << " " << stop;
    }
}

// A 'D' step after 10 rows on both sides (l = r = 17); hang-line columns 10 and 5 put the
// marks in columns 8 and 14.
class HangLine : public BodySections {
protected:
    void PlaceWithHangLines() {
        Place(Piece{});
        korvane::ShapePiece& shape = doc_->GetShapePiece(0);
        for (auto& list : shape.outline) list = {mould_fixture::Step('0', 5), mould_fixture::Step('D', 0)};
        shape.hangLine = {10, 5};
    }
};

TEST_F(HangLine, BothSidesInsertARowTheRightCountedAfterTheLeft) {
    PlaceWithHangLines();
    ASSERT_TRUE(korvane::MakeHangLine(*doc_, 0, 5, 3));
    // Left: 1 and 186 below the line, the row inserted at index 19, lifted to 20 by the right's.
    EXPECT_EQ(Cell(8, 16), 1);
    EXPECT_EQ(Cell(8, 15), 186);
    EXPECT_EQ(Codes(20, 6, 10), std::vector<int>({0, 15, 15, 15, 0}));
    // Right: its row inserted at index 18.
    EXPECT_EQ(Cell(14, 15), 1);
    EXPECT_EQ(Cell(14, 14), 186);
    EXPECT_EQ(Codes(18, 12, 16), std::vector<int>({0, 15, 15, 15, 0}));
    EXPECT_EQ(Strip(18, 24), 9);
    // The piece rose by two rows.
    EXPECT_NE(Cell(4, 37), 0);
    EXPECT_EQ(Cell(4, 38), 0);
}

TEST_F(HangLine, NothingWithoutADStepAndRefusedWithoutRoom) {
    Place(Piece{});
    for (auto& list : doc_->GetShapePiece(0).outline) list = {mould_fixture::Step('0', 5)};
    const std::vector<uint8_t> before = Bytes();
    EXPECT_TRUE(korvane::MakeHangLine(*doc_, 0, 5, 3));
    EXPECT_EQ(Bytes(), before);
    Place(Piece{}, 36);
    doc_->GetShapePiece(0).outline[0] = {mould_fixture::Step('0', 5), mould_fixture::Step('D', 0)};
    EXPECT_FALSE(korvane::MakeHangLine(*doc_, 0, 5, 3));
}

}  // namespace body_sections_test
