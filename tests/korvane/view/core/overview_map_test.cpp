// The overview's arithmetic: warnings to thumbnail points, the marker, the cells a
// click reaches, the scroll a click asks for, and the thumbnail's bytes and pixels.

#include "korvane/view/core/overview_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace overview_map_test {

// A 30 x 20 design on a 200 x 150 overview.
constexpr OverviewSize kSize{200, 150};
constexpr int kA = 30;
constexpr int kB = 20;

std::vector<int> Rect(zt::RECT r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(OverviewMapTest, EndRowIsTheFirstEndMarkElseEveryRow) {
    std::vector<uint8_t> strip(kStripStride * 10, 0);
    EXPECT_EQ(OverviewEndRow(strip.data(), 10), 10);
    EXPECT_EQ(OverviewEndRow(nullptr, 10), 10);
    strip[6 * kStripStride + ZT_OPT::kEndMark] = 1;  // row 7
    EXPECT_EQ(OverviewEndRow(strip.data(), 10), 7);
    strip[2 * kStripStride + ZT_OPT::kEndMark] = 12;  // row 3, a numbered end mark
    EXPECT_EQ(OverviewEndRow(strip.data(), 10), 3);
}

TEST(OverviewMapTest, WarningsMapToThumbnailPoints) {
    struct Case {
        int needle, row;
        zt::POINT expected;
    } cases[] = {{15, 5, {100, 112}}, {0, 0, {0, 150}}, {30, 20, {200, 0}}, {1, 1, {6, 142}}};
    for (const Case& c : cases) {
        const zt::POINT p = WarnToOverview(c.needle, c.row, kSize, kA, kB);
        EXPECT_EQ(p.x, c.expected.x) << c.needle << "," << c.row;
        EXPECT_EQ(p.y, c.expected.y) << c.needle << "," << c.row;
    }
    const zt::POINT none = WarnToOverview(1, 1, kSize, 0, kB);
    EXPECT_EQ(none.x, -1);
    EXPECT_EQ(none.y, -1);
}

TEST(OverviewMapTest, WarnPointsKeepTheirKindAndOrder) {
    const std::vector<tagWarnInfo> warnings = {{15, 5, 0}, {1, 20, 2}, {30, 1, 7}};
    const std::vector<WarnPoint> expected = {{100, 113, 0}, {6, 0, 2}, {200, 143, 7}};
    EXPECT_EQ(BuildWarnPoints(warnings, kSize, kA, kB), expected);
    EXPECT_TRUE(BuildWarnPoints(warnings, kSize, 0, kB).empty());
}

TEST(OverviewMapTest, MarkerCentresOnTheVisiblePart) {
    const zt::RECT start{-1, -1, -1, -1};
    // c + e/2 = 15, d + f/2 = 4 + 3 = 7.
    EXPECT_EQ(Rect(PlaceMarker(start, kSize, {10, 4, 10, 7}, kA, kB)), (std::vector<int>{97, 95, 103, 101}));
    // At the design's left and top edges the marker reaches past the thumbnail.
    EXPECT_EQ(Rect(PlaceMarker(start, kSize, {0, 19, 0, 2}, kA, kB)), (std::vector<int>{-3, -3, 3, 3}));
    // An axis without a first cell keeps its edges.
    EXPECT_EQ(Rect(PlaceMarker({1, 2, 7, 8}, kSize, {-1, 4, 10, 7}, kA, kB)), (std::vector<int>{1, 95, 7, 101}));
    EXPECT_EQ(Rect(PlaceMarker({1, 2, 7, 8}, kSize, {10, -1, 10, 7}, kA, kB)), (std::vector<int>{97, 2, 103, 8}));
}

TEST(OverviewMapTest, MarkerFollowsThePointerInsideTheThumbnail) {
    const zt::RECT marker{0, 0, 6, 6};
    struct Case {
        int x, y;
        std::vector<int> expected;
    } cases[] = {
        {10, 140, {7, 137, 13, 143}},
        {1, 1, {0, 0, 6, 6}},
        {199, 149, {193, 143, 199, 149}},
        {100, 75, {97, 72, 103, 78}},  // the right and lower halves start at W/2 and H/2
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rect(MarkerAtPointer(marker, c.x, c.y, kSize)), c.expected) << c.x << "," << c.y;
}

TEST(OverviewMapTest, ClickRangesHoldTheWarningsWithin3Pixels) {
    // Needle 14 lies at x 93, row 5 at y 113: a click on the point reaches exactly them.
    HitRanges on = HitTestRanges(93, 113, kSize, kA, kB);
    EXPECT_EQ(on.needles, (CellRange{14, 15}));
    EXPECT_EQ(on.rows, (CellRange{5, 6}));
    // 4 pixels to the right the nearest needle is 15 (x 100).
    EXPECT_EQ(HitTestRanges(97, 113, kSize, kA, kB).needles, (CellRange{15, 16}));
    // Beyond every point of an axis the range is empty.
    const HitRanges off = HitTestRanges(-10, 160, kSize, kA, kB);
    EXPECT_GE(off.needles.first, off.needles.limit);
    EXPECT_GE(off.rows.first, off.rows.limit);

    // Against the points themselves, for narrow and wide designs on both axes.
    for (int cells : {7, 30, 200, 450}) {
        for (int x = -4; x <= 204; ++x) {
            const CellRange range = HitTestRanges(x, 0, kSize, cells, kB).needles;
            for (int n = 0; n <= cells; ++n) {
                const int px = BuildWarnPoints(std::vector<tagWarnInfo>{{static_cast<uint16_t>(n), 1, 0}}, kSize,
                                               cells, kB)[0].x;
                ASSERT_EQ(std::abs(px - x) <= 3, n >= range.first && n < range.limit)
                    << "needle " << n << " of " << cells << " at x " << x;
            }
        }
        for (int y = -4; y <= 154; ++y) {
            const CellRange range = HitTestRanges(0, y, kSize, kA, cells).rows;
            for (int r = 0; r <= cells; ++r) {
                const int py = BuildWarnPoints(std::vector<tagWarnInfo>{{1, static_cast<uint16_t>(r), 0}}, kSize, kA,
                                               cells)[0].y;
                ASSERT_EQ(std::abs(py - y) <= 3, r >= range.first && r < range.limit)
                    << "row " << r << " of " << cells << " at y " << y;
            }
        }
    }
}

TEST(OverviewMapTest, JumpCentresTheCellUnderThePoint) {
    // Column 100·30/200 = 15, row 75·20/150 = 10 from the top of 20 shown rows of 40.
    const zt::POINT scroll = JumpScroll(100, 75, kSize, kA, kB, 5, 40, 300, 200);
    EXPECT_EQ(scroll.x, 15 * 5 - 150);
    EXPECT_EQ(scroll.y, (10 + 40 - 20) * 5 - 100);
    const zt::POINT corner = JumpScroll(0, 0, kSize, kA, kB, 4, 20, 100, 60);
    EXPECT_EQ(corner.x, -50);
    EXPECT_EQ(corner.y, -30);
}

TEST(OverviewMapTest, ThumbnailTakesTheNearestCellBottomRowFirst) {
    // A 3 x 2 plane (stride 4): row 1 = 1 2 3, row 2 = 4 5 6.
    const std::vector<uint8_t> plane = {1, 2, 3, 0, 4, 5, 6, 0};
    const draw::Plane8View view = draw::Plane8View::Padded(plane.data(), 3, 2);
    EXPECT_EQ(SampleThumbnail(view, 3, 2, {6, 4}), (std::vector<uint8_t>{1, 1, 2, 2, 3, 3, 0, 0,  //
                                                                          1, 1, 2, 2, 3, 3, 0, 0,  //
                                                                          4, 4, 5, 5, 6, 6, 0, 0,  //
                                                                          4, 4, 5, 5, 6, 6, 0, 0}));
    // Shrinking takes columns 0 and 1 (3·1/2) of row 1 only.
    EXPECT_EQ(SampleThumbnail(view, 3, 2, {2, 1}), (std::vector<uint8_t>{1, 2, 0, 0}));
    // Only the end row's rows are shown: b = 1 keeps row 2 out.
    EXPECT_EQ(SampleThumbnail(view, 3, 1, {3, 2}), (std::vector<uint8_t>{1, 2, 3, 0, 1, 2, 3, 0}));
}

TEST(OverviewMapTest, ThumbnailPixelsGoThroughTheColourTable) {
    draw::Palette256 palette;
    for (int i = 0; i < 256; ++i) palette.colors[i] = 0x010101u * static_cast<uint32_t>(i);
    const std::vector<uint8_t> thumbnail = {1, 2, 0, 0, 3, 4, 0, 0};  // 2 x 2, bottom row first
    const draw::Raster raster = RenderThumbnail(thumbnail, {2, 2}, palette);
    ASSERT_EQ(raster.width(), 2);
    EXPECT_EQ(raster.At(0, 0), 0x030303u);
    EXPECT_EQ(raster.At(1, 0), 0x040404u);
    EXPECT_EQ(raster.At(0, 1), 0x010101u);
    EXPECT_EQ(raster.At(1, 1), 0x020202u);
    // A short buffer gives a black thumbnail.
    EXPECT_EQ(RenderThumbnail(std::vector<uint8_t>(3, 5), {2, 2}, palette), draw::Raster(2, 2, draw::kBlack));
}

// The raster as text: '#' white, '.' anything else.
std::string Picture(const draw::Raster& raster) {
    std::string text;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) text += raster.At(x, y) == draw::kWhite ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(OverviewMapTest, WarnPointsAreWhiteSquaresLeftOfAndAroundTheirPoint) {
    draw::Raster raster(8, 5, draw::kBlack);
    const std::vector<WarnPoint> points = {{1, 0, 0}, {6, 3, 2}, {3, 3, 7}};
    DrawWarnPoints(raster, points, 2);
    EXPECT_EQ(Picture(raster),
              "........\n"
              "........\n"
              "....###.\n"
              "....###.\n"
              "....###.\n");
    raster.Fill(draw::kBlack);
    DrawWarnPoints(raster, points, -1);
    EXPECT_EQ(Picture(raster),
              "##......\n"
              "##......\n"
              ".######.\n"
              ".######.\n"
              ".######.\n");
}

TEST(OverviewMapTest, MarkerOutlineIsDashedClockwiseFromTheTopLeft) {
    draw::Raster raster(11, 11, draw::kBlack);
    DrawMarker(raster, {2, 2, 8, 8});
    EXPECT_EQ(Picture(raster),
              "...........\n"
              "...........\n"
              "..###...#..\n"
              "........#..\n"
              "........#..\n"
              "...........\n"
              "..#........\n"
              "..#........\n"
              "..#...###..\n"
              "...........\n"
              "...........\n");
    // Past the thumbnail's edge the outline is clipped.
    raster.Fill(draw::kBlack);
    DrawMarker(raster, {-3, -2, 3, 4});
    EXPECT_EQ(Picture(raster).substr(0, 5 * 12),
              "...#.......\n"
              "...........\n"
              "...........\n"
              "...........\n"
              ".###.......\n");
}

}  // namespace overview_map_test
}  // namespace korvane
