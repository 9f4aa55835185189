// Enter on a sweater front as a technician types it into the shaping form (start width
// 201, a 2x1 rib, an armhole with a flat bind-off, sloped shoulders, an ordinary neck
// opening of base 41 narrowed in steps), loaded from its parameter file, executed and
// placed on a new design, whose strip rows hold their default entries up to the top.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/shape_outline.h"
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

// A neck row at the top of the body leaves the generator no neck to open.
TEST(GarmentFixtureTest, ANeckRowAboveTheBodyIsNamed) {
    zt_test::GarmentPipeline pipeline(300, 500);
    PlaceFront(pipeline);
    korvane::tagSHAPEINFO& info = pipeline.Doc().GetShapePiece(0).info;
    info.neckRow = info.bodyRows;
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    EXPECT_EQ(expanded.refusal, "开领位置超出衣身: 开领行" + std::to_string(info.bodyRows) + ", 衣身" +
                                    std::to_string(info.bodyRows) + "行");
}

// The jacquard and intarsia necks knit the shoulders with the carriers their colour codes
// name. Over the plain body of a new design they have none: Enter names the neck and its
// first row, and changes nothing; shoulders knitted in carrier colours throughout expand.
TEST(GarmentFixtureTest, AJacquardOrIntarsiaNeckNeedsShouldersInCarrierColours) {
    for (const auto& [mode, name] : {std::pair{12, "提花(领/袖)"}, std::pair{16, "嵌花(领/袖)"}}) {
        for (const bool coloured : {false, true}) {
            zt_test::GarmentPipeline pipeline(300, 500);
            PlaceFront(pipeline);
            korvane::CKorvaneDoc& doc = pipeline.Doc();
            korvane::tagSHAPEINFO& info = doc.GetShapePiece(0).info;
            info.neckMode = static_cast<int16_t>(mode);
            // The piece stands on row 1: its first neck row is row R + neck row + 1.
            const int neckRow = info.ribRows + info.neckRow + 1;
            if (coloured) {
                for (int row = neckRow - 1; row < info.ribRows + info.bodyRows; ++row)
                    for (int column = 0; column < doc.GetWidth(); ++column) {
                        uint8_t& cell = doc.GetPlane(0)[static_cast<size_t>(row) * doc.GetRowStride() + column];
                        if (cell != 0) cell = column < 120 ? 163 : 164;
                    }
            }
            const std::vector<uint8_t> before = PlaneZero(doc);
            const korvane::ExpandOutcome expanded = pipeline.Expand();
            if (coloured) {
                EXPECT_TRUE(expanded) << mode << ": " << expanded.refusal;
                continue;
            }
            EXPECT_EQ(expanded.refusal,
                      std::string(name) + "的领部须用带纱嘴的颜色编织: 第" + std::to_string(neckRow) + "行");
            EXPECT_EQ(PlaneZero(doc), before);
        }
    }
}

// A canvas too low for the rows the neck inserts is the canvas's refusal.
TEST(GarmentFixtureTest, ACanvasWithoutRoomForTheNeckRowsIsNamed) {
    zt_test::GarmentPipeline pipeline(300, 500);
    PlaceFront(pipeline);
    const korvane::ShapedPiece& front = pipeline.Doc().Pieces()[0];
    const int top = front.origin->y + front.outline->GetHeight() - 2;
    ASSERT_LT(top + 1, pipeline.Doc().GetHeight());
    pipeline.Doc().GetPlane(1)[static_cast<size_t>(pipeline.Doc().GetHeight() - 1) * pipeline.Doc().GetRowStride()] = 1;
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    EXPECT_EQ(expanded.refusal, "超出画布范围");
}

}  // namespace garment_fixture_test
