#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File helpers shared by the side-file readers and writers.
namespace korvane {


// A failed side-file read or write: an error box with the caption "信息".
void ShowSideFileError(std::string_view text);

}  // namespace korvane
