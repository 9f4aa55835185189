#pragma once

#include <array>
#include <cstdint>

// The jacquard edge-trim carriers ("提花修边设定"): upper left, upper right, lower left,
// lower right, each a carrier 1-16 (or a carrier colour), 0 for none. One table for
// the running program, all 0 at start and never saved. Its dialog shows carriers 9-16
// as 11-18 (CarrierToStrip) and stores a typed 11-18 as 9-16 (CarrierFromStrip).
namespace korvane {

std::array<uint8_t, 4>& GetTflwTrimTable();

}  // namespace korvane
