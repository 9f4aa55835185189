/*
 * Keeps the preview's codes in one byte array and draws a picture from a copy of the visible part.
 * ResetSample and SetModule fill the array, the scroll setters choose the part, and
 * RenderStitchPreview takes it through ShownWindow. Rows are padded to a multiple of four bytes,
 * so cells are addressed by Stride() and not by the width.
 */
#include "korvane/controls/core/stitch_preview_buffer.h"

#include <algorithm>
#include <cstdlib>

#include "korvane/document/app_helpers.h"
#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/symbol_sheets.h"

namespace korvane {
namespace {

constexpr int kSampleColumns = 30;
constexpr int kSampleRows = 15;
constexpr int kSampleTopRow = 19;  // buffer row of the sample's first (top) row

// The sample: nested chevrons of front knitting (code 1), 10 columns wide.
uint8_t SampleCode(int column, int row) {
    // Columns 0 to 9 give 4 3 2 1 0 0 1 2 3 4. Column 4 is set in rows 0, 5 and 10, column 0 in
    // rows 1, 6 and 11.
    const int dx = std::abs(2 * (column % 10) - 9) / 2;  // 0 at the chevron's middle columns
    return (row + dx) % 5 == 0 ? 1 : 0;
}

}  // namespace

void StitchPreviewBuffer::ResetSample() {
    width_ = kShownColumns;
    height_ = kShownRows;
    firstColumn_ = firstRow_ = 0;
    // The size must be set first, as Stride() is derived from width_: 30 columns take 32 bytes.
    cells_.assign(static_cast<size_t>(Stride()) * height_, 0);
    // The sample counts its rows from the top and the buffer from the bottom, so i runs downward
    // from buffer row 19 to 5.
    for (int i = 0; i < kSampleRows; ++i)
        for (int c = 0; c < kSampleColumns; ++c)
            cells_[static_cast<size_t>(kSampleTopRow - i) * Stride() + c] = SampleCode(c, i);
}

void StitchPreviewBuffer::SetModule(const uint8_t* codes, uint16_t width, uint16_t height) {
    if (width == 0 || height == 0 || codes == nullptr) return;
    width_ = std::max<int>(width_, width);
    height_ = std::max<int>(height_, height);
    // A new width can change the stride, so the old cells are dropped rather than kept.
    cells_.assign(static_cast<size_t>(Stride()) * height_, 0);
    // A 10 x 8 block in a 30 x 25 buffer starts at column 10 and row 8; an odd remainder leaves
    // the extra cell at the right or top.
    const int left = (width_ - width) / 2, bottom = (height_ - height) / 2;
    for (int r = 0; r < height; ++r)
        std::copy_n(codes + static_cast<size_t>(r) * width, width,
                    cells_.begin() + static_cast<ptrdiff_t>(bottom + r) * Stride() + left);
}

void StitchPreviewBuffer::SetFirstColumn(int column) {
    // The upper limit cannot be negative: the buffer starts at the shown size and SetModule only
    // enlarges it.
    firstColumn_ = std::clamp(column, 0, width_ - kShownColumns);
}

void StitchPreviewBuffer::SetFirstRow(int row) {
    firstRow_ = std::clamp(row, 0, height_ - kShownRows);
}

uint8_t StitchPreviewBuffer::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return 0;
    return cells_[static_cast<size_t>(row) * Stride() + column];
}

StitchPreviewBuffer::Window StitchPreviewBuffer::ShownWindow() const {
    // Zeroed because the copy fills just 30 of each row's 32 bytes.
    Window window{};
    for (int i = 0; i < kShownRows; ++i)
        std::copy_n(
            cells_.begin() + static_cast<ptrdiff_t>(firstRow_ + i) * Stride() + firstColumn_,
            kShownColumns, window.begin() + i * kWindowStride);
    return window;
}

draw::Raster RenderStitchPreview(const StitchPreviewBuffer& buffer, int width, int height,
                                 uint32_t facePixel) {
    // The sheet and the palette are built on the first call and kept for later ones.
    static const draw::Raster sheet = draw::MakeSymbolSheet(draw::SymbolSheet::kSmallStitches);
    static const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    using B = StitchPreviewBuffer;
    draw::Raster raster(width, height, facePixel);
    const B::Window window = buffer.ShownWindow();
    const draw::Plane8View cells{window.data(), B::kShownColumns, B::kShownRows, B::kWindowStride,
                                 nullptr};
    draw::RenderCells(raster, cells, 0, 0, B::kShownColumns, B::kShownRows, B::kCellPixels,
                      palette);
    // The symbols come after the cell colours, which would otherwise cover them.
    draw::ShowStitch(raster, sheet, 0, 0, B::kShownColumns, B::kShownRows, cells, B::kCellPixels,
                     draw::kSmallSymbolSize);
    return raster;
}

}  // namespace korvane
