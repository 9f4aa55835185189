#pragma once

#include <cstdint>
#include <string_view>

namespace korvane {

// The display name of colour code c (0-255) is the string IDS_CODE_NAME_BASE + c.
inline constexpr uint32_t IDS_CODE_NAME_BASE = 40017;

// The program's string for a resource id, UTF-8; an empty view for an id the
// catalogue does not hold. The views point at static data and stay valid.
std::string_view LoadString(uint32_t id);

}  // namespace korvane
