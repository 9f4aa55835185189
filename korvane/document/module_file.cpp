/*
 * Converts modules between memory and their file form: a pattern block, then an options block,
 * each a 16-bit width and height followed by width × height bytes. The read functions load a file
 * and pass its bytes to the matching parser, and the parsers share one block reader that moves
 * through the data in order. Writing encodes the whole module in memory first.
 */
#include "korvane/document/module_file.h"

#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files_io.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/program_folder.h"

namespace korvane {
namespace {

// Two blocks of the largest canvas, each behind a 4-byte size pair: 2 × (4 + 2048 × 32767) =
// 134213640 bytes. A change to the canvas limits stops the build until the constant follows.
static_assert(kModuleLargestFile == 2 * (4 + size_t{kMaxCanvasWidth} * kMaxCanvasHeight));

// A size pair and the block it announces; false for a size below 1 (sizes are signed,
// so 0x8000 and above are refused) or a block cut short.
bool ReadBlock(zt::ByteReader& reader, uint16_t& width, uint16_t& height, std::vector<uint8_t>& bytes) {
    const int16_t w = reader.I16();
    const int16_t h = reader.I16();
    if (!reader.Ok() || w < 1 || h < 1) return false;
    const std::span<const uint8_t> block = reader.Bytes(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (!reader.Ok()) return false;
    // The outputs are set only once the whole block was there, so a refused block leaves them as
    // they were. A 3 × 2 block takes 4 + 6 = 10 bytes.
    width = static_cast<uint16_t>(w);
    height = static_cast<uint16_t>(h);
    bytes.assign(block.begin(), block.end());
    return true;
}

void PutSize(std::vector<uint8_t>& out, uint16_t value) {
    uint8_t bytes[2];
    zt::PutU16LE(bytes, value);
    out.insert(out.end(), bytes, bytes + 2);
}

}  // namespace

// Stops after the first block, so a file whose options are damaged or absent still gives its
// pattern.
std::optional<MdlData> ParseMdlData(std::span<const uint8_t> file) {
    zt::ByteReader reader(file);
    MdlData mdl;
    if (!ReadBlock(reader, mdl.width, mdl.height, mdl.codes)) return std::nullopt;
    return mdl;
}

std::optional<MdlOptData> ParseMdlOptData(std::span<const uint8_t> file) {
    // The options start where the pattern ends, which only the pattern's size pair tells, so a bad
    // pattern block refuses the options as well.
    const std::optional<ModuleFile> module = ParseModuleFile(file);
    if (!module) return std::nullopt;
    return module->options;
}

std::optional<ModuleFile> ParseModuleFile(std::span<const uint8_t> file) {
    zt::ByteReader reader(file);
    ModuleFile module;
    if (!ReadBlock(reader, module.pattern.width, module.pattern.height, module.pattern.codes) ||
        !ReadBlock(reader, module.options.width, module.options.height, module.options.bytes))
        return std::nullopt;
    return module;
}

std::optional<MdlData> ReadMdlData(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = ReadUserFile(path, kModuleLargestFile);
    if (!file) return std::nullopt;
    return ParseMdlData(*file);
}

std::optional<MdlOptData> ReadMdlOptData(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = ReadUserFile(path, kModuleLargestFile);
    if (!file) return std::nullopt;
    return ParseMdlOptData(*file);
}

std::optional<ModuleFile> ReadModuleFile(const std::string& path) {
    const std::optional<std::vector<uint8_t>> file = ReadUserFile(path, kModuleLargestFile);
    if (!file) return std::nullopt;
    return ParseModuleFile(*file);
}

// Sizes and bytes are written as held, without comparing them. Each block must hold exactly width
// × height bytes, with both sizes from 1 to 32767, or the file will not read back as the same
// module.
std::vector<uint8_t> EncodeModuleFile(const ModuleFile& module) {
    std::vector<uint8_t> out;
    out.reserve(8 + module.pattern.codes.size() + module.options.bytes.size());
    PutSize(out, module.pattern.width);
    PutSize(out, module.pattern.height);
    out.insert(out.end(), module.pattern.codes.begin(), module.pattern.codes.end());
    PutSize(out, module.options.width);
    PutSize(out, module.options.height);
    out.insert(out.end(), module.options.bytes.begin(), module.options.bytes.end());
    return out;
}

bool WriteModuleFile(const std::string& path, const ModuleFile& module) {
    return zt::WriteFileAtomic(path, EncodeModuleFile(module));
}

}  // namespace korvane
