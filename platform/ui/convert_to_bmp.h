#pragma once
// Pictures of other types (PNG, JPEG, GIF, TIFF, ...) become BMP files that the design
// program's picture readers take.

#include <string>

namespace zt::ui {

// Reads the picture at source (any type wxImage decodes; paths in UTF-8) and writes it to
// target as a 24-bit BMP, bottom row first, rows padded to 4 bytes; alpha is dropped.
// 0 on success; 1 when the source does not decode, 2 when the target cannot be written.
// On failure the target is left as it was.
int ConvertToBmp(const std::string& source, const std::string& target);

}  // namespace zt::ui
