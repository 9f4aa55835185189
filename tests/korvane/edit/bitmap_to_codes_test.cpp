#include "korvane/edit/bitmap_to_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "korvane/document/app_helpers.h"

namespace bitmap_to_codes_test {

using korvane::BitmapToCodes;
using korvane::PictureBits;

// An 8-bit picture of width 5 and height 4 whose colour table holds the colours of codes
// 0-32, so that each pixel's index is the code it becomes: the pixel in column x of row r
// (counted from the bottom) is 1 + x + 5 * r. Line padding holds 31, which must not show.
PictureBits CodePicture() {
    PictureBits p;
    p.width = 5;
    p.height = 4;
    p.bitsPerPixel = 8;
    p.lineBytes = 8;
    p.bits.assign(32, 31);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) p.bits[y * 8 + x] = static_cast<uint8_t>(1 + x + 5 * (3 - y));
    for (int i = 0; i < 33; ++i) {
        const uint32_t c = korvane::GetColorTable()[i];  // 0x00BBGGRR
        p.colorTable.push_back((c & 0xFF) << 16 | (c & 0xFF00) | c >> 16);
    }
    return p;
}

// The code of the cell in column x, row r (from the bottom) of the padded 8 x 4 picture.
uint8_t CodeAt(int x, int r) { return x < 5 ? static_cast<uint8_t>(1 + x + 5 * r) : 0; }

struct CropCase {
    float left, right, top, bottom;
    int x0, x1, y0, y1;  // columns x0..x1-1, rows (from the bottom) y0..y1-1
};

TEST(BitmapToCodesTest, CropsThePaddedPictureFromItsBottomRow) {
    const float nan = std::nanf("");
    const CropCase cases[] = {
        {0, 1, 0, 1, 0, 8, 0, 4},            // the whole padded picture, padding included
        {0.25f, 0.75f, 0, 1, 2, 6, 0, 4},
        {0, 1, 0.25f, 0.75f, 0, 8, 1, 3},
        {0, 1, 0.5f, 1, 0, 8, 0, 2},         // cutting the top half keeps rows 1 and 2
        {0.3f, 0.99f, 0.1f, 0.9f, 2, 7, 0, 3},  // trunc(2.4), trunc(7.92), trunc(0.4), trunc(3.6)
        {-1, 2, -0.5f, 7, 0, 8, 0, 4},       // clamped to 0..1
        {nan, 1, nan, 1, 0, 8, 0, 4},
    };
    const PictureBits picture = CodePicture();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.top << " "
                                        << c.bottom);
        int32_t w = -1, h = -1;
        const auto codes = BitmapToCodes(picture, w, h, c.left, c.right, c.top, c.bottom, 0);
        ASSERT_EQ(w, c.x1 - c.x0);
        ASSERT_EQ(h, c.y1 - c.y0);
        std::vector<uint8_t> expected;
        for (int r = c.y0; r < c.y1; ++r)
            for (int x = c.x0; x < c.x1; ++x) expected.push_back(CodeAt(x, r));
        EXPECT_EQ(codes, expected);
    }
}

TEST(BitmapToCodesTest, EmptyCropOrPictureGivesNothing) {
    // Right not beyond left, bottom not below top, or a crop narrower than one cell.
    const float crops[][4] = {{0.5f, 0.5f, 0, 1}, {0.75f, 0.25f, 0, 1}, {0, 0.1f, 0, 1},
                              {0, 1, 0.5f, 0.5f}, {0, 1, 0.75f, 0.25f}, {0, 1, 0.8f, 0.9f},
                              {1, 2, 0, 1}};
    const PictureBits picture = CodePicture();
    for (const auto& c : crops) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1] << " " << c[2] << " " << c[3]);
        int32_t w = -1, h = -1;
        EXPECT_TRUE(BitmapToCodes(picture, w, h, c[0], c[1], c[2], c[3], 0).empty());
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
    }
    int calls = 0;
    int32_t w = -1, h = -1;
    PictureBits empty;
    empty.bitsPerPixel = 24;
    empty.width = 3;
    EXPECT_TRUE(BitmapToCodes(empty, w, h, 0, 1, 0, 1, 0, [&](int32_t, int32_t) { ++calls; })
                    .empty());
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(calls, 0);
}

TEST(BitmapToCodesTest, ProgressStepsOncePerRow) {
    std::vector<std::pair<int32_t, int32_t>> steps;
    int32_t w = 0, h = 0;
    BitmapToCodes(CodePicture(), w, h, 0, 1, 0.5f, 1, 0,
                  [&](int32_t done, int32_t total) { steps.emplace_back(done, total); });
    EXPECT_EQ(steps, (std::vector<std::pair<int32_t, int32_t>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

TEST(BitmapToCodesTest, EightBitIndicesOutsideTheTableAreBlack) {
    PictureBits p = CodePicture();
    p.colorTable.resize(3);
    int32_t w = 0, h = 0;
    const auto codes = BitmapToCodes(p, w, h, 0, 1, 0.75f, 1, 0);  // row 1: indices 1-5
    EXPECT_EQ(codes, (std::vector<uint8_t>{1, 2, 0, 0, 0, 0, 0, 0}));
}

// A 5 x 3 true-colour picture, rows top first: red, green, blue.
PictureBits TrueColourPicture(int bytesPerPixel) {
    PictureBits p;
    p.width = 5;
    p.height = 3;
    p.bitsPerPixel = static_cast<uint16_t>(bytesPerPixel * 8);
    p.lineBytes = (5 * bytesPerPixel + 3) / 4 * 4;
    p.bits.assign(static_cast<size_t>(p.lineBytes) * 3, 0x99);
    const uint8_t bgr[3][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c) p.bits[y * p.lineBytes + x * bytesPerPixel + c] = bgr[y][c];
    return p;
}

TEST(BitmapToCodesTest, TrueColourGoesThroughTheFixedPalette) {
    // Blue, green, red become codes 16, 13, 10 (0xDF in their channel); padding is black.
    const std::vector<uint8_t> expected = {16, 16, 16, 16, 16, 0, 0, 0,
                                           13, 13, 13, 13, 13, 0, 0, 0,
                                           10, 10, 10, 10, 10, 0, 0, 0};
    for (int bytes : {3, 4}) {
        SCOPED_TRACE(bytes);
        int32_t w = 0, h = 0;
        EXPECT_EQ(BitmapToCodes(TrueColourPicture(bytes), w, h, 0, 1, 0, 1, 0), expected);
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 3);
    }
    // Posterized: the padding holds the code of posterized black, not code 0.
    const uint8_t black7 = korvane::GetNearestCode(64, 64, 64, false);
    ASSERT_NE(black7, 0);
    int32_t w = 0, h = 0;
    const auto codes = BitmapToCodes(TrueColourPicture(3), w, h, 0, 1, 0, 1, 7);
    EXPECT_EQ(codes[0], korvane::GetNearestCode(64, 64, 191, false));
    EXPECT_EQ(codes[5], black7);
    EXPECT_EQ(codes[23], black7);
}

TEST(BitmapToCodesTest, ShortBitsAndOtherDepths) {
    // Bits for 3-byte lines while the header claims 16: the line is what each row holds.
    PictureBits shortBits = TrueColourPicture(3);
    shortBits.lineBytes = 15;
    std::vector<uint8_t> tight;
    for (int y = 0; y < 3; ++y)
        tight.insert(tight.end(), shortBits.bits.begin() + y * 16, shortBits.bits.begin() + y * 16 + 15);
    shortBits.bits = tight;
    shortBits.lineBytes = 16;
    int32_t w = 0, h = 0;
    const auto codes = BitmapToCodes(shortBits, w, h, 0, 1, 0, 1, 0);
    ASSERT_EQ(codes.size(), 24u);
    EXPECT_EQ(codes[0], 16);
    EXPECT_EQ(codes[8], 13);
    EXPECT_EQ(codes[20], 10);

    // A 16-bit picture converts as black.
    PictureBits other = TrueColourPicture(2);
    EXPECT_EQ(BitmapToCodes(other, w, h, 0, 1, 0, 1, 0), std::vector<uint8_t>(24, 0));
    EXPECT_EQ(BitmapToCodes(other, w, h, 0, 1, 0, 1, 7),
              std::vector<uint8_t>(24, korvane::GetNearestCode(64, 64, 64, false)));
}

}  // namespace bitmap_to_codes_test
