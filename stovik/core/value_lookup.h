#pragma once

#include <cstdint>

#include "libs/machine_records/control_records.h"
#include "libs/simpanel/core/panel_row.h"
#include "libs/simpanel/core/side_files.h"

// The machine parameters that an index button selects, shown beside it: the nine
// stitch densities of a density index (.stp) and the speed, take-down, roller and
// open/close values of their indexes (.spd).
namespace stovik {

// Fills the buttons that button `id` links to with what index v selects. An index of 0
// leaves them as they were (but for 1506, which passes its value on); an index beyond
// the 32 of a parameter row, or a file that was not loaded, shows 0.
void NotifyLookup(simpanel::PanelRow& row, int id, int v, const simpanel::ParameterFiles& files,
                  uint32_t systemWord);

// The lookups of a shown row: the index buttons look up their values, and 1194 shows
// the row's density-section number (bytes 108-109) when bit 4 of byte 116 is set, else 0.
void ShowRowLookups(simpanel::PanelRow& row, const tagCNTLINE& record,
                    const simpanel::ParameterFiles& files, uint32_t systemWord);

}  // namespace stovik
