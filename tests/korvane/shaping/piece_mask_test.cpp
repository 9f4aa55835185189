// The mask of a placed piece and the operations on both pieces' masks, on a small piece
// whose lists are set by hand: 5 needles, one rib row, three body rows and one tail row,
// placed at (2, 1) on an 8 × 7 canvas (piece point (px, py) is cell (1 + px, 4 − py)).
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "korvane/document/shape_records.h"
#include "korvane/shaping/piece_mask.h"
#include "korvane/shaping/piece_result.h"

namespace piece_mask_test {

using korvane::CShapeOutline;
using PointList = CShapeOutline::PointList;

// The masks have one byte per cell, row by row from the bottom and without padding: cell (c, row)
// is at row * kWidth + c. The width is a multiple of 4, so a plane whose rows are padded to 4
// bytes has the same layout here.
constexpr int32_t kWidth = 8;
constexpr int32_t kHeight = 7;

// A mask as rows of digits, the top row first.
std::vector<std::string> Picture(const std::vector<uint8_t>& mask) {
    std::vector<std::string> rows;
    // The rows are stored from the bottom up and read from the last to the first, so the picture
    // stands upright. One digit per cell suits the values used here, all below 10.
    for (int32_t row = kHeight - 1; row >= 0; --row) {
        std::string line;
        for (int32_t c = 0; c < kWidth; ++c)
            line += static_cast<char>('0' + mask[static_cast<size_t>(row * kWidth + c)]);
        rows.push_back(line);
    }
    return rows;
}

// SetUp() gives a piece that each test changes in a few lists or fields before it calls Mask(),
// which makes a new mask from the current state and returns it as a picture. Most tests compare a
// single row: picture row i shows piece row i - 2.
class PieceMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Piece rows count downwards: the tail is row 0, the body rows 1 to 3 and the rib row 4.
        // Left and right lists are paired by index, so both have to run in the same order.
        outline_.m_vLeftEdge = {{0, 3}, {0, 2}, {0, 1}};
        outline_.m_vRightEdge = {{4, 3}, {4, 2}, {4, 1}};
        lists_.ribLeft = {{0, 4}};
        lists_.ribRight = {{4, 4}};
        lists_.tailLeft = {{1, 0}};
        lists_.tailRight = {{3, 0}};
        lists_.signCells = {{0, 2}};
        // The rows add up to the piece's height of 5, from which a point's canvas row is turned
        // round: row 4 lands on canvas row 0.
        info_.ribRows = 1;
        info_.bodyRows = 3;
        info_.tailRows = 1;
    }

    std::vector<std::string> Mask(zt::POINT origin = {2, 1}) const {
        return Picture(korvane::MakePieceMask(made_, outline_, origin, kWidth, kHeight));
    }

    korvane::PieceResult made_;
    // Both references point into made_, so what a test changes through them is what
    // MakePieceMask() reads.
    korvane::PieceGeometry& lists_ = made_.geometry;
    korvane::tagSHAPEINFO& info_ = made_.records.info;
    CShapeOutline outline_;
};

TEST_F(PieceMaskTest, BodyAndRibAreInsideSignCellsAndTheTailMarked) {
    // 1 is the inside and 2 a marked cell. The sign cell (0, 2) lands in column 1 of canvas row 2;
    // the tail's points 1 to 3 fill columns 2 to 4 of canvas row 4.
    const std::vector<std::string> want = {
        "00000000",
        "00000000",
        "00222000",
        "01111100",
        "02111100",
        "01111100",
        "01111100",
    };
    EXPECT_EQ(Mask(), want);
}

TEST_F(PieceMaskTest, TheVNeckIsCutOutUnlessTheNeckModeKeepsIt) {
    // Only the needles strictly between the edges go: with 1 and 4 these are 2 and 3, canvas
    // columns 3 and 4. The edge cells themselves stay inside.
    lists_.neckLeftEdge = {{1, 1}};
    lists_.neckRightEdge = {{4, 1}};
    // Shows the order of the steps: a cut opening takes this mark with it, while a neck mode that
    // keeps the opening leaves the 2 in its row.
    lists_.signCells.push_back({2, 1});  // inside the opening
    struct Case {
        int16_t neckMode;
        const char* neckRow;
    };
    const Case cases[] = {{0, "01100100"}, {3, "01100100"}, {10, "01100100"},
                          {1, "01121100"}, {2, "01121100"}, {11, "01121100"}};
    for (const Case& c : cases) {
        info_.neckMode = c.neckMode;
        EXPECT_EQ(Mask()[3], c.neckRow) << "neck mode " << c.neckMode;
    }
}

TEST_F(PieceMaskTest, StartKind3CutsItsNeedlesOutOfTheTopRibRow) {
    struct Case {
        uint8_t leftKind;
        uint8_t leftNeedles;
        uint8_t rightKind;
        uint8_t rightNeedles;
        const char* ribRow;
    };
    // The needles are counted inwards from each side. With 1 on the left and 2 on the right, the
    // five cells in columns 1 to 5 shrink to columns 2 and 3. Kind 3 with 0 needles and kind 2
    // with any of these counts cut nothing.
    const Case cases[] = {
        {3, 1, 3, 2, "00110000"},
        {0, 0, 3, 2, "01110000"},
        {3, 2, 0, 0, "00011100"},
        {3, 0, 3, 0, "01111100"},
        {2, 1, 2, 2, "01111100"},
    };
    for (const Case& c : cases) {
        info_.leftStartKind = c.leftKind;
        info_.leftStartNeedles = c.leftNeedles;
        info_.rightStartKind = c.rightKind;
        info_.rightStartNeedles = c.rightNeedles;
        // The kinds are 8-bit values and would print as characters without the conversion to int.
        EXPECT_EQ(Mask()[6], c.ribRow) << int{c.leftKind} << "/" << int{c.rightKind};
    }
}

TEST_F(PieceMaskTest, InnerAddsAreCutAgainstTheOtherEdgeWhenOneSideHasNone) {
    struct Case {
        PointList left;
        PointList right;
        const char* row;
    };
    // Again only what lies between the two points goes. Points 1 and 3 cut needle 2. Without a
    // left list the left edge stands one column out, at -1, so needles 0 to 2 go, the marked cell
    // among them. Without a right list the right edge stands at 5 and needles 2 to 4 go. Two empty
    // lists cut nothing.
    const Case cases[] = {
        {{{1, 2}}, {{3, 2}}, "02101100"},
        // The left edge, one column out, with a first point on the right list's row.
        {{}, {{3, 2}}, "00001100"},
        // The right edge, one column out.
        {{{1, 2}}, {}, "02100000"},
        {{}, {}, "02111100"},
    };
    for (const Case& c : cases) {
        lists_.innerLeft = c.left;
        lists_.innerRight = c.right;
        EXPECT_EQ(Mask()[4], c.row) << c.left.size() << "/" << c.right.size();
    }
}

TEST_F(PieceMaskTest, CellsOffTheCanvasAreSkipped) {
    // The origin is 4 columns right and 2 rows up, so needles 3 and 4 fall past column 7. They
    // must not run on into the next row: the rows below the piece stay 0.
    const std::vector<std::string> want = {
        "00000022",
        "00000111",
        "00000211",
        "00000111",
        "00000111",
        "00000000",
        "00000000",
    };
    EXPECT_EQ(Mask({6, 3}), want);
}

TEST_F(PieceMaskTest, ClearMaskBetweenStopsAtTheShorterList) {
    std::vector<uint8_t> mask(kWidth * kHeight, 1);
    // The origin, the piece's 5 rows and the canvas size, which together place a piece point on
    // the canvas.
    const korvane::PieceCanvas canvas{{2, 1}, 5, kWidth, kHeight};
    // The pairs clear needles 1 and 2 of row 0 and needle 1 of row 1. The third left point has no
    // partner, so row 2 stays whole.
    korvane::ClearMaskBetween(mask, canvas, {{0, 0}, {0, 1}, {0, 2}}, {{3, 0}, {2, 1}});
    const std::vector<std::string> want = {
        "11111111",
        "11111111",
        "11001111",
        "11011111",
        "11111111",
        "11111111",
        "11111111",
    };
    EXPECT_EQ(Picture(mask), want);
}

// Both pieces' masks: one cell each, piece 0 at the bottom left, piece 1 at the top right.
class PieceMasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<uint8_t> front(kWidth * kHeight, 0), back(kWidth * kHeight, 0);
        front[0 * kWidth + 1] = 1;
        back[6 * kWidth + 6] = 2;
        // Lies on the front's cell, so that joining the masks has an overlap to show: 1 | 2 = 3.
        back[0 * kWidth + 1] = 2;
        SetMasks(front, back);
        CShapeOutline outline;
        // Erasing needs a current piece whose outline has points, so both pieces get a short one.
        outline.m_vBody = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
        for (korvane::ShapedPiece& piece : pieces_) piece.outline = std::make_shared<const CShapeOutline>(outline);
    }

    // Replaces both masks at once with copies of its own, so a later change to the caller's
    // vectors does not reach the pieces.
    void SetMasks(const std::vector<uint8_t>& front, const std::vector<uint8_t>& back) {
        pieces_[0].mask = std::make_shared<const std::vector<uint8_t>>(front);
        pieces_[1].mask = std::make_shared<const std::vector<uint8_t>>(back);
    }

    std::vector<uint8_t> Erased(int current) {
        // Every cell starts as 5, so a 0 in the result is a cell that was erased.
        std::vector<uint8_t> plane(kWidth * kHeight, 5);
        korvane::EraseOutsideShape(pieces_, current, plane.data(), kWidth, kHeight);
        return plane;
    }

    korvane::ShapedPieces pieces_;
};

TEST_F(PieceMasksTest, TheUnionIsTheOneMaskThereIsOrBothOred) {
    std::vector<uint8_t> both(kWidth * kHeight, 0);
    korvane::GetMaskUnion(pieces_, both);
    EXPECT_EQ(both[1], 3);
    EXPECT_EQ(both[6 * kWidth + 6], 2);
    // The two cells checked above are the only ones set, which leaves 54 zeros.
    EXPECT_EQ(std::count(both.begin(), both.end(), 0), kWidth * kHeight - 2);

    pieces_[1].mask.reset();
    std::vector<uint8_t> one(kWidth * kHeight, 0);
    korvane::GetMaskUnion(pieces_, one);
    EXPECT_EQ(one, *pieces_[0].mask);

    // With no mask at all the target is not touched: the 7s stay and are not cleared to 0.
    pieces_[0].mask.reset();
    std::vector<uint8_t> none(kWidth * kHeight, 7);
    korvane::GetMaskUnion(pieces_, none);
    EXPECT_EQ(none, std::vector<uint8_t>(kWidth * kHeight, 7));
}

TEST_F(PieceMasksTest, ErasingOutsideKeepsBothPiecesWhicheverIsCurrent) {
    // The union of both masks decides what stays, so the current piece's number must make no
    // difference here.
    for (int current : {0, 1}) {
        const std::vector<uint8_t> plane = Erased(current);
        std::vector<uint8_t> want(kWidth * kHeight, 0);
        want[1] = 5;
        want[6 * kWidth + 6] = 5;
        EXPECT_EQ(plane, want) << "current piece " << current;
    }
}

TEST_F(PieceMasksTest, NothingIsErasedWithoutAMaskOrWithoutTheCurrentOutline) {
    const std::vector<uint8_t> untouched(kWidth * kHeight, 5);
    // Both masks are still there; the missing outline of the current piece alone is enough to stop
    // the erasing.
    pieces_[1].outline.reset();
    EXPECT_EQ(Erased(1), untouched);
    // The other condition by itself: piece 0 is current and still has its outline, but there is no
    // mask left.
    for (korvane::ShapedPiece& piece : pieces_) piece.mask.reset();
    EXPECT_EQ(Erased(0), untouched);
}

// Enter's erase: a new design's fill touching a piece goes, also round a corner of
// other cells; a piece drawn apart, with empty cells between, stays, as does a cell
// touching the fill only corner to corner.
TEST_F(PieceMasksTest, AroundThePiecesOnlyWhatTouchesThemIsErased) {
    // Top row first: 1 the pieces' cells (masked), 5 fill, 7 an earlier piece, 0 empty.
    const std::vector<std::string> before = {
        "55550777",
        "55550777",
        "55550000",
        "55555555",
        "51155550",
        "51155507",
        "55555500",
    };
    const std::vector<std::string> after = {
        "00000777",
        "00000777",
        "00000000",
        "00000000",
        "01100000",
        "01100007",
        "00000000",
    };
    std::vector<uint8_t> front(kWidth * kHeight, 0);
    std::vector<uint8_t> plane(kWidth * kHeight);
    for (int32_t row = 0; row < kHeight; ++row) {
        for (int32_t c = 0; c < kWidth; ++c) {
            // Turns the picture back into a plane, its first line becoming the highest row, the
            // reverse of Picture().
            const char code = before[static_cast<size_t>(kHeight - 1 - row)][static_cast<size_t>(c)];
            plane[static_cast<size_t>(row * kWidth + c)] = static_cast<uint8_t>(code - '0');
            if (code == '1') front[static_cast<size_t>(row * kWidth + c)] = 1;
        }
    }
    SetMasks(front, std::vector<uint8_t>(kWidth * kHeight, 0));
    korvane::EraseAroundPieces(pieces_, 0, plane.data(), kWidth, kHeight);
    EXPECT_EQ(Picture(plane), after);

    // Without the current piece's outline nothing goes.
    pieces_[0].outline = std::make_shared<const CShapeOutline>();
    std::vector<uint8_t> untouched(kWidth * kHeight, 5);
    korvane::EraseAroundPieces(pieces_, 0, untouched.data(), kWidth, kHeight);
    EXPECT_EQ(untouched, std::vector<uint8_t>(kWidth * kHeight, 5));
}

// The plane's rows are padded to 4 bytes while the masks' are not: on a 6-column canvas
// the fill around either piece goes, the padding and a cell apart stay.
TEST_F(PieceMasksTest, AroundThePiecesRowsArePaddedAndBothMasksCount) {
    // Six columns are padded to a stride of 8. The masks have 6 × 4 cells and the plane 8 × 4
    // bytes, so the same cell has a different index in each of them.
    constexpr int32_t kColumns = 6, kRows = 4, kStride = 8;
    // Top row first: 1 the front's cell, 2 the back's, 5 fill, 7 apart, 0 empty.
    const std::vector<std::string> before = {"555007", "552007", "000000", "155055"};
    // Each piece loses the fill joined to it. The two 5s at the bottom right stay, because the
    // empty cell in column 3 separates them from the front's fill.
    const std::vector<std::string> after = {"000007", "002007", "000000", "100055"};
    std::vector<uint8_t> front(kColumns * kRows, 0), back(kColumns * kRows, 0);
    // 9 appears nowhere in the pictures, so a padding byte that was written to would show.
    std::vector<uint8_t> plane(kStride * kRows, 9);
    for (int32_t row = 0; row < kRows; ++row) {
        for (int32_t c = 0; c < kColumns; ++c) {
            const char code = before[static_cast<size_t>(kRows - 1 - row)][static_cast<size_t>(c)];
            plane[static_cast<size_t>(row * kStride + c)] = static_cast<uint8_t>(code - '0');
            if (code == '1') front[static_cast<size_t>(row * kColumns + c)] = 1;
            if (code == '2') back[static_cast<size_t>(row * kColumns + c)] = 2;
        }
    }
    SetMasks(front, back);
    // The back is current, yet the fill around the front's cell has to go as well.
    korvane::EraseAroundPieces(pieces_, 1, plane.data(), kColumns, kRows);
    for (int32_t row = 0; row < kRows; ++row) {
        const std::string line(reinterpret_cast<const char*>(plane.data()) + row * kStride, kColumns);
        std::string want = after[static_cast<size_t>(kRows - 1 - row)];
        // The line holds the plane's raw values, so the expected digits are turned into values
        // before the two are compared.
        for (char& c : want) c = static_cast<char>(c - '0');
        EXPECT_EQ(line, want) << "row " << row;
        for (int32_t c = kColumns; c < kStride; ++c)
            EXPECT_EQ(plane[static_cast<size_t>(row * kStride + c)], 9) << "padding of row " << row;
    }
}

TEST_F(PieceMasksTest, LiftedPiecesLoseTheirMasksAndKeepTheirOutlines) {
    // Lifting takes a piece off the canvas without forgetting its shape, so the outline has to
    // outlive the mask.
    for (korvane::ShapedPiece& piece : pieces_) piece.Lift();
    for (const korvane::ShapedPiece& piece : pieces_) {
        EXPECT_EQ(piece.mask, nullptr);
        EXPECT_FALSE(piece.Placed());
        EXPECT_NE(piece.outline, nullptr);
    }
    const std::vector<uint8_t> untouched(kWidth * kHeight, 5);
    // The outline alone does not erase anything; without a mask the plane stays as it was.
    EXPECT_EQ(Erased(0), untouched);
}

}  // namespace piece_mask_test
