#include <cstring>

#include "ulmo/engine/ccompile.h"

namespace {

// The first needle n of from..to whose value is 2 or more (coloured), or below 2 (not
// coloured); to + 1 when none. Eight needles at a time: the rows are mostly one value.
int FirstNeedle(const uint8_t* row, int n, int to, bool coloured) {
    constexpr uint64_t kAbove1 = 0xFEFEFEFEFEFEFEFEull;  // bits that make a byte 2 or more
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    for (; n + 8 <= to + 1; n += 8) {
        uint64_t word;
        std::memcpy(&word, row + n, sizeof word);
        const uint64_t high = word & kAbove1;
        // Bit 7 of each byte whose high bits are set.
        const uint64_t set = (((high & kLow7) + kLow7) | high) & ~kLow7;
        if (coloured ? set != 0 : set != ~kLow7) break;
    }
    while (n <= to && (row[n] >= 2) != coloured) ++n;
    return n;
}

}  // namespace

void CCompile::ReadTRange(const uint8_t* row, std::vector<tagSUOGU>& sections, int from,
                          int to) {
    sections.clear();
    sections.reserve(3);  // a lead, a colour and a tail at most
    if (row == nullptr) to = -1;
    if (from < 0) from = 0;
    // Shrink the range to its first and last non-zero needles.
    while (from <= to && row[from] == 0) ++from;
    while (to >= from && row[to] == 0) --to;

    auto section = [](int value, int start, int end) {
        return tagSUOGU{static_cast<uint8_t>(value), static_cast<int16_t>(start),
                        static_cast<int16_t>(end), 0};
    };
    const int colourStart = FirstNeedle(row, from, to, true);
    if (colourStart > to) {
        sections.push_back(section(0, -1, 0));
        return;
    }
    // The plain lead is kept even when empty (the range starts coloured).
    sections.push_back(section(1, from, colourStart - 1));
    const int plainAgain = FirstNeedle(row, colourStart + 1, to, false);
    if (plainAgain > to) {
        sections.push_back(section(row[colourStart], colourStart, to));
        return;
    }
    sections.push_back(section(row[colourStart], colourStart, plainAgain - 1));
    sections.push_back(section(1, plainAgain, to));
}
