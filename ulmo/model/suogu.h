#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One section of a row: a carrier, code or run value over the needles start..end,
// with a second carrier or a flag. The producer decides whether the needles are
// 0-based or 1-based; the readers keep the numbering of the range they were given.
struct tagSUOGU {
    uint8_t bValue;   // carrier, colour code or run value
    int16_t nStart;
    int16_t nEnd;
    uint8_t bValue2;  // second carrier or flag
};
static_assert(sizeof(tagSUOGU) == 8);

// A cable: its left and its right section (needles 0-based), each holding its
// cable code in bValue.
using SuoguPair = std::pair<tagSUOGU, tagSUOGU>;
