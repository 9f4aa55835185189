#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File helpers shared by the side-file readers and writers.
namespace korvane {

// The whole content of the file at path, found case-insensitively; nullopt when it is
// missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadFileNoCase(const std::string& path);

// A path up to the dot of its extension; the whole path when its file name has none.
std::string StripExtension(const std::string& path);

// A failed side-file read or write: an error box with the caption "信息".
void ShowSideFileError(std::string_view text);

}  // namespace korvane
