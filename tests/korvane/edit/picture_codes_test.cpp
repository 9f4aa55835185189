/*
 * Checks how the raw bytes of a pixel become a colour code and how PosterizeRGB coarsens a colour.
 * In the format table GetNearestCode serves as the yardstick: PixelToCode must give the same code
 * as the expected colour passed in directly, so those rows pin down the decoding only. A second
 * test ties a few pixels to literal codes, and the last one drives the posterizing alone.
 */
#include "korvane/edit/picture_codes.h"

#include <gtest/gtest.h>

#include <array>

#include "korvane/document/app_helpers.h"

namespace picture_codes_test {

using korvane::GetNearestCode;
using korvane::PixelToCode;
using korvane::PosterizeRGB;

// The array holds four bytes whatever the size says, so a row can also carry bytes that must not
// affect the result.
struct PixelCase {
    std::array<uint8_t, 4> bytes;
    uint16_t size;
    uint8_t red, green, blue;  // the colour the pixel must read as
};

// Two-byte pixels are little-endian words with five bits per channel, each scaled by 8. Bytes 1F
// 7C form 0x7C1F: red 31, green 0, blue 31, hence (248, 0, 248). Read as one byte, E1 leaves blue
// 1 and the three low green bits 7, hence (0, 56, 8). Sizes 0 and 5 must read as black.
TEST(PictureCodesTest, PixelFormatsReadTheirColour) {
    const PixelCase cases[] = {
        // 5-5-5 white is 248, not the pure white of code 255.
        {{0xFF, 0x7F, 0, 0}, 2, 248, 248, 248},
        {{0x1F, 0x7C, 0, 0}, 2, 248, 0, 248},
        {{0xE0, 0x03, 0, 0}, 2, 0, 248, 0},
        // A 1-byte pixel is the word's low byte: the 0x7C after it is the next pixel.
        {{0x1F, 0x7C, 0, 0}, 1, 0, 0, 248},
        {{0xE1, 0x7C, 0, 0}, 1, 0, 56, 8},
        {{10, 20, 30, 99}, 3, 30, 20, 10},
        {{10, 20, 30, 99}, 4, 30, 20, 10},
        {{200, 200, 200, 200}, 0, 0, 0, 0},
        {{200, 200, 200, 200}, 5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " first byte " << int(c.bytes[0]));
        for (bool full : {false, true}) {
            EXPECT_EQ(PixelToCode(c.bytes.data(), c.size, 0, full),
                      GetNearestCode(c.red, c.green, c.blue, full));
        }
    }
}

TEST(PictureCodesTest, ExactCodesOfKnownPixels) {
    const uint8_t white555[] = {0xFF, 0x7F};
    // In squared distance from (248,248,248) this entry lies 49 + 9 + 64 = 122 away, pure white
    // 147.
    EXPECT_EQ(PixelToCode(white555, 2, 0, true), 246);   // (255,251,240) is nearest to 248s
    EXPECT_EQ(PixelToCode(white555, 2, 0, false), 8);    // (192,220,192) among the first 33
    const uint8_t white[] = {255, 255, 255, 0};
    EXPECT_EQ(PixelToCode(white, 4, 0, false), 255);
    const uint8_t blue[] = {0x1F, 0x7C};                 // one byte read: (0,0,248)
    EXPECT_EQ(PixelToCode(blue, 1, 0, false), 16);
    // Posterized before the search: mode 7 turns near-black into (64,64,64).
    const uint8_t dark[] = {1, 1, 1};
    EXPECT_EQ(PixelToCode(dark, 3, 7, false), GetNearestCode(64, 64, 64, false));
    // The equality above would also hold if both sides gave 0, the code of black.
    EXPECT_NE(PixelToCode(dark, 3, 7, false), 0);
}

struct PosterizeCase {
    int mode;
    uint8_t in[3];
    uint8_t out[3];
};

// The rows sit on both sides of the band edges. In mode 2 blue changes band at 85 and 170. In mode
// 4 red and green depend on blue: at 50 both become 127, at 51 they split into 64 and 191. Modes
// 0, 8 and -1 leave the colour alone.
TEST(PictureCodesTest, PosterizeModes) {
    const PosterizeCase cases[] = {
        {0, {100, 200, 130}, {100, 200, 130}},
        {8, {100, 200, 130}, {100, 200, 130}},
        {-1, {100, 200, 130}, {100, 200, 130}},
        {1, {1, 2, 126}, {127, 127, 64}},
        {1, {1, 2, 127}, {127, 127, 191}},
        {2, {9, 9, 84}, {127, 127, 42}},
        {2, {9, 9, 85}, {127, 127, 128}},
        {2, {9, 9, 169}, {127, 127, 128}},
        {2, {9, 9, 170}, {127, 127, 212}},
        {3, {126, 127, 0}, {64, 191, 127}},
        {4, {0, 255, 50}, {127, 127, 25}},
        {4, {200, 10, 50}, {127, 127, 25}},
        {4, {200, 10, 51}, {191, 64, 102}},
        {5, {126, 84, 255}, {64, 42, 127}},
        {5, {127, 170, 0}, {191, 212, 127}},
        {6, {0, 255, 50}, {127, 127, 25}},
        {6, {0, 100, 51}, {64, 128, 153}},
        {7, {100, 200, 130}, {64, 191, 191}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " in " << int(c.in[0]) << ","
                                        << int(c.in[1]) << "," << int(c.in[2]));
        uint8_t r = c.in[0], g = c.in[1], b = c.in[2];
        // The channels are changed in place, so the call works on copies of the constant row.
        PosterizeRGB(r, g, b, c.mode);
        EXPECT_EQ(r, c.out[0]);
        EXPECT_EQ(g, c.out[1]);
        EXPECT_EQ(b, c.out[2]);
    }
}

}  // namespace picture_codes_test
