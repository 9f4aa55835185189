#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Needle files of a compiled program. Each starts with the 16-bit needle count (width)
// and the 16-bit machine-row count (height); the rows follow in one of three layouts.
// The readers give one colour index 0-15 per needle, row after row, and refuse a file
// whose size does not match its head.
namespace ztd {

struct NeedleRows {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> codes;  // width x height, the first machine row first
    bool operator==(const NeedleRows&) const = default;
};

// ".dat", one byte per needle from byte 4 (its low four bits the colour index).
std::optional<NeedleRows> ReadDatBytes(const std::string& path);

// ".dat", packed: from byte 16, (width + 1) / 2 bytes per row, the even (0-based)
// needle in the high four bits. Bytes after the rows (controller type 5 puts
// auxiliary programs there) are not needle rows and are passed over.
std::optional<NeedleRows> ReadDatPacked(const std::string& path);

// ".pat": the packed rows from byte max(width / 2, 16).
std::optional<NeedleRows> ReadPatFile(const std::string& path);

}  // namespace ztd
