#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

// Carrier sections of a partial-jacquard row: one section {160 + k, first needle,
// last needle, flag} per carrier k whose front colour occurs in the row, in carrier
// order (needles 1-based). A back colour 141-156 counts as the front colour of its
// carrier and sets the flag to 2. The carrier met first in the row starts at the
// row's first non-empty needle, the one met last ends at its last non-empty needle.
// Empties the list first; returns the number of sections.
int GetTflwGauzeSect(std::vector<tagSUOGU>& sections, const uint8_t* row, int width);
