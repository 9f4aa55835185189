/*
 * Turns planes of colour codes into 8-bit BMP files and reads BMP files back into planes. Writing
 * runs from the checked head through the appended rows to one atomic write. Reading has two paths:
 * the head is read first, and when the file's rows already have a plane's layout they go straight
 * into the caller's buffer; otherwise the whole file is decoded into a BmpCodes and copied from
 * there. File rows and plane rows share order and padding, so nothing is flipped on either path. A
 * width and height must pass the canvas check before they enter any size arithmetic.
 */
#include "korvane/document/companion_bmp.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files_io.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace korvane {
namespace {

// Pixel data of pictures other than 8-bit starts right after the information header.
constexpr size_t kBmpPlainPixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;
// The header spells the canvas limits out as numbers; this stops the build if they and the canvas
// constants drift apart.
static_assert(kBmpLargestFile == kBmpPixelOffset + size_t{4} * kMaxCanvasWidth * kMaxCanvasHeight);

// The nearest of the first 33 codes, as pictures of other depths are read.
uint8_t NearestCode(uint8_t r, uint8_t g, uint8_t b) { return GetNearestCode(r, g, b, false); }

// Two-byte pixels hold 5 bits a channel, widened by 8, so 0x7FFF is looked up as 248, 248, 248 and
// not as 255. The fourth byte of a 32-bit pixel is ignored.
uint8_t PixelCode(const uint8_t* p, int bytesPerPixel) {
    switch (bytesPerPixel) {
        case 1:
            return p[0];
        case 2: {
            const uint16_t v = zt::GetU16LE(p);
            return NearestCode(static_cast<uint8_t>(((v >> 10) & 0x1F) * 8),
                               static_cast<uint8_t>(((v >> 5) & 0x1F) * 8),
                               static_cast<uint8_t>((v & 0x1F) * 8));
        }
        default:  // 3 or 4: blue, green, red
            return NearestCode(p[2], p[1], p[0]);
    }
}

}  // namespace

std::array<uint8_t, kCodePaletteHeaderSize> MakeCodePaletteHeader(int32_t width,
                                                                  int32_t height,
                                                                  uint32_t imageSize) {
    // Starting from zeros settles the fields not set below, such as compression (0, uncompressed)
    // and the fourth byte of every palette entry.
    std::array<uint8_t, kCodePaletteHeaderSize> header{};
    uint8_t* h = header.data();
    zt::PutU32LE(h + 0, kBmpInfoHeaderSize);
    zt::PutI32LE(h + 4, width);
    zt::PutI32LE(h + 8, height);
    zt::PutU16LE(h + 12, 1);  // planes
    zt::PutU16LE(h + 14, 8);  // bits per pixel
    zt::PutU32LE(h + 20, imageSize);
    zt::PutU32LE(h + 32, 256);  // colours used
    const std::array<zt::COLORREF, 256>& colors = GetColorTable();
    for (size_t i = 0; i < colors.size(); ++i) {
        // BMP stores a palette entry as blue, green, red, so the channels are written in that
        // order.
        uint8_t* entry = h + kBmpInfoHeaderSize + 4 * i;
        entry[0] = zt::GetBValue(colors[i]);
        entry[1] = zt::GetGValue(colors[i]);
        entry[2] = zt::GetRValue(colors[i]);
    }
    return header;
}

uint64_t CompanionBmpRowBytes(int32_t width, int32_t height) {
    // Both factors are widened before the product so that it cannot overflow 32 bits. A picture 5
    // wide and 3 high takes 8 * 3 = 24 bytes. A negative height would turn into a huge number,
    // which is why callers check the size first.
    return static_cast<uint64_t>(RowStride(width)) * static_cast<uint64_t>(height);
}

std::vector<uint8_t> CompanionBmpHead(std::span<const uint8_t> rows, int32_t width,
                                      int32_t height) {
    if (width <= 0 || height <= 0) return {};
    const uint64_t size = CompanionBmpRowBytes(width, height);
    // The file size field has 32 bits, so a picture whose total would not fit is refused rather
    // than written with a truncated size.
    if (size > rows.size() || size + kBmpPixelOffset > UINT32_MAX) return {};
    std::vector<uint8_t> file(kBmpPixelOffset);
    uint8_t* f = file.data();
    f[0] = 'B';
    f[1] = 'M';
    // The total counts the head too: 24 bytes of rows give 1102.
    zt::PutU32LE(f + 2, static_cast<uint32_t>(size + kBmpPixelOffset));
    zt::PutU32LE(f + 10, kBmpPixelOffset);
    const auto header = MakeCodePaletteHeader(width, height, static_cast<uint32_t>(size));
    std::memcpy(f + kBmpFileHeaderSize, header.data(), header.size());
    return file;
}

std::vector<uint8_t> EncodeCompanionBmp(std::span<const uint8_t> rows, int32_t width,
                                        int32_t height) {
    std::vector<uint8_t> file = CompanionBmpHead(rows, width, height);
    if (file.empty()) return file;
    // The rows are appended, not laid over zeros: a picture's bytes are touched once.
    const size_t size = CompanionBmpRowBytes(width, height);
    file.reserve(kBmpPixelOffset + size);
    // Only the first size bytes are taken; rows may be longer than the picture.
    file.insert(file.end(), rows.data(), rows.data() + size);
    return file;
}

int WriteBmp(const std::string& path, std::span<const uint8_t> rows, int32_t width,
             int32_t height) {
    const std::vector<uint8_t> file = EncodeCompanionBmp(rows, width, height);
    // Refused input ends here, before the write, so a file already at path stays as it is.
    if (file.empty()) return 0;
    return zt::WriteFileAtomic(path, file) ? 1 : 0;
}

bool DecodeBmpCodes(std::span<const uint8_t> file, BmpCodes& out) {
    // The 54 bytes required here cover every header field read below.
    if (file.size() < kBmpPlainPixelOffset || file[0] != 'B' || file[1] != 'M') return false;
    const uint8_t* info = file.data() + kBmpFileHeaderSize;
    const int32_t width = zt::GetI32LE(info + 4);
    const int32_t height = zt::GetI32LE(info + 8);
    const int bytesPerPixel = zt::GetU16LE(info + 14) / 8;
    // The remainder test catches depths that the division would round down, such as 15 bits, which
    // would otherwise pass as one byte.
    if (zt::GetU16LE(info + 14) % 8 != 0 || bytesPerPixel < 1 || bytesPerPixel > 4) return false;
    // Must come before the stride arithmetic: it keeps the products small and the row size above
    // zero for the division below. A negative height, BMP's sign for top-down rows, is refused
    // here as well.
    if (!CKorvaneDoc::IsValidCanvasSize(width, height)) return false;

    // File rows are padded by their byte length, code rows by their width: 5 pixels of 24 bits
    // take 16 bytes in the file but 8 in the codes.
    const size_t fileRow = static_cast<size_t>(RowStride(width * bytesPerPixel));
    const size_t offset = bytesPerPixel == 1 ? kBmpPixelOffset : kBmpPlainPixelOffset;
    // The first test keeps the subtraction from wrapping around; dividing by the row size then
    // counts the whole rows present.
    if (file.size() < offset || (file.size() - offset) / fileRow < static_cast<size_t>(height)) {
        return false;
    }

    const size_t stride = static_cast<size_t>(RowStride(width));
    BmpCodes picture;
    picture.width = width;
    picture.height = height;
    picture.codes.assign(stride * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = file.data() + offset + fileRow * static_cast<size_t>(y);
        uint8_t* dst = picture.codes.data() + stride * static_cast<size_t>(y);
        if (bytesPerPixel == 1) {
            // With one byte per pixel both strides are equal, so the padding is carried over too.
            // For other depths it stays 0.
            std::memcpy(dst, src, stride);
            continue;
        }
        for (int32_t x = 0; x < width; ++x) dst[x] = PixelCode(src + x * bytesPerPixel, bytesPerPixel);
    }
    // The result is handed over only once complete, so a failed decode leaves out untouched.
    out = std::move(picture);
    return true;
}

bool ReadBmpFile(const std::string& path, BmpCodes& out) {
    const std::optional<std::vector<uint8_t>> bytes = zt::ReadFileNoCase(path, kBmpLargestFile);
    return bytes && DecodeBmpCodes(*bytes, out);
}

void CopyBmpCodes(const BmpCodes& picture, uint8_t* buffer, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    const size_t srcStride = static_cast<size_t>(RowStride(picture.width));
    const size_t dstStride = static_cast<size_t>(RowStride(width));
    // Equal widths copy the padding as well, 8 bytes for a width of 5. A picture 5 wide going into
    // a buffer 7 wide copies 5 bytes, although both strides are 8.
    const size_t bytes = picture.width == width
                             ? dstStride
                             : static_cast<size_t>(std::min(picture.width, width));
    const int32_t rows = std::min(picture.height, height);
    for (int32_t y = 0; y < rows; ++y) {
        std::memcpy(buffer + dstStride * static_cast<size_t>(y),
                    picture.codes.data() + srcStride * static_cast<size_t>(y), bytes);
    }
}

namespace {

// The head of the picture at path, found case-insensitively, and the file's size:
// nullopt when there is no such file or it does not start as a BMP does.
struct BmpHead {
    // The name as found on disk, so that later reads open the same file without relying on the
    // caller's spelling.
    std::string path;
    std::vector<uint8_t> bytes;
    uint64_t fileSize = 0;
    // Valid because ReadBmpHead yields no head shorter than both headers, 54 bytes.
    const uint8_t* Info() const { return bytes.data() + kBmpFileHeaderSize; }
    int32_t Width() const { return zt::GetI32LE(Info() + 4); }
    int32_t Height() const { return zt::GetI32LE(Info() + 8); }
    // An 8-bit picture of a valid canvas size whose rows the file holds in whole: its
    // rows are a plane's rows.
    bool RowsArePlaneRows() const {
        if (zt::GetU16LE(Info() + 14) != 8 || bytes.size() < kBmpPixelOffset) return false;
        if (!CKorvaneDoc::IsValidCanvasSize(Width(), Height())) return false;
        // Evaluated after the canvas check, since the row size is computed unsigned and needs
        // positive sizes.
        return fileSize >= kBmpPixelOffset + CompanionBmpRowBytes(Width(), Height());
    }
};

std::optional<BmpHead> ReadBmpHead(const std::string& path) {
    std::optional<std::string> found = zt::FindPathNoCase(path);
    if (!found) return std::nullopt;
    std::optional<std::vector<uint8_t>> head = zt::ReadFileStart(*found, kBmpPixelOffset);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(*found, error);
    // Only 54 bytes are demanded, not the 1078 asked for: a small 24-bit picture can be shorter,
    // for example 54 + 16 = 70 bytes for 2 x 2 pixels. RowsArePlaneRows checks for the longer head
    // itself.
    if (!head || error || size > kBmpLargestFile || head->size() < kBmpPlainPixelOffset ||
        (*head)[0] != 'B' || (*head)[1] != 'M') {
        return std::nullopt;
    }
    return BmpHead{std::move(*found), std::move(*head), static_cast<uint64_t>(size)};
}

}  // namespace

bool ReadBmpPlaneSize(const std::string& path, int32_t& width, int32_t& height) {
    const std::optional<BmpHead> head = ReadBmpHead(path);
    if (!head || !head->RowsArePlaneRows()) return false;
    width = head->Width();
    height = head->Height();
    return true;
}

int ReadBmpPlane(const std::string& path, uint8_t* buffer, int32_t width, int32_t height) {
    const std::optional<BmpHead> head = ReadBmpHead(path);
    // Compared before anything is written, so a picture of another size leaves the buffer alone.
    if (!head || head->Width() != width || head->Height() != height) return 0;
    if (head->RowsArePlaneRows()) {
        const size_t size = CompanionBmpRowBytes(width, height);
        if (zt::ReadFileAt(head->path, kBmpPixelOffset, {buffer, size})) return 1;
        // The failed read may have filled part of the buffer, so all of it is cleared instead of
        // leaving a mix of old and new codes.
        std::fill_n(buffer, size, uint8_t{0});  // the file broke off while it was read
        return 0;
    }
    BmpCodes picture;
    // The file is opened a second time here, so its size is compared again and not assumed to
    // match the head.
    if (!ReadBmpFile(head->path, picture) || picture.width != width || picture.height != height) return 0;
    CopyBmpCodes(picture, buffer, width, height);
    return 1;
}

int ReadBmpColumns(const std::string& path, uint8_t* rows, size_t stride, int32_t columns,
                   int32_t height) {
    const std::optional<BmpHead> head = ReadBmpHead(path);
    if (!head || head->Height() != height) return 0;
    if (head->RowsArePlaneRows()) {
        // The picture's own width sets the step through the file, while keep limits what lands in
        // each row: a picture 5 wide with 3 columns wanted steps 8 bytes and stores 3. The
        // caller's stride must be at least keep.
        const auto keep = static_cast<size_t>(std::min(head->Width(), columns));
        const zt::FileRows fileRows{static_cast<size_t>(RowStride(head->Width())), keep,
                                    static_cast<size_t>(height), rows, stride};
        if (zt::ReadFileRowsAt(head->path, kBmpPixelOffset, fileRows)) return 1;
        // The file broke off while it was read.
        for (int32_t r = 0; r < height; ++r) {
            // Clears just the codes the picture would have supplied; the bytes beyond keep belong
            // to the caller.
            std::fill_n(rows + stride * static_cast<size_t>(r), keep, uint8_t{0});
        }
        return 0;
    }
    BmpCodes picture;
    if (!ReadBmpFile(head->path, picture) || picture.height != height) return 0;
    const size_t pictureStride = static_cast<size_t>(RowStride(picture.width));
    const auto keep = static_cast<size_t>(std::min(picture.width, columns));
    for (int32_t r = 0; r < height; ++r) {
        std::memcpy(rows + stride * static_cast<size_t>(r),
                    picture.codes.data() + pictureStride * static_cast<size_t>(r), keep);
    }
    return 1;
}

int ReadBmpCodes(const std::string& path, uint8_t* buffer, int32_t width, int32_t height) {
    BmpCodes picture;
    if (!ReadBmpFile(path, picture)) return 0;
    // Unlike ReadBmpPlane this accepts a picture of another size and copies the part that both
    // have.
    CopyBmpCodes(picture, buffer, width, height);
    return 1;
}

}  // namespace korvane
