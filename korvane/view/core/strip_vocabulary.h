#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The words the strip view shows for its columns (status bar, tooltip): column names
// and the knit types and styles of columns 55 and 56. Columns are 1-based.
namespace korvane {

// The column's name, "编织时度目" for column 25; empty for unnamed columns and for
// columns outside 1-118.
std::string GetOptColName(int column);

// The words for a knit type of column 55, "开领" for 91; empty for a type without them.
std::string_view GetKnitTypeText(uint8_t knitType);

// The words for a style of column 56 under the knit type of column 55 of the same row:
// the jacquard styles under the jacquard types of 2-16 colours, the normal jacquard
// styles under 59 and 60. Empty for any other pair.
std::string_view GetKnitStyleText(uint8_t knitType, uint8_t style);

}  // namespace korvane
