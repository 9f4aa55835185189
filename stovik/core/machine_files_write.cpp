/*
 * Puts a NeedleImage into a needle file that already exists. The public writers choose the
 * extension, the start of the rows, the row length and a function that packs one row; Rewrite does
 * the rest, reading the file, laying the head and rows over its bytes in memory and handing the
 * result to WriteFileAtomic. The start and row-length formulas have to stay in step with the
 * parsers in machine_files_read.cpp, or the files can no longer be read back.
 */
#include "stovik/core/machine_files_write.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "platform/win/nibble_rows.h"
#include "platform/win/program_folder.h"
#include "stovik/core/machine_files_read.h"

namespace stovik {
namespace {

void ShowError(const char* text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
}

// Lays height rows of rowBytes bytes, made from the image by pack, at `start` of the
// existing file, and replaces it.
template <typename Pack>
bool Rewrite(const std::string& path, int width, int height, const NeedleImage& image,
             size_t start, size_t rowBytes, Pack pack) {
    // The old bytes are needed because those outside the head and rows are kept. A file that
    // cannot be read is therefore an error, not the start of a new one.
    std::optional<zt::FoundFile> content = zt::ReadFoundFile(path, kNeedleFileLargest);
    if (!content) {
        ShowError("创建花样文件失败");
        return false;
    }
    // The image must hold every cell the file gets.
    const size_t w = static_cast<size_t>(std::max(width, 0));
    const size_t h = static_cast<size_t>(std::max(height, 0));
    // The head stores 16-bit sizes, hence the 0xFFFF limits. The last row needs only its width,
    // not a full stride: width 6, height 3 and stride 8 need 2 * 8 + 6 = 22 cells. Testing h first
    // keeps h - 1 from wrapping round at height 0.
    if (width < 0 || width > 0xFFFF || height < 0 || height > 0xFFFF ||
        static_cast<size_t>(std::max(image.stride, 0)) < w ||
        (h != 0 && image.cells.size() < (h - 1) * static_cast<size_t>(image.stride) + w)) {
        ShowError("写花样数据失败");
        return false;
    }
    std::vector<uint8_t>& bytes = content->bytes;
    // Grows the file when the rows need more room, with zeros in the new bytes, and never shortens
    // it. As start is at least 4, the head fits even when there are no rows.
    bytes.resize(std::max(bytes.size(), start + rowBytes * h), 0);
    zt::PutU16LE(bytes.data(), static_cast<uint16_t>(width));
    zt::PutU16LE(bytes.data() + 2, static_cast<uint16_t>(height));
    for (size_t r = 0; r < h; ++r)
        pack(image.cells.data() + r * static_cast<size_t>(image.stride), bytes.data() + start + r * rowBytes);
    // Writes to the path that the read reported, so both steps concern the same file.
    if (!zt::WriteFileAtomic(content->path, bytes)) {
        ShowError("写花样数据失败");
        return false;
    }
    return true;
}

bool WritePacked(const std::string& path, int width, int height, const NeedleImage& image,
                 size_t start) {
    // Rewrite refuses a negative width only later, so it is raised to 0 here before the conversion
    // to size_t could turn it into a huge number.
    const size_t rowBytes = static_cast<size_t>(zt::PackedRowBytes(std::max(width, 0)));
    return Rewrite(path, width, height, image, start, rowBytes,
                   [width](const uint8_t* in, uint8_t* out) { zt::PackNibbleRow(in, width, out); });
}

}  // namespace

bool WriteDatBytes(const std::string& base, int width, int height, const NeedleImage& image) {
    return Rewrite(base + ".dat", width, height, image, kDatHead, static_cast<size_t>(std::max(width, 0)),
                   [width](const uint8_t* in, uint8_t* out) {
                       // Multiplying by 0x11 copies the nibble into both halves: 5 becomes 0x55.
                       // The mask keeps the product at 0xFF or less.
                       for (int j = 0; j < width; ++j) out[j] = static_cast<uint8_t>((in[j] & 0x0F) * 0x11);
                   });
}

bool WriteDatPacked(const std::string& base, int width, int height, const NeedleImage& image) {
    return WritePacked(base + ".dat", width, height, image, kPackedStart);
}

bool WritePatFile(const std::string& base, int width, int height, const NeedleImage& image) {
    // The same start as in ParsePatFile: width 600 puts the rows at byte 300.
    return WritePacked(base + ".pat", width, height, image,
                       std::max(static_cast<size_t>(std::max(width, 0)) / 2, kPackedStart));
}

}  // namespace stovik
