/*
 * Loads an uncompressed BMP into a PictureBits with its pixel values unaltered. The headers are
 * checked first, then the extents of rows and colour table against the file size, and the copying
 * starts once those checks have passed. Bottom-up files are flipped during the copy, so the result
 * has one row order. Everything is gathered in a local picture that replaces the caller's at the
 * very end.
 */
#include "korvane/edit/bmp_picture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;

bool IsPixelSize(uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Ties the literal canvas size in the header's limit to the document's constants: changing one
// without the other stops the build.
static_assert(kPictureLargestFile == 14 + 124 + 256 * 4 + size_t{4} * kMaxCanvasWidth * kMaxCanvasHeight);

}  // namespace

bool DecodeBmpPicture(std::span<const uint8_t> file, PictureBits& out) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') return false;
    const uint8_t* info = file.data() + kFileHeaderSize;
    const uint32_t infoSize = zt::GetU32LE(info);
    const uint64_t pixelOffset = zt::GetU32LE(file.data() + 10);
    const int32_t width = zt::GetI32LE(info + 4);
    const int32_t signedHeight = zt::GetI32LE(info + 8);
    const uint16_t bitsPerPixel = zt::GetU16LE(info + 14);
    // The size test above keeps this subtraction from wrapping, and this bound does the same for
    // the colour table's below.
    if (infoSize < kInfoHeaderSize || infoSize > file.size() - kFileHeaderSize) return false;
    // INT32_MIN is refused because its negation does not fit an int32_t.
    if (width <= 0 || signedHeight == 0 || signedHeight == INT32_MIN || !IsPixelSize(bitsPerPixel)) return false;
    if (zt::GetU32LE(info + 16) != kUncompressed) return false;
    const bool topDown = signedHeight < 0;
    const int32_t height = topDown ? -signedHeight : signedHeight;

    // Whole 32-bit words per row; every row must lie inside the file.
    const uint64_t lineBytes = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    // Dividing instead of multiplying by the height cannot overflow, and lineBytes is at least 4
    // here. A width of 5 at 24 bits gives (120 + 31) / 32 * 4 = 16.
    if (lineBytes > INT32_MAX || pixelOffset > file.size() ||
        (file.size() - pixelOffset) / lineBytes < static_cast<uint64_t>(height))
        return false;

    PictureBits picture;
    if (bitsPerPixel <= 8) {
        // No count means as many entries as the pixels can name.
        const uint32_t most = 1u << bitsPerPixel;
        const uint32_t used = zt::GetU32LE(info + 32);
        // A count beyond what the pixels can name is cut: 300 at 4 bits reads 16 entries.
        const size_t entries = used == 0 ? most : std::min(used, most);
        const size_t tableOffset = kFileHeaderSize + infoSize;
        if ((file.size() - tableOffset) / 4 < entries) return false;
        picture.colorTable.resize(entries);
        for (size_t i = 0; i < entries; ++i) picture.colorTable[i] = zt::GetU32LE(file.data() + tableOffset + 4 * i);
    }
    picture.width = width;
    picture.height = height;
    picture.bitsPerPixel = bitsPerPixel;
    picture.lineBytes = static_cast<int32_t>(lineBytes);
    picture.bits.resize(static_cast<size_t>(lineBytes) * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
        // With 3 bottom-up rows, output row 0 comes from stored row 2.
        const int32_t stored = topDown ? y : height - 1 - y;
        const auto from = file.begin() + static_cast<ptrdiff_t>(pixelOffset + lineBytes * static_cast<uint64_t>(stored));
        std::copy_n(from, lineBytes, picture.bits.begin() + static_cast<ptrdiff_t>(lineBytes * static_cast<uint64_t>(y)));
    }
    out = std::move(picture);
    return true;
}

bool ReadBmpPicture(const std::string& path, PictureBits& out) {
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadFileNoCase(path, kPictureLargestFile);
    return bytes && DecodeBmpPicture(*bytes, out);
}

}  // namespace korvane
