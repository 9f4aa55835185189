#pragma once
// The carriers zt.ini gives the rows a piece is made of, checked before "执行" makes it.

#include <optional>
#include <string>

#include "korvane/shaping/shaping_settings.h"

namespace korvane {

// The refusal of a carrier setting a piece's codes cannot hold: Gauze1 (the body's
// carrier) outside 1-16, or a waste-yarn carrier FSYN1-FSYN4 above 16 (0 is "none").
// A carrier above 16 would bind to another code (160 + c) or name no carrier in the
// strip. None when every setting is sound.
std::optional<std::string> CarrierSettingRefusal(const ShapingSettings& settings);

}  // namespace korvane
