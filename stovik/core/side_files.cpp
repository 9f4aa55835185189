#include "stovik/core/side_files.h"

#include <filesystem>
#include <fstream>

#include "platform/win/program_folder.h"

namespace stovik {
namespace {

// The first bytes of the file into a zeroed block; absent when the file is missing, is
// not a regular file or fails to read.
template <size_t N>
std::optional<std::array<uint8_t, N>> ReadBlock(const std::string& path) {
    const std::optional<std::string> found = zt::FindPathNoCase(path);
    std::error_code ec;
    if (!found || !std::filesystem::is_regular_file(*found, ec)) return std::nullopt;
    std::ifstream in(*found, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<uint8_t, N> block{};
    in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(N));
    if (in.bad()) return std::nullopt;
    return block;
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

}  // namespace stovik
