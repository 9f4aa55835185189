#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The module file (.mdl), little-endian, no header beyond the sizes:
//   int16 W, int16 H, W × H pattern codes (lowest row first, each row left to right),
//   int16 OW, int16 OH, OW × OH function-strip bytes (byte k of a row = strip column k + 1).
// Every reader takes the sizes as signed and refuses a size below 1 and a file that
// ends before the bytes its sizes announce for the part the reader takes: such a file
// holds no module.
namespace korvane {

inline constexpr int kModuleStripWidth = 130;  // OW of every module the program writes
// The largest module file read: two blocks, each its size pair and at most the cells
// of the widest and highest canvas, where a module is placed.
inline constexpr size_t kModuleLargestFile = 2 * (4 + size_t{2048} * 32767);

// A module's codes: width × height bytes, lowest row first.
struct MdlData {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> codes;
};

// A module's function-strip rows: width × height bytes, lowest row first.
struct MdlOptData {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> bytes;
};

// Both blocks of a module file.
struct ModuleFile {
    MdlData pattern;
    MdlOptData options;
};

// The pattern block alone (bytes after it are not looked at).
std::optional<MdlData> ParseMdlData(std::span<const uint8_t> file);
// The function-strip block, after a pattern block that must be whole.
std::optional<MdlOptData> ParseMdlOptData(std::span<const uint8_t> file);
std::optional<ModuleFile> ParseModuleFile(std::span<const uint8_t> file);

// The same from a file found ignoring case; nullopt also when it cannot be read.
std::optional<MdlData> ReadMdlData(const std::string& path);
std::optional<MdlOptData> ReadMdlOptData(const std::string& path);
std::optional<ModuleFile> ReadModuleFile(const std::string& path);

// The file's bytes. Sizes must match their blocks.
std::vector<uint8_t> EncodeModuleFile(const ModuleFile& module);
// Writes the file whole or leaves the old one as it was.
bool WriteModuleFile(const std::string& path, const ModuleFile& module);

}  // namespace korvane
