#include "libs/simpanel/core/side_files.h"

#include <algorithm>

#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace simpanel {
namespace {

// The first bytes of the file into a zeroed block; absent when the file is missing, is
// not a regular file (checked on what was opened, so a FIFO is never waited on) or fails
// to read.
template <size_t N>
std::optional<std::array<uint8_t, N>> ReadBlock(const std::string& path) {
    const std::optional<zt::FoundFile> file = zt::ReadFoundFileStart(path, N);
    if (!file) return std::nullopt;
    std::array<uint8_t, N> block{};
    std::copy(file->bytes.begin(), file->bytes.end(), block.begin());
    return block;
}

// Whether a file of `entries` entries has entry v (1-32) of row k.
bool RowHolds(size_t entries, int k, int v) {
    return k >= 0 && v >= 1 && v <= kRowEntries &&
           static_cast<size_t>(kRowEntries * (k + 1)) <= entries;
}

}  // namespace

ParameterFiles LoadParameterFiles(const std::string& base) {
    ParameterFiles files;
    files.stp = ReadBlock<kStpBytes>(base + ".stp");
    files.spd = ReadBlock<kSpdBytes>(base + ".spd");
    files.yrn = ReadBlock<kYrnBytes>(base + ".yrn");
    files.spr = ReadBlock<kSprBytes>(base + ".spr");
    return files;
}

int StpEntry(const ParameterFiles& files, int k, int v) {
    if (!files.stp || !RowHolds(kStpBytes / 2, k, v)) return 0;
    return zt::GetU16LE(files.stp->data() + 2 * (kRowEntries * k + v - 1));
}

int SpdEntry(const ParameterFiles& files, int k, int v) {
    if (!files.spd || !RowHolds(kSpdBytes, k, v)) return 0;
    return (*files.spd)[static_cast<size_t>(kRowEntries * k + v - 1)];
}

int SpdRowOf(std::string_view caption) {
    if (caption == "速度") return 1;
    if (caption == "开合") return 2;
    if (caption == "拉布") return 3;
    if (caption == "副拉布") return 4;
    if (caption == "副拉布关闭") return 5;
    return -1;
}

}  // namespace simpanel
