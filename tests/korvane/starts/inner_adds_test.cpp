// Inner adds on a placed piece (columns 4-23, top row 35, no neck). A point (px, py) lies
// on row 35 − py.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "korvane/shaping/shape_outline.h"
#include "korvane/starts/inner_adds.h"
#include "tests/korvane/starts/placed_piece.h"

namespace inner_adds_test {

using placed_piece::NecklessPiece;

using Points = korvane::CShapeOutline::PointList;

class InnerAdds : public placed_piece::PlacedPieceTest {
protected:
    bool Run(const Points& left, const Points& right) {
        korvane::CShapeOutline outline;
        outline.m_vInnerLeft = left;
        outline.m_vInnerRight = right;
        return korvane::MakeInnerAdds(*doc_, Settings(), 0, 5, 3, outline);
    }
    // The byte of plane 0 or of the strip within Bytes().
    size_t CellAt(int column, int row) const { return static_cast<size_t>(row) * doc_->GetRowStride() + column; }
    size_t StripAt(int row, int column) const {
        return korvane::kPlaneCount * doc_->GetPlaneSize() + static_cast<size_t>(row) * korvane::kStripStride + column;
    }
};

// Without a right column nothing moves: only the tucks of the odd left points (at x + px)
// are written, and nothing at all without points. With a right column alone no row goes
// in: the tucks of its odd points (at x + px − 2) and Gauze1 (10, strip number 12) in
// column 59 of the row above its last point.
TEST_F(InnerAdds, TucksWithoutSplit) {
    Place(NecklessPiece(1), 120, "[InitData]\nGauze1=10\n");
    const std::vector<uint8_t> before = Bytes();
    ASSERT_TRUE(Run({}, {}));
    EXPECT_EQ(Bytes(), before);

    ASSERT_TRUE(Run({{5, 10}, {6, 12}, {7, 14}, {8, 16}}, {}));
    std::vector<uint8_t> expected = before;
    expected[CellAt(11, 23)] = 4;
    expected[CellAt(13, 19)] = 4;
    EXPECT_EQ(Bytes(), expected);

    Place(NecklessPiece(1), 120, "[InitData]\nGauze1=10\n");
    ASSERT_TRUE(Run({}, {{15, 10}, {14, 12}, {13, 14}}));
    expected = before;
    expected[CellAt(17, 23)] = 4;
    expected[StripAt(22, 59)] = 12;
    expected[StripAt(22, 60)] = 0;
    EXPECT_EQ(Bytes(), expected);
}

// Both columns: the left part's rows bound to the second carrier, one row in above the
// first left point, the right part one row lower (bound to Gauze1 3 from its second
// point), its rows split rows. One system: sub-mode 2 and the second carrier (SecondYarn
// 6) in column 59 above the last left point; two systems with Gauze2 0: sub-mode 1 and
// column 60.
TEST_F(InnerAdds, SplitRows) {
    const struct {
        int systems, subMode, above59, above60;
    } cases[] = {{1, 2, 6, 0}, {2, 1, 0, 6}};
    for (const auto& c : cases) {
        Place(NecklessPiece(c.systems));
        ASSERT_TRUE(Run({{8, 10}, {8, 12}, {8, 14}}, {{14, 10}, {14, 12}, {14, 14}}));
        // The left part of row 25 (now 26) and row 23, bound to carrier 6 up to column 12.
        EXPECT_EQ(Codes(26, 4, 13), std::vector<int>({146, 126, 166, 146, 126, 166, 146, 126, 166, 2}));
        EXPECT_EQ(Codes(23, 11, 13), std::vector<int>({126, 166, 4}));
        EXPECT_EQ(Codes(21, 11, 13), std::vector<int>({3, 1, 2}));
        // The new row 25 holds the right part of the old row 25 as it was.
        EXPECT_EQ(Codes(25, 16, 24), std::vector<int>({0, 0, 1, 2, 3, 1, 2, 3, 0}));
        EXPECT_EQ(Codes(26, 18, 23), std::vector<int>(6, 0));
        // Rows 23 and 21 take the right part of the row above, bound to 3; the right tuck
        // stays at column 17.
        EXPECT_EQ(Codes(23, 17, 23), std::vector<int>({4, 163, 143, 123, 163, 143, 123}));
        EXPECT_EQ(Codes(24, 18, 23), std::vector<int>(6, 0));
        EXPECT_EQ(Codes(21, 18, 19), std::vector<int>({163, 143}));
        for (const int row : {21, 23}) {
            EXPECT_EQ(Strip(row, 54), 91) << row;
            EXPECT_EQ(Strip(row, 55), c.subMode) << row;
            EXPECT_EQ(Strip(row, 59), 0) << row;
            EXPECT_EQ(Strip(row, 60), 0) << row;
        }
        EXPECT_EQ(Strip(25, 54), 0);
        EXPECT_EQ(Strip(25, 59), 3);
        EXPECT_EQ(Strip(25, 60), 0);
        EXPECT_EQ(Strip(26, 44), 23);
        EXPECT_EQ(Strip(22, 59), c.above59) << c.systems;
        EXPECT_EQ(Strip(22, 60), c.above60) << c.systems;
    }
}

// Columns of different lengths (the two edges add different needles), one point a row
// as the edge builder makes them, over a body whose opening is cut out where both columns
// have a point, as the piece mask cuts it: only those rows split, every part of a split
// row is bound to its carrier, and the longer column's points beyond keep their tucks.
TEST_F(InnerAdds, ColumnsOfDifferentLengthsSplitOnlyWhereBothHavePoints) {
    const Points shorter = {{8, 10}, {9, 9}};
    const Points longer = {{8, 10}, {9, 9}, {10, 8}, {11, 7}};
    const Points rightShorter = {{14, 10}, {13, 9}};
    const Points rightLonger = {{14, 10}, {13, 9}, {12, 8}, {11, 7}};
    const struct {
        Points left, right;
        std::pair<int, int> tuck;  // the last odd point's tuck (column, row after the split)
    } cases[] = {{longer, rightShorter, {16, 29}},
                 {shorter, rightLonger, {14, 28}},
                 {shorter, rightShorter, {14, 27}}};
    for (const auto& c : cases) {
        for (const int systems : {1, 2}) {
            Place(NecklessPiece(systems));
            for (size_t t = 0; t < std::min(c.left.size(), c.right.size()); ++t)
                for (int column = 5 + c.left[t].x; column < 5 + c.right[t].x - 1; ++column)
                    Cell(column, 35 - c.left[t].y) = 0;
            ASSERT_TRUE(Run(c.left, c.right));
            int split = 0;
            for (int row = 0; row < 40; ++row) {
                if (Strip(row, 54) != 91) continue;
                ++split;
                for (int column = 0; column < kCanvasWidth; ++column)
                    EXPECT_FALSE(Cell(column, row) >= 1 && Cell(column, row) <= 3)
                        << "split row " << row << " column " << column << " knits without a carrier";
            }
            EXPECT_EQ(split, 1) << systems;
            EXPECT_EQ(Cell(c.tuck.first, c.tuck.second), 4) << systems;
        }
    }
}

// The row the split inserts does not fit on a canvas that ends at the piece's top.
TEST_F(InnerAdds, NoRoomIsFailure) {
    Place(NecklessPiece(1), 36);
    EXPECT_FALSE(Run({{8, 10}, {8, 12}}, {{14, 10}, {14, 12}}));
}

}  // namespace inner_adds_test
