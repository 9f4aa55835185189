/*
 * Tests the cell buffer behind a stitch preview and the picture drawn from it. SetModule centres a
 * block in a grid of at least 30 × 25 cells, the scroll offsets pick the part that ShownWindow
 * gives, and ResetSample goes back to the starting picture. Rows count from the bottom in the
 * buffer and in the window, while the raster of RenderStitchPreview counts them from the top.
 */
#include "korvane/controls/core/stitch_preview_buffer.h"

#include <gtest/gtest.h>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "libs/draw/symbol_sheets.h"

namespace stitch_preview_buffer_test {

using korvane::StitchPreviewBuffer;

// A block whose every cell is different: 2 + its index, so no cell is 0.
std::vector<uint8_t> Block(int width, int height) {
    // The codes run from 2 to 251, so they fit a byte and stay clear of the sample's 0 and 1. They
    // start over after 250 cells: cell 250 of a 40 × 10 block is 2 again.
    std::vector<uint8_t> codes(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<uint8_t>(2 + i % 250);
    return codes;
}

// Every buffer cell: the block's cell when inside the block placed at
// (left, bottom), else 0.
void ExpectBlockAt(const StitchPreviewBuffer& buffer, const std::vector<uint8_t>& block, int width,
                   int height, int left, int bottom) {
    for (int row = 0; row < buffer.Height(); ++row)
        for (int column = 0; column < buffer.Width(); ++column) {
            const bool inside =
                column >= left && column < left + width && row >= bottom && row < bottom + height;
            // The block's first row lies at the bottom: with width 10 and the block placed at (10,
            // 8), buffer cell (12, 9) is block[1 * 10 + 2] = block[12].
            const uint8_t expected =
                inside ? block[static_cast<size_t>(row - bottom) * width + column - left] : 0;
            ASSERT_EQ(buffer.At(column, row), expected) << column << "," << row;
        }
}

TEST(StitchPreviewBufferTest, FreshBufferHoldsTheSampleInRowsFiveToNineteen) {
    const StitchPreviewBuffer buffer;
    EXPECT_EQ(buffer.Width(), 30);
    EXPECT_EQ(buffer.Height(), 25);
    EXPECT_EQ(buffer.FirstColumn(), 0);
    EXPECT_EQ(buffer.FirstRow(), 0);
    int ones = 0;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 30; ++column) {
            const uint8_t code = buffer.At(column, row);
            if (row < 5 || row > 19) {
                ASSERT_EQ(code, 0) << column << "," << row;
            }
            ASSERT_LE(code, 1);
            ones += code;
        }
    EXPECT_GT(ones, 30);   // a picture, not a stray cell
    EXPECT_LT(ones, 400);  // nor a filled block
    // The sample reaches both its first and last rows.
    int top = 0, bottom = 0;
    for (int column = 0; column < 30; ++column) {
        top += buffer.At(column, 19);
        bottom += buffer.At(column, 5);
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
}

TEST(StitchPreviewBufferTest, SmallBlockIsCentredInTheEmptiedGrid) {
    StitchPreviewBuffer buffer;
    const auto block = Block(10, 8);
    // Half of the free space goes before the block: (30 - 10) / 2 = 10 columns, and (25 - 8) / 2 =
    // 8 rows with the half cut off.
    buffer.SetModule(block.data(), 10, 8);
    EXPECT_EQ(buffer.Width(), 30);
    EXPECT_EQ(buffer.Height(), 25);
    // Columns 10-19 and rows 8-15, counted from the left and from the bottom.
    ExpectBlockAt(buffer, block, 10, 8, 10, 8);
    // The shown window is the whole buffer, rows of 32 bytes, lowest row first.
    const StitchPreviewBuffer::Window window = buffer.ShownWindow();
    EXPECT_EQ(window[8 * 32 + 10], block[0]);
    EXPECT_EQ(window[15 * 32 + 19], block[7 * 10 + 9]);
    EXPECT_EQ(window[15 * 32 + 20], 0);
}

TEST(StitchPreviewBufferTest, WideBlockGrowsTheBufferAndShowsItsFirstColumns) {
    StitchPreviewBuffer buffer;
    const auto block = Block(40, 10);
    // Only the width exceeds the 30 × 25 minimum, so it alone grows; the height stays 25 and the
    // block starts at row (25 - 10) / 2 = 7.
    buffer.SetModule(block.data(), 40, 10);
    EXPECT_EQ(buffer.Width(), 40);
    EXPECT_EQ(buffer.Height(), 25);
    ExpectBlockAt(buffer, block, 40, 10, 0, 7);
    StitchPreviewBuffer::Window window = buffer.ShownWindow();
    for (int j = 0; j < 30; ++j) ASSERT_EQ(window[7 * 32 + j], block[j]) << j;
    // Scrolled to the right end; further is refused.
    buffer.SetFirstColumn(11);
    // 40 columns less the 30 shown leave offsets 0 to 10, so 11 is brought back to 10. With all 25
    // rows shown, the only row offset is 0.
    EXPECT_EQ(buffer.FirstColumn(), 10);
    window = buffer.ShownWindow();
    for (int j = 0; j < 30; ++j) ASSERT_EQ(window[16 * 32 + j], block[9 * 40 + 10 + j]) << j;
    buffer.SetFirstRow(1);
    EXPECT_EQ(buffer.FirstRow(), 0);
    buffer.SetFirstColumn(-3);
    EXPECT_EQ(buffer.FirstColumn(), 0);
}

TEST(StitchPreviewBufferTest, SmallerBlockKeepsTheLargerBufferAndScrollUntilReset) {
    StitchPreviewBuffer buffer;
    const auto large = Block(40, 30), small = Block(10, 8);
    buffer.SetModule(large.data(), 40, 30);
    buffer.SetFirstColumn(5);
    buffer.SetFirstRow(3);
    // The small block is centred in the kept 40 × 30 grid, at column (40 - 10) / 2 = 15 and row
    // (30 - 8) / 2 = 11, and no cell of the large block may remain around it.
    buffer.SetModule(small.data(), 10, 8);
    EXPECT_EQ(buffer.Width(), 40);
    EXPECT_EQ(buffer.Height(), 30);
    EXPECT_EQ(buffer.FirstColumn(), 5);
    EXPECT_EQ(buffer.FirstRow(), 3);
    ExpectBlockAt(buffer, small, 10, 8, 15, 11);
    EXPECT_EQ(buffer.ShownWindow()[(11 - 3) * 32 + 15 - 5], small[0]);

    buffer.ResetSample();
    EXPECT_EQ(buffer.Width(), 30);
    EXPECT_EQ(buffer.Height(), 25);
    EXPECT_EQ(buffer.FirstColumn(), 0);
    EXPECT_EQ(buffer.FirstRow(), 0);
    const StitchPreviewBuffer fresh;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 30; ++column)
            ASSERT_EQ(buffer.At(column, row), fresh.At(column, row)) << column << "," << row;
}

TEST(StitchPreviewBufferTest, EmptyBlockChangesNothing) {
    StitchPreviewBuffer buffer;
    const auto block = Block(10, 8);
    buffer.SetModule(block.data(), 10, 8);
    const uint8_t one = 1;
    // A zero width, a zero height and a null pointer must each leave the earlier block and the
    // buffer width as they were.
    buffer.SetModule(&one, 0, 8);
    buffer.SetModule(&one, 10, 0);
    buffer.SetModule(nullptr, 10, 8);
    EXPECT_EQ(buffer.Width(), 30);
    ExpectBlockAt(buffer, block, 10, 8, 10, 8);
}

TEST(StitchPreviewBufferTest, PictureShowsCellsInTheirColoursWithSymbols) {
    StitchPreviewBuffer buffer;
    const std::vector<uint8_t> block(10 * 8, 1);
    buffer.SetModule(block.data(), 10, 8);
    const uint32_t face = 0x123456;
    const draw::Raster picture = korvane::RenderStitchPreview(buffer, 440, 360, face);
    const uint32_t code1 = draw::XrgbFromColorRef(korvane::GetColorTable()[1]);
    const uint32_t code0 = draw::XrgbFromColorRef(korvane::GetColorTable()[0]);
    ASSERT_NE(code1, code0);
    // Buffer row 8 is picture row 24 - 8 = 16 from the top.
    const auto cellPixel = [&](int column, int rowFromBottom, int dx, int dy) {
        return picture.At(column * 14 + dx, (24 - rowFromBottom) * 14 + dy);
    };
    EXPECT_EQ(cellPixel(10, 8, 0, 0), code1);
    EXPECT_EQ(cellPixel(19, 15, 13, 13), code1);
    // Pixel 13 is the last of cell 9 and touches the block's left edge; the next check takes the
    // lowest pixel row of the cell above the block's first column. A block drawn one pixel too far
    // to the left or upwards would show here.
    EXPECT_EQ(cellPixel(9, 8, 13, 0), code0);
    EXPECT_EQ(cellPixel(10, 16, 0, 13), code0);
    // Front knitting's dot in the middle of each of its cells.
    EXPECT_EQ(cellPixel(12, 10, 6, 6), draw::kSymbolInk);
    EXPECT_EQ(cellPixel(12, 10, 0, 6), code1);
    // The face colour right of and below the 420 × 350 cells.
    EXPECT_EQ(picture.At(420, 10), face);
    EXPECT_EQ(picture.At(10, 350), face);
    // The last cell ends at this pixel: 29 * 14 + 13 = 419 across and 24 * 14 + 13 = 349 down.
    EXPECT_EQ(picture.At(419, 349), code0);
}

}  // namespace stitch_preview_buffer_test
