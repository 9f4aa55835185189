// A bind-off right after plain knitting: the plain knitting becomes the bind-off's first
// knitting, and what is left of the bind-off step binds nothing off a second time.

#include <gtest/gtest.h>

#include <string>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_state.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/build_paths.h"
#include "tests/support/form_execute.h"

namespace mould_merged_bind_off_test {

using korvane::CMould;
using korvane::GetEdgePairRows;
using korvane::GetNetWidthChange;
using korvane::kOutlineKind;
using korvane::ShapeRowPair;
using mould_fixture::Step;
namespace id = korvane::mould_id;

class MouldMergedBindOff : public mould_fixture::MouldTest {};

struct MergeCase {
    const char* name;
    korvane::tagSHAPEROW bindOff;  // between `0` 10 and `0` 10 turns, on both edges
};

TEST_F(MouldMergedBindOff, ABindOffAfterPlainKnittingTakesItsNeedlesOnce) {
    const MergeCase cases[] = {
        {"flat", Step('P', 0.5F, 3)},
        {"final", Step('L', 0.5F, 3)},
        {"flat of a whole turn", Step('P', 1, 3)},
    };
    for (const MergeCase& c : cases) {
        CMould& form = Make();
        form.SetText(id::kStartWidth, "20");
        for (int side = 0; side < 2; ++side) {
            form.Table(kOutlineKind, side)[0] = Step('0', 10);
            form.Table(kOutlineKind, side)[1] = c.bindOff;
            form.Table(kOutlineKind, side)[2] = Step('0', 10);
        }
        form.UpdateFigures();
        EXPECT_EQ(form.Text(id::kTopWidth), "14") << c.name;

        ShapeRowPair outline;
        ShapeRowPair vneck;
        Maker().MakeRowLists(outline, vneck);
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(GetNetWidthChange(outline[static_cast<size_t>(side)]), -3) << c.name << " side " << side;
        // The bind-off's own turns went to the plain knitting below it, as a narrowing's do.
        EXPECT_EQ(GetEdgePairRows(outline), 40) << c.name;
    }
}

TEST_F(MouldMergedBindOff, TheExecutedPieceNarrowsByTheBindOffOnly) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "20");
    for (int side = 0; side < 2; ++side) {
        form.Table(kOutlineKind, side)[0] = Step('0', 10);
        form.Table(kOutlineKind, side)[1] = Step('P', 0.5F, 3);
        form.Table(kOutlineKind, side)[2] = Step('0', 10);
    }
    boxes_.Answer(zt::IDYES);
    ASSERT_TRUE(zt_test::ExecuteForm(form, doc_));
    const korvane::ShapePiece& piece = doc_.GetShapePiece(0);
    EXPECT_EQ(piece.info.bodyRows, 40);
    for (const korvane::tagBINDOFF& record : piece.flatBindOff) EXPECT_EQ(record.needles, 3);
    // The edges end at the top body row three needles in from each side of the 20.
    const korvane::PieceGeometry& made = doc_.Pieces()[0].made->geometry;
    ASSERT_FALSE(made.leftEdge.empty());
    ASSERT_FALSE(made.rightEdge.empty());
    EXPECT_EQ(made.leftEdge.back().x, 3);
    EXPECT_EQ(made.rightEdge.back().x, 16);
}

TEST_F(MouldMergedBindOff, TheFrontPieceFixtureShowsItsArmholeWidth) {
    CMould& form = Make();
    ASSERT_TRUE(form.ReadArtFile(zt_test::SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
    // 201 less 6 + 8 + 4 needles a side; the shoulder steps are given back on top.
    EXPECT_EQ(form.Text(id::kTopWidth), "165");
    // Its shoulders meet the round neck's top without passing it: the piece is made.
    EXPECT_TRUE(zt_test::ExecuteForm(form, doc_)) << (boxes_.shown.empty() ? "" : boxes_.shown.back().text);
}

}  // namespace mould_merged_bind_off_test
