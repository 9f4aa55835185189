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
// first row, and changes nothing.
TEST(GarmentFixtureTest, AJacquardOrIntarsiaNeckNeedsShouldersInCarrierColours) {
    for (const auto& [mode, name] : {std::pair{12, "提花(领/袖)"}, std::pair{16, "嵌花(领/袖)"}}) {
        zt_test::GarmentPipeline pipeline(300, 500);
        PlaceFront(pipeline);
        korvane::CKorvaneDoc& doc = pipeline.Doc();
        korvane::tagSHAPEINFO& info = doc.GetShapePiece(0).info;
        info.neckMode = static_cast<int16_t>(mode);
        // The piece stands on row 1: its first neck row is row R + neck row + 1.
        const int neckRow = info.ribRows + info.neckRow + 1;
        const std::vector<uint8_t> before = PlaneZero(doc);
        const korvane::ExpandOutcome expanded = pipeline.Expand();
        EXPECT_EQ(expanded.refusal,
                  std::string(name) + "的领部须用带纱嘴的颜色编织: 第" + std::to_string(neckRow) + "行");
        EXPECT_EQ(PlaneZero(doc), before);
    }
}

// Carrier colours are stitches only in rows whose knit type takes its carriers from them
// ("普通提花(自动)" and the like); in a plain row they are user-macro colours, which nothing
// defines, and the neck leaves such rows without a carrier. Enter names the first of them.
TEST(GarmentFixtureTest, ShouldersInCarrierColoursOnPlainRowsAreNamed) {
    for (const auto& [mode, name] : {std::pair{12, "提花(领/袖)"}, std::pair{16, "嵌花(领/袖)"}}) {
        zt_test::GarmentPipeline pipeline(300, 500);
        PlaceFront(pipeline);
        korvane::CKorvaneDoc& doc = pipeline.Doc();
        korvane::tagSHAPEINFO& info = doc.GetShapePiece(0).info;
        info.neckMode = static_cast<int16_t>(mode);
        pipeline.ColourShoulders(0, 3, 4);
        const int neckRow = info.ribRows + info.neckRow + 1;
        // The rows from the first neck row up stay plain rows.
        for (int row = neckRow - 1; row < doc.GetHeight(); ++row)
            doc.GetOptData()[static_cast<size_t>(row) * korvane::kStripStride + 54] = 0;
        const std::vector<uint8_t> before = PlaneZero(doc);
        const korvane::ExpandOutcome expanded = pipeline.Expand();
        EXPECT_EQ(expanded.refusal, std::string(name) + "的领部须用以颜色定纱嘴的编织形式(如普通提花(自动)): 第" +
                                        std::to_string(neckRow) + "行");
        EXPECT_EQ(PlaneZero(doc), before);
    }
}

// Carriers 3 and 4 in checks of 4 × 4 stitches where the shoulders are knitted in one of
// them: a two-colour jacquard.
void TwoColourChecks(korvane::CKorvaneDoc& doc) {
    for (int row = 0; row < doc.GetHeight(); ++row)
        for (int column = 0; column < doc.GetWidth(); ++column) {
            uint8_t& cell = doc.GetPlane(0)[static_cast<size_t>(row) * doc.GetRowStride() + column];
            if ((cell == 163 || cell == 164) && (column / 4 + row / 4) % 2 != 0) cell = cell == 163 ? 164 : 163;
        }
}

// The front's shoulders knitted as a technician makes them for each neck: the rows the
// neck opens in "普通提花(自动)"; the jacquard neck's shoulders both in the same colours,
// the right one moved to their pair carriers, and Gauze1 (5, the shoulders' top rows)
// paired too; the intarsia neck's left shoulder in carrier 3 and its right in 4; each
// also as a two-colour jacquard. The pair carriers start where their partners stand when
// the shoulders part ("纱嘴起始位置"; else "第234行V领纱嘴方向不一致"): on the left after
// the one colour's neck rows, on the right (7 and 8) after the two colours' rows. It
// compiles on the machines with the compile's smart systems (kinds 2 and 3). Kind 1's
// compile has none to open the neck marked 159 and to bind off the armhole's 158: it
// stops at the first such row ("第172行色码缺少定义", the armhole), and writes no
// machine file.
TEST(GarmentFixtureTest, JacquardAndIntarsiaNecksOnColouredShouldersCompile) {
    for (const int mode : {12, 16}) {
        for (const bool checks : {false, true}) {
            for (const int kind : {1, 2, 3}) {
                zt_test::GarmentPipeline pipeline(300, 500);
                PlaceFront(pipeline);
                korvane::CKorvaneDoc& doc = pipeline.Doc();
                doc.GetShapePiece(0).info.neckMode = static_cast<int16_t>(mode);
                if (mode == 12) {
                    doc.GauzePairTable()[3 - 1] = 7;
                    doc.GauzePairTable()[4 - 1] = 8;
                    doc.GauzePairTable()[5 - 1] = 9;
                    if (checks) doc.GauzeStartSides()[7 - 1] = doc.GauzeStartSides()[8 - 1] = 1;
                    pipeline.ColourShoulders(0, 3, 3);
                } else {
                    pipeline.ColourShoulders(0, 3, 4);
                }
                if (checks) TwoColourChecks(doc);
                const std::string design = std::to_string(mode) + (checks ? " in checks" : "") + " on kind " +
                                           std::to_string(kind);
                const korvane::ExpandOutcome expanded = pipeline.Expand();
                ASSERT_TRUE(expanded) << design << ": " << expanded.refusal;
                const zt_test::PieceCompile result = pipeline.Compile(zt_test::kControllerZt, kind);
                if (kind == 1) {
                    EXPECT_FALSE(result.compiled) << design;
                    EXPECT_EQ(result.statusLines.front(), "第172行色码缺少定义") << design << ": " << result.Describe();
                    EXPECT_TRUE(result.machineFiles.empty()) << design;
                } else {
                    EXPECT_TRUE(result.Passed()) << design << ": " << result.Describe();
                }
            }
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
