#pragma once

#include <string>

#include "stovik/core/stovik_doc.h"

// The needle writers of the save command. Each rewrites an existing needle file of the
// base path: the width and height at bytes 0 and 2, then the image's rows in the file's
// layout; bytes outside the head and the rows keep their values and the file is not
// shortened. The new content replaces the file as a whole. Failures are shown in a
// message box; true when the file was written.
namespace stovik {

// base + ".dat", one byte per needle from byte 4, the index in both nibbles.
bool WriteDatBytes(const std::string& base, int width, int height, const NeedleImage& image);
// base + ".dat", packed rows of (width + 1) / 2 bytes from byte 16.
bool WriteDatPacked(const std::string& base, int width, int height, const NeedleImage& image);
// base + ".pat", packed rows of (width + 1) / 2 bytes from byte max(width / 2, 16).
bool WritePatFile(const std::string& base, int width, int height, const NeedleImage& image);

}  // namespace stovik
