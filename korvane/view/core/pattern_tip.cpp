/*
 * Builds tip mark-up: both public functions start with the same picture and bold position, and
 * every tip except that of a non-zero layer goes on with the green rule and words.
 */
#include "korvane/view/core/pattern_tip.h"

namespace korvane {
namespace {

constexpr const char* kRule = "<br><ct=0x00AA00><hr=100%></ct><br>";

// "<img=<image><number>></t><b>(column, row)" with " (w, h)" for a box, then "</b>".
std::string PictureAndPosition(const char* image, int number, zt::POINT cell, zt::SIZE box) {
    // Picture "num", number 7 and cell (3, 4) give "<img=num7></t><b>(3, 4)".
    std::string text = std::string("<img=") + image + std::to_string(number) + "></t><b>(" + std::to_string(cell.x) +
                       ", " + std::to_string(cell.y) + ")";
    if (box.cx > 0 && box.cy > 0) text += " (" + std::to_string(box.cx) + ", " + std::to_string(box.cy) + ")";
    return text + "</b>";
}

}  // namespace

std::string PatternTipText(const TipInfo& tip) {
    // A tip without a box counts as 0 by 0, which PictureAndPosition leaves out.
    const zt::SIZE box = tip.boxSize.value_or(zt::SIZE{0, 0});
    if (tip.layer != 0) return PictureAndPosition("num", tip.code, tip.cell, box);
    return PictureAndPosition("stitch", tip.code, tip.cell, box) + kRule + std::to_string(tip.code) + ":" + tip.text;
}

std::string StripTipText(zt::POINT cell, int value, zt::SIZE box, std::string_view cellText) {
    return PictureAndPosition("num", value, cell, box) + kRule + std::string(cellText);
}

}  // namespace korvane
