// The design's shaping side placing the straight piece: what the placing tool reads of it,
// and the piece, its mask and its strip rows written at (21, 1) on a 60 × 200 design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_file.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/starts/form_piece_shaping.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/support/form_execute.h"

namespace form_piece_shaping_test {


constexpr int32_t kCanvasWidth = 60;
constexpr int32_t kCanvasHeight = 200;
constexpr int32_t kStride = 60;  // already a multiple of 4

// The straight piece executed on a 60 × 200 design through the design's own shaping side.
class StraightPlacementTest : public mould_fixture::MouldTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc_.CreateCanvas(kCanvasWidth, kCanvasHeight));
        folder_.WriteIni({});
        korvane::CMould& form = shaping_.Form(doc_, false);
        straight_piece::SetStraightPiece(form);
        boxes_.Answer(zt::IDYES);
        ASSERT_TRUE(zt_test::ExecuteForm(form, doc_));
    }

    // The view's placing click: the piece, its mask and its cells as one edit.
    void Place(zt::POINT origin) { korvane::PlacePiece(doc_, side_, 0, origin, true); }

    uint8_t Cell(int32_t column, int32_t row) const { return doc_.GetPlane(0)[row * kStride + column]; }
    uint8_t MaskAt(int32_t column, int32_t row) const {
        return (*doc_.Pieces()[0].mask)[static_cast<size_t>(row * kCanvasWidth + column)];
    }

    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
};

TEST_F(StraightPlacementTest, TheShapeTheToolChecksIsTheExecutedPiece) {
    const korvane::PieceShape shape = side_.Shape(0);
    EXPECT_EQ(shape.width, straight_piece::kWidth);
    EXPECT_EQ(shape.height, straight_piece::kHeight);
    EXPECT_EQ(side_.CurrentPiece(), 0);
    const korvane::CShapeOutline& outline = *doc_.Pieces()[0].outline;
    EXPECT_EQ(outline.GetWidth(), straight_piece::kWidth);
    EXPECT_EQ(outline.GetHeight(), straight_piece::kHeight);
    EXPECT_FALSE(outline.m_vBody.empty());
}

TEST_F(StraightPlacementTest, PlacedAtColumn21TheRibTailAndMaskLieOnColumns20To31) {
    const std::optional<korvane::MdlData> module =
        korvane::ReadMdlData(shaping_.Form(doc_, false).GetRibFilePath());
    ASSERT_TRUE(module.has_value());
    ASSERT_EQ(module->width, 12);
    ASSERT_EQ(module->height, 23);
    Place({21, 1});

    for (int32_t row = 0; row < 23; ++row) {
        for (int32_t c = 0; c < 12; ++c) {
            const uint8_t want = module->codes[static_cast<size_t>(row * 12 + c)];
            ASSERT_EQ(Cell(20 + c, row), want) << "rib row " << row << " column " << c;
        }
    }
    for (int32_t c = 0; c < 12; ++c) EXPECT_EQ(Cell(20 + c, 22), c % 2 == 0 ? 1 : 2) << c;
    for (int32_t row = 23; row < 123; ++row)
        for (int32_t c = 18; c < 34; ++c) ASSERT_EQ(Cell(c, row), c >= 20 && c < 32 ? 1 : 0) << row << ", " << c;
    // Every row of the piece has its strip row, and no row above it.
    for (int32_t row = 0; row < kCanvasHeight; ++row) {
        const uint8_t* strip = doc_.GetOptData() + static_cast<size_t>(row) * korvane::kStripStride;
        const bool filled = std::any_of(strip, strip + korvane::kStripStride, [](uint8_t b) { return b != 0; });
        ASSERT_EQ(filled, row < straight_piece::kHeight) << "strip row " << row;
    }
    for (int32_t row = 123; row < 135; ++row)
        for (int32_t c = 20; c < 32; ++c) ASSERT_EQ(Cell(c, row), 8) << row << ", " << c;
    // A checkerboard of 8 and 9 above, 8 on the piece's first column of row 135.
    for (int32_t row = 135; row < 143; ++row)
        for (int32_t c = 20; c < 32; ++c) ASSERT_EQ(Cell(c, row), (row + c) % 2 == 1 ? 8 : 9) << row << ", " << c;
    for (int32_t c = 18; c < 34; ++c) EXPECT_EQ(Cell(c, 143), 0) << c;

    for (int32_t row = 0; row < kCanvasHeight; ++row) {
        for (int32_t c = 0; c < kCanvasWidth; ++c) {
            const bool inside = c >= 20 && c < 32 && row < 143;
            const uint8_t want = !inside ? 0 : row < 123 ? 1 : 2;
            ASSERT_EQ(MaskAt(c, row), want) << row << ", " << c;
        }
    }
}

TEST_F(StraightPlacementTest, AFrontKnittedFirstBodyRowTurnsTheRibsBackStitchesToTransfers) {
    uint8_t* plane = doc_.GetPlane(0);
    for (int32_t c = 0; c < kCanvasWidth; ++c) plane[23 * kStride + c] = 1;
    Place({21, 1});
    for (int32_t c = 0; c < 12; ++c) EXPECT_EQ(Cell(20 + c, 22), c % 2 == 0 ? 1 : 40) << c;
}

TEST_F(StraightPlacementTest, OneUndoRestoresThePlanesAndTheStripExactly) {
    uint8_t* plane = doc_.GetPlane(0);
    for (size_t i = 0; i < doc_.GetPlaneSize(); ++i) plane[i] = static_cast<uint8_t>(i % 7);
    doc_.GetOptData()[5] = 33;
    const std::vector<uint8_t> before(plane, plane + doc_.GetPlaneSize());
    const std::vector<uint8_t> stripBefore(doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize());
    Place({21, 1});
    ASSERT_NE(std::vector<uint8_t>(plane, plane + doc_.GetPlaneSize()), before);
    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_EQ(std::vector<uint8_t>(doc_.GetPlane(0), doc_.GetPlane(0) + doc_.GetPlaneSize()), before);
    EXPECT_EQ(std::vector<uint8_t>(doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize()), stripBefore);
}

// Moving the front piece after the back piece was executed builds the front's mask from
// the front's own lists, not from those of the form's last execution.
TEST_F(StraightPlacementTest, AMovedPieceKeepsItsOwnMaskAfterTheOtherPieceIsExecuted) {
    Place({21, 1});
    const std::vector<uint8_t> front = *doc_.Pieces()[0].mask;
    korvane::CMould& form = shaping_.Form(doc_, false);
    namespace id = korvane::mould_id;
    form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
    form.SetText(id::kStartWidth, "20");
    form.SetSelection(id::kTailStyle, mould_fixture::kNo);
    for (int side = 0; side < 2; ++side) form.Table(korvane::kOutlineKind, side)[0].turns = 30;
    boxes_.Answer(zt::IDYES);
    ASSERT_TRUE(zt_test::ExecuteForm(form, doc_));
    ASSERT_EQ(side_.CurrentPiece(), 1);
    // A column on and back: the mask is built again each time.
    ASSERT_TRUE(korvane::MovePiece(doc_, side_, 0, {22, 1}, true));
    EXPECT_NE(*doc_.Pieces()[0].mask, front);
    ASSERT_TRUE(korvane::MovePiece(doc_, side_, 0, {21, 1}, true));
    EXPECT_EQ(*doc_.Pieces()[0].mask, front);
}

}  // namespace form_piece_shaping_test
