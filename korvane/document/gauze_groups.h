#pragma once
// The carrier groups of a design's yarn table as the groups dialog edits them: 32 groups
// of 16 rows of 6 cells (two carrier records of colour key, carrier and second carrier
// per row), and the carrier naming of its cells and code pad.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "korvane/document/document_params.h"

namespace korvane {

class CKorvaneDoc;

using YarnTable = std::array<uint8_t, kYarnTableSize>;

inline constexpr int kGauzeGroups = 32;
inline constexpr int kGauzeGroupRows = 16;
inline constexpr int kGauzeGroupColumns = 6;
inline constexpr size_t kGauzeGroupBytes = kGauzeGroupRows * kGauzeGroupColumns;
static_assert(kGauzeGroups * kGauzeGroupBytes == kYarnTableSize);

// The largest code a cell takes: 17, carrier 9 as the pad names it.
inline constexpr uint8_t kMaxGauzeCode = 17;

// The byte of cell `column` (0-5) of row `row` (1-16) of group `group` (1-32).
size_t GauzeCellOffset(int group, int row, int column);

// The group shown after "-" (step -1) or "+" (step +1) on `group`: kept within 1-32.
int StepGauzeGroup(int group, int step);

// "%d/32" for the group label.
std::string GauzeGroupLabel(int group);

// A row's label: "-->%2d" on odd rows (knitted to the right), "<--%2d" on even ones.
std::string GauzeRowLabel(int row);

// A cell's text: nothing for 0, "1".."8", "11".."18" for 9-16 and "9" for 17. A value
// above 17 (a damaged table) shows nothing either: no name means it.
std::string GauzeCodeText(uint8_t code);

// Whether the code pad's code `code` goes into a cell (0-17); the pad's Esc does not.
constexpr bool IsGauzeCode(uintptr_t code) { return code <= kMaxGauzeCode; }

// Zeroes the 96 bytes of group `group`.
void ResetGauzeGroup(YarnTable& table, int group);

// Stores `table` as the design's yarn table; the design is marked modified (the table
// goes into the project's files) but gets no undo step, undo covers the canvas only.
void StoreGauzeGroups(CKorvaneDoc& doc, const YarnTable& table);

}  // namespace korvane
