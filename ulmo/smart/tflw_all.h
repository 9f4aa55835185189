#pragma once

#include <cstdint>

// The main carriers of the run of knit-type-59 rows (option rows of 132 bytes) that
// starts at the 1-based row `from`: the carriers of every carrier colour of the
// run's rows, less the jacquard partner (CCPL::m_nGauzePair) of every carrier met
// first in carrier order. 0 when row `from` is not of knit type 59.
uint16_t GetTflwAllGauzeMask(const uint8_t* plane, int width, int from, int rows,
                             const uint8_t* records);

// The first 1-based row from `from` up to `rows` whose knit type is 59; 0 when none.
int FindTflwAllRow(const uint8_t* records, int from, int rows);
// The 0-based index of the first row, from row `from` on, whose knit type is not 59:
// for a run starting at `from` that is the 1-based number of its last row. `rows`
// when every row up to the last is of knit type 59.
int SkipTflwAllRows(const uint8_t* records, int from, int rows);
