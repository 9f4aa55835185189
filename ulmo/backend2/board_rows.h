#pragma once

#include <cstdint>
#include <vector>

// Rows of the board-end programmes of controller type 5. Needles are 1-based.
namespace ulmo {

// Which loop codes a run of the first board-end row holds: 1 a front loop, 2 a back
// loop, 3 loops on both beds.
struct LoopClasses {
    bool front = false, back = false, both = false;

    static LoopClasses Of(const std::vector<uint8_t>& row, int first, int last) {
        LoopClasses c;
        for (int n = first < 1 ? 1 : first; n <= last && n <= static_cast<int>(row.size()); ++n) {
            c.front |= row[n - 1] == 1;
            c.back |= row[n - 1] == 2;
            c.both |= row[n - 1] == 3;
        }
        return c;
    }
    LoopClasses operator|(const LoopClasses& o) const {
        return {front || o.front, back || o.back, both || o.both};
    }
    bool Any() const { return front || back || both; }
    // Needle-code masks of the front and back halves: bit n selects code n.
    uint16_t FrontCodes() const { return static_cast<uint16_t>((front ? 1u << 1 : 0u) | (both ? 1u << 3 : 0u)); }
    uint16_t BackCodes() const { return static_cast<uint16_t>((back ? 1u << 2 : 0u) | (both ? 1u << 3 : 0u)); }
};

inline constexpr uint8_t kCarrierRun = 15;  // a carrier passes without stitches

// Code 15 from needle `from` over the empty needles of the row, rightwards up to `last`
// or (leftwards) down to it; the first needle that is not empty ends the run early.
inline void RunOverEmpty(std::vector<uint8_t>& row, int from, int last, bool rightwards) {
    const int step = rightwards ? 1 : -1;
    for (int n = from; rightwards ? n <= last : n >= last; n += step) {
        if (n < 1 || n > static_cast<int>(row.size()) || row[n - 1] != 0) break;
        row[n - 1] = kCarrierRun;
    }
}

}  // namespace ulmo
