#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// Takes the carriers still in work (m_wInMask) out after an inlay area: one row per
// carrier towards a row edge of the area's last row, securing the yarn on the phase
// grid of its group (9 with a drop 17 in the row after, 4, else 186), pushed onto the
// insertion list of the first row after the area, 1-based row a. All carriers leave
// leftwards when any stands at the right, else rightwards; the nearest to the edge
// they go to leaves first. Sides and m_wInMask stay; positions become width + 1 (left)
// or 0 (right). The sections of the area's last row are not read.
void AddInlayTakeOutRows(SmartContext& s, const uint8_t* const* planes, int width, int canvas,
                         const std::vector<tagSUOGU>& sections, int a);
