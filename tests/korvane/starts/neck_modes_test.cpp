// The jacquard, intarsia, lifted, staggered, point and shoulder-only necks on a placed
// piece, and every neck mode under every setting on small and tall canvases.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "korvane/starts/neck_openings.h"
#include "tests/korvane/starts/placed_piece.h"

namespace neck_modes_test {

using placed_piece::Piece;
using Generator = bool (*)(korvane::CKorvaneDoc&, const korvane::PieceResult&, int, int, int);

// The generators the expansion runs for each neck mode 0-18.
const std::vector<std::vector<Generator>> kByMode = {
    {}, {}, {},
    {korvane::MakeSplitNeck, korvane::MakeShoulderNeck},
    {korvane::MakeHollowVNeck},
    {korvane::MakeTiedBaseNeck},
    {korvane::MakeStaggeredNeck},
    {korvane::MakeTransferNeck1, korvane::MakeTransferNeck},
    {korvane::MakeLiftedNeck},
    {korvane::MakePointNeck},
    {korvane::MakeShoulderOnlyNeck},
    {},
    {korvane::MakeJacquardNeck},
    {korvane::MakeSplitNeckSecondYarn, korvane::MakeShoulderNeck},
    {korvane::MakeHollowVNeckPairs},
    {korvane::MakeSplitNeckPairs},
    {korvane::MakeIntarsiaNeck},
    {korvane::MakeTiedBaseNeckPairs},
    {korvane::MakePointNeckPairs},
};

class NeckModes : public placed_piece::PlacedPieceTest {
protected:
    bool LeftOnly(int row) { return Cell(4, row) != 0 && Cell(20, row) == 0; }
    bool RightOnly(int row) { return Cell(4, row) == 0 && Cell(20, row) != 0; }
    // Binds every stitch of rows first … last to carrier 3 (1 → 163, 2 → 143, 3 → 123).
    void BindBody(int first, int last) {
        for (int row = first; row <= last; ++row)
            for (int column = 0; column < kCanvasWidth; ++column) {
                const int code = Cell(column, row);
                if (code >= 1 && code <= 3) Cell(column, row) = static_cast<uint8_t>(183 - 20 * code);
            }
    }
    // Where plane 0 holds the code, as (column, row).
    std::vector<std::pair<int, int>> Find(int code, int height) {
        std::vector<std::pair<int, int>> found;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < kCanvasWidth; ++column)
                if (Cell(column, row) == code) found.emplace_back(column, row);
        return found;
    }
};

// Carrier 3 paired to 13: the right shoulder moves to 173, 153, 133 (one row up), the left
// keeps carrier 3, and the base of the first neck row gets the marker 159.
TEST_F(NeckModes, JacquardNeckMovesTheRightShoulderToThePair) {
    Piece piece;
    piece.neckMode = 12;
    Place(piece);
    BindBody(2, 35);
    doc_->GauzePairTable()[2] = 13;
    ASSERT_TRUE(korvane::MakeJacquardNeck(*doc_, Made(), 0, piece.x, piece.y));
    EXPECT_EQ(Codes(20, 4, 6), std::vector<int>({143, 123, 163}));
    EXPECT_EQ(Codes(20, 16, 18), std::vector<int>({153, 133, 173}));
    EXPECT_EQ(Codes(15, 16, 18), std::vector<int>({143, 123, 163}));
    EXPECT_EQ(Codes(16, 11, 16), std::vector<int>({123, 159, 159, 159, 159, 0}));
}

// Each shoulder closes with 70 and its top, Gauze1 (3) on the left and its pair 13 on the
// right, with nothing of the other shoulder beside them: one shoulder's last row and
// closing rows rise above the other's. The 70s name no carrier: their rows are plain rows
// of the carrier of their shoulder's top (13 is strip 15); both tops are knitted as the
// shoulders' rows ("普通提花(自动)" here), whose colours name the carrier. At the piece's
// top the closing carrier that starts on the left closes last, so that the piece ends
// with it at home and the carriage on the left; otherwise the right closes last.
TEST_F(NeckModes, JacquardNeckClosesEachShoulderAlone) {
    struct Row {
        int row;
        bool left;               // the row holds the left shoulder only, else the right only
        std::vector<int> codes;  // at columns 4, 5 (left) or 16, 17 (right)
        int knitType, carrier;
    };
    const std::vector<Row> rightLast = {{34, true, {70, 70}, 0, 3},
                                        {35, true, {163, 163}, 60, 0},
                                        {36, false, {153, 133}, 60, 0},
                                        {37, false, {70, 70}, 0, 15},
                                        {38, false, {173, 173}, 60, 0}};
    const std::vector<Row> leftLast = {{34, false, {153, 133}, 60, 0},
                                       {35, false, {70, 70}, 0, 15},
                                       {36, false, {173, 173}, 60, 0},
                                       {37, true, {70, 70}, 0, 3},
                                       {38, true, {163, 163}, 60, 0}};
    // A right shoulder that has ended below the closing rows has none: the left's close
    // where they are, the top of the piece.
    const std::vector<Row> leftOnly = {{34, true, {70, 70}, 0, 3}, {35, true, {163, 163}, 60, 0}};
    const struct {
        const char* name;
        uint8_t pairSide;  // 13's start side, 1 on the right
        bool tail;         // a tail section's first row above the body
        bool rightEnded;   // the right shoulder holds no stitch in its last three rows
        const std::vector<Row>& rows;
    } cases[] = {
        {"pair starting on the right", 1, false, false, leftLast},
        {"pair starting on the left", 0, false, false, rightLast},
        {"pair starting on the right, under a tail section", 1, true, false, rightLast},
        {"pair starting on the right, the right shoulder ended", 1, false, true, leftOnly}};
    for (const auto& c : cases) {
        Piece piece;
        piece.neckMode = 12;
        Place(piece);
        BindBody(2, 35);
        for (int row = 15; row <= 35; ++row) Strip(row, 54) = 60;
        if (c.tail) Cell(5, 36) = 8;
        for (int row = 33; c.rightEnded && row <= 35; ++row)
            for (int column = 16; column < kCanvasWidth; ++column) Cell(column, row) = 0;
        doc_->GauzePairTable()[2] = 13;
        doc_->GauzeStartSides()[12] = c.pairSide;
        ASSERT_TRUE(korvane::MakeJacquardNeck(*doc_, Made(), 0, piece.x, piece.y)) << c.name;
        for (const Row& r : c.rows) {
            EXPECT_EQ(Codes(r.row, r.left ? 4 : 16, r.left ? 5 : 17), r.codes)
                << c.name << ", row " << r.row;
            EXPECT_TRUE(r.left ? LeftOnly(r.row) : RightOnly(r.row)) << c.name << ", row " << r.row;
            EXPECT_EQ(Strip(r.row, 54), r.knitType) << c.name << ", row " << r.row;
            EXPECT_EQ(Strip(r.row, 55), 0) << c.name << ", row " << r.row;
            EXPECT_EQ(Strip(r.row, 59), r.carrier) << c.name << ", row " << r.row;
            EXPECT_EQ(Strip(r.row, 60), 0) << c.name << ", row " << r.row;
        }
    }
}

// The marker 159 goes only where the V-neck tables hold no shoulder row for mode 12; mode
// 16 writes it for every base wider than 2.
TEST_F(NeckModes, NeckMarkerAndShoulderRows) {
    const struct {
        Generator generate;
        uint32_t flags;
        int markers;
    } cases[] = {{korvane::MakeJacquardNeck, 0, 4},
                 {korvane::MakeJacquardNeck, korvane::kShapeInfoNeckShoulder, 0},
                 {korvane::MakeIntarsiaNeck, korvane::kShapeInfoNeckShoulder, 4}};
    for (const auto& c : cases) {
        Place(Piece{}, 120, "[InitData]\r\nGauze2=5\r\n");
        doc_->GetShapePiece(0).info.flags |= c.flags;
        ASSERT_TRUE(c.generate(*doc_, Made(), 0, 5, 3));
        EXPECT_EQ(Find(159, 120).size(), static_cast<size_t>(c.markers)) << c.flags;
    }
}

// Bases of 2 or less are marked at row N − 2 instead: 61 for one needle, the cable pair
// 18, 29 (lower section left, as the compile takes it) for two.
TEST_F(NeckModes, VPointMarksOfNarrowBases) {
    const struct {
        Generator generate;
        int baseWidth;
        std::vector<int> marks;  // columns 13-14 of row 15
    } cases[] = {{korvane::MakeJacquardNeck, 1, {61, 3}}, {korvane::MakeJacquardNeck, 2, {18, 29}},
                 {korvane::MakeIntarsiaNeck, 1, {61, 3}}, {korvane::MakeIntarsiaNeck, 2, {18, 29}},
                 {korvane::MakeLiftedNeck, 1, {61, 3}},   {korvane::MakeLiftedNeck, 0, {18, 29}},
                 {korvane::MakeLiftedNeck, 2, {2, 3}}};
    for (const auto& c : cases) {
        Piece piece;
        piece.baseWidth = c.baseWidth;
        Place(piece, 120, "[InitData]\r\nGauze2=5\r\n");
        ASSERT_TRUE(c.generate(*doc_, Made(), 0, piece.x, piece.y));
        EXPECT_EQ(Codes(15, 13, 14), c.marks) << c.baseWidth;
        EXPECT_TRUE(Find(159, 120).empty());
    }
}

// Mode 16 takes the left carrier from the row two below the top (7 here) and the right
// from SecondYarn: a back stitch 2 becomes 70 below the top and 167 at the top. Under a
// tail section, a row above the top takes the right carrier out of the neck.
TEST_F(NeckModes, IntarsiaNeckRebindsTheTop) {
    Piece piece;
    piece.neckMode = 16;
    Place(piece);
    Cell(6, 33) = 167;
    Cell(5, 36) = 8;  // the tail section's first row
    ASSERT_TRUE(korvane::MakeIntarsiaNeck(*doc_, Made(), 0, piece.x, piece.y));
    EXPECT_EQ(Cell(5, 37), 8);
    EXPECT_EQ(Codes(34, 4, 6), std::vector<int>({70, 70, 167}));
    EXPECT_EQ(Codes(34, 16, 18), std::vector<int>({70, 70, 166}));
    EXPECT_EQ(Codes(35, 4, 6), std::vector<int>({167, 167, 167}));
    EXPECT_EQ(Codes(35, 16, 18), std::vector<int>({166, 166, 166}));
    EXPECT_EQ(Codes(36, 15, 24), std::vector<int>({0, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    for (int row : {34, 35}) {
        EXPECT_EQ(Strip(row, 54), 91) << row;
        EXPECT_EQ(Strip(row, 55), 1) << row;
        EXPECT_EQ(Strip(row, 59), 0) << row;
    }
    EXPECT_EQ(Strip(36, 59), 6);
}

// A top with nothing knitted above it ends with the shoulders' rows: a row of the right
// carrier alone would leave the carriage on the right, where the machine cannot end, and
// that carrier off its start side. The rows below are rebound as under a tail section.
TEST_F(NeckModes, IntarsiaNeckAtTheDesignsTopAddsNoRow) {
    Piece piece;
    piece.neckMode = 16;
    Place(piece);
    Cell(6, 33) = 167;
    const uint8_t stripAbove = Strip(36, 59);
    ASSERT_TRUE(korvane::MakeIntarsiaNeck(*doc_, Made(), 0, piece.x, piece.y));
    EXPECT_EQ(Codes(34, 4, 6), std::vector<int>({70, 70, 167}));
    EXPECT_EQ(Codes(35, 16, 18), std::vector<int>({166, 166, 166}));
    for (int row : {34, 35}) EXPECT_EQ(Strip(row, 54), 91) << row;
    for (int row = 36; row < 120; ++row) EXPECT_EQ(Codes(row, 0, kCanvasWidth - 1), std::vector<int>(kCanvasWidth, 0)) << row;
    EXPECT_EQ(Strip(36, 59), stripAbove);
}

// Mode 6: blocks of 2 × Rollers rows (2 for Rollers 0) over the neck, Gauze1 on the left
// blocks and SecondYarn on the right, the remainder as a last shorter pair.
TEST_F(NeckModes, StaggeredNeckBlocks) {
    const struct {
        int rollers, bodyRows;
        std::vector<int> blocks;
    } cases[] = {{2, 40, {4, 4, 4, 4, 4, 4, 4, 2}}, {0, 40, std::vector<int>(15, 2)}, {2, 35, {4, 4, 4, 4, 4, 4, 1}}};
    for (const auto& c : cases) {
        Piece piece;
        piece.bodyRows = c.bodyRows;
        piece.baseWidth = 0;
        piece.neckMode = 6;
        Place(piece, 120, "[InitData]\r\nRollers=" + std::to_string(c.rollers) + "\r\n");
        ASSERT_TRUE(korvane::MakeStaggeredNeck(*doc_, Made(), 0, piece.x, piece.y));
        int row = 16;
        for (const int size : c.blocks) {
            for (int q = 0; q < size; ++q) {
                EXPECT_TRUE(LeftOnly(row + q)) << c.rollers << " " << row + q;
                EXPECT_EQ(Strip(row + q, 59), 3) << row + q;
                EXPECT_TRUE(RightOnly(row + size + q)) << c.rollers << " " << row + size + q;
                EXPECT_EQ(Strip(row + size + q, 59), 6) << row + size + q;
            }
            row += 2 * size;
        }
        EXPECT_EQ(Codes(row, 0, 39), std::vector<int>(40, 0)) << c.rollers;
    }
}

// A neck of 300 rows is cut into blocks up to its top.
TEST_F(NeckModes, StaggeredNeckOfThreeHundredRows) {
    Piece piece;
    piece.bodyRows = 310;
    piece.baseWidth = 0;
    Place(piece, 700);
    ASSERT_TRUE(korvane::MakeStaggeredNeck(*doc_, Made(), 0, piece.x, piece.y));
    for (int row = 16; row < 616; row += 8) {
        EXPECT_TRUE(LeftOnly(row + 3)) << row;
        EXPECT_TRUE(RightOnly(row + 4)) << row;
    }
    EXPECT_TRUE(RightOnly(615));
    EXPECT_EQ(Cell(20, 616), 0);
}

// Mode 9 closes the neck with a V point: with the carrier swap 61 from the end needle
// leftwards from row N − 1, without it 71 from the start needle rightwards from row N.
TEST_F(NeckModes, PointNeckDrawsTheVPoint) {
    const struct {
        bool swap;
        int code;
        std::vector<std::pair<int, int>> diagonal;
    } cases[] = {{true, 61, {{15, 16}, {14, 17}, {13, 18}, {12, 19}}},
                 {false, 71, {{12, 17}, {13, 18}, {14, 19}, {15, 20}}}};
    for (const auto& c : cases) {
        Piece piece;
        piece.neckMode = 9;
        Place(piece);
        doc_->GauzeStartSides()[5] = c.swap ? 1 : 0;
        ASSERT_TRUE(korvane::MakePointNeck(*doc_, Made(), 0, piece.x, piece.y));
        EXPECT_EQ(Find(c.code, 120), c.diagonal) << c.swap;
        EXPECT_TRUE(Find(c.swap ? 71 : 61, 120).empty()) << c.swap;
    }
}

// Mode 10 binds the left part before column M and the right part after it; column M
// keeps its code.
TEST_F(NeckModes, ShoulderOnlyNeckLeavesTheCentreUnbound) {
    Piece piece;
    piece.baseWidth = 0;
    piece.neckMode = 10;
    Place(piece);
    ASSERT_TRUE(korvane::MakeShoulderOnlyNeck(*doc_, Made(), 0, piece.x, piece.y));
    for (int row = 17; row <= 33; ++row) {
        EXPECT_EQ(Codes(row, 12, 16), std::vector<int>({166, 146, 3, 163, 143})) << row;
        EXPECT_EQ(Strip(row, 54), 91) << row;
        EXPECT_EQ(Strip(row, 55), 2) << row;
    }
    EXPECT_EQ(Strip(16, 59), 6);
}

// Mode 7 with two systems: the base is closed by the 21-row transfer sequence opened at
// the first neck row, on carrier 1, and the split rows above knit SecondYarn on the left
// and the carrier in use (3) on the right.
TEST_F(NeckModes, TransferNeckClosingSequence) {
    Piece piece;
    piece.systems = 2;
    piece.neckMode = 7;
    Place(piece);
    ASSERT_TRUE(korvane::MakeTransferNeck(*doc_, Made(), 0, piece.x, piece.y));
    std::vector<int> row(12, 0);
    row[1] = 100;
    EXPECT_EQ(Codes(16, 11, 22), row);
    row[1] = 110;
    EXPECT_EQ(Codes(18, 11, 22), row);
    const std::vector<int> noSelection = {0, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 0};
    EXPECT_EQ(Codes(17, 11, 22), noSelection);
    EXPECT_EQ(Codes(19, 11, 22), noSelection);
    for (int r = 20; r <= 32; ++r) EXPECT_EQ(Codes(r, 11, 16), std::vector<int>({0, 8, 8, 8, 8, 0})) << r;
    for (int r : {33, 34}) EXPECT_EQ(Codes(r, 11, 16), std::vector<int>({0, 15, 15, 15, 15, 0})) << r;
    EXPECT_EQ(Codes(35, 5, 17), std::vector<int>({0, 186, 186, 186, 186, 186, 186, 186, 186, 186, 186, 4, 0}));
    for (int r = 16; r <= 35; ++r) {
        EXPECT_EQ(Strip(r, 59), r == 33 || r == 34 ? 0 : 1) << r;
        EXPECT_EQ(Strip(r, 24), r == 33 || r == 34 ? 9 : 16) << r;
    }
    EXPECT_EQ(Strip(35, 73), 2);
    EXPECT_EQ(Strip(36, 59), 0);
    EXPECT_EQ(Strip(36, 60), 6);
    EXPECT_EQ(Codes(40, 4, 6), std::vector<int>({146, 126, 166}));
    EXPECT_EQ(Codes(40, 18, 20), std::vector<int>({163, 143, 123}));
    EXPECT_EQ(Strip(40, 54), 91);
    EXPECT_EQ(Strip(40, 55), 1);
}

// Mode 8: the right part drops one row under the left; the rows between are split rows of
// the carrier in use (3, left) and SecondYarn (right), the first neck row knits SecondYarn.
TEST_F(NeckModes, LiftedNeck) {
    Piece piece;
    piece.neckMode = 8;
    Place(piece);
    ASSERT_TRUE(korvane::MakeLiftedNeck(*doc_, Made(), 0, piece.x, piece.y));
    EXPECT_TRUE(RightOnly(16));
    EXPECT_EQ(Strip(16, 59), 6);
    for (int r = 17; r <= 34; ++r) {
        EXPECT_EQ(Codes(r, 4, 6), std::vector<int>({143, 123, 163})) << r;
        EXPECT_EQ(Codes(r, 16, 18), std::vector<int>({146, 126, 166})) << r;
        EXPECT_EQ(Strip(r, 54), 91) << r;
        EXPECT_EQ(Strip(r, 55), 2) << r;
        EXPECT_EQ(Strip(r, 59), 0) << r;
    }
    EXPECT_TRUE(RightOnly(35));
    EXPECT_EQ(Strip(35, 59), 6);
    EXPECT_TRUE(LeftOnly(36));
}

// Every neck mode under one and two systems, NECK_SPRT 0 and 1 and Rollers 0-4, on
// canvases from full to roomy: success or failure, never a write outside the grids; with
// room to spare success, and where the piece's top row is the canvas's failure for the
// generators that insert rows there.
TEST_F(NeckModes, EveryModeAndSetting) {
    for (size_t mode = 0; mode < kByMode.size(); ++mode)
        for (const Generator generate : kByMode[mode])
            for (int systems : {1, 2})
                for (int sprt : {0, 1})
                    for (int rollers = 0; rollers <= 4; ++rollers)
                        for (int height : {36, 40, 60, 200}) {
                            Piece piece;
                            piece.systems = systems;
                            piece.neckMode = static_cast<int>(mode);
                            piece.baseWidth = mode == 4 || mode == 14 ? 2 : 4;
                            Place(piece, height,
                                  "[InitData]\r\nGauze2=4\r\nYARN1_PAIR=7\r\nYARN2_PAIR=8\r\nNECK_SPRT=" +
                                      std::to_string(sprt) + "\r\nRollers=" + std::to_string(rollers) + "\r\n");
                            const bool done = generate(*doc_, Made(), 0, piece.x, piece.y);
                            const std::string what = std::to_string(mode) + " " + std::to_string(systems) + " " +
                                                     std::to_string(sprt) + " " + std::to_string(rollers);
                            if (height == 200) {
                                EXPECT_TRUE(done) << what;
                            }
                            // Mode 4 without blocks and without a V-neck table inserts
                            // nothing, nor does mode 16 with nothing above the top.
                            if (height == 36 && mode == 16) {
                                EXPECT_TRUE(done) << what;
                            } else if (height == 36 && !(mode == 4 && sprt == 0)) {
                                EXPECT_FALSE(done) << what;
                            }
                        }
}

// Odd pieces under every generator: a neck of one row, a neck row above the body (refused
// before anything is written), a base as wide as the piece, no base, a narrowing V-neck
// table; success or failure, never a write outside the grids.
TEST_F(NeckModes, OddPiecesStayInsideTheGrids) {
    struct Variant {
        int neckRow, baseWidth;
    };
    const Variant variants[] = {{29, 4}, {31, 4}, {10, 20}, {10, 0}, {1, 2}};
    korvane::tagSHAPEROW narrowing;
    narrowing.turns = 2;
    narrowing.op = 'F';
    narrowing.repeat = 2;
    korvane::SetRowNeedles(&narrowing, 3);
    for (const Variant& v : variants)
        for (size_t mode = 0; mode < kByMode.size(); ++mode)
            for (const Generator generate : kByMode[mode])
                for (int systems : {1, 2})
                    for (int sprt : {0, 1})
                        for (int height : {36, 60}) {
                            Piece piece;
                            piece.systems = systems;
                            piece.neckMode = static_cast<int>(mode);
                            piece.neckRow = v.neckRow;
                            piece.baseWidth = v.baseWidth;
                            Place(piece, height,
                                  "[InitData]\r\nGauze2=4\r\nYARN1_PAIR=7\r\nYARN2_PAIR=8\r\nNECK_SPRT=" +
                                      std::to_string(sprt) + "\r\nRollers=0\r\n");
                            doc_->GetShapePiece(0).vneck[0] = {narrowing, narrowing};
                            const std::vector<uint8_t> before = Bytes();
                            const bool done = generate(*doc_, Made(), 0, piece.x, piece.y);
                            if (v.neckRow > piece.bodyRows) {
                                EXPECT_FALSE(done) << mode;
                                EXPECT_EQ(Bytes(), before) << mode;
                            }
                        }
}

}  // namespace neck_modes_test
