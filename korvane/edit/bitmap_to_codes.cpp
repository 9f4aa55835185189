#include "korvane/edit/bitmap_to_codes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "korvane/edit/fixed_palette.h"
#include "korvane/edit/picture_codes.h"

namespace korvane {
namespace {

uint8_t ColourCode(uint32_t colour, int posterizeMode) {
    const uint8_t pixel[4] = {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                              static_cast<uint8_t>(colour >> 16), 0};
    return PixelToCode(pixel, 4, posterizeMode, false);
}

// A crop fraction within 0..1 (a NaN counts as 0).
float Fraction(float f) { return f > 0.0f ? std::min(f, 1.0f) : 0.0f; }

}  // namespace

std::vector<uint8_t> BitmapToCodes(const PictureBits& picture, int32_t& outWidth,
                                   int32_t& outHeight, float left, float right, float top,
                                   float bottom, int posterizeMode, const RowProgress& progress) {
    outWidth = outHeight = 0;
    const int32_t width = picture.width, height = picture.height;
    if (width <= 0 || height <= 0 || width > INT32_MAX - 3) return {};
    const int32_t padded = (width + 3) / 4 * 4;

    // Columns from the left, rows from the bottom; fractions outside 0..1 or a right (top)
    // edge not beyond the left (bottom) one would reach outside the picture.
    const int32_t x0 = static_cast<int32_t>(padded * Fraction(left));
    const int32_t x1 = static_cast<int32_t>(padded * Fraction(right));
    const int32_t y0 = static_cast<int32_t>((1.0f - Fraction(bottom)) * height);
    const int32_t y1 = static_cast<int32_t>((1.0f - Fraction(top)) * height);
    if (x1 <= x0 || y1 <= y0) return {};

    // Every pixel carries one of at most 256 colours: the picture's own table for 8 bits,
    // the fixed palette that 24 and 32 bits are reduced to. Other depths are black.
    const uint8_t black = ColourCode(0, posterizeMode);
    std::array<uint8_t, 256> codeOf;
    codeOf.fill(black);
    size_t tableSize = 0;
    std::vector<uint8_t> indices;  // 24 and 32 bits: rows of the padded width, top first
    // Bits that fall short of the rows give the line length as what they hold per row.
    int32_t lineBytes = picture.lineBytes;
    if (lineBytes <= 0 || picture.bits.size() < static_cast<size_t>(lineBytes) * height)
        lineBytes = static_cast<int32_t>(picture.bits.size() / height);
    if (picture.bitsPerPixel == 8) {
        tableSize = std::min<size_t>(picture.colorTable.size(), 256);
        for (size_t i = 0; i < tableSize; ++i)
            codeOf[i] = ColourCode(picture.colorTable[i], posterizeMode);
    } else if (picture.bitsPerPixel == 24 || picture.bitsPerPixel == 32) {
        const auto& palette = FixedPalette();
        for (size_t i = 0; i < 256; ++i) codeOf[i] = ColourCode(palette[i], posterizeMode);
        indices = QuantizeToPalette(picture.bits, picture.bitsPerPixel / 8, lineBytes, width,
                                    height, palette);
    }

    // Row 1 is the picture's bottom row. Columns beyond the width, 8-bit pixels the bits do
    // not hold and indices beyond the colour table are black.
    std::vector<uint8_t> all(static_cast<size_t>(padded) * height, black);
    for (int32_t r = 0; r < height; ++r) {
        const int32_t y = height - 1 - r;
        uint8_t* row = all.data() + static_cast<size_t>(r) * padded;
        for (int32_t x = 0; x < width; ++x) {
            if (!indices.empty()) {
                row[x] = codeOf[indices[static_cast<size_t>(y) * padded + x]];
            } else if (tableSize != 0) {
                const size_t at = static_cast<size_t>(y) * lineBytes + x;
                if (at < picture.bits.size() && picture.bits[at] < tableSize)
                    row[x] = codeOf[picture.bits[at]];
            }
        }
        if (progress) progress(r + 1, height);
    }

    outWidth = x1 - x0;
    outHeight = y1 - y0;
    std::vector<uint8_t> codes(static_cast<size_t>(outWidth) * outHeight);
    for (int32_t r = 0; r < outHeight; ++r)
        std::copy_n(all.begin() + static_cast<size_t>(y0 + r) * padded + x0, outWidth,
                    codes.begin() + static_cast<size_t>(r) * outWidth);
    return codes;
}

}  // namespace korvane
