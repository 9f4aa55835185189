#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// A font as the settings files and the tool dialogs store it: the 60-byte logical-font
// record. The face name is GBK text, zero-terminated.
namespace zt {

struct LOGFONT {
    int32_t lfHeight = 0;  // negative: character height in pixels; positive: cell height
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;  // 0 default, 400 normal, 700 bold, up to 900
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};
};
static_assert(sizeof(LOGFONT) == 60);

// A text rendered white on black without smoothing: one byte per pixel, 1 where the
// pixel is pure white, rows top first.
struct TextMask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bits;
};

// Renders UTF-8 text in a font; the window layer provides it, tests fake it.
using TextMaskSource = std::function<TextMask(const LOGFONT& font, std::string_view utf8)>;

}  // namespace zt
