/*
 * Fills a LOGFONT and converts it to a wxFont.
 */
#include "korvane/view/ruler_font.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/font_from_logfont.h"
#include "platform/win/logfont.h"

namespace korvane {

wxFont RulerFont() {
    zt::LOGFONT font;
    font.lfHeight = 12;
    font.lfWeight = 400;
    font.lfPitchAndFamily = 0x20;
    static constexpr char kFace[] = "Times New Roman";
    // std::end includes the closing zero, so the copied name is terminated.
    std::copy(std::begin(kFace), std::end(kFace), font.lfFaceName);
    return zt::ui::FontFromLogFont(font);
}

}  // namespace korvane
