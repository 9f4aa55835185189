#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <vector>

// Records the design program hands to the compiler with its settings.

// Result of a compile: 0 when it failed, else ULMO_RET_FILES (the machine files were
// written), with ULMO_RET_WARNINGS when warnings were recorded.
using tagUlmoRetMask = uint32_t;

namespace ulmo {

inline constexpr tagUlmoRetMask ULMO_RET_FILES = 0x1;
inline constexpr tagUlmoRetMask ULMO_RET_WARNINGS = 0x2;

}  // namespace ulmo

// The special densities of the library (CCPL::m_stDumu), in stored order.
struct ST_DUMU {
    uint8_t bYarnKnot;     // yarn knot
    uint8_t bPingShou;     // bind-off
    uint8_t bTrocarTran;   // bind-off transfer
    uint8_t bBoardEnd;     // start-board end; no setter changes it
    uint8_t bDig;          // dig
    uint8_t bTflwTransit;  // jacquard transit
    uint8_t bFull;         // full needle
    uint8_t bTflwTuck;     // jacquard tuck
    uint8_t bDrop;         // drop
    uint8_t bNeck;         // neck
};
static_assert(sizeof(ST_DUMU) == 10);

// Several pieces knitted side by side, each with its own carriers. The compiler
// keeps a copy and reads nothing of it.
struct tagMultiKnit {
    uint8_t bPieces;      // number of pieces minus 1 (0-7)
    uint8_t bSpacing;     // at least 3
    // Entry of carrier c at index c-1: 0 when it is no piece carrier; else the high
    // nibble is the piece index 1-7 in which it replaces a design carrier (15: a
    // design carrier kept), the low nibble that design carrier minus 1.
    uint8_t bGauze[16];
};
static_assert(sizeof(tagMultiKnit) == 18);

// A macro module: the rows of its colour row and colour-count row (1-based), its mark,
// the cursor of the variant used next (0 at the start) and its colour-count code.
struct tagSMALLPIC {
    int16_t nFirstRow;
    int16_t nLastRow;
    uint8_t bMark;
    uint8_t bVariant;
    int16_t nCountCode;
};
static_assert(sizeof(tagSMALLPIC) == 8);

// A shoe module: rows x columns codes in stored order.
struct tagModule {
    uint16_t nRows = 0;
    uint16_t nCols = 0;
    std::vector<uint8_t> codes;
};

// The shoe modules of the program: one list per colour code, newest first.
using ShoeModuleTable = std::array<std::forward_list<tagModule>, 256>;
