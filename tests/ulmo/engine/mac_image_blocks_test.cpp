/*
 * Checks how the row and record blocks of a CMacImage are filled, widened and copied. Setters take
 * a row width and a row count, and DoubleWidth then spreads the blocks already set to twice that
 * width. Ownership differs by block: records and auxiliary rows are copied in, while pattern rows
 * are viewed in the caller's buffer, which therefore has to outlive the reading of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ulmo/engine/mac_image.h"

namespace mac_image_blocks_test {

using Bytes = std::vector<uint8_t>;

Bytes Pattern(const CMacImage& image) {
    const auto pattern = image.GetPattern();
    return Bytes(pattern.begin(), pattern.end());
}

tagLINEDATA Work(Bytes row) {
    tagLINEDATA line;
    line.pRow3 = std::move(row);
    return line;
}

TEST(MacImageBlocks, DoubleWidthFillsPatternWith15AndWorkRowsWithACopy) {
    CMacImage image;
    const Bytes rows{1, 1, 0, 2, 0, 3};
    image.SetDatRows(rows.data(), 3, 2);
    image.SetLineRows({Work({1, 1, 0}), Work({7, 7, 7})}, 3, 2);
    image.SetAuxDatRows1(rows.data(), 3, 1);
    image.DoubleWidth();
    EXPECT_EQ(image.GetHead().wWidth, 6);
    // Each byte moves to an even column and the odd column after it is filled in: row {1, 1, 0}
    // gives {1, 15, 1, 0, 0, 0}, with 15 between the two 1s and 0 next to a 0 or at the row's end.
    EXPECT_EQ(Pattern(image), (Bytes{1, 15, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0}));
    EXPECT_EQ(image.GetWorkRows(), (Bytes{1, 1, 1, 0, 0, 0, 7, 7, 7, 7, 7, 0}));
    EXPECT_EQ(image.GetAuxRows1(), (Bytes{1, 15, 1, 0, 0, 0}));
}

TEST(MacImageBlocks, WorkRowsEndWithTheNewestMachineRow) {
    CMacImage image;
    // Three rows for a block of two: the oldest is left out. A short third row
    // fills only its own bytes.
    image.SetLineRows({Work({1, 1}), Work({2, 2}), Work({3})}, 2, 2);
    EXPECT_EQ(image.GetWorkRows(), (Bytes{2, 2, 3, 0}));
    // Fewer rows than the block: the first block rows stay zero.
    image.SetLineRows({Work({4, 4})}, 2, 2);
    EXPECT_EQ(image.GetWorkRows(), (Bytes{0, 0, 4, 4}));
    // The height is that of the block, 2, though only one row was supplied.
    EXPECT_EQ(image.GetHead().wHeight, 2);
}

TEST(MacImageBlocks, SettersKeepTheirOwnCopyAndTheFirstWidth) {
    CMacImage image;
    // Two records of 128 bytes each.
    Bytes records(256, 9);
    image.SetCntRecords(records.data(), 2);
    Bytes rows{1, 2, 3, 4};
    image.SetAuxDatRows2(rows.data(), 2, 2);
    image.SetDatRows(rows.data(), 4, 1);  // the width is already 2
    // Overwriting both sources shows which blocks are copies: the records must still read 9 and
    // the auxiliary rows must still start with 1.
    records[0] = 0;
    rows[0] = 0;
    EXPECT_EQ(image.GetRecords(), Bytes(256, 9));
    EXPECT_EQ(image.GetHead().wRecords, 2);
    EXPECT_EQ(image.GetAuxRows2(), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(image.GetAuxRowCount2(), 2);
    EXPECT_EQ(image.GetHead().wWidth, 2);
    // The needle rows, megabytes in a compile, are viewed where they are.
    EXPECT_EQ(image.GetPattern().data(), rows.data());
    EXPECT_EQ(image.GetPattern().size(), 4u);
    image.SetCntRecords(records.data(), 0);
    EXPECT_TRUE(image.GetRecords().empty());
    EXPECT_EQ(image.GetHead().wRecords, 0);
}

TEST(MacImageBlocks, ACopyOwnsItsBlocks) {
    CMacImage image;
    const Bytes rows{5, 6};
    image.SetDatRows(rows.data(), 2, 1);
    const uint8_t speed[2] = {1, 2};
    image.SetSpeedParam(speed, 2);
    CMacImage copy(image);
    // Widening the original and shortening its table must not reach the copy, which keeps width 2
    // and length 2.
    image.DoubleWidth();
    image.SetSpeedParam(speed, 1);
    EXPECT_EQ(Pattern(copy), rows);
    EXPECT_EQ(copy.GetHead().wWidth, 2);
    EXPECT_EQ(copy.GetHead().bParamLen[CMacImage::SPEED], 2);
    CMacImage assigned;
    assigned = copy;
    copy.SetDatRows(nullptr, 2, 1);
    EXPECT_EQ(Pattern(assigned), rows);
}

}  // namespace mac_image_blocks_test
