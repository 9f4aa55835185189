#pragma once

#include <string>
#include <string_view>

#include "korvane/view/core/pattern_status.h"
#include "platform/win/types.h"

// The mark-up texts of the views' tips: the pattern view's ("KNITVIEW") and the
// function strip's ("OPTVIEW").
namespace korvane {

// Layer 0: the code's stitch picture, the bold cell position (and the box's size when
// there is one), a green rule, then "<code>:<name>". Layers 1 and 2: the code's number
// picture and the bold position only.
std::string PatternTipText(const TipInfo& tip);

// The value's number picture, the bold cell position (and the box's size when both
// sides are above 0), a green rule, then the cell's words.
std::string StripTipText(zt::POINT cell, int value, zt::SIZE box, std::string_view cellText);

}  // namespace korvane
