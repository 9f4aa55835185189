#pragma once
// The text tool's picture: a text drawn white on black in its font without smoothing,
// so that every pixel is either pure white or black.

#include <string_view>

#include <wx/image.h>

#include "platform/win/logfont.h"

namespace zt::ui {

// The longest text drawn; the rest is cut off.
inline constexpr size_t kMaxTextMaskChars = 1023;

// The text (UTF-8, at most kMaxTextMaskChars characters) drawn at (0, 0) on a black
// picture of its extent in the font. An invalid image when the text is empty, does not
// decode, or measures less than one pixel either way.
wxImage RenderTextImage(const zt::LOGFONT& font, std::string_view utf8);

// The mask of RenderTextImage: 1 where the pixel is pure white. 0 x 0 when there is no
// picture.
zt::TextMask RenderTextMask(const zt::LOGFONT& font, std::string_view utf8);

}  // namespace zt::ui
