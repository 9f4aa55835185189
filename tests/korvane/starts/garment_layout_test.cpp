// A garment laid out as a technician lays it out: the sweater front and its back side by
// side on one design of 500 rows × 600 columns, the front at column 20 and the back at
// column 320, both on row 1, placed in either order and expanded by one Enter. Each
// piece knits as it does alone on the same design (piece_layout.h says what is
// compared), and the design compiles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/korvane/starts/piece_layout.h"
#include "tests/support/build_paths.h"
#include "tests/support/garment_pipeline.h"

namespace garment_layout_test {

struct Laid {
    const char* form;
    zt::POINT origin;
};
const Laid kFront{"front-round-neck.art", {20, 1}};
const Laid kBack{"back-round-neck.art", {320, 1}};

void Place(zt_test::GarmentPipeline& pipeline, const Laid& piece) {
    ASSERT_TRUE(pipeline.LoadArt(zt_test::SourceRoot() + "/tests/fixtures/shaping/" + piece.form));
    ASSERT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
    ASSERT_TRUE(pipeline.Place(piece.origin)) << piece.form;
}

piece_layout::AlonePiece Alone(const Laid& piece) {
    zt_test::GarmentPipeline pipeline(600, 500);
    Place(pipeline, piece);
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    EXPECT_TRUE(expanded) << piece.form << ": " << expanded.refusal;
    return piece_layout::Alone(pipeline.Doc());
}

// Both pieces placed, in the given order, and expanded by one Enter.
void LayOut(zt_test::GarmentPipeline& pipeline, bool frontFirst) {
    Place(pipeline, frontFirst ? kFront : kBack);
    Place(pipeline, frontFirst ? kBack : kFront);
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    ASSERT_TRUE(expanded) << expanded.refusal;
}

TEST(GarmentLayout, AFrontAndItsBackSideBySideKnitEachAsAlone) {
    const piece_layout::AlonePiece front = Alone(kFront), back = Alone(kBack);
    ASSERT_FALSE(front.rows.cells.empty());
    ASSERT_FALSE(back.rows.cells.empty());
    for (const bool frontFirst : {true, false}) {
        SCOPED_TRACE(frontFirst ? "front placed first" : "back placed first");
        zt_test::GarmentPipeline pipeline(600, 500);
        LayOut(pipeline, frontFirst);
        const std::vector<std::pair<int, int>> columns =
            piece_layout::LaidColumns(pipeline.Doc(), {front.width, back.width});
        EXPECT_EQ(piece_layout::StrayColumns(pipeline.Doc(), columns), std::vector<int>{});
        EXPECT_EQ(piece_layout::Difference(piece_layout::RowsOf(pipeline.Doc(), columns[0]), front.rows), "") << "front";
        EXPECT_EQ(piece_layout::Difference(piece_layout::RowsOf(pipeline.Doc(), columns[1]), back.rows), "") << "back";
    }
}

// The layout compiles on the machines with two or three systems.
TEST(GarmentLayout, AFrontAndItsBackSideBySideCompile) {
    for (const bool frontFirst : {true, false}) {
        zt_test::GarmentPipeline pipeline(600, 500);
        LayOut(pipeline, frontFirst);
        for (const int kind : {2, 3}) {
            const zt_test::PieceCompile result = pipeline.Compile(zt_test::kControllerZt, kind);
            EXPECT_TRUE(result.Passed()) << (frontFirst ? "front first" : "back first") << ", kind " << kind << ": "
                                         << result.Describe();
        }
    }
}

// On a one-system machine (kind 1) the front's tail section ends its economiser loop
// while the back's neck rows still go on above it, each wanting the carriage on its
// own side: the loop still closes on its own last pass.
TEST(GarmentLayout, AFrontAndItsBackSideBySideCompileOnOneSystem) {
    for (const bool frontFirst : {true, false}) {
        zt_test::GarmentPipeline pipeline(600, 500);
        LayOut(pipeline, frontFirst);
        const zt_test::PieceCompile result = pipeline.Compile(zt_test::kControllerZt, 1);
        EXPECT_TRUE(result.Passed()) << (frontFirst ? "front first" : "back first") << ": " << result.Describe();
    }
}

}  // namespace garment_layout_test
