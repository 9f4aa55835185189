#include "platform/win/zeroed_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zeroed_block_test {

bool AllZero(const zt::ZeroedBlock& block) {
    return std::all_of(block.data(), block.data() + block.size(), [](uint8_t b) { return b == 0; });
}

// Small blocks and those large enough for huge pages start zero, hold their size and
// take writes to their last byte; a moved block leaves its source empty.
TEST(ZeroedBlock, StartsZeroAndMoves) {
    for (const size_t size : {size_t{1}, size_t{4096}, (size_t{256} << 10) - 1, size_t{256} << 10,
                              size_t{888000}, (size_t{2} << 20) - 1, size_t{2} << 20, size_t{6264000}}) {
        zt::ZeroedBlock block(size);
        ASSERT_EQ(block.size(), size);
        ASSERT_NE(block.data(), nullptr);
        EXPECT_TRUE(AllZero(block)) << size;
        block.data()[0] = 1;
        block.data()[size - 1] = 2;
        uint8_t* const data = block.data();
        zt::ZeroedBlock moved(std::move(block));
        EXPECT_TRUE(block.empty());
        EXPECT_EQ(block.data(), nullptr);
        EXPECT_EQ(moved.data(), data);
        EXPECT_EQ(moved.data()[size - 1], 2);
        zt::ZeroedBlock other(16);
        other = std::move(moved);
        EXPECT_EQ(other.data(), data);
        EXPECT_EQ(other.size(), size);
    }
    const zt::ZeroedBlock none(0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.data(), nullptr);
}

// A block from 256 KiB on, as the user-macro library (0x70000 bytes) or the canvas of a
// 250 x 1,000 design (888,000 bytes), starts on a 2 MiB boundary, where its memory can
// come in huge pages.
TEST(ZeroedBlock, LargeBlocksStartOnHugePageBoundary) {
    for (const size_t size : {size_t{256} << 10, size_t{0x70000}, size_t{888000}, (size_t{2} << 20) - 1,
                              size_t{6264000}}) {
        const zt::ZeroedBlock block(size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block.data()) % (size_t{2} << 20), 0u) << size;
    }
}

}  // namespace zeroed_block_test
