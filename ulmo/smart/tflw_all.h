#pragma once

#include <cstdint>

// The main carriers of the run of knit-type-59 rows (option rows of 132 bytes) that
// starts at the 1-based row `from`: the carriers of every carrier colour of the
// run's rows, less the jacquard partner (CCPL::m_nGauzePair) of every carrier met
// first in carrier order. 0 when row `from` is not of knit type 59.
uint16_t GetTflwAllGauzeMask(const uint8_t* plane, int width, int from, int rows,
                             const uint8_t* records);
