#pragma once
// The carriers' sides as the compile plans a design's rows, and the row in which one
// carrier crosses without knitting: what turning a neck's pair beside its partner and
// ending the design on the left share.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvane/document/design_rows.h"
#include "ulmo/model/gauze_info.h"

namespace korvane {

class CKorvaneDoc;

// tagGAUZEINFO::bDrt of a row knitted from left to right.
inline constexpr uint8_t kLeftToRight = 1;

// The compile's carrier plan of the design's rows below `before` (1-based: rows 1 …
// before − 1); none when the planning refuses the design.
std::optional<std::vector<tagGAUZEINFO>> PlanBelow(CKorvaneDoc& doc, int before);

// Each carrier's side (0 left, 1 right) after the planned rows, from its start side.
std::array<uint8_t, 16> SidesAfter(const CKorvaneDoc& doc, const std::vector<tagGAUZEINFO>& plans);

// A row opened at index `row` in which the carrier crosses needles first … last without
// knitting; the strip is the row below's, as a plain row of that carrier alone (a row of
// two carriers would take only one of them in its pass). False when the canvas has no
// room for it.
bool OpenCrossingRow(const DesignGrids& grids, int row, int carrier, int first, int last);

}  // namespace korvane
