/*
 * Checks how LoadParameterFiles turns the four files beside a project, found by base path plus
 * extension, into optional blocks of fixed size. The tests write files of known bytes into a
 * temporary folder, load them by the base path and compare the blocks, so that content, padding,
 * cutting and absence are told apart.
 */
#include "stovik/core/side_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// n bytes counting up from seed, so that every offset is told apart.
Bytes Counting(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t k = 0; k < n; ++k) b[k] = static_cast<uint8_t>(seed + k);
    return b;
}

template <size_t N>
Bytes AsBytes(const std::array<uint8_t, N>& block) {
    return Bytes(block.begin(), block.end());
}

// Each file gets a seed of its own, so a block filled from the wrong file would not match.
TEST(StovikSideFiles, ReadsEachFileIntoItsBlock) {
    zt_test::TempFolder dir;
    const std::string base = dir / "piece";
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".stp", Counting(576, 1)));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spd", Counting(192, 2)));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".yrn", Counting(580, 3)));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spr", Counting(211, 4)));

    const stovik::ParameterFiles files = stovik::LoadParameterFiles(base);
    ASSERT_TRUE(files.stp && files.spd && files.yrn && files.spr);
    EXPECT_EQ(AsBytes(*files.stp), Counting(576, 1));
    EXPECT_EQ(AsBytes(*files.spd), Counting(192, 2));
    EXPECT_EQ(AsBytes(*files.yrn), Counting(580, 3));
    EXPECT_EQ(AsBytes(*files.spr), Counting(211, 4));
}

// An empty file still yields a block, all zeros, while a file that is not there yields none. The
// 120-byte .spr is filled up with 91 zeros and the 700-byte .stp keeps its first 576 bytes.
TEST(StovikSideFiles, ShortFilesLeaveTheRestZeroAndLongFilesAreCut) {
    zt_test::TempFolder dir;
    const std::string base = dir / "piece";
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spr", Counting(120, 9)));  // an older .spr
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spd", Bytes{}));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".stp", Counting(700, 5)));

    const stovik::ParameterFiles files = stovik::LoadParameterFiles(base);
    ASSERT_TRUE(files.spr && files.spd && files.stp);
    Bytes spr = Counting(120, 9);
    spr.resize(211, 0);
    EXPECT_EQ(AsBytes(*files.spr), spr);
    EXPECT_EQ(AsBytes(*files.spd), Bytes(192, 0));
    EXPECT_EQ(AsBytes(*files.stp), Counting(576, 5));
    EXPECT_FALSE(files.yrn);
}

TEST(StovikSideFiles, MissingFilesAndFoldersLeaveBlocksAbsent) {
    zt_test::TempFolder dir;
    const std::string base = dir / "piece";
    // A folder bearing the file's name must count as missing.
    std::filesystem::create_directory(base + ".spd");
    ASSERT_TRUE(zt_test::WriteBinaryFile(dir / "PIECE.YRN", Counting(4, 7)));

    const stovik::ParameterFiles files = stovik::LoadParameterFiles(base);
    EXPECT_FALSE(files.stp);
    EXPECT_FALSE(files.spd);
    EXPECT_FALSE(files.spr);
    ASSERT_TRUE(files.yrn);  // found whatever the case of its name
    // The file holds 7, 8, 9, 10; offset 4 is the first padded byte.
    EXPECT_EQ((*files.yrn)[3], 10);
    EXPECT_EQ((*files.yrn)[4], 0);
}

}  // namespace
