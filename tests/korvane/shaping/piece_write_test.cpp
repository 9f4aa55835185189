// A garment piece written where it is placed: the straight piece end to end, the codes of
// the rib's top row under the first body row, and the drawn centre needle.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_file.h"
#include "korvane/shaping/form_piece_shaping.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/shaping/piece_write.h"
#include "korvane/view/core/piece_placement.h"
#include "tests/korvane/shaping/straight_piece.h"

namespace piece_write_test {

using korvane::CodeBlock;
using korvane::tagSHAPEINFO;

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
        ASSERT_TRUE(form.OnOK(shaping_.Pieces(), doc_));
    }

    // The view's placing click: the outline, the rib block of the module file, the mask
    // and the piece written as one edit of layer 0 and the strip.
    void Place(zt::POINT origin) {
        side_.FillOutline(0);
        const std::optional<korvane::MdlData> module = korvane::ReadMdlData(side_.RibFilePath());
        ASSERT_TRUE(module.has_value());
        const CodeBlock rib = korvane::RibBlock(*module, side_.Shape(0), korvane::RibKindOf(side_.RibName()));
        side_.BuildPieceMask(0, origin);
        korvane::DocEdit edit(doc_, korvane::kUndoFlagPlane0 | korvane::kUndoFlagStrip);
        side_.WritePiece(0, origin, rib,
                         {doc_.GetPlane(0), {doc_.GetOptData(), doc_.GetOptSize()}, kCanvasWidth, kCanvasHeight});
        edit.Commit();
    }

    uint8_t Cell(int32_t column, int32_t row) const { return doc_.GetPlane(0)[row * kStride + column]; }
    uint8_t MaskAt(int32_t column, int32_t row) const {
        return shaping_.Pieces().masks[0][static_cast<size_t>(row * kCanvasWidth + column)];
    }

    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
};

TEST_F(StraightPlacementTest, TheShapeTheToolChecksIsTheExecutedPiece) {
    const korvane::PieceShape shape = side_.Shape(0);
    EXPECT_EQ(shape.width, straight_piece::kWidth);
    EXPECT_EQ(shape.height, straight_piece::kHeight);
    EXPECT_EQ(side_.CurrentPiece(), 0);
    side_.FillOutline(0);
    EXPECT_EQ(side_.OutlineWidth(0), straight_piece::kWidth);
    EXPECT_EQ(side_.OutlineHeight(0), straight_piece::kHeight);
    EXPECT_FALSE(side_.BodyPoints(0).empty());
}

TEST_F(StraightPlacementTest, PlacedAtColumn21TheRibTailAndMaskLieOnColumns20To31) {
    const std::optional<korvane::MdlData> module = korvane::ReadMdlData(side_.RibFilePath());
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

TEST(BoundaryCode, TheFirstBodyRowPicksTheTransferOfTheRibCellBelowIt) {
    struct Case {
        uint8_t above;
        uint8_t rib;
        uint8_t want;
    };
    const Case cases[] = {
        {1, 2, 40},   {8, 9, 40},   {161, 2, 40}, {176, 9, 40}, {1, 3, 69},   {8, 10, 69},
        {2, 1, 20},   {9, 8, 20},   {141, 1, 20}, {156, 8, 20}, {2, 3, 68},   {9, 10, 68},
        {1, 1, 1},    {2, 2, 2},    {160, 2, 2},  {177, 3, 3},  {140, 1, 1},  {157, 3, 3},
        {0, 2, 2},    {3, 1, 1},    {1, 5, 5},    {2, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(korvane::BoundaryCode(c.above, c.rib), c.want) << int{c.above} << " over " << int{c.rib};
}

// A hand-made piece for the writer alone: 4 needles, 2 rib rows, 3 body rows, no tail,
// placed at (2, 1) on a 8 × 8 plane whose first body row knits on the front.
class SmallPieceTest : public mould_fixture::MouldTest {
protected:
    void SetUp() override {
        form_ = &Make();
        form_->SetSelection(korvane::mould_id::kTailStyle, 0);  // no head yarn
        info_.startWidth = 4;
        info_.width = 4;
        info_.ribRows = 2;
        info_.bodyRows = 3;
        outline_.m_vRib = {{0, 3}, {4, 2}};
        outline_.m_patternCodes.push_back({0, 0, 5});
        rib_ = {4, 2, {1, 1, 1, 1, 2, 2, 3, 9}};
        for (int32_t c = 0; c < 8; ++c) plane_[2 * 8 + c] = 1;
    }

    void Write(zt::POINT origin = {2, 1}) {
        korvane::ApplyRibAndStart(*form_, outline_, info_, origin, rib_, plane_.data(), 8, 8);
    }
    uint8_t Cell(int32_t column, int32_t row) const { return plane_[static_cast<size_t>(row * 8 + column)]; }

    korvane::CMould* form_ = nullptr;
    tagSHAPEINFO info_;
    korvane::CShapeOutline outline_;
    CodeBlock rib_;
    std::vector<uint8_t> plane_ = std::vector<uint8_t>(64, 0);
};

TEST_F(SmallPieceTest, TheRibsTopRowIsConvertedOnlyForPlainStartsOfKnitType0) {
    struct Case {
        uint8_t leftKind;
        uint8_t rightKind;
        uint8_t knitType;
        bool converted;
    };
    const Case cases[] = {{0, 0, 0, true}, {1, 4, 0, true}, {2, 0, 0, false}, {0, 3, 0, false},
                          {3, 2, 0, false}, {0, 0, 1, false}, {0, 0, 2, false}};
    for (const Case& c : cases) {
        SetUp();
        info_.leftStartKind = c.leftKind;
        info_.rightStartKind = c.rightKind;
        info_.knitType = c.knitType;
        Write();
        const std::vector<uint8_t> top = {Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(4, 1)};
        const std::vector<uint8_t> want =
            c.converted ? std::vector<uint8_t>{40, 40, 69, 40} : std::vector<uint8_t>{2, 2, 3, 9};
        EXPECT_EQ(top, want) << int{c.leftKind} << "/" << int{c.rightKind} << "/" << int{c.knitType};
        EXPECT_EQ(Cell(1, 0), 1);
        EXPECT_EQ(Cell(0, 1), 0);
    }
}

TEST_F(SmallPieceTest, NothingIsWrittenWithoutTheOutlinesCodes) {
    outline_.m_vRib.clear();
    outline_.m_patternCodes.clear();
    info_.flags = korvane::kShapeInfoCentreNeedle;
    const std::vector<uint8_t> before = plane_;
    Write();
    EXPECT_EQ(plane_, before);
}

TEST_F(SmallPieceTest, ARibReachingPastTheCanvasIsCutAtItsEdge) {
    Write({7, 1});
    EXPECT_EQ(Cell(6, 0), 1);
    EXPECT_EQ(Cell(7, 0), 1);
    EXPECT_EQ(Cell(6, 1), 40);
    EXPECT_EQ(Cell(7, 1), 40);
    EXPECT_EQ(Cell(5, 1), 0);
}

TEST_F(SmallPieceTest, TheDrawnCentreNeedleTakesTheLeftHalfsLastColumnOutOfTheBodyRows) {
    info_.flags = korvane::kShapeInfoCentreNeedle;
    for (int32_t row = 3; row < 8; ++row) {
        plane_[static_cast<size_t>(row * 8 + 2)] = 6;
        plane_[static_cast<size_t>(row * 8 + 3)] = 6;
    }
    Write();
    // c = 2 + 0 + (4 + 1) / 2 − 2 = 2, r = 1 + 2 − 1 = 2; rows 3 and 4 lose their codes.
    EXPECT_EQ(Cell(2, 2), 71);
    EXPECT_EQ(Cell(2, 3), 0);
    EXPECT_EQ(Cell(2, 4), 0);
    EXPECT_EQ(Cell(3, 3), 6);
    EXPECT_EQ(Cell(2, 5), 6);
}

TEST_F(SmallPieceTest, ACentreNeedleOffTheCanvasWritesNothing) {
    info_.flags = korvane::kShapeInfoCentreNeedle;
    info_.startWidth = 0;  // c = 1 + 0 + 0 − 2 = −1
    outline_.m_vRib.clear();
    const std::vector<uint8_t> before = plane_;
    Write({1, 1});
    EXPECT_EQ(plane_, before);
}

}  // namespace piece_write_test
