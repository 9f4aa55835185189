#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The order in which the carriers of a partial-jacquard row knit their sections.
// Carriers leaving the area (m_wPassMask) go first, spaced by the carrier safety
// distance; then any carrier on the wrong side of the row direction (m_nPassDrt); then
// the section whose reach (its end, or its carrier's position when farther) lies
// nearest the row's start edge. Sections whose done flag is set are skipped. Two
// carriers of the pass mask bound for one needle are spread apart by moving the later
// one a needle back, which changes its position and pending shift.
int PickPartTflwSect(SmartContext& s, const std::vector<tagSUOGU>& sections, int width,
                     const uint8_t* done, int left, int right);
