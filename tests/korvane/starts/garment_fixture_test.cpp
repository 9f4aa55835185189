// Enter on a sweater front as a technician types it into the shaping form (start width
// 201, a 2x1 rib, an armhole with a flat bind-off, sloped shoulders, an ordinary neck
// opening of base 41 narrowed in steps), loaded from its parameter file, executed and
// placed on a new design, whose strip rows hold their default entries up to the top.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_mask.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/starts/neck_frame.h"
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
// name. Enter names what a design lacks for that, with the neck's first row, and changes
// nothing: over the plain body of a new design there are no carrier colours; in rows of a
// plain knit type carrier colours are user-macro colours, which nothing defines, and the
// neck would leave those rows without a carrier; and a colour knitting both shoulders of a
// jacquard neck without a pair carrier ("开领配对纱嘴") would knit both parts of its rows
// with one carrier (shown as the program shows carriers, 9-16 as 11-18).
TEST(GarmentFixtureTest, AJacquardOrIntarsiaNeckNeedsShouldersInCarrierColours) {
    const struct {
        int mode;
        int left, right;  // the shoulders' carriers; 0 leaves the body plain
        bool plainRows;   // the coloured rows keep the plain knit type
        std::string refusal;
    } cases[] = {
        {12, 0, 0, false, "提花(领/袖)的领部须用带纱嘴的颜色编织"},
        {16, 0, 0, false, "嵌花(领/袖)的领部须用带纱嘴的颜色编织"},
        {12, 3, 4, true, "提花(领/袖)的领部须用以颜色定纱嘴的编织形式(如普通提花(自动))"},
        {16, 3, 4, true, "嵌花(领/袖)的领部须用以颜色定纱嘴的编织形式(如普通提花(自动))"},
        {12, 3, 3, false, "提花(领/袖)的两肩都用纱嘴3, 须设它的开领配对纱嘴"},
        {12, 9, 9, false, "提花(领/袖)的两肩都用纱嘴11, 须设它的开领配对纱嘴"},
    };
    for (const auto& c : cases) {
        zt_test::GarmentPipeline pipeline(300, 500);
        PlaceFront(pipeline);
        korvane::CKorvaneDoc& doc = pipeline.Doc();
        korvane::tagSHAPEINFO& info = doc.GetShapePiece(0).info;
        info.neckMode = static_cast<int16_t>(c.mode);
        // The piece stands on row 1: its first neck row is row R + neck row + 1.
        const int neckRow = info.ribRows + info.neckRow + 1;
        if (c.left != 0) pipeline.ColourShoulders(0, c.left, c.right);
        if (c.plainRows) {
            for (int row = neckRow - 1; row < doc.GetHeight(); ++row)
                doc.GetOptData()[static_cast<size_t>(row) * korvane::kStripStride + korvane::kStripKnitType] = 0;
        }
        const std::vector<uint8_t> before = PlaneZero(doc);
        const korvane::ExpandOutcome expanded = pipeline.Expand();
        EXPECT_EQ(expanded.refusal, c.refusal + ": 第" + std::to_string(neckRow) + "行");
        EXPECT_EQ(PlaneZero(doc), before) << c.refusal;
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
// the right one moved to their pair carriers (and Gauze1, the carrier of the shoulders'
// top rows, without a pair or with one); the intarsia neck's left shoulder in carrier 3
// and its right in 4; each also as a two-colour jacquard. The pair carriers start where
// their partners stand when the shoulders part ("纱嘴起始位置"; else "第234行V领纱嘴方向
// 不一致"): on the left after the one colour's neck rows, on the right (7 and 8) after
// the two colours' rows. It compiles on the machines with the compile's smart systems
// (kinds 2 and 3). Kind 1's compile has none to open the neck marked 159 and to bind off
// the armhole's 158: it stops at the first such row ("第172行色码缺少定义", the armhole),
// and writes no machine file.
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
                    if (checks) doc.GauzePairTable()[5 - 1] = 9;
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

// One row of a shoulder: its stitches, and how far its stitch nearest the neck stands
// from the neck's centre.
struct ShoulderRow {
    int stitches = 0;
    int fromCentre = 0;
    bool operator==(const ShoulderRow&) const = default;
};

void PrintTo(const ShoulderRow& row, std::ostream* out) { *out << row.stitches << " at " << row.fromCentre; }

struct Shoulders {
    std::vector<ShoulderRow> left, right;
};

// The shoulders' rows of plane 0, from the neck's first row up to the first row that
// knits across the neck's centre column (the tail section) or the canvas's top. Every
// code but 0 and the neck marker 159 is a stitch.
Shoulders ReadShoulders(const std::vector<uint8_t>& plane, size_t stride, int width, int height, int first,
                        int centre) {
    Shoulders found;
    const auto stitch = [](uint8_t code) { return code != 0 && code != 159; };
    for (int row = first; row < height; ++row) {
        const uint8_t* cells = plane.data() + static_cast<size_t>(row) * stride;
        if (stitch(cells[centre])) break;
        ShoulderRow left, right;
        for (int column = 0; column < width; ++column) {
            if (!stitch(cells[column])) continue;
            if (column < centre) {
                ++left.stitches;
                left.fromCentre = centre - column;
            } else if (right.stitches++ == 0) {
                right.fromCentre = column - centre;
            }
        }
        if (left.stitches > 0) found.left.push_back(left);
        if (right.stitches > 0) found.right.push_back(right);
    }
    return found;
}

// Each shoulder of the front's jacquard neck keeps every row its outline gives it, with
// its stitches: the closing rows (70, then the shoulder's top) take the two top rows of
// each shoulder, and the right shoulder's rows and closing rows rise above the left's
// without losing one. Read on the design as Enter finds it (the fill around the piece
// cleared) and after Enter, beside the neck's first row (the marker 159 names it). The
// front made for "普通开领" has the left shoulder's longer outline (60 rows to 59); made
// for "提花(领/袖)" both shoulders have 58.
TEST(GarmentFixtureTest, AJacquardNeckKeepsEveryShoulderRow) {
    const struct {
        const char* name;
        bool onForm;  // the neck mode chosen on the form, else set on the made piece
        bool checks;  // a two-colour jacquard (3 and 4, paired to 7 and 8), Gauze1 (5) paired to 9
        size_t leftRows, rightRows;
    } cases[] = {
        {"普通开领 front, one colour", false, false, 60, 59},
        {"普通开领 front, two colours", false, true, 60, 59},
        {"提花(领/袖) front, one colour", true, false, 58, 58},
    };
    for (const auto& c : cases) {
        zt_test::GarmentPipeline pipeline(300, 500);
        ASSERT_TRUE(pipeline.LoadArt(zt_test::SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
        if (c.onForm) pipeline.Form().SetSelection(korvane::mould_id::kNeckMode, 4);
        ASSERT_TRUE(pipeline.Execute()) << c.name;
        ASSERT_TRUE(pipeline.Place({20, 1})) << c.name;
        korvane::CKorvaneDoc& doc = pipeline.Doc();
        doc.GetShapePiece(0).info.neckMode = 12;
        doc.GauzePairTable()[3 - 1] = 7;
        doc.GauzePairTable()[4 - 1] = 8;
        if (c.checks) doc.GauzePairTable()[5 - 1] = 9;
        pipeline.ColourShoulders(0, 3, 3);
        if (c.checks) TwoColourChecks(doc);

        const int width = doc.GetWidth(), height = doc.GetHeight();
        const size_t stride = doc.GetRowStride();
        const korvane::ShapedPiece& placed = doc.Pieces()[0];
        const korvane::NeckFrame f(doc, 0, placed.origin->x, placed.origin->y, placed.made->settings);
        std::vector<uint8_t> design = PlaneZero(doc);
        korvane::EraseAroundPieces(doc.Pieces(), 0, design.data(), width, height);
        // The empty columns between the shoulders' stitches (a needle n is column n - 1).
        const int gapFirst = f.LastStitch(f.N - 1, 1, f.M), gapLast = f.FirstStitch(f.N - 1, f.M + 1, width) - 2;
        const Shoulders before = ReadShoulders(design, stride, width, height, f.N - 1, (gapFirst + gapLast) / 2);
        EXPECT_EQ(before.left.size(), c.leftRows) << c.name;
        EXPECT_EQ(before.right.size(), c.rightRows) << c.name;

        const korvane::ExpandOutcome expanded = pipeline.Expand();
        ASSERT_TRUE(expanded) << c.name << ": " << expanded.refusal;
        const std::vector<uint8_t> expandedPlane = PlaneZero(doc);
        const auto marker = std::find(expandedPlane.begin(), expandedPlane.end(), 159);
        ASSERT_NE(marker, expandedPlane.end()) << c.name;
        const auto at = static_cast<size_t>(marker - expandedPlane.begin());
        const int markerRow = static_cast<int>(at / stride), markerStart = static_cast<int>(at % stride);
        int markerEnd = markerStart;
        while (expandedPlane[at + static_cast<size_t>(markerEnd - markerStart) + 1] == 159) ++markerEnd;
        const Shoulders after =
            ReadShoulders(expandedPlane, stride, width, height, markerRow, (markerStart + markerEnd) / 2);
        EXPECT_EQ(after.left, before.left) << c.name;
        EXPECT_EQ(after.right, before.right) << c.name;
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
