#include "korvane/edit/fixed_palette.h"

#include <gtest/gtest.h>

#include <vector>

namespace fixed_palette_test {

using korvane::FixedPalette;
using korvane::PaletteDistance;
using korvane::QuantizeToPalette;

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

TEST(FixedPaletteTest, NamedEntries) {
    const auto& p = FixedPalette();
    const uint32_t low[10] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                              0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
    const uint32_t high[11] = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF, 0x000000};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p[i], low[i]) << i;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(p[245 + i], high[i]) << 245 + i;
}

TEST(FixedPaletteTest, CubeEntriesRunRedFastestWithoutDarkBlue) {
    const auto& p = FixedPalette();
    EXPECT_EQ(p[10], Rgb(64, 32, 0));
    EXPECT_EQ(p[11], Rgb(96, 32, 0));
    EXPECT_EQ(p[16], Rgb(0, 64, 0));
    EXPECT_EQ(p[63], Rgb(224, 224, 0));
    EXPECT_EQ(p[64], Rgb(32, 0, 64));  // (0, 0, 64) is left out
    EXPECT_EQ(p[244], Rgb(160, 192, 192));
    // Every entry 10-244 is a cube colour, in strictly increasing cube order.
    int last = -1;
    for (int i = 10; i <= 244; ++i) {
        const uint32_t r = p[i] >> 16, g = p[i] >> 8 & 0xFF, b = p[i] & 0xFF;
        ASSERT_TRUE(r % 32 == 0 && g % 32 == 0 && b % 64 == 0 && b <= 192) << i;
        const int order = static_cast<int>(b / 64 * 64 + g / 32 * 8 + r / 32);
        EXPECT_GT(order, last) << i;
        EXPECT_NE(p[i], Rgb(0, 0, 64)) << i;
        last = order;
    }
}

TEST(FixedPaletteTest, DistanceReadsKeyNibblesBlueGreenRed) {
    EXPECT_EQ(PaletteDistance(0x000, 0), 0);
    EXPECT_EQ(PaletteDistance(0x123, Rgb(48, 32, 16)), 0);
    EXPECT_EQ(PaletteDistance(0x123, 0), 16 * 16 + 32 * 32 + 48 * 48);
    EXPECT_EQ(PaletteDistance(0xFFF, Rgb(255, 251, 240)), 15 * 15 + 11 * 11);
}

TEST(FixedPaletteTest, QuantizesPixelsIntoPaddedRows) {
    // 5 x 2 pixels of 3 bytes (blue, green, red), lines of 16 bytes.
    const uint8_t px[5][3] = {{0, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
    std::vector<uint8_t> bits(32, 0xEE);  // line padding is never read
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c) bits[y * 16 + x * 3 + c] = px[(x + y) % 5][c];
    const auto out = QuantizeToPalette(bits, 3, 16, 5, 2, FixedPalette());
    // Black 0 (not its tie 255); red, green, blue their pure entries; white is nearer to
    // (255, 251, 240) than to (255, 255, 255) once cut to 240.
    const std::vector<uint8_t> expected = {0,   248, 249, 251, 245, 0, 0, 0,
                                           248, 249, 251, 245, 0,   0, 0, 0};
    EXPECT_EQ(out, expected);
}

TEST(FixedPaletteTest, QuantizeEdgeCases) {
    // A tie between two entries goes to the lower index: blue 16 lies 256 from both.
    std::array<uint32_t, 256> palette;
    palette.fill(Rgb(255, 255, 255));
    palette[5] = Rgb(0, 0, 0);
    palette[9] = Rgb(0, 0, 32);
    const uint8_t blue16[4] = {16, 0, 0, 77};
    EXPECT_EQ(QuantizeToPalette(blue16, 4, 4, 1, 1, palette), (std::vector<uint8_t>{5, 0, 0, 0}));
    palette[5] = Rgb(0, 0, 32);
    palette[9] = Rgb(0, 0, 0);
    EXPECT_EQ(QuantizeToPalette(blue16, 4, 4, 1, 1, palette), (std::vector<uint8_t>{5, 0, 0, 0}));

    // Pixels the bits do not hold whole get index 0; so does every pixel of a 2-byte
    // picture.
    const uint8_t red2[5] = {0, 0, 255, 0, 0};
    EXPECT_EQ(QuantizeToPalette(red2, 3, 3, 2, 1, FixedPalette()),
              (std::vector<uint8_t>{248, 0, 0, 0}));
    EXPECT_EQ(QuantizeToPalette(red2, 2, 2, 2, 1, FixedPalette()),
              (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_TRUE(QuantizeToPalette(red2, 3, 3, 0, 1, FixedPalette()).empty());
}

}  // namespace fixed_palette_test
