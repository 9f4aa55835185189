#pragma once

#include <cstdint>
#include <vector>

// One machine row of a carriage pass: the .dat lines it adds, a work row for the
// output image and the carriers that run in it. Lists of them are kept in build
// order (oldest first, the newest at the back).
struct tagLINEDATA {
    std::vector<uint8_t> pRow1;         // first .dat line, one byte per needle (empty: none)
    std::vector<uint8_t> pRow2;         // second .dat line (empty: none)
    std::vector<uint8_t> pRow3;         // work row, kept only in the output image (empty: all 0)
    uint8_t bGauze = 0;                 // carrier of the row, 0 none, 1-16
    uint8_t bDirection = 0;             // carriage direction, 0 or 1
    uint8_t bRowKind = 0;               // 0, ulmo::kRowKindVNeck or ulmo::kRowKindYinta3
    std::vector<uint16_t> pGauzeMask;   // per needle: carriers working there (bit c-1)
};

namespace ulmo {

// Row kind of a V-neck row that knitted both sides in one pass: a plain row after it
// on the next cam system covers the opening between them.
inline constexpr uint8_t kRowKindVNeck = 91;
// Row kind of a machine row of an intarsia pair knitted in two groups of areas.
inline constexpr uint8_t kRowKindYinta3 = 71;
// A machine-row byte of no selection: the carrier only passes the needle.
inline constexpr uint8_t kNoSelectionByte = 15;

}  // namespace ulmo
