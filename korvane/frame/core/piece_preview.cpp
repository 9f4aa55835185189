/*
 * Turns a bitmap file into a picture to show, or into a flag saying that it can be shown by other
 * means, and answers a failure with an empty PiecePreview. ReadPiecePreview checks the file size,
 * the headers and the extent of the rows in that order, so no pixel is read before the file is
 * known to hold all its rows. Files of 8 bits then go through UsedCodes, which trims and colours
 * them, and deeper ones through WholePicture. Both take the rows bottom first, as stored, and fill
 * the raster top first.
 */
#include "korvane/frame/core/piece_preview.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "korvane/document/app_helpers.h"
#include "korvane/document/companion_bmp.h"
#include "platform/win/atomic_file.h"
#include "platform/win/regular_file.h"

namespace korvane {
namespace {

constexpr size_t kHeadersSize = kBmpFileHeaderSize + kBmpInfoHeaderSize;

uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// The top byte is made unsigned before its shift, since 128 or more moved up by 24 bits does not
// fit a signed int.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// Widens a 5-bit channel to 8 bits.
uint8_t Widen5(uint32_t value) { return static_cast<uint8_t>((value << 3) | (value >> 2)); }

// The 8-bit picture's used part, through the colour table.
draw::Raster UsedCodes(const std::vector<uint8_t>& rows, uint32_t width, uint32_t height, size_t stride) {
    // Stored row 0 is the bottom one, so this ends as the height of the used part measured from
    // the bottom edge.
    uint32_t used = 0;
    for (uint32_t row = 0; row < height; ++row) {
        const uint8_t* bytes = rows.data() + row * stride;
        if (std::any_of(bytes, bytes + width, [](uint8_t code) { return code != 0; })) used = row + 1;
    }
    uint32_t columns = 0;
    for (uint32_t row = 0; row < used; ++row) {
        const uint8_t* bytes = rows.data() + row * stride;
        // Looks only to the right of the widest row so far: with 5 columns found in a width of 10,
        // the next row is searched from index 9 down to 5.
        for (uint32_t column = width; column > columns; --column)
            if (bytes[column - 1] != 0) {
                columns = column;
                break;
            }
    }
    // With no code set the trimmed size would be 0 x 0, so the whole blank picture is kept.
    if (used == 0) {
        used = height;
        columns = width;
    }
    const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    draw::Raster picture(static_cast<int>(columns), static_cast<int>(used));
    for (uint32_t y = 0; y < used; ++y) {
        // Turns the picture over: with 3 used rows, y = 0 takes stored row 2 and y = 2 takes row
        // 0.
        const uint8_t* codes = rows.data() + (used - 1 - y) * stride;
        uint32_t* pixels = picture.Row(static_cast<int>(y));
        for (uint32_t x = 0; x < columns; ++x) pixels[x] = palette[codes[x]];
    }
    return picture;
}

// A picture of 2, 3 or 4 bytes per pixel (5-5-5, blue-green-red, blue-green-red-unused).
draw::Raster WholePicture(const std::vector<uint8_t>& rows, uint32_t width, uint32_t height,
                          size_t stride, uint32_t bytesPerPixel) {
    draw::Raster picture(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* p = rows.data() + (height - 1 - y) * stride;
        uint32_t* pixels = picture.Row(static_cast<int>(y));
        for (uint32_t x = 0; x < width; ++x, p += bytesPerPixel) {
            if (bytesPerPixel == 2) {
                const uint32_t v = U16(p);
                // Bit 15 is ignored. Widen5 repeats a channel's high bits in the low ones, so 31
                // becomes 255 rather than 248, and 16 becomes 132.
                pixels[x] = draw::Xrgb(Widen5((v >> 10) & 31), Widen5((v >> 5) & 31), Widen5(v & 31));
            } else {
                pixels[x] = draw::Xrgb(p[2], p[1], p[0]);
            }
        }
    }
    return picture;
}

}  // namespace

PiecePreview ReadPiecePreview(const std::string& path) {
    // The selected name may be anything: only a regular file of a picture's size is read,
    // and a FIFO is not waited on.
    zt::RegularFile file;
    if (!file.Open(path, kBmpLargestFile, zt::RegularFile::Links::Follow)) return {};
    const uint64_t fileSize = file.Size();
    if (fileSize < kHeadersSize) return {};
    std::array<uint8_t, kHeadersSize> headers{};
    if (!zt::PreadAll(file.Fd(), headers.data(), headers.size(), 0)) return {};
    const uint8_t* info = headers.data() + kBmpFileHeaderSize;
    const int32_t width = I32(info + 4);
    const int32_t height = I32(info + 8);
    const uint32_t bitCount = U16(info + 14);
    // A negative height, the mark of a top-down bitmap, is turned away too. The casts to unsigned
    // below rely on both sizes being positive.
    if (width <= 0 || height <= 0) return {};

    // Rows of whole 32-bit words; none may reach beyond the end of the file.
    const auto fits = [&](uint64_t offset, uint64_t bitsPerPixel, uint64_t& stride) {
        // 5 pixels of 24 bits are 120 bits, rounded up to 4 words or 16 bytes. A positive width
        // gives at least 4, so the division below never divides by zero.
        stride = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
        // The offset is compared first so that the subtraction cannot wrap, and dividing avoids a
        // product of height and stride.
        return offset <= fileSize && static_cast<uint64_t>(height) <= (fileSize - offset) / stride;
    };
    uint64_t stride = 0;
    if (bitCount == 1 || bitCount == 4) {
        // The pixel offset is the file header's own here, unlike the fixed offsets of the deeper
        // formats. The picture stays empty, so the caller has to look at lowDepth as well.
        PiecePreview preview;
        // Uncompressed, with no more palette entries than the pixels can name.
        preview.lowDepth = U32(info + 16) == 0 && U32(info + 32) <= (1u << bitCount) &&
                           fits(U32(headers.data() + 10), bitCount, stride);
        return preview;
    }
    if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return {};
    const uint32_t bytesPerPixel = bitCount / 8;
    const uint64_t offset = bytesPerPixel == 1 ? kBmpPixelOffset : kHeadersSize;
    if (!fits(offset, bitCount, stride)) return {};

    // The fits check has bounded this product by the file's size, so the sizes in the header
    // cannot ask for a larger buffer.
    std::vector<uint8_t> rows(static_cast<size_t>(stride * static_cast<uint64_t>(height)));
    if (!zt::PreadAll(file.Fd(), rows.data(), rows.size(), static_cast<size_t>(offset))) return {};
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    PiecePreview preview;
    preview.picture = bytesPerPixel == 1 ? UsedCodes(rows, w, h, stride) : WholePicture(rows, w, h, stride, bytesPerPixel);
    return preview;
}

}  // namespace korvane
