#pragma once

#include <optional>
#include <string>

#include "platform/win/logfont.h"

// The text tool's font file zt.fnt (folder "Src" of the program folder): exactly one
// 60-byte logical-font record, little-endian, nothing else.
namespace korvane {

// "<program folder>/Src/zt.fnt".
std::string TextFontPath();

// The record the text tool starts with: the system font's (16 pixels, bold).
zt::LOGFONT SystemTextFont();

// The record in the file (found case-insensitively); nullopt when the file is missing
// or shorter than 60 bytes.
std::optional<zt::LOGFONT> ReadTextFont(const std::string& path);

// Replaces the file's content by the record (written whole or not at all).
bool WriteTextFont(const std::string& path, const zt::LOGFONT& font);

}  // namespace korvane
