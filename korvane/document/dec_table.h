#pragma once

#include <array>
#include <cstdint>
#include <string>

// The automatic narrowing table, program-wide, kept as one 22-byte record in the program
// folder's Src/zt.dec (the file is the record's raw bytes).
namespace korvane {

inline constexpr int kDecWidths = 7;  // narrowings by 1 to 7 needles
inline constexpr uint8_t kDecNoSelection = 255;

struct tagDECTABLE {
    // Element n - 1 for a narrowing by n needles.
    std::array<uint8_t, kDecWidths> kind{};       // 0 knitted, 1 jacquard, 2 front-back transfer
    std::array<uint8_t, kDecWidths> selvedge{};   // extra sign cells after the n narrowed ones
    std::array<uint8_t, kDecWidths> stolen{};     // cells of code 16 after the signs
    uint8_t widening = 0;  // selvedge count of a visible widening: it marks widening + 1 cells

    bool operator==(const tagDECTABLE&) const = default;
};

inline constexpr size_t kDecFileSize = 3 * kDecWidths + 1;
static_assert(kDecFileSize == 22, "zt.dec holds one 22-byte record");

// The one table of the program. Zero until LoadDecFile has run.
tagDECTABLE& GetDecTable();

// Src/zt.dec of the program folder.
std::string DecFilePath();

// Start-up: reads the file (found case-insensitively) into table. False, table unchanged,
// when it is missing, unreadable or shorter than the record.
bool LoadDecFile(tagDECTABLE& table = GetDecTable());

// Writes the record, replacing the file as a whole. False when it cannot be written; the
// old file is then unchanged.
bool SaveDecFile(const tagDECTABLE& table = GetDecTable());

}  // namespace korvane
