/*
 * Checks the fixed-size parameter tables of a CMacImage and the lengths its header records for
 * them. Every setter follows one pattern: the counts are cut to the table's capacity, that much is
 * stored, and the cut counts go into the header. For the two-dimensional tables the source keeps
 * its own row length even when fewer columns are stored. The six byte tables behave alike, so one
 * list of setters and table indexes drives their tests.
 */
#include "ulmo/engine/mac_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mac_image_test {

using Setter = void (CMacImage::*)(const uint8_t*, int);

// Pairs a setter with the index under which its bytes and length are read back, so a setter wired
// to the wrong table shows up.
struct ParamCase {
    const char* name;
    Setter setter;
    CMacImage::ParamTable table;
};
const ParamCase kParams[] = {
    {"speed", &CMacImage::SetSpeedParam, CMacImage::SPEED},
    {"roll", &CMacImage::SetRollParam, CMacImage::ROLL},
    {"rab", &CMacImage::SetRabParam, CMacImage::RAB},
    {"kaihe", &CMacImage::SetKaiheParam, CMacImage::KAIHE},
    {"pull", &CMacImage::SetPullParam, CMacImage::PULL},
    {"rude", &CMacImage::SetRudeParam, CMacImage::RUDE},
};

// Gives count consecutive values starting at first, so that each position holds a different byte
// and a shifted copy is noticed.
std::vector<uint8_t> Bytes(int count, int first) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

TEST(MacImage, StartsWithAZeroHeaderAndZeroTables) {
    const auto image = std::make_unique<CMacImage>();
    // Read as raw bytes, so that all 256 are checked, including those no named field is tested
    // for.
    const auto* head = reinterpret_cast<const uint8_t*>(&image->GetHead());
    for (int i = 0; i < 256; ++i) EXPECT_EQ(head[i], 0) << i;
    for (const ParamCase& c : kParams)
        for (int i = 0; i < 32; ++i) EXPECT_EQ(image->GetParam(c.table)[i], 0) << c.name;
}

TEST(MacImage, ByteTablesStoreAtMost32BytesAndOnlyTheirOwnTable) {
    for (const ParamCase& c : kParams) {
        CMacImage image;
        // 40 bytes: only the first 32 are stored, length 32.
        const std::vector<uint8_t> long_table = Bytes(40, 100);
        (image.*c.setter)(long_table.data(), 40);
        EXPECT_EQ(image.GetHead().bParamLen[c.table], 32) << c.name;
        for (int i = 0; i < 32; ++i) EXPECT_EQ(image.GetParam(c.table)[i], 100 + i) << c.name;
        // The other five tables must still be empty, which catches a setter that writes past its
        // own 32 bytes or into another's length.
        for (const ParamCase& other : kParams) {
            if (other.table == c.table) continue;
            EXPECT_EQ(image.GetHead().bParamLen[other.table], 0) << c.name << " " << other.name;
            EXPECT_EQ(image.GetParam(other.table)[0], 0) << c.name << " " << other.name;
        }

        // 5 bytes replace the first 5 and the length.
        const std::vector<uint8_t> short_table = Bytes(5, 1);
        (image.*c.setter)(short_table.data(), 5);
        EXPECT_EQ(image.GetHead().bParamLen[c.table], 5) << c.name;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(image.GetParam(c.table)[i], 1 + i) << c.name;

        // A null table changes nothing; a negative count stores an empty table.
        (image.*c.setter)(nullptr, 10);
        EXPECT_EQ(image.GetHead().bParamLen[c.table], 5) << c.name;
        (image.*c.setter)(short_table.data(), -3);
        // The count is raised from -3 to 0; taken as an unsigned byte it would have become a
        // length of 253.
        EXPECT_EQ(image.GetHead().bParamLen[c.table], 0) << c.name;
    }
}

TEST(MacImage, DensityTableOf10x40IsStoredAs8x32FromTheStartOfEachSourceRow) {
    std::vector<int16_t> source(10 * 40);
    // The value encodes its row and column, and row 0 starts at -50 to cover negative numbers. If
    // rows were taken 32 apart instead of 40, the stored [1][0] would be -18 rather than 50.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 40; ++c) source[r * 40 + c] = static_cast<int16_t>(r * 100 + c - 50);
    CMacImage image;
    image.SetDumuParam(source.data(), 10, 40);
    EXPECT_EQ(image.GetHead().bDumuRows, 8);
    EXPECT_EQ(image.GetHead().bDumuCols, 32);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 32; ++c)
            EXPECT_EQ(image.GetDumuParam()[r][c], r * 100 + c - 50) << r << "," << c;
}

TEST(MacImage, SmallDensityTableUsesItsOwnRowLength) {
    const int16_t source[2 * 3] = {1, 2, 3, -4, -5, -6};
    CMacImage image;
    image.SetDumuParam(source, 2, 3);
    EXPECT_EQ(image.GetHead().bDumuRows, 2);
    EXPECT_EQ(image.GetHead().bDumuCols, 3);
    // The fourth column is expected to be 0: a row of three must not run on into the next source
    // row, whose first value is -4.
    const int16_t expected[2][4] = {{1, 2, 3, 0}, {-4, -5, -6, 0}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(image.GetDumuParam()[r][c], expected[r][c]);
    EXPECT_EQ(image.GetDumuParam()[2][0], 0);

    // A null source leaves both the stored values and the counts as they were, whatever sizes come
    // with it.
    image.SetDumuParam(nullptr, 8, 32);
    EXPECT_EQ(image.GetHead().bDumuRows, 2);
    EXPECT_EQ(image.GetDumuParam()[1][0], -4);
}

TEST(MacImage, YarnStopTableIsReadAsLittleEndianWordsUpTo9RowsOf16) {
    // The design program's parking table: 9 rows of 16 words, 288 bytes.
    std::vector<uint8_t> table(288);
    // Steps of 7 modulo 256 make the two bytes of a word differ, so a swapped byte order fails:
    // the first word is 0 | 7 << 8 = 1792.
    for (int i = 0; i < 288; ++i) table[i] = static_cast<uint8_t>(i * 7);
    CMacImage image;
    // Columns come before rows here, the reverse of SetDumuParam.
    image.SetYarnStopParam(table.data(), 16, 9);
    EXPECT_EQ(image.GetHead().bYarnStopCols, 16);
    EXPECT_EQ(image.GetHead().bYarnStopRows, 9);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 16; ++c) {
            const int i = (r * 16 + c) * 2;
            EXPECT_EQ(image.GetYarnStopParam()[r][c], table[i] | (table[i + 1] << 8));
        }

    // 20 columns x 12 rows: 16 x 9 stored, source rows 20 words apart.
    std::vector<uint8_t> wide(20 * 12 * 2);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 20; ++c) {
            // The low byte holds the column and the high byte the row, so a word reads r * 256 +
            // c. Entry [1][0] must come from word 20 and give 256; rows taken 16 apart would give
            // 16.
            wide[(r * 20 + c) * 2] = static_cast<uint8_t>(c);
            wide[(r * 20 + c) * 2 + 1] = static_cast<uint8_t>(r);
        }
    image.SetYarnStopParam(wide.data(), 20, 12);
    EXPECT_EQ(image.GetHead().bYarnStopCols, 16);
    EXPECT_EQ(image.GetHead().bYarnStopRows, 9);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 16; ++c) EXPECT_EQ(image.GetYarnStopParam()[r][c], r * 256 + c);
}

}  // namespace mac_image_test
