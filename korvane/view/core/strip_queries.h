#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Section navigation and cell queries of the strip view, on strip rows of 132 bytes
// (row 1 first, height rows). Columns and rows are 1-based.
namespace korvane {

// The horizontal scroll position (pixels) that puts group `section` at the left edge:
// cell size × its start byte. Only the low byte of section counts; nullopt for a group
// above 29, which has no start byte.
std::optional<int> SectScrollX(int section, int cellSize);

// The scroll position of a section step from scrollX. The current section is the last
// of the 27 numbered sections whose start is at or left of the first column in view;
// PageUp goes to the start of the section before it (section 0 stays), PageDown to the
// start of the one after it (section 26 stays). So from the middle of a section PageUp
// skips its own start. scrollX unchanged for a cell size below 1.
int PageSectScrollX(bool pageUp, int cellSize, int scrollX);

// The stored value of a cell, 0 outside columns 1-130 and rows 1..height.
uint8_t GetOptCellValue(const uint8_t* strip, int height, int column, int row);

// The tooltip's words for a cell: the column's name, for columns 55 and 56 holding a
// value other than 0 the words of the knit type, or of the style under the row's knit
// type, when there are such words.
std::string GetOptCellText(const uint8_t* strip, int height, int column, int row);

// The V-neck run (knit type 91 in column 55) at a row: counts the 91 rows from row down
// to the first other row, whose number goes to start (left as it was when the run
// reaches row 1), then the 91 rows above row up to the first other row or the top.
// Returns the count; 0, start unchanged, for a row outside 1..height.
uint16_t GetVNeckRun(const uint8_t* strip, int height, uint16_t& start, uint16_t row);

}  // namespace korvane
