#pragma once

#include <cstdint>
#include <string_view>

namespace korvane {

// The display name of colour code c (0-255) is the string IDS_CODE_NAME_BASE + c.
inline constexpr uint32_t IDS_CODE_NAME_BASE = 40017;

// A named constant for every other string of the table, made from the same list
// as the table itself: asking for a string through its constant cannot name an
// id the table lacks.
#define ZT_STR(name, id, text) inline constexpr uint32_t name = id;
#define ZT_CODE_NAME(code, text)
#include "korvane/res/strings.inc"
#undef ZT_STR
#undef ZT_CODE_NAME

// The program's string for a resource id, UTF-8; an empty view for an id the
// catalogue does not hold. The views point at static data and stay valid.
std::string_view LoadString(uint32_t id);

}  // namespace korvane
