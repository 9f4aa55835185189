#include "libs/draw/raster.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace raster_test {

TEST(RasterTest, LayoutIsRgb24WithFourBytesPerPixel) {
    draw::Raster raster(3, 2, 0x123456);
    EXPECT_EQ(raster.stride(), 12);
    raster.Set(2, 1, draw::Xrgb(0xAA, 0xBB, 0xCC));
    const uint8_t* last = raster.data() + 1 * raster.stride() + 2 * 4;
    // Little-endian 0x00RRGGBB: blue, green, red, unused.
    EXPECT_EQ(last[0], 0xCC);
    EXPECT_EQ(last[1], 0xBB);
    EXPECT_EQ(last[2], 0xAA);
    EXPECT_EQ(last[3], 0x00);
    EXPECT_EQ(raster.At(0, 0), 0x123456u);
}

TEST(RasterTest, WritesOutsideAreIgnoredAndReadsGiveZero) {
    draw::Raster raster(2, 2, draw::kWhite);
    const draw::Raster before = raster;
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {INT32_MIN, INT32_MAX}}) {
        raster.Set(x, y, 0);
        EXPECT_EQ(raster.At(x, y), 0u);
    }
    EXPECT_EQ(raster, before);
    EXPECT_EQ(draw::Raster(-5, 3).width(), 0);
    EXPECT_EQ(draw::Raster(-5, 3).height(), 0);
}

// A reshaped raster is the raster constructed anew, whatever it held before.
TEST(RasterTest, ReshapeGivesWhatTheConstructorGives) {
    struct Case {
        int width, height;
        uint32_t fill;
    };
    draw::Raster raster(4, 3, 0x010203);
    raster.Set(1, 1, 0xABCDEF);
    for (const Case c : {Case{2, 2, draw::kBlack}, Case{6, 5, 0x445566}, Case{3, 1, draw::kWhite},
                         Case{-1, 4, draw::kWhite}, Case{5, 0, draw::kBlack}, Case{1, 7, 0x778899}}) {
        raster.Reshape(c.width, c.height, c.fill);
        EXPECT_EQ(raster, draw::Raster(c.width, c.height, c.fill)) << c.width << " x " << c.height;
    }
}

// A frame of 2 MiB or more starts on a 2 MiB boundary (where huge pages can back it);
// copies and reshapes keep their pixels whatever memory they get.
TEST(RasterTest, LargeFramesStartOnAHugePageBoundary) {
    draw::Raster big(1024, 600, 0x112233);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(big.data()) % (2u << 20), 0u);
    big.Set(1023, 599, 0x445566);
    const draw::Raster copy = big;
    EXPECT_EQ(copy, big);
    EXPECT_EQ(copy.At(1023, 599), 0x445566u);
    big.Reshape(10, 10, 0x778899);
    EXPECT_EQ(big, draw::Raster(10, 10, 0x778899));
}

TEST(PaletteTest, ColorRefsBecomePixels) {
    std::array<uint32_t, 256> refs{};
    refs[0] = 0x000000FF;    // red as a Windows colour
    refs[7] = 0x00FF0000;    // blue
    refs[255] = 0x00336699;  // r 0x99, g 0x66, b 0x33
    const draw::Palette256 palette = draw::Palette256::FromColorRefs(refs);
    EXPECT_EQ(palette[0], 0xFF0000u);
    EXPECT_EQ(palette[7], 0x0000FFu);
    EXPECT_EQ(palette[255], 0x996633u);
}

TEST(PlaneViewTest, PaddedRowsAndRowMap) {
    // Width 5 pads rows to 8 bytes.
    std::array<uint8_t, 24> bytes{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            bytes[row * 8 + col] = static_cast<uint8_t>(10 * row + col + 1);
    draw::Plane8View view = draw::Plane8View::Padded(bytes.data(), 5, 3);
    EXPECT_EQ(view.stride, 8);
    EXPECT_EQ(view.At(4, 2), 25);
    EXPECT_EQ(view.At(5, 0), 0);  // the padding is outside
    EXPECT_EQ(view.At(0, 3), 0);
    EXPECT_EQ(view.At(-1, 0), 0);

    // Rows 0 and 2 only, as when row 1 is hidden.
    const int32_t map[] = {0, 2};
    view.rowMap = map;
    view.height = 2;
    EXPECT_EQ(view.At(1, 1), 22);
    EXPECT_EQ(view.At(1, 2), 0);
}

// A 4 x 3 raster whose pixel (x, y) is 10 y + x + 1, shifted by each offset: every pixel
// that stays inside comes from (x - dx, y - dy); the uncovered band keeps its old value.
TEST(RasterTest, ShiftMovesThePictureAndLeavesTheUncoveredBand) {
    const auto numbered = [] {
        draw::Raster raster(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) raster.Set(x, y, 10 * y + x + 1);
        return raster;
    };
    const draw::Raster before = numbered();
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -2}, {2, 1}, {-3, -1}, {1, -2},
                          {4, 0}, {0, -3}, {-9, 9}}) {
        draw::Raster raster = numbered();
        raster.Shift(dx, dy);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool moved = before.Contains(x - dx, y - dy) && std::abs(dx) < 4 && std::abs(dy) < 3;
                EXPECT_EQ(raster.At(x, y), moved ? before.At(x - dx, y - dy) : before.At(x, y))
                    << "shift " << dx << "," << dy << " at " << x << "," << y;
            }
    }
}

}  // namespace raster_test
