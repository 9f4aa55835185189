// Enter on a sweater front as a technician types it into the shaping form (start width
// 201, a 2x1 rib, an armhole with a flat bind-off, sloped shoulders, an ordinary neck
// opening of base 41 narrowed in steps), loaded from its parameter file, executed and
// placed on a new design, whose strip rows hold their default entries up to the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "tests/support/build_paths.h"
#include "tests/support/garment_pipeline.h"

namespace garment_fixture_test {

// The front on a new design of 300 × 500, placed at column 20 of row 1.
void PlaceFront(zt_test::GarmentPipeline& pipeline) {
    ASSERT_TRUE(pipeline.LoadArt(zt_test::SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
    ASSERT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
    ASSERT_TRUE(pipeline.Place({20, 1}));
}

std::vector<uint8_t> PlaneZero(korvane::CKorvaneDoc& doc) {
    return {doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize()};
}

TEST(GarmentFixtureTest, TheFrontWithARoundNeckExpands) {
    for (const int rows : {500, 1000, 4000}) {
        zt_test::GarmentPipeline pipeline(300, rows);
        PlaceFront(pipeline);
        const korvane::ExpandOutcome expanded = pipeline.Expand();
        EXPECT_TRUE(expanded) << rows << ": " << expanded.refusal;
    }
}

// A neck the generator cannot knit is refused with its cause, and nothing changes.
TEST(GarmentFixtureTest, ANeckCarrierOutsideTheRangeIsNamedNotTheCanvas) {
    zt_test::GarmentPipeline pipeline(300, 500);
    pipeline.SetSetting("InitData", "SecondYarn", "20");
    PlaceFront(pipeline);
    const std::vector<uint8_t> before = PlaneZero(pipeline.Doc());
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    EXPECT_FALSE(expanded);
    EXPECT_EQ(expanded.refusal, "开领纱嘴不是合理的值(1-16): SecondYarn=20");
    EXPECT_EQ(PlaneZero(pipeline.Doc()), before);
}

// A canvas too low for the rows the neck inserts is the canvas's refusal.
TEST(GarmentFixtureTest, ACanvasWithoutRoomForTheNeckRowsIsNamed) {
    zt_test::GarmentPipeline pipeline(300, 500);
    PlaceFront(pipeline);
    const int top = pipeline.Origins()[0]->y + pipeline.Pieces().outlines[0].GetHeight() - 2;
    ASSERT_LT(top + 1, pipeline.Doc().GetHeight());
    pipeline.Doc().GetPlane(1)[static_cast<size_t>(pipeline.Doc().GetHeight() - 1) * pipeline.Doc().GetRowStride()] = 1;
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    EXPECT_EQ(expanded.refusal, "超出画布范围");
}

}  // namespace garment_fixture_test
