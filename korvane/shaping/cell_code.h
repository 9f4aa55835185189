#pragma once
// One entry of a piece's code lists: a cell of the piece and the code written there when
// the piece is placed. In a pattern code list x is a column from the left of the piece's
// bounding box and the code a colour code; in a strip code list x is a byte column of the
// function strip and the code that column's value. y counts rows down from the piece's
// top row in both.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

#pragma pack(push, 1)
struct tagCELLCODE {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t code = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCELLCODE) == 5);
static_assert(offsetof(tagCELLCODE, y) == 2 && offsetof(tagCELLCODE, code) == 4);

// Entries in push order; a later entry overwrites an earlier one on the same cell.
using CellCodeList = std::vector<tagCELLCODE>;

}  // namespace korvane
