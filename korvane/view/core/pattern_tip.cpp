#include "korvane/view/core/pattern_tip.h"

namespace korvane {

std::string PatternTipText(const TipInfo& tip) {
    const std::string code = std::to_string(tip.code);
    std::string text = (tip.layer == 0 ? "<img=stitch" : "<img=num") + code + "></t><b>(" +
                       std::to_string(tip.cell.x) + ", " + std::to_string(tip.cell.y) + ")";
    if (tip.boxSize && tip.boxSize->cx > 0 && tip.boxSize->cy > 0) {
        text += " (" + std::to_string(tip.boxSize->cx) + ", " + std::to_string(tip.boxSize->cy) + ")";
    }
    text += "</b>";
    if (tip.layer == 0) text += "<br><ct=0x00AA00><hr=100%></ct><br>" + code + ":" + tip.text;
    return text;
}

}  // namespace korvane
