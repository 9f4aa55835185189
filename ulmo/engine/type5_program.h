#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/engine/line_data.h"

// The start or the end program of controller type 5: its machine rows and its
// 128-byte control records, oldest first.
struct tagSUBPRO {
    std::vector<tagLINEDATA> vLines;
    std::vector<std::array<uint8_t, 128>> vRecords;
};

// Bytes of one packed row of `width` needle codes: two needles share a byte.
constexpr int PackedRowBytes(int width) { return (width + 1) / 2; }

// Packs a row two needles to a byte: the low nibble of needle 1, 3, 5 ... goes into
// the high nibble and that of needle 2, 4, 6 ... into the low nibble. out receives
// PackedRowBytes(width) bytes; an odd last needle leaves its low nibble 0.
void PackNibbleRow(const uint8_t* row, int width, uint8_t* out);
