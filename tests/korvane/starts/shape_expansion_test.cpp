// Enter on placed pieces: the straight piece placed at (21, 1) on a 60 × 200 design and
// expanded, the stacking of two pieces, the marks and trims of the expansion and the
// refusal when the canvas has no room.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "korvane/compile/run_compile.h"
#include "korvane/compile/status_text.h"
#include "korvane/document/design_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/shaping/shape_tables.h"
#include "korvane/starts/form_piece_shaping.h"
#include "korvane/starts/shape_expansion.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/korvane/starts/placed_piece.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/ring_position.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/status_codes.h"
#include "tests/support/form_execute.h"

namespace shape_expansion_test {

using korvane::kStripStride;

constexpr int32_t kCanvasWidth = 60;
constexpr int32_t kStride = 60;

// The straight piece executed and placed with the placing tool's steps.
class StraightExpansionTest : public mould_fixture::MouldTest {
protected:
    enum class Shape { kStraight, kNeck, kNarrowed, kFlatBindOff, kNeckSteps };
    void Start(int32_t height, const std::string& ini = {}, Shape shape = Shape::kStraight) {
        height_ = height;
        ASSERT_TRUE(doc_.CreateCanvas(kCanvasWidth, height));
        folder_.WriteIni(ini);
        korvane::CMould& form = shaping_.Form(doc_, false);
        straight_piece::SetStraightPiece(form);
        if (shape == Shape::kNeck) straight_piece::SetNarrowingNeck(form);
        if (shape == Shape::kNarrowed) {
            // 10 turns, then 1 needle off each edge every turn 3 times, then 30 turns.
            for (int side = 0; side < 2; ++side) {
                korvane::ShapeTable& table = form.Table(korvane::kOutlineKind, side);
                korvane::tagSHAPEROW start = mould_fixture::Step('0', 10);
                start.colour = 1;
                korvane::tagSHAPEROW narrow = mould_fixture::Step('-', 1, 1, 3);
                narrow.narrowing = 1;
                table[0] = start;
                table[1] = narrow;
                table[2] = mould_fixture::Step('0', 30);
            }
            form.UpdateFigures();
        }
        if (shape == Shape::kFlatBindOff) {
            // 45 turns, then 4 needles bound off flat on each edge, then 4 turns.
            for (int side = 0; side < 2; ++side) {
                korvane::ShapeTable& table = form.Table(korvane::kOutlineKind, side);
                korvane::tagSHAPEROW start = mould_fixture::Step('0', 45);
                start.colour = 1;
                table[0] = start;
                table[1] = mould_fixture::Step('P', 1, 4);
                table[2] = mould_fixture::Step('0', 4);
            }
            form.UpdateFigures();
        }
        if (shape == Shape::kNeckSteps) {
            // The neck piece with an inner add of 2 needles over 2 turns at the start of the
            // left edge and a hang line ('D') after 10 turns there, and a final bind-off of 4
            // needles after 30 turns on the right edge. The neck keeps a needle on each side
            // of the 8 needles left: 2 to the left of the centre, its edges narrowing once.
            straight_piece::SetNarrowingNeck(form);
            form.SetText(korvane::mould_id::kOffset, "-2");
            for (int side = 0; side < 2; ++side) {
                korvane::ShapeTable& vneck = form.Table(korvane::kVNeckKind, side);
                vneck[0].repeat = 1;
                vneck[1].turns = 11;
            }
            form.CheckRadio(korvane::mould_id::kSymmetric, korvane::mould_id::kAsymmetric,
                            korvane::mould_id::kAsymmetric);
            form.OnAsymmetric();
            korvane::ShapeTable& left = form.Table(korvane::kOutlineKind, 0);
            korvane::ShapeTable& right = form.Table(korvane::kOutlineKind, 1);
            left = {};
            right = {};
            left[0] = mould_fixture::Step('N', 2, 2);
            left[1] = mould_fixture::Step('0', 8);
            left[2] = mould_fixture::Step('D', 0);
            left[3] = mould_fixture::Step('0', 40);
            right[0] = mould_fixture::Step('0', 30);
            right[1] = mould_fixture::Step('L', 1, 4);
            right[2] = mould_fixture::Step('0', 19);
            for (korvane::ShapeTable* table : {&left, &right})
                for (korvane::tagSHAPEROW& step : *table) step.colour = 1;
            form.UpdateFigures();
        }
        boxes_.Answer(zt::IDYES);
        ASSERT_TRUE(zt_test::ExecuteForm(form, doc_));
    }

    void Place(zt::POINT origin, int piece = 0) { korvane::PlacePiece(doc_, side_, piece, origin, true); }

    // Enter; where the pieces lay once stacked goes to `expanded_`.
    korvane::ExpandOutcome Expand() {
        korvane::ExpandOutcome outcome = side_.ExpandPieces(0);
        expanded_ = outcome.at;
        return outcome;
    }

    // The same straight piece executed again as the back piece.
    void ExecuteBack() {
        korvane::CMould& form = *shaping_.ExistingForm();
        form.CheckRadio(korvane::mould_id::kFrontPiece, korvane::mould_id::kBackPiece, korvane::mould_id::kBackPiece);
        boxes_.Answer(zt::IDYES);
        ASSERT_TRUE(zt_test::ExecuteForm(form, doc_));
        ASSERT_EQ(side_.CurrentPiece(), 1);
    }

    std::vector<uint8_t> Plane(int plane) const {
        return {doc_.GetPlane(plane), doc_.GetPlane(plane) + doc_.GetPlaneSize()};
    }
    std::vector<uint8_t> Strip() const { return {doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize()}; }
    uint8_t StripAt(int row, int column) const { return doc_.GetOptData()[static_cast<size_t>(row) * kStripStride + column]; }

    int32_t height_ = 0;
    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
    korvane::PieceOrigins expanded_;
};

TEST_F(StraightExpansionTest, EnterMovesThePieceTenColumnsLeftAndMarksItsEnd) {
    Start(200);
    Place({21, 1});
    const std::vector<uint8_t> placed = Plane(0), placedStrip = Strip();
    const zt_test::RingPosition before = zt_test::PositionOf(doc_.UndoRing());

    ASSERT_TRUE(Expand());

    const std::vector<uint8_t> expanded = Plane(0);
    for (int32_t row = 0; row < height_; ++row) {
        for (int32_t c = 0; c < kCanvasWidth; ++c) {
            const uint8_t want = c + 10 < kCanvasWidth ? placed[static_cast<size_t>(row * kStride + c + 10)] : 0;
            ASSERT_EQ(expanded[static_cast<size_t>(row * kStride + c)], want) << "row " << row << " column " << c;
        }
    }
    EXPECT_EQ(StripAt(122, 95), 6);
    EXPECT_EQ(StripAt(123, 95), 3);
    EXPECT_EQ(StripAt(142, 95), 1);
    for (int row = 0; row < height_; ++row) {
        if (row == 122 || row == 123 || row == 142) continue;
        ASSERT_EQ(StripAt(row, 95), placedStrip[static_cast<size_t>(row) * kStripStride + 95]) << row;
    }
    EXPECT_FALSE(doc_.Pieces()[0].Placed());
    EXPECT_EQ(doc_.Pieces()[0].mask, nullptr);
    EXPECT_TRUE(doc_.IsModified());

    // One step, and undo gives the placed piece back.
    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_EQ(zt_test::PositionOf(doc_.UndoRing()).undoCount, before.undoCount);
    EXPECT_EQ(Plane(0), placed);
    EXPECT_EQ(Strip(), placedStrip);
}

// The straight piece with a neck is 156 rows tall; its neck's rows do not fit on a
// 160-row design.
TEST_F(StraightExpansionTest, APieceThatLosesRowsOffTheTopIsRefusedAndStaysPlaced) {
    Start(160, {}, Shape::kNeck);
    Place({21, 1});
    const std::vector<uint8_t> placed = Plane(0), placedStrip = Strip();
    const zt_test::RingPosition before = zt_test::PositionOf(doc_.UndoRing());
    const korvane::ShapePiece record = doc_.GetShapePiece(0);
    const std::vector<uint8_t> mask = *doc_.Pieces()[0].mask;

    EXPECT_FALSE(Expand());

    EXPECT_EQ(Plane(0), placed);
    EXPECT_EQ(Strip(), placedStrip);
    EXPECT_EQ(zt_test::PositionOf(doc_.UndoRing()), before);
    EXPECT_EQ(*doc_.Pieces()[0].mask, mask);
    EXPECT_TRUE(doc_.Pieces()[0].Placed());
    EXPECT_EQ(doc_.GetShapePiece(0).finalBindOff[0].row, record.finalBindOff[0].row);
    EXPECT_EQ(doc_.Pieces()[0].origin->x, 21);
}

TEST_F(StraightExpansionTest, OnATallerDesignTheNeckPieceExpands) {
    Start(200, {}, Shape::kNeck);
    Place({21, 1});
    const std::vector<uint8_t> placed = Plane(0);
    EXPECT_TRUE(Expand());
    EXPECT_NE(Plane(0), placed);
    EXPECT_EQ(doc_.Pieces()[0].mask, nullptr);
}


// A higher back piece drops onto the front piece, its start width from the front's tail
// column; an overlapping one moves nowhere and keeps its origin.
TEST_F(StraightExpansionTest, TheBackPieceStacksOnTheFrontPiece) {
    Start(300);
    Place({21, 1});
    ASSERT_NO_FATAL_FAILURE(ExecuteBack());
    Place({30, 150}, 1);
    const std::vector<uint8_t> placed = Plane(0);
    ASSERT_TRUE(Expand());
    ASSERT_TRUE(expanded_[1].has_value());
    EXPECT_EQ(expanded_[1]->x, 21);
    EXPECT_EQ(expanded_[1]->y, 144);
    const std::vector<uint8_t> expanded = Plane(0);
    // 10 empty columns go on the left; the back piece lies 6 rows lower and 9 columns further left.
    for (int32_t row = 0; row < 143; ++row)
        for (int32_t col = 0; col < 40; ++col)
            ASSERT_EQ(expanded[static_cast<size_t>(row * kStride + col)], placed[static_cast<size_t>(row * kStride + col + 10)])
                << row << ", " << col;
    for (int32_t row = 143; row < 286; ++row)
        for (int32_t col = 0; col < 40; ++col)
            ASSERT_EQ(expanded[static_cast<size_t>(row * kStride + col)],
                      placed[static_cast<size_t>((row + 6) * kStride + col + 19)])
                << row << ", " << col;
    EXPECT_EQ(StripAt(285, 95), 1);
    EXPECT_EQ(StripAt(142, 95), 0);
}

TEST_F(StraightExpansionTest, AnOverlappingBackPieceKeepsItsOrigin) {
    Start(300);
    Place({21, 1});
    ASSERT_NO_FATAL_FAILURE(ExecuteBack());
    Place({40, 100}, 1);
    ASSERT_TRUE(Expand());
    ASSERT_TRUE(expanded_[1].has_value());
    EXPECT_EQ(expanded_[1]->x, 40);
    EXPECT_EQ(expanded_[1]->y, 100);
}

// A back piece widened 4 needles on each edge reaches further left than the front's
// tail column (2): all planes move right by 4 - 2 + 1 = 3 and the back starts in column 1,
// its start width over the front's tail.
TEST_F(StraightExpansionTest, ABackPieceReachingLeftOfColumnOneMovesEverythingRight) {
    Start(300);
    Place({2, 1});
    korvane::CMould& form = *shaping_.ExistingForm();
    for (int side = 0; side < 2; ++side) {
        korvane::ShapeTable& table = form.Table(korvane::kOutlineKind, side);
        korvane::tagSHAPEROW start = mould_fixture::Step('0', 10);
        start.colour = 1;
        table[0] = start;
        table[1] = mould_fixture::Step('+', 1, 1, 4);
        table[2] = mould_fixture::Step('0', 30);
    }
    form.UpdateFigures();
    ASSERT_NO_FATAL_FAILURE(ExecuteBack());
    ASSERT_EQ(doc_.GetShapePiece(1).info.leftExtension, 4);
    constexpr zt::POINT kBack{30, 150};
    Place(kBack, 1);
    const std::vector<uint8_t> placed = Plane(0);

    ASSERT_TRUE(Expand());

    ASSERT_TRUE(expanded_[0].has_value() && expanded_[1].has_value());
    EXPECT_EQ(expanded_[0]->x, 5);
    EXPECT_EQ(expanded_[1]->x, 1);
    EXPECT_EQ(expanded_[1]->y, 144);
    const std::vector<uint8_t> expanded = Plane(0);
    // The back reaches column index 0, so no column is trimmed.
    for (int32_t row = 0; row < 143; ++row)
        for (int32_t col = 0; col < kCanvasWidth; ++col)
            ASSERT_EQ(expanded[static_cast<size_t>(row * kStride + col)],
                      col >= 3 ? placed[static_cast<size_t>(row * kStride + col - 3)] : 0)
                << row << ", " << col;
    // The back's rib rows: its origin column lands in column index 0, its rows 6 lower.
    for (int32_t row = 143; row < 143 + straight_piece::kRibRows; ++row)
        for (int32_t col = 0; col + kBack.x - 1 < kCanvasWidth; ++col)
            ASSERT_EQ(expanded[static_cast<size_t>(row * kStride + col)],
                      placed[static_cast<size_t>((row + 6) * kStride + col + kBack.x - 1)])
                << row << ", " << col;
    // The back's start width begins in the front's tail column.
    EXPECT_EQ(expanded[static_cast<size_t>(143 * kStride + 3)], 0);
    EXPECT_NE(expanded[static_cast<size_t>(143 * kStride + 4)], 0);
}

// The pattern ends up in the first row and Outnum1 (10) columns from the left: the
// placed cells move down by the empty rows below and left by the columns beyond 10.
TEST_F(StraightExpansionTest, EmptyRowsAndColumnsGoDownToOutnum1) {
    struct Case {
        zt::POINT origin;
        int columns, rows;
    };
    Start(200);
    for (const Case c : {Case{{21, 1}, 10, 0}, Case{{26, 5}, 15, 4}, Case{{5, 1}, 0, 0}, Case{{12, 3}, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.origin.x << ", " << c.origin.y);
        Place(c.origin);
        const std::vector<uint8_t> placed = Plane(0);
        ASSERT_TRUE(Expand());
        const std::vector<uint8_t> expanded = Plane(0);
        for (int32_t row = 0; row + c.rows < height_; ++row)
            for (int32_t col = 0; col + c.columns < kCanvasWidth; ++col)
                ASSERT_EQ(expanded[static_cast<size_t>(row * kStride + col)],
                          placed[static_cast<size_t>((row + c.rows) * kStride + col + c.columns)])
                    << row << ", " << col;
        // Back to the empty design for the next case.
        ASSERT_TRUE(korvane::OnUndo(doc_));
        ASSERT_TRUE(korvane::OnUndo(doc_));
    }
}

// Neck mode 11 runs no neck generator although the piece has a neck row: it expands
// exactly as the modes without a generator (0, 1, 2, above 18) do, and unlike mode 3.
TEST_F(StraightExpansionTest, NeckModeElevenExpandsAsTheModesWithoutAGenerator) {
    Start(200, {}, Shape::kNeckSteps);
    Place({21, 1});
    ASSERT_GT(doc_.GetShapePiece(0).info.neckRow, 0);
    const std::vector<uint8_t> placed = Plane(0);
    // Planes and strip after Enter with the piece's neck mode set to `mode`; undo then
    // gives the placed cells and the placed piece back for the next mode.
    const auto expandWithMode = [&](int mode) {
        doc_.GetShapePiece(0).info.neckMode = static_cast<int16_t>(mode);
        EXPECT_TRUE(Expand());
        std::vector<uint8_t> grids = Plane(0);
        const std::vector<uint8_t> strip = Strip();
        grids.insert(grids.end(), strip.begin(), strip.end());
        EXPECT_TRUE(korvane::OnUndo(doc_));
        EXPECT_EQ(Plane(0), placed);
        EXPECT_TRUE(doc_.Pieces()[0].Placed());
        return grids;
    };
    const std::vector<uint8_t> eleven = expandWithMode(11);
    EXPECT_NE(eleven, std::vector<uint8_t>(eleven.size(), 0));
    for (const int mode : {0, 1, 2, 19}) EXPECT_EQ(expandWithMode(mode), eleven) << "mode " << mode;
    EXPECT_NE(expandWithMode(3), eleven);
}

// The bind-off rows that Enter finds again after its insertions are its own: the records
// stay those of the placed piece, so after an undo the piece expands again as it did, its
// finishing rows on the same bind-off row.
TEST_F(StraightExpansionTest, EnterAfterAnUndoExpandsAsBefore) {
    Start(200, {}, Shape::kNeckSteps);
    Place({21, 1});
    const korvane::ShapePiece record = doc_.GetShapePiece(0);
    ASSERT_GT(record.finalBindOff[1].row, 0);
    const auto enter = [&] {
        EXPECT_TRUE(Expand());
        EXPECT_EQ(doc_.GetShapePiece(0).finalBindOff[1].row, record.finalBindOff[1].row);
        std::vector<uint8_t> grids = Plane(0);
        const std::vector<uint8_t> strip = Strip();
        grids.insert(grids.end(), strip.begin(), strip.end());
        return grids;
    };
    const std::vector<uint8_t> first = enter();
    // Undo gives the cells and the placed piece back.
    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_EQ(enter(), first);
}

// Neck mode 11 with a neck row runs no neck generator, but the later steps still run: the
// hang line, the finishing section above the final bind-off and the inner-add tucks. The
// rest of the piece is the placed one, moved up by the rows those steps put in and left by
// the trim.
TEST_F(StraightExpansionTest, NeckModeElevenStillHangsFinishesAndAddsInside) {
    Start(200, {}, Shape::kNeckSteps);
    korvane::ShapePiece& record = doc_.GetShapePiece(0);
    // The form offers no mode 11; the piece is placed with it, so its mask keeps the V-neck.
    record.info.neckMode = 11;
    Place({27, 1});
    // What the steps work from: the hang line 20 rows into the body at edge column 0; the
    // final bind-off of 4 needles on body row 59, leftwards from column 12 (columns 34 … 37
    // for the piece at column 27); the inner-add column at piece column 1 on the first 4
    // body rows, counted down from the top row 156 (23 rib, 114 body and 20 tail rows:
    // the neck's 113 evened by a row).
    ASSERT_GT(record.info.neckRow, 0);
    ASSERT_EQ(record.info.ribRows + record.info.bodyRows + record.info.tailRows, 157);
    ASSERT_EQ(korvane::GetHangLineRow(record.outline[0]), 20);
    ASSERT_LT(korvane::GetHangLineRow(record.outline[1]), 1);
    ASSERT_EQ(record.hangLine[0], 0);
    ASSERT_LT(record.finalBindOff[0].row, 1);
    const korvane::tagBINDOFF& bindOff = record.finalBindOff[1];
    ASSERT_EQ(bindOff.column, 12);
    ASSERT_EQ(bindOff.row, 59);
    ASSERT_EQ(bindOff.needles, 4);
    ASSERT_EQ(bindOff.systems, 1);
    const korvane::CShapeOutline& outline = *doc_.Pieces()[0].outline;
    ASSERT_EQ(outline.m_vInnerLeft.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(outline.m_vInnerLeft[static_cast<size_t>(i)].x, 1);
        ASSERT_EQ(outline.m_vInnerLeft[static_cast<size_t>(i)].y, 133 - i);
    }
    ASSERT_TRUE(outline.m_vInnerRight.empty());
    const std::vector<uint8_t> placed = Plane(0), placedStrip = Strip();
    const std::vector<uint8_t> mask = *doc_.Pieces()[0].mask;
    ASSERT_EQ(mask.size(), static_cast<size_t>(kCanvasWidth * height_));

    ASSERT_TRUE(Expand());

    // Enter keeps the placed cells inside the piece's mask (the inner add's needles are
    // outside it). The hang line's row goes in at index 46 (44 + 2, 44 = origin row 1 + 20 + 23 rib
    // rows); the bind-off row, index 81 + 1 after it, gets 16 finishing rows above it: 14
    // at index 83 over the 2 put in at 84. The leftmost stitch is the hang line's drop at
    // column 27 + 0 − 8 = 19, so 9 columns go and 10 stay empty.
    constexpr int kTrim = 9;
    const auto moved = [](int row) { return row < 46 ? row : row < 82 ? row + 1 : row == 82 ? 97 : row + 17; };
    std::vector<uint8_t> expected(placed.size(), 0);
    for (int32_t row = 0; row < height_ - 17; ++row) {
        for (int32_t col = 0; col < kCanvasWidth; ++col) {
            const uint8_t code = placed[static_cast<size_t>(row * kStride + col)];
            if (code == 0 || mask[static_cast<size_t>(row * kCanvasWidth + col)] == 0) continue;
            ASSERT_GE(col, kTrim);
            expected[static_cast<size_t>(moved(row) * kStride + col - kTrim)] = code;
        }
    }
    const auto set = [&](int col, int row, uint8_t code) { expected[static_cast<size_t>(row * kStride + col)] = code; };
    // Hang line at column 20 − 9: 186 and 1 below the line, the drop over three needles in
    // the new row.
    set(11, 42, 186);
    set(11, 43, 1);
    for (const int col : {10, 11, 12}) set(col, 46, 15);
    // Finishing over the bind-off needles 25 … 28: the bind-off row keeps knitting (its
    // stamps become 1), 8 on the 14 new rows and the row that was above it, then 15 on
    // the other 2 new rows.
    for (int col = 25; col <= 28; ++col) {
        set(col, 82, 1);
        for (int row = 83; row <= 97; ++row) set(col, row, 8);
        set(col, 98, 15);
        set(col, 99, 15);
    }
    // Left inner-add tucks right of the column (27 + 1 − 9) on its odd points' rows,
    // 155 − 131 and 155 − 129.
    set(19, 24, 4);
    set(19, 26, 4);
    EXPECT_EQ(Plane(0), expected);

    // The new finishing rows knit in the final bind-off section ([LType] LDumu, 18); the
    // hang line's row is a copy of the row it pushed up.
    for (int row = 83; row <= 96; ++row)
        for (const int col : {24, 35, 39, 43, 47}) EXPECT_EQ(StripAt(row, col), 18) << row << ", " << col;
    EXPECT_EQ(StripAt(97, 24), placedStrip[82 * kStripStride + 24]);
    EXPECT_EQ(StripAt(46, 24), placedStrip[46 * kStripStride + 24]);
}

// [PType] Rule 1 (the default) leaves the flat bind-off stamps (158) in the row; Rule 0
// turns them into 1 and inserts the bind-off block above them.
struct RuleCase {
    const char* ini;
    bool block;
};

class FlatBindOffRuleTest : public StraightExpansionTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(FlatBindOffRuleTest, DecidesTheBlock) {
    Start(200, GetParam().ini, Shape::kFlatBindOff);
    Place({21, 1});
    const korvane::ShapePiece record = doc_.GetShapePiece(0);
    ASSERT_GT(record.flatBindOff[0].row, 0);
    ASSERT_EQ(record.flatBindOff[0].needles, 4);
    ASSERT_EQ(record.flatBindOff[1].needles, 4);
    ASSERT_GT(record.flatBindOff[1].row, 0);
    const auto topRow = [&](const std::vector<uint8_t>& plane) {
        int top = -1;
        for (int32_t r = 0; r < height_; ++r)
            for (int32_t col = 0; col < kCanvasWidth; ++col)
                if (plane[static_cast<size_t>(r * kStride + col)] != 0) top = r;
        return top;
    };
    const int placedTop = topRow(Plane(0));
    // The trim keeps Outnum1 (10) empty columns left of the leftmost stitch.
    int leftmost = kCanvasWidth;
    for (int32_t r = 0; r < height_; ++r)
        for (int32_t col = 0; col < kCanvasWidth; ++col)
            if (Plane(0)[static_cast<size_t>(r * kStride + col)] != 0) leftmost = std::min(leftmost, col);
    const int trim = leftmost - 10;

    ASSERT_TRUE(Expand());

    const std::vector<uint8_t> expanded = Plane(0);
    const bool block = GetParam().block;
    // The stamped needles, moved left by the trim: rightwards from the left record's
    // column, leftwards from the right record's. The right side binds off a row lower
    // (89 against 90); with the blocks (PType 1: 5 rows for 4 needles, inserted above
    // each bind-off row) the right one, found first, is checked: its block pushes the
    // left row and block up.
    ASSERT_EQ(record.flatBindOff[1].row + 1, record.flatBindOff[0].row);
    for (int side = block ? 1 : 0; side < 2; ++side) {
        const korvane::tagBINDOFF& bindOff = record.flatBindOff[static_cast<size_t>(side)];
        const int row = straight_piece::kRibRows + bindOff.row - 1;
        for (int i = 0; i < 4; ++i) {
            const int col = side == 0 ? 21 + bindOff.column - 1 + i - trim : 21 + bindOff.column - 2 - i - trim;
            EXPECT_EQ(expanded[static_cast<size_t>(row * kStride + col)], block ? 1 : 158) << side << ", " << col;
        }
    }
    EXPECT_EQ(std::count(expanded.begin(), expanded.end(), uint8_t{158}), block ? 0 : 8);
    EXPECT_EQ(topRow(expanded), placedTop + (block ? 10 : 0));
}

INSTANTIATE_TEST_SUITE_P(Settings, FlatBindOffRuleTest,
                         testing::Values(RuleCase{"", false}, RuleCase{"[PType]\r\nRule=1\r\n", false},
                                         RuleCase{"[PType]\r\nRule=0\r\n", true}));

// Two placeholder rows (255 in column 59) become one row carrying the upper row's
// column 60; a lone one is cleared.
TEST_F(StraightExpansionTest, PlaceholderRowsMerge) {
    Start(200);
    Place({21, 1});
    uint8_t* strip = doc_.GetOptData();
    const auto at = [&](int row, int column) -> uint8_t& { return strip[static_cast<size_t>(row) * kStripStride + column]; };
    at(50, 59) = 255;
    at(51, 59) = 255;
    at(51, 60) = 7;
    at(80, 59) = 255;
    at(80, 60) = 4;
    const std::vector<uint8_t> placed = Plane(0);
    ASSERT_TRUE(Expand());
    EXPECT_EQ(at(50, 59), 7);
    EXPECT_EQ(at(50, 60), 0);
    EXPECT_EQ(at(79, 59), 0);
    EXPECT_EQ(at(79, 60), 0);
    // One row less above row 50: the end marker moves down with it.
    EXPECT_EQ(at(141, 95), 1);
    EXPECT_EQ(at(142, 95), 0);
    EXPECT_EQ(Plane(0)[static_cast<size_t>(100 * kStride + 11)], placed[static_cast<size_t>(101 * kStride + 21)]);
}

// KnitSpeed 1-32 puts the speed on the row above each racked transfer between the first
// body row and the fourth row from the body's top; the end-marker column keeps its values.
struct SpeedCase {
    const char* ini;
    uint8_t speed;  // 0: none
};

class KnitSpeedTest : public StraightExpansionTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(KnitSpeedTest, MarksTheRowsAfterRackedTransfers) {
    Start(200, GetParam().ini);
    Place({21, 1});
    uint8_t* plane = doc_.GetPlane(0);
    plane[10 * kStride + 22] = 22;  // in the rib, below the first mark
    plane[60 * kStride + 22] = 22;
    plane[62 * kStride + 25] = 197;  // ends in 7: no racked transfer
    const std::vector<uint8_t> strip = Strip();
    ASSERT_TRUE(Expand());
    const uint8_t speed = GetParam().speed;
    EXPECT_EQ(StripAt(61, 35), speed != 0 ? speed : strip[61 * kStripStride + 35]);
    EXPECT_EQ(StripAt(11, 35), strip[11 * kStripStride + 35]);
    EXPECT_EQ(StripAt(63, 35), strip[63 * kStripStride + 35]);
    for (int row = 0; row < 122; ++row)
        ASSERT_EQ(StripAt(row, 95), strip[static_cast<size_t>(row) * kStripStride + 95]) << row;
}

INSTANTIATE_TEST_SUITE_P(Settings, KnitSpeedTest,
                         testing::Values(SpeedCase{"[InitData]\r\nKnitSpeed=5\r\n", 5}, SpeedCase{"", 0},
                                         SpeedCase{"[InitData]\r\nKnitSpeed=33\r\n", 0}));

TEST(ShapeExpansionRows, RackedTransfersAndMarkRows) {
    zt_test::ScopedProgramFolder folder;
    folder.WriteIni({});
    korvane::CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(12, 6));
    const korvane::DesignGrids grids = korvane::GridsOf(doc);
    const struct {
        int code;
        bool racked;
    } codes[] = {{22, true}, {27, true}, {28, false}, {21, false}, {87, true}, {89, true}, {90, false}, {99, true},
                 {105, false}, {108, true}, {113, true}, {116, false}, {188, true}, {197, false}, {226, true},
                 {227, false}, {1, false}};
    for (const auto& c : codes) {
        doc.GetPlane(0)[2 * doc.GetRowStride() + 5] = static_cast<uint8_t>(c.code);
        EXPECT_EQ(korvane::HasRackedTransfer(grids, 2), c.racked) << c.code;
    }
    EXPECT_FALSE(korvane::HasRackedTransfer(grids, 6));
    EXPECT_FALSE(korvane::HasRackedTransfer(grids, -1));

    // From the left the leftmost column wins whatever its row; the cells go inwards.
    uint8_t* plane = doc.GetPlane(0);
    std::fill_n(plane, doc.GetPlaneSize(), uint8_t{0});
    const size_t stride = doc.GetRowStride();
    plane[4 * stride + 3] = 253;
    plane[1 * stride + 9] = 253;
    plane[1 * stride + 10] = 253;
    EXPECT_EQ(korvane::FindMarkRow(grids, 3, false, 253), 5);
    EXPECT_EQ(std::vector<uint8_t>(plane + 4 * stride + 2, plane + 4 * stride + 7),
              (std::vector<uint8_t>{0, 1, 1, 1, 0}));
    EXPECT_EQ(korvane::FindMarkRow(grids, 4, true, 253), 2);
    EXPECT_EQ(std::vector<uint8_t>(plane + 1 * stride + 6, plane + 1 * stride + 12),
              (std::vector<uint8_t>{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(korvane::FindMarkRow(grids, 2, false, 253), -1);

    // In a row a neck bound to carriers the marked needles knit with the next stitch's
    // carrier inwards, on the front bed.
    plane[3 * stride + 0] = 253;
    plane[3 * stride + 1] = 253;
    plane[3 * stride + 2] = 146;
    plane[3 * stride + 11] = 253;
    plane[3 * stride + 10] = 163;
    EXPECT_EQ(korvane::FindMarkRow(grids, 2, false, 253), 4);
    EXPECT_EQ(korvane::FindMarkRow(grids, 1, true, 253), 4);
    EXPECT_EQ(std::vector<uint8_t>(plane + 3 * stride, plane + 3 * stride + 3), (std::vector<uint8_t>{166, 166, 146}));
    EXPECT_EQ(std::vector<uint8_t>(plane + 3 * stride + 10, plane + 3 * stride + 12), (std::vector<uint8_t>{163, 163}));
}

// The expanded piece through the compile of a saved design, kind 1 with controller 0.
class ExpandedCompileTest : public StraightExpansionTest {
protected:
    // Whether the compile passed; its red lines are kept.
    bool Compile() {
        doc_.SetMachineFlags(1u << korvane::kMachineKindShift);
        doc_.SetSavePath(project_ / "piece.sch");
        korvane::RecordingHost host;
        const bool done = korvane::RunCompile(
            doc_, host, "piece", [](const std::string&, std::string&) { return false; }, true);
        red_ = host.RedTexts();
        // The compiler's statuses, red as the information window shows them.
        for (const auto& m : host.output.sent) {
            if (m.msg != ZT_MSG_STATUS) continue;
            const korvane::StatusLine line =
                korvane::CompileStatusLine(static_cast<int32_t>(m.wParam), static_cast<int32_t>(m.lParam));
            if (line.colour == korvane::InfoColour::Red) red_.push_back(line.text);
        }
        return done && !host.output.sent.empty() && static_cast<int32_t>(host.output.sent.back().wParam) == ZT_ST_PASSED;
    }

    zt_test::NoWarningPause noPause_;
    zt_test::TempFolder project_;
    std::vector<std::string> red_;
};

TEST_F(ExpandedCompileTest, TheStraightPieceCompiles) {
    Start(200);
    Place({21, 1});
    ASSERT_TRUE(Expand());
    EXPECT_TRUE(Compile());
    EXPECT_TRUE(red_.empty()) << red_.front();
}

TEST_F(ExpandedCompileTest, APieceNarrowedOnBothEdgesCompiles) {
    Start(200, {}, Shape::kNarrowed);
    Place({21, 1});
    ASSERT_TRUE(Expand());
    EXPECT_TRUE(Compile());
    EXPECT_TRUE(red_.empty()) << red_.front();
}

// A piece with a neck compiles, or stops naming the row it stops on; never a success
// with rows missing.
TEST_F(ExpandedCompileTest, TheNeckPieceCompilesOrNamesItsRow) {
    Start(200, {}, Shape::kNeck);
    Place({21, 1});
    ASSERT_TRUE(Expand());
    if (Compile()) return;
    ASSERT_FALSE(red_.empty());
    const bool namesRow = std::any_of(red_.begin(), red_.end(), [](const std::string& line) {
        return line.find_first_of("0123456789") != std::string::npos;
    });
    EXPECT_TRUE(namesRow) << red_.front();
}

}  // namespace shape_expansion_test
