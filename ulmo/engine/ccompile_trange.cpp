#include "ulmo/engine/ccompile.h"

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
    int colourStart = -1;
    for (int n = from; n <= to; ++n) {
        if (colourStart < 0) {
            if (row[n] >= 2) {
                // The plain lead is kept even when empty (the range starts coloured).
                sections.push_back(section(1, from, n - 1));
                colourStart = n;
            }
        } else if (row[n] < 2) {
            sections.push_back(section(row[colourStart], colourStart, n - 1));
            sections.push_back(section(1, n, to));
            return;
        }
    }
    if (colourStart >= 0) {
        sections.push_back(section(row[colourStart], colourStart, to));
    } else {
        sections.push_back(section(0, -1, 0));
    }
}
