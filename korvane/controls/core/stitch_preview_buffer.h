#pragma once
// The cells behind the stitch preview: a buffer of colour codes at least 30 × 25,
// the 30 × 25 window of it that the preview shows, and the preview's picture.
// Rows are counted from the bottom: buffer row 0 is the lowest.

#include <array>
#include <cstdint>
#include <vector>

#include "libs/draw/raster.h"

namespace korvane {

class StitchPreviewBuffer {
public:
    static constexpr int kShownColumns = 30;
    static constexpr int kShownRows = 25;
    static constexpr int kWindowStride = 32;  // bytes per row of the shown window
    static constexpr int kCellPixels = 14;

    // A window of 30 × 25 codes, rows of 32 bytes, row 0 the lowest shown row.
    using Window = std::array<uint8_t, kWindowStride * kShownRows>;

    StitchPreviewBuffer() { ResetSample(); }

    // Back to a 30 × 25 buffer with the built-in sample picture of codes 0 and 1
    // in rows 5-19, scrolled to (0, 0).
    void ResetSample();
    // Grows the buffer to hold a width × height block (never shrinks it), clears
    // it and copies the block in centred. `codes` holds the block's rows one
    // after another, lowest first. Nothing when either size is 0 or there are
    // no codes. The scroll position stays.
    void SetModule(const uint8_t* codes, uint16_t width, uint16_t height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int FirstColumn() const { return firstColumn_; }
    int FirstRow() const { return firstRow_; }
    // The scroll position, kept to 0 - (Width() - 30) and 0 - (Height() - 25) so the
    // shown window never leaves the buffer.
    void SetFirstColumn(int column);
    void SetFirstRow(int row);

    // The code at a buffer cell; 0 outside the buffer.
    uint8_t At(int column, int row) const;
    // The shown window: cell (column j, row i) = buffer cell (first column + j,
    // first row + i).
    Window ShownWindow() const;

private:
    int Stride() const { return (width_ + 3) & ~3; }

    int width_ = 0;
    int height_ = 0;
    int firstColumn_ = 0;
    int firstRow_ = 0;
    std::vector<uint8_t> cells_;  // rows of Stride() bytes, row 0 the lowest
};

// The preview's picture, width × height pixels: the face colour, then the shown
// window's cells as 14 × 14 squares from the top left in their codes' display
// colours with their stitch symbols (the 14-pixel sheet), the lowest row at the
// bottom.
draw::Raster RenderStitchPreview(const StitchPreviewBuffer& buffer, int width, int height,
                                 uint32_t facePixel);

}  // namespace korvane
