#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "korvane/edit/bitmap_to_codes.h"

// A BMP file read as it is stored, the way a device-independent bitmap section holds
// it: the pixel size and colour table kept, nothing converted.
namespace korvane {

// The picture of a whole BMP file: uncompressed, 1, 4, 8, 16, 24 or 32 bits per pixel,
// bottom-up or top-down; out gets its rows top first, each lineBytes long, and for 1-8
// bits the colour table. False, out unchanged, for anything else or for a file that
// does not hold its colour table or every row in whole.
bool DecodeBmpPicture(std::span<const uint8_t> file, PictureBits& out);

// The largest picture read: the longest head (the version 5 information header and 256
// colours) and 32-bit rows over the widest and highest canvas, which the picture
// becomes. A larger file is refused unread.
inline constexpr size_t kPictureLargestFile = 14 + 124 + 256 * 4 + size_t{4} * 2048 * 32767;

// DecodeBmpPicture on the file at path, found case-insensitively, of at most
// kPictureLargestFile bytes.
bool ReadBmpPicture(const std::string& path, PictureBits& out);

}  // namespace korvane
