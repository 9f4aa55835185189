#pragma once

#include <optional>
#include <string>

#include "dezad/core/buildup_picture.h"

// Needle files as the compiler leaves them: a 16-bit needle count W and a 16-bit row
// count H, then the rows. Every reader refuses (nullopt) a file that is missing, holds
// no needle, or ends before the rows its counts promise.
namespace dezad {

// The .dat file. One byte per needle from offset 4, kept whole; or, packed, rows of
// (W + 1) / 2 bytes from offset 16, the even (0-based) needle in the high nibble.
// Whatever follows the rows (the auxiliary block of controller type 5) is not read.
std::optional<NeedleGrid> ReadDatFile(const std::string& path, bool packed);

// The .pat file: packed rows of (W + 1) / 2 bytes from offset max(W / 2, 16).
std::optional<NeedleGrid> ReadPatFile(const std::string& path);

}  // namespace dezad
