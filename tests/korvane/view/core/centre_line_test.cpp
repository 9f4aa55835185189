// The centre column and the band the pattern view paints for it.

#include "korvane/view/core/centre_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace centre_line_test {

TEST(CentreLine, FromTheBoxOrTheLowestUsedRow) {
    // Width 12 (stride 12), row 2 used in columns 3-8.
    std::vector<uint8_t> plane(12 * 3, 0);
    plane[12 + 2] = 1;
    plane[12 + 7] = 1;
    const zt::RECT box{4, 3, 9, 1};  // columns 4-9
    EXPECT_FLOAT_EQ(CalcCenterLine(plane.data(), 12, 3, false, box), 6.5f);
    EXPECT_FLOAT_EQ(CalcCenterLine(plane.data(), 12, 3, true, box), 5.5f);
    EXPECT_FLOAT_EQ(CalcCenterLine(plane.data(), 12, 3, false, std::nullopt), 5.5f);
    EXPECT_FLOAT_EQ(CalcCenterLine(std::vector<uint8_t>(36, 0).data(), 12, 3, false, std::nullopt),
                    0.0f);
}

// The columns of the raster's first row that carry the centre line's colour.
std::vector<int> LineColumns(const draw::Raster& r) {
    std::vector<int> xs;
    for (int x = 0; x < r.width(); ++x) {
        if (r.At(x, 0) == kCentreLineColor) {
            xs.push_back(x);
            for (int y = 0; y < r.height(); ++y) EXPECT_EQ(r.At(x, y), kCentreLineColor) << x;
        }
    }
    return xs;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> xs;
    for (int x = first; x <= last; ++x) xs.push_back(x);
    return xs;
}

TEST(CentreLine, BandCoversTheCentreColumnFromTheFirstVisibleColumn) {
    struct Case {
        float centre;
        int32_t scrollX;
        std::vector<int> xs;
    };
    const Case cases[] = {
        {5.5f, 0, Range(90, 110)},    // between columns 5 and 6
        {5.0f, 0, Range(80, 100)},    // column 5 and its right edge
        {5.5f, 30, Range(70, 90)},    // the paint starts at column 2
        {10.5f, 0, Range(190, 199)},  // cut at the raster's edge
        {11.0f, 0, {}},               // beyond the paint width
        {1.0f, 20, Range(0, 0)},      // just left: its last line reaches into the paint
        {1.0f, 40, {}},               // left of the first visible column
        {0.0f, 0, {}},                // no centre
    };
    for (const Case& c : cases) {
        draw::Raster r(200, 30, draw::kWhite);
        DrawCenterLine(r, c.centre, c.scrollX, 20, 200, 30);
        EXPECT_EQ(LineColumns(r), c.xs) << c.centre << " " << c.scrollX;
    }
}

}  // namespace centre_line_test
}  // namespace korvane
