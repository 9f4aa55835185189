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

// The whole of a file a user handed the program, found case-insensitively, when it
// holds at most largest bytes, the most its format holds. One that is there but larger
// is named ("<path>: 打开文件失败") and refused unread; nullopt then, as for a file that
// is missing or cannot be read, which are left to the caller.
std::optional<std::vector<uint8_t>> ReadUserFile(const std::string& path, size_t largest);

}  // namespace korvane
