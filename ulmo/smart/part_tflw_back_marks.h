#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

// The backing marks of a partial-jacquard row: code 255 in its plane-1 row wherever
// its backing knits the back bed. Needles are 1-based.
inline constexpr uint8_t kBackingMark = 255;

// The first needle holding 255, 0 when none.
int GetFirstBackMark(const uint8_t* row, int width);
// The last needle holding 255, 0 when none.
int GetLastBackMark(const uint8_t* row, int width);
// Appends one section {0, first, last} per run of 255 (a run open at the last needle
// ends there); returns the number of runs.
int GetBackMarkSects(std::vector<tagSUOGU>& sections, const uint8_t* row, int width);
// Every 255 on needles from..to becomes 0.
void ClearBackMarks(uint8_t* row, int from, int to);
