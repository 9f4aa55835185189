/*
 * Checks how the parameter files beside a pattern become fixed-size blocks and how single entries
 * are read from them. Loading takes a path without extension and fills one optional block per
 * file, so an absent file differs from an empty one. The entry functions then work on those blocks
 * alone, which lets the later tests fill them in memory.
 */
#include "libs/simpanel/core/side_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win/byte_order.h"
#include "tests/support/temp_folder.h"

namespace core_side_files_test {

using Bytes = std::vector<uint8_t>;

// n bytes counting up from seed, so that every offset is told apart.
Bytes Counting(size_t n, uint8_t seed) {
    Bytes b(n);
    // The cast wraps modulo 256: with seed 1, byte 254 is 255 and byte 255 is 0.
    for (size_t k = 0; k < n; ++k) b[k] = static_cast<uint8_t>(seed + k);
    return b;
}

// The blocks are arrays of different sizes; as vectors they can be compared with the expected
// bytes, length included.
template <size_t N>
Bytes AsBytes(const std::array<uint8_t, N>& block) {
    return Bytes(block.begin(), block.end());
}

TEST(PanelSideFiles, ReadsEachFileIntoItsBlock) {
    zt_test::TempFolder dir;
    const std::string base = dir / "piece";
    // Each file gets its own length and seed, so a block filled from another's file would not
    // match.
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".stp", Counting(576, 1)));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spd", Counting(192, 2)));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".yrn", Counting(580, 3)));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spr", Counting(211, 4)));

    const simpanel::ParameterFiles files = simpanel::LoadParameterFiles(base);
    // The blocks are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(files.stp && files.spd && files.yrn && files.spr);
    EXPECT_EQ(AsBytes(*files.stp), Counting(576, 1));
    EXPECT_EQ(AsBytes(*files.spd), Counting(192, 2));
    EXPECT_EQ(AsBytes(*files.yrn), Counting(580, 3));
    EXPECT_EQ(AsBytes(*files.spr), Counting(211, 4));
}

TEST(PanelSideFiles, ShortFilesLeaveTheRestZeroAndLongFilesAreCut) {
    zt_test::TempFolder dir;
    const std::string base = dir / "piece";
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spr", Counting(120, 9)));  // an older .spr
    // An empty file still counts as present: its block exists and holds 192 zeros.
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".spd", Bytes{}));
    ASSERT_TRUE(zt_test::WriteBinaryFile(base + ".stp", Counting(700, 5)));

    const simpanel::ParameterFiles files = simpanel::LoadParameterFiles(base);
    ASSERT_TRUE(files.spr && files.spd && files.stp);
    Bytes spr = Counting(120, 9);
    // The 120 bytes of the file are followed by 91 zeros.
    spr.resize(211, 0);
    EXPECT_EQ(AsBytes(*files.spr), spr);
    EXPECT_EQ(AsBytes(*files.spd), Bytes(192, 0));
    EXPECT_EQ(AsBytes(*files.stp), Counting(576, 5));
    EXPECT_FALSE(files.yrn);
}

TEST(PanelSideFiles, MissingFilesAndFoldersLeaveBlocksAbsent) {
    zt_test::TempFolder dir;
    const std::string base = dir / "piece";
    // A folder bearing the file's name must not be taken for the file.
    std::filesystem::create_directory(base + ".spd");
    ASSERT_TRUE(zt_test::WriteBinaryFile(dir / "PIECE.YRN", Counting(4, 7)));

    const simpanel::ParameterFiles files = simpanel::LoadParameterFiles(base);
    EXPECT_FALSE(files.stp);
    EXPECT_FALSE(files.spd);
    EXPECT_FALSE(files.spr);
    ASSERT_TRUE(files.yrn);  // found whatever the case of its name
    // The four bytes are 7, 8, 9 and 10, so index 3 holds the last one read and index 4 the first
    // zero of the rest.
    EXPECT_EQ((*files.yrn)[3], 10);
    EXPECT_EQ((*files.yrn)[4], 0);
}

// .stp word i holds 1000 + i, .spd byte i holds i.
TEST(PanelSideFiles, EntriesOfTheRowsAndNothingBeyondThem) {
    simpanel::ParameterFiles files;
    files.stp.emplace();
    for (size_t i = 0; i < simpanel::kStpBytes / 2; ++i)
        zt::PutU16LE(files.stp->data() + 2 * i, static_cast<uint16_t>(1000 + i));
    files.spd.emplace();
    for (size_t i = 0; i < simpanel::kSpdBytes; ++i) (*files.spd)[i] = static_cast<uint8_t>(i);

    // Rows k count from 0 and entries v from 1, 32 to a row, so the index is 32 * k + v - 1: (5,
    // 32) gives 191. Each coordinate needs its own check: (2, 0) would otherwise read index 63 in
    // row 1, and (2, 33) index 96 in row 3.
    const struct {
        int k, v, stp, spd;
    } cases[] = {
        {0, 1, 1000, 0},  {0, 32, 1031, 31}, {1, 3, 1034, 34}, {5, 32, 1191, 191},
        {8, 32, 1287, 0},  // .spd holds six rows
        {9, 1, 0, 0},     {-1, 32, 0, 0},    {2, 0, 0, 0},     {2, 33, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(simpanel::StpEntry(files, c.k, c.v), c.stp) << c.k << " " << c.v;
        EXPECT_EQ(simpanel::SpdEntry(files, c.k, c.v), c.spd) << c.k << " " << c.v;
    }
    // With no block loaded, each entry reads as 0.
    EXPECT_EQ(simpanel::StpEntry({}, 0, 1), 0);
    EXPECT_EQ(simpanel::SpdEntry({}, 0, 1), 0);
}

TEST(PanelSideFiles, EachProgramsCaptionsReadTheirSpeedRows) {
    // The whole caption has to match: "拉布" is contained in "副拉布", which in turn begins "副拉布关闭",
    // yet they have rows 3, 4 and 5. A caption without a row gives -1.
    const std::pair<std::string_view, int> rows[] = {
        {"速度", 1},       {"开合", 2},  {"拉布", 3}, {"副拉布", 4},
        {"副拉布关闭", 5}, {"度目", -1}, {"", -1},
    };
    for (const auto& [caption, row] : rows) EXPECT_EQ(simpanel::SpdRowOf(caption), row) << caption;
}

}  // namespace core_side_files_test
