#include "platform/ui/convert_to_bmp.h"

#include <cstdint>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>

#include "platform/ui/picture_file.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"

namespace zt::ui {
namespace {

constexpr uint32_t kHeaderBytes = 14 + 40;

// The BMP file of an RGB picture: file header, information header, rows bottom up in
// blue, green, red order. Empty when the file would not fit the format's 32-bit sizes.
std::vector<uint8_t> EncodeBmp24(const wxImage& image) {
    const uint64_t width = static_cast<uint64_t>(image.GetWidth());
    const uint64_t height = static_cast<uint64_t>(image.GetHeight());
    const uint64_t stride = (width * 3 + 3) / 4 * 4;
    const uint64_t size = kHeaderBytes + stride * height;
    if (size > UINT32_MAX) return {};

    std::vector<uint8_t> file(size, 0);
    uint8_t* p = file.data();
    p[0] = 'B';
    p[1] = 'M';
    PutU32LE(p + 2, static_cast<uint32_t>(size));
    PutU32LE(p + 10, kHeaderBytes);
    uint8_t* info = p + 14;
    PutU32LE(info, 40);
    PutI32LE(info + 4, static_cast<int32_t>(width));
    PutI32LE(info + 8, static_cast<int32_t>(height));  // positive: bottom row first
    PutU16LE(info + 12, 1);
    PutU16LE(info + 14, 24);
    PutU32LE(info + 20, static_cast<uint32_t>(stride * height));

    const uint8_t* rgb = image.GetData();
    for (uint64_t y = 0; y < height; ++y) {
        const uint8_t* src = rgb + (height - 1 - y) * width * 3;
        uint8_t* dst = p + kHeaderBytes + y * stride;
        for (uint64_t x = 0; x < width; ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    return file;
}

}  // namespace

int ConvertToBmp(const std::string& source, const std::string& target, uint64_t maxBytes) {
    static const bool handlersReady = [] {
        wxLogNull quiet;  // a handler someone added already is only logged as a duplicate
        wxInitAllImageHandlers();
        return true;
    }();
    (void)handlersReady;

    wxImage image;
    if (!LoadPictureFile(source, maxBytes, image)) return 1;
    const std::vector<uint8_t> file = EncodeBmp24(image);
    if (file.empty() || !WriteFileAtomic(target, file)) return 2;
    return 0;
}

}  // namespace zt::ui
