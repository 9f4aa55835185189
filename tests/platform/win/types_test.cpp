/*
 * Checks that a packed colour holds red in bits 0-7, green in bits 8-15 and blue in bits 16-23,
 * with a zero top byte.
 */
#include "platform/win/types.h"

#include <gtest/gtest.h>

namespace types_test {

TEST(Types, ColorrefIsRedInTheLowByte) {
    static_assert(zt::RGB(0x12, 0x34, 0x56) == 0x00563412u);
    static_assert(zt::RGB(255, 255, 255) == 0x00FFFFFFu);
    constexpr zt::COLORREF c = zt::RGB(0xA1, 0xB2, 0xC3);
    EXPECT_EQ(zt::GetRValue(c), 0xA1);
    EXPECT_EQ(zt::GetGValue(c), 0xB2);
    EXPECT_EQ(zt::GetBValue(c), 0xC3);
}

}  // namespace types_test
