// The design's pieces as steps of the design: "执行", the placing, a move and Enter each
// one undo step, which undo and redo take back and bring again exactly, the pieces with
// their outlines included; each piece keeps its own mask whichever piece was executed last.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/starts/form_piece_shaping.h"
#include "tests/support/form_execute.h"
#include "tests/korvane/shaping/straight_piece.h"

namespace piece_steps_test {

namespace id = korvane::mould_id;

constexpr int32_t kCanvasWidth = 60;
constexpr int32_t kCanvasHeight = 320;

template <typename T>
void Append(std::vector<uint8_t>& to, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    to.insert(to.end(), bytes, bytes + sizeof(T));
}

// Everything a step of the pieces may change, as bytes: the planes and the strip, the
// machine word, both pieces' records, and each piece's result, outline, origin and mask.
std::vector<uint8_t> StateOf(const korvane::CKorvaneDoc& doc) {
    std::vector<uint8_t> all;
    for (int plane = 0; plane < korvane::kPlaneCount; ++plane)
        all.insert(all.end(), doc.GetPlane(plane), doc.GetPlane(plane) + doc.GetPlaneSize());
    all.insert(all.end(), doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    Append(all, doc.GetMachineFlags());
    for (int piece = 0; piece < 2; ++piece) {
        const korvane::ShapePiece& records = doc.GetShapePiece(piece);
        Append(all, records.info);
        for (const auto* pair : {&records.outline, &records.vneck})
            for (const korvane::ShapeRowList& list : *pair)
                for (const korvane::tagSHAPEROW& row : list) Append(all, row);
        for (const korvane::tagBINDOFF& b : records.flatBindOff) Append(all, b);
        for (const korvane::tagBINDOFF& b : records.finalBindOff) Append(all, b);
        Append(all, records.hangLine);
        const korvane::ShapedPiece& shaped = doc.Pieces()[static_cast<size_t>(piece)];
        Append(all, shaped.made.get());
        Append(all, shaped.outline.get());
        all.push_back(shaped.Placed() ? 1 : 0);
        Append(all, shaped.origin.value_or(zt::POINT{0, 0}));
        if (shaped.mask != nullptr) all.insert(all.end(), shaped.mask->begin(), shaped.mask->end());
    }
    return all;
}

class PieceStepsTest : public mould_fixture::MouldTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(doc_.CreateCanvas(kCanvasWidth, kCanvasHeight));
        folder_.WriteIni({});
        straight_piece::SetStraightPiece(shaping_.Form(doc_, false));
    }

    void Execute() {
        boxes_.Answer(zt::IDYES);  // the 1x1 rib on 12 needles: go on
        ASSERT_TRUE(zt_test::ExecuteForm(shaping_.Form(doc_, false), doc_));
    }

    // The straight piece again as the back piece, 20 needles wide and without a tail.
    void ExecuteBack() {
        korvane::CMould& form = shaping_.Form(doc_, false);
        form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
        form.SetText(id::kStartWidth, "20");
        form.SetSelection(id::kTailStyle, mould_fixture::kNo);
        for (int side = 0; side < 2; ++side) form.Table(korvane::kOutlineKind, side)[0].turns = 30;
        ASSERT_NO_FATAL_FAILURE(Execute());
        ASSERT_EQ(side_.CurrentPiece(), 1);
    }

    const std::vector<uint8_t>& MaskOf(int piece) const { return *doc_.Pieces()[static_cast<size_t>(piece)].mask; }

    korvane::DesignShaping shaping_;
    korvane::FormPieceShaping side_{doc_, shaping_};
};

TEST_F(PieceStepsTest, CtrlZAfterExecutingRestoresTheMachineKindFlagsAndRecords) {
    doc_.SetMachineFlags(0x12345678);  // machine kind 2
    const std::vector<uint8_t> before = StateOf(doc_);
    ASSERT_NO_FATAL_FAILURE(Execute());
    EXPECT_EQ(doc_.GetMachineKind(), 1) << "the straight piece knits on one system";
    EXPECT_EQ(doc_.GetMachineFlags() & ~(0xFu << korvane::kMachineKindShift), 0x10345678u);
    EXPECT_EQ(doc_.GetShapePiece(0).info.startWidth, 12);
    EXPECT_NE(doc_.Pieces()[0].made, nullptr);
    EXPECT_TRUE(doc_.IsModified());
    const std::vector<uint8_t> executed = StateOf(doc_);

    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_EQ(doc_.GetMachineFlags(), 0x12345678u);
    EXPECT_EQ(doc_.Pieces()[0].made, nullptr);
    EXPECT_TRUE(StateOf(doc_) == before);
    ASSERT_TRUE(korvane::OnRedo(doc_));
    EXPECT_TRUE(StateOf(doc_) == executed);
}

TEST_F(PieceStepsTest, EachStepUndoesAndRedoesToTheStateItLeft) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    struct Step {
        const char* name;
        std::function<bool()> run;
    };
    const Step steps[] = {
        {"place", [&] { korvane::PlacePiece(doc_, side_, 0, {21, 1}, true); return doc_.Pieces()[0].Placed(); }},
        {"move", [&] { return korvane::MovePiece(doc_, side_, 0, {24, 3}, true); }},
        {"Enter", [&] { return static_cast<bool>(side_.ExpandPieces(0)); }},
    };
    std::vector<std::vector<uint8_t>> states{StateOf(doc_)};
    for (const Step& step : steps) {
        ASSERT_TRUE(step.run()) << step.name;
        states.push_back(StateOf(doc_));
        EXPECT_FALSE(states.back() == states[states.size() - 2]) << step.name << " changed nothing";
    }
    EXPECT_FALSE(doc_.Pieces()[0].Placed()) << "Enter lets the piece go";

    for (size_t k = std::size(steps); k > 0; --k) {
        ASSERT_TRUE(korvane::OnUndo(doc_)) << steps[k - 1].name;
        EXPECT_TRUE(StateOf(doc_) == states[k - 1]) << "undo of " << steps[k - 1].name;
    }
    EXPECT_TRUE(doc_.Pieces()[0].made != nullptr) << "the execution stays";
    for (size_t k = 0; k < std::size(steps); ++k) {
        ASSERT_TRUE(korvane::OnRedo(doc_)) << steps[k].name;
        EXPECT_TRUE(StateOf(doc_) == states[k + 1]) << "redo of " << steps[k].name;
    }
}

// The back piece executed after the front piece was placed: moving either piece builds
// its mask from its own result, and moving it back gives the mask it was placed with.
TEST_F(PieceStepsTest, TwoPiecesExecutedOneAfterTheOtherKeepTheirOwnMasksWhenMoved) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    korvane::PlacePiece(doc_, side_, 0, {21, 1}, true);
    const std::vector<uint8_t> front = MaskOf(0);
    ASSERT_NO_FATAL_FAILURE(ExecuteBack());
    EXPECT_TRUE(korvane::CanMovePiece(doc_, 0)) << "an execution writes no cells";
    ASSERT_TRUE(korvane::MovePiece(doc_, side_, 0, {22, 1}, true));
    ASSERT_TRUE(korvane::MovePiece(doc_, side_, 0, {21, 1}, true));
    EXPECT_EQ(MaskOf(0), front);

    korvane::PlacePiece(doc_, side_, 1, {21, 150}, true);
    const std::vector<uint8_t> back = MaskOf(1);
    EXPECT_FALSE(korvane::CanMovePiece(doc_, 0)) << "the back piece was written over the front's cells";
    ASSERT_TRUE(korvane::MovePiece(doc_, side_, 1, {23, 152}, true));
    ASSERT_TRUE(korvane::MovePiece(doc_, side_, 1, {21, 150}, true));
    EXPECT_EQ(MaskOf(1), back);
    EXPECT_EQ(MaskOf(0), front);
    // 20 needles against 12 on their bottom rows.
    const auto needles = [&](const std::vector<uint8_t>& mask, int row) {
        return std::count_if(mask.begin() + row * kCanvasWidth, mask.begin() + (row + 1) * kCanvasWidth,
                             [](uint8_t b) { return b != 0; });
    };
    EXPECT_EQ(needles(front, 0), 12);
    EXPECT_EQ(needles(back, 149), 20);
}

// "取消成型区域" lets both pieces go as one step, which undo takes back.
TEST_F(PieceStepsTest, CancellingTheShapeRegionIsAStepOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    korvane::PlacePiece(doc_, side_, 0, {21, 1}, true);
    const std::vector<uint8_t> placed = StateOf(doc_);
    korvane::CancelShapeRegion(doc_);
    EXPECT_FALSE(doc_.Pieces()[0].Placed());
    EXPECT_EQ(doc_.Pieces()[0].mask, nullptr);
    EXPECT_NE(doc_.Pieces()[0].made, nullptr) << "the piece can be placed again";
    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_TRUE(StateOf(doc_) == placed);
    // Nothing placed: nothing to let go, and no step.
    ASSERT_TRUE(korvane::OnUndo(doc_));
    const uint8_t steps = doc_.UndoRing().GetUndoCount();
    korvane::CancelShapeRegion(doc_);
    EXPECT_EQ(doc_.UndoRing().GetUndoCount(), steps);
}

// A piece drawn over cannot be moved: the move would take the drawing back with it.
TEST_F(PieceStepsTest, APieceIsMovedOnlyWhileItsCellsAreAsItsWritingLeftThem) {
    ASSERT_NO_FATAL_FAILURE(Execute());
    korvane::PlacePiece(doc_, side_, 0, {21, 1}, true);
    {
        korvane::DocEdit edit(doc_, korvane::kUndoFlagPlane0);
        doc_.GetPlane(0)[5] = 7;
        edit.Commit();
    }
    const std::vector<uint8_t> drawn = StateOf(doc_);
    EXPECT_FALSE(korvane::MovePiece(doc_, side_, 0, {22, 1}, true));
    EXPECT_TRUE(StateOf(doc_) == drawn);
    // With the drawing undone the piece moves again.
    ASSERT_TRUE(korvane::OnUndo(doc_));
    EXPECT_TRUE(korvane::MovePiece(doc_, side_, 0, {22, 1}, true));
}

}  // namespace piece_steps_test
