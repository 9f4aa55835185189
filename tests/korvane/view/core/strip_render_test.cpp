// The strip rows the view paints: the rows in view copied with the section codes in
// their marker columns, the document's own bytes untouched.

#include "korvane/view/core/strip_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "korvane/view/core/pattern_geometry.h"

namespace korvane {
namespace strip_render_test {

constexpr int kStride = 132;

TEST(StripRenderTest, MarkerColumnsShowTheSectionCodesAndTheStripStaysAsItIs) {
    // Three rows; a value drawn into marker byte 58 (section 215) of row 2.
    std::vector<uint8_t> strip(3 * kStride, 0);
    strip[1 * kStride + 58] = 7;
    strip[1 * kStride + 59] = 12;  // column 60, no marker
    const std::vector<uint8_t> before = strip;

    std::vector<uint8_t> buffer;
    const draw::Plane8View view = StampVisibleRows(DisplayRows().View(strip.data(), kStride, 3), 1, 3, buffer);
    EXPECT_EQ(strip, before);
    EXPECT_EQ(view.width, 130);
    EXPECT_EQ(view.height, 3);

    // Copy row 0 is strip row 2, row 1 strip row 3, row 2 past the strip.
    struct Cell {
        int column0, row;
        uint8_t value;
    };
    const Cell cells[] = {
        {0, 0, 201}, {58, 0, 215}, {59, 0, 12}, {118, 0, 227}, {1, 0, 0},
        {0, 1, 201}, {59, 1, 0},
        {0, 2, 0},   {58, 2, 0},  // no row there: no markers either
    };
    for (const Cell& c : cells) EXPECT_EQ(view.At(c.column0, c.row), c.value) << c.column0 << "," << c.row;
}

// The view keeps one buffer from render to render: a render of fewer rows, and one past
// the strip's end, into a buffer a larger render left full of other codes shows exactly
// its own rows, in the same storage.
TEST(StripRenderTest, AKeptBufferShowsOnlyTheRowsOfTheRenderAtHand) {
    std::vector<uint8_t> strip(4 * kStride, 0);
    for (int r = 0; r < 4; ++r) strip[static_cast<size_t>(r) * kStride + 59] = static_cast<uint8_t>(10 + r);
    const draw::Plane8View rows = DisplayRows().View(strip.data(), kStride, 4);
    std::vector<uint8_t> buffer;
    StampVisibleRows(rows, 0, 4, buffer);
    std::fill(buffer.begin(), buffer.end(), uint8_t{99});
    const uint8_t* storage = buffer.data();

    draw::Plane8View view = StampVisibleRows(rows, 2, 3, buffer);
    EXPECT_EQ(buffer.data(), storage);
    ASSERT_EQ(buffer.size(), 3u * kStride);
    EXPECT_EQ(view.At(59, 0), 12);
    EXPECT_EQ(view.At(59, 1), 13);
    EXPECT_EQ(view.At(1, 0), 0);
    for (int c = 0; c < kStride; ++c) EXPECT_EQ(buffer[2 * kStride + c], 0) << "past the strip, column " << c;
    EXPECT_EQ(buffer[0 * kStride + 130], 0);  // the row's padding too
}

TEST(StripRenderTest, CollapsedRowsAreStampedThroughTheMap) {
    // Row 1 hidden: display row 0 is strip row 2; with every row hidden nothing shows.
    std::vector<uint8_t> strip(2 * kStride, 0);
    strip[0 * kStride + 13] = 1;
    strip[1 * kStride + 59] = 9;
    std::vector<uint8_t> buffer;
    const DisplayRows collapsed(strip.data(), 2, true);
    draw::Plane8View view = StampVisibleRows(collapsed.View(strip.data(), kStride, 2), 0, 2, buffer);
    EXPECT_EQ(view.At(59, 0), 9);
    EXPECT_EQ(view.At(59, 1), 9);  // the last kept row repeats
    EXPECT_EQ(view.At(13, 0), 0);

    strip[1 * kStride + 13] = 1;
    const DisplayRows none(strip.data(), 2, true);
    view = StampVisibleRows(none.View(strip.data(), kStride, 2), 0, 2, buffer);
    EXPECT_EQ(view.At(0, 0), 0);
    EXPECT_EQ(view.At(59, 1), 0);
}

}  // namespace strip_render_test
}  // namespace korvane
