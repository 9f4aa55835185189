#pragma once
// Section numbers of generated rows: the row of the density, speed and roller tables
// that the knitting (and for body rows the transfers) of a strip row uses.

#include <cstdint>

#include "korvane/shaping/shaping_settings.h"

namespace korvane {

enum class RowKind : uint8_t { kBody = 0, kFinalBindOff = 1, kVNeck = 2, kWasteYarn = 3 };

// Writes the kind's section number of the piece's settings into the knitting columns 24,
// 35, 39, 43 and 47 of the 1-based strip rows first … first + count − 1 that lie within
// height; body rows also get [PType] Dumu2 in the transfer columns 25, 36, 40, 44 and 48
// unless it is 0. Another kind writes 0.
void SetRowSections(uint8_t* strip, int height, int first, int count, int kind,
                    const ShapingSettings& settings);

}  // namespace korvane
