#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "libs/machine_records/control_records.h"

// The machine files of a compiled project, parsed from their bytes. Every parser checks
// the whole layout against the real size of the data and refuses (nullopt) rather than
// reading a file that does not hold what its head says.
namespace stovik {

// Where the needle rows of a .dat start: after the 4-byte head of the one-byte-per-needle
// form, at byte 16 of the packed form.
inline constexpr size_t kDatHead = 4;
inline constexpr size_t kPackedStart = 16;

// Needle rows: one colour index 0-15 per needle, width × height, no padding.
struct NeedleRows {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows;
    std::vector<tagCNTLINE> auxLines;  // auxiliary lines of a controller-type-5 .dat
};

// .dat with one byte per needle: 16-bit width, 16-bit height, the rows from byte 4.
std::optional<NeedleRows> ParseDatBytes(std::span<const uint8_t> file);
// Packed .dat: rows from byte 16, (width + 1) / 2 bytes each, the even needle in the
// high nibble; after the rows nothing or an auxiliary block (0xAA, 'f', count at 18,
// then count 128-byte lines).
std::optional<NeedleRows> ParseDatPacked(std::span<const uint8_t> file);
// .pat: packed rows of (width + 1) / 2 bytes from byte max(width / 2, 16).
std::optional<NeedleRows> ParsePatFile(std::span<const uint8_t> file);

// .con of 182-byte records behind a 4-byte head (count at 2), converted to 128 bytes.
std::optional<std::vector<tagCNTLINE>> ParseConLong(std::span<const uint8_t> file);
// .con or .cnt of 128-byte records behind a 128-byte head. A head marked with check
// bytes (0xAA, 1, 1 at bytes 4-6) makes every record's bytes XOR to 0.
std::optional<std::vector<tagCNTLINE>> ParseCon128(std::span<const uint8_t> file);

// The 128-byte lines of count 182-byte records (out starts zero-filled).
void ConvertConLines(tagCNTLINE* out, const uint8_t* in, int count);

// Brings a .cnt read through ConvertMac to the clamp bytes the compiler meant: type 4
// keeps its clamps as bits of byte 85, the other types in bytes 105 and 106 of the
// file (fileRecords: the records as read, before ConvertMac).
void RestoreCntClamps(std::vector<tagCNTLINE>& lines, const std::vector<tagCNTLINE>& fileRecords,
                      int controllerType);

// True when every machine row the lines name (the row of each half-block; 0 names none)
// is one of the `height` rows of the needle file: lines that name others came with
// another needle file.
bool RowsFitNeedles(std::span<const tagCNTLINE> lines, int height);

// Byte access to a control line.
inline uint8_t* Bytes(tagCNTLINE& line) { return reinterpret_cast<uint8_t*>(&line); }
inline const uint8_t* Bytes(const tagCNTLINE& line) {
    return reinterpret_cast<const uint8_t*>(&line);
}

}  // namespace stovik
