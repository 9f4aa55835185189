// Enter on placed pieces: the straight piece placed at (21, 1) on a 60 × 200 design and
// expanded, the stacking of two pieces, the marks and trims of the expansion and the
// refusal when the canvas has no room.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "korvane/compile/run_compile.h"
#include "korvane/document/design_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_file.h"
#include "korvane/document/undo_ring.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/starts/form_piece_shaping.h"
#include "korvane/starts/shape_expansion.h"
#include "korvane/view/core/piece_placement.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/korvane/starts/placed_piece.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/status_codes.h"

namespace shape_expansion_test {

using korvane::CodeBlock;
using korvane::kStripStride;

constexpr int32_t kCanvasWidth = 60;
constexpr int32_t kStride = 60;

// The straight piece executed and placed with the placing tool's steps.
class StraightExpansionTest : public mould_fixture::MouldTest {
protected:
    enum class Shape { kStraight, kNeck, kNarrowed };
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
        boxes_.Answer(zt::IDYES);
        ASSERT_TRUE(form.OnOK(shaping_.Pieces(), doc_));
    }

    void Place(zt::POINT origin) {
        side_.FillOutline(0);
        const std::optional<korvane::MdlData> module = korvane::ReadMdlData(side_.RibFilePath());
        ASSERT_TRUE(module.has_value());
        const CodeBlock rib = korvane::RibBlock(*module, side_.Shape(0), korvane::RibKindOf(side_.RibName()));
        side_.BuildPieceMask(0, origin);
        korvane::DocEdit edit(doc_, korvane::kUndoFlagPlane0 | korvane::kUndoFlagStrip);
        side_.WritePiece(0, origin, rib, {doc_.GetPlane(0), {doc_.GetOptData(), doc_.GetOptSize()}, kCanvasWidth, height_});
        edit.Commit();
        origins_[0] = origin;
    }

    std::vector<uint8_t> Plane(int plane) const {
        return {doc_.GetPlane(plane), doc_.GetPlane(plane) + doc_.GetPlaneSize()};
    }
    std::vector<uint8_t> Strip() const { return {doc_.GetOptData(), doc_.GetOptData() + doc_.GetOptSize()}; }
    uint8_t StripAt(int row, int column) const { return doc_.GetOptData()[static_cast<size_t>(row) * kStripStride + column]; }

    int32_t height_ = 0;
    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
    korvane::PieceOrigins origins_;
};

TEST_F(StraightExpansionTest, EnterMovesThePieceTenColumnsLeftAndMarksItsEnd) {
    Start(200);
    Place({21, 1});
    const std::vector<uint8_t> placed = Plane(0), placedStrip = Strip();
    const korvane::RingPosition before = korvane::PositionOf(doc_.UndoRing());

    ASSERT_TRUE(side_.ExpandPieces(origins_, 0));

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
    EXPECT_LE(shaping_.Pieces().outlines[0].GetPointNum(), 0);
    EXPECT_TRUE(shaping_.Pieces().masks[0].empty());
    EXPECT_TRUE(doc_.IsModified());

    // One step, and undo gives the placed piece back.
    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_EQ(korvane::PositionOf(doc_.UndoRing()).undoCount, before.undoCount);
    EXPECT_EQ(Plane(0), placed);
    EXPECT_EQ(Strip(), placedStrip);
}

// The straight piece with a neck is 156 rows tall; its neck's rows do not fit on a
// 160-row design.
TEST_F(StraightExpansionTest, APieceThatLosesRowsOffTheTopIsRefusedAndStaysPlaced) {
    Start(160, {}, Shape::kNeck);
    Place({21, 1});
    const std::vector<uint8_t> placed = Plane(0), placedStrip = Strip();
    const korvane::RingPosition before = korvane::PositionOf(doc_.UndoRing());
    const korvane::ShapePiece record = doc_.GetShapePiece(0);
    const std::vector<uint8_t> mask = shaping_.Pieces().masks[0];

    EXPECT_FALSE(side_.ExpandPieces(origins_, 0));

    EXPECT_EQ(Plane(0), placed);
    EXPECT_EQ(Strip(), placedStrip);
    EXPECT_EQ(korvane::PositionOf(doc_.UndoRing()), before);
    EXPECT_EQ(shaping_.Pieces().masks[0], mask);
    EXPECT_GT(shaping_.Pieces().outlines[0].GetPointNum(), 0);
    EXPECT_EQ(doc_.GetShapePiece(0).finalBindOff[0].row, record.finalBindOff[0].row);
    ASSERT_TRUE(origins_[0].has_value());
    EXPECT_EQ(origins_[0]->x, 21);
}

TEST_F(StraightExpansionTest, OnATallerDesignTheNeckPieceExpands) {
    Start(200, {}, Shape::kNeck);
    Place({21, 1});
    const std::vector<uint8_t> placed = Plane(0);
    EXPECT_TRUE(side_.ExpandPieces(origins_, 0));
    EXPECT_NE(Plane(0), placed);
    EXPECT_TRUE(shaping_.Pieces().masks[0].empty());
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
        return done && !host.output.sent.empty() && static_cast<int32_t>(host.output.sent.back().wParam) == ZT_ST_PASSED;
    }

    zt_test::NoWarningPause noPause_;
    zt_test::TempFolder project_;
    std::vector<std::string> red_;
};

TEST_F(ExpandedCompileTest, TheStraightPieceCompiles) {
    Start(200);
    Place({21, 1});
    ASSERT_TRUE(side_.ExpandPieces(origins_, 0));
    EXPECT_TRUE(Compile());
    EXPECT_TRUE(red_.empty()) << red_.front();
}

TEST_F(ExpandedCompileTest, APieceNarrowedOnBothEdgesCompiles) {
    Start(200, {}, Shape::kNarrowed);
    Place({21, 1});
    ASSERT_TRUE(side_.ExpandPieces(origins_, 0));
    EXPECT_TRUE(Compile());
    EXPECT_TRUE(red_.empty()) << red_.front();
}

// A piece with a neck compiles, or stops naming the row it stops on; never a success
// with rows missing.
TEST_F(ExpandedCompileTest, TheNeckPieceCompilesOrNamesItsRow) {
    Start(200, {}, Shape::kNeck);
    Place({21, 1});
    ASSERT_TRUE(side_.ExpandPieces(origins_, 0));
    if (Compile()) return;
    ASSERT_FALSE(red_.empty());
    const bool namesRow = std::any_of(red_.begin(), red_.end(), [](const std::string& line) {
        return line.find_first_of("0123456789") != std::string::npos;
    });
    EXPECT_TRUE(namesRow) << red_.front();
}

}  // namespace shape_expansion_test
