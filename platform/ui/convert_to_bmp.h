#pragma once
// Pictures of other types (PNG, JPEG, GIF, TIFF, ...) become BMP files that the design
// program's picture readers take.

#include <cstdint>
#include <string>

namespace zt::ui {

// Reads the picture at source (any type wxImage decodes; paths in UTF-8) and writes it to
// target as a 24-bit BMP, bottom row first, rows padded to 4 bytes; alpha is dropped.
// The source is read only as a regular file of at most maxBytes (LoadPictureFile).
// 0 on success; 1 when the source cannot be read so or does not decode (errno EFBIG:
// larger than maxBytes), 2 when the target cannot be written. On failure the target is
// left as it was.
int ConvertToBmp(const std::string& source, const std::string& target, uint64_t maxBytes);

}  // namespace zt::ui
