#include <gtest/gtest.h>

#include <vector>

#include "platform/win/nibble_rows.h"

TEST(NibbleRows, PackPutsOddNeedlesHigh) {
    const uint8_t row[5] = {0x21, 0x32, 0x0F, 0x44, 0x05};
    uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    zt::PackNibbleRow(row, 5, out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{0x12, 0xF4, 0x50, 0xEE}));
    EXPECT_EQ(zt::PackedRowBytes(5), 3);
    EXPECT_EQ(zt::PackedRowBytes(4), 2);
}

TEST(NibbleRows, UnpackGivesBackThePackedNeedles) {
    const uint8_t row[5] = {0x1, 0x2, 0xF, 0x4, 0x5};
    uint8_t packed[3] = {};
    zt::PackNibbleRow(row, 5, packed);
    uint8_t out[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    zt::UnpackNibbleRow(packed, 5, out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), (std::vector<uint8_t>{1, 2, 15, 4, 5, 0xEE}));
}

// Rows long enough for the packing to go many pairs at a time, with a tail of each
// length: every needle lands in its nibble, the high nibbles of the input are dropped,
// and not a byte past the packed row is written.
TEST(NibbleRows, PackKeepsEachNeedleAtEveryWidth) {
    for (int width = 1; width <= 70; ++width) {
        std::vector<uint8_t> row(width);
        for (int i = 0; i < width; ++i) row[i] = static_cast<uint8_t>(0xA0 | ((i * 7 + width) % 16));
        std::vector<uint8_t> out(zt::PackedRowBytes(width) + 1, 0xEE);
        zt::PackNibbleRow(row.data(), width, out.data());
        std::vector<uint8_t> back(width);
        zt::UnpackNibbleRow(out.data(), width, back.data());
        for (int i = 0; i < width; ++i) EXPECT_EQ(back[i], row[i] & 0x0F) << "width " << width << " needle " << i;
        if (width % 2 != 0) EXPECT_EQ(out[width / 2] & 0x0F, 0) << "width " << width;
        EXPECT_EQ(out.back(), 0xEE) << "width " << width;
    }
}
