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
