#include "platform/ui/picture_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"

namespace zt::ui {
namespace {

constexpr uint64_t kBytesPerPixel = 4;

// "BM", the file header, then the information header: the old 12-byte core header holds
// 16-bit sizes, every later one 32-bit sizes, a negative height for rows top first.
std::optional<PictureSize> BmpSize(std::span<const uint8_t> f) {
    if (f.size() < 26 || f[0] != 'B' || f[1] != 'M') return std::nullopt;
    if (GetU32LE(&f[14]) == 12) return PictureSize{GetU16LE(&f[18]), GetU16LE(&f[20])};
    const int64_t height = GetI32LE(&f[22]);
    return PictureSize{static_cast<uint64_t>(std::llabs(GetI32LE(&f[18]))), static_cast<uint64_t>(std::llabs(height))};
}

// The signature, then the IHDR chunk: length, type, width and height big-endian.
std::optional<PictureSize> PngSize(std::span<const uint8_t> f) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), f.begin())) return std::nullopt;
    if (f[12] != 'I' || f[13] != 'H' || f[14] != 'D' || f[15] != 'R') return std::nullopt;
    return PictureSize{GetU32BE(&f[16]), GetU32BE(&f[20])};
}

// The segments after the start of image, up to the first start of frame: its height
// and width follow the sample precision.
std::optional<PictureSize> JpegSize(std::span<const uint8_t> f) {
    if (f.size() < 4 || f[0] != 0xFF || f[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= f.size()) {
        if (f[at] != 0xFF) return std::nullopt;
        const uint8_t marker = f[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > f.size()) return std::nullopt;
            return PictureSize{GetU16BE(&f[at + 7]), GetU16BE(&f[at + 5])};
        }
        at += 2 + GetU16BE(&f[at + 2]);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> file) {
    if (auto size = BmpSize(file)) return size;
    if (auto size = PngSize(file)) return size;
    return JpegSize(file);
}

bool LoadPictureFile(const std::string& path, uint64_t maxBytes, wxImage& image, wxBitmapType type) {
    const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, static_cast<size_t>(maxBytes));
    if (!bytes) return false;
    if (const std::optional<PictureSize> size = PictureSizeOf(*bytes)) {
        // Divided, not multiplied: two 32-bit sizes and four bytes overflow 64 bits.
        if (size->width > 0 && size->height > maxBytes / kBytesPerPixel / size->width) {
            errno = EFBIG;
            return false;
        }
    }
    wxImage decoded;
    {
        // A picture that does not decode is reported by the result, not by a log window.
        wxLogNull quiet;
        wxMemoryInputStream stream(bytes->data(), bytes->size());
        if (!decoded.LoadFile(stream, type) || !decoded.IsOk()) {
            errno = EINVAL;
            return false;
        }
    }
    image = decoded;
    return true;
}

}  // namespace zt::ui
