#pragma once

#include <string>

#include "korvane/view/core/pattern_status.h"

// The mark-up text of the pattern view's tip ("KNITVIEW").
namespace korvane {

// Layer 0: the code's stitch picture, the bold cell position (and the box's size when
// there is one), a green rule, then "<code>:<name>". Layers 1 and 2: the code's number
// picture and the bold position only.
std::string PatternTipText(const TipInfo& tip);

}  // namespace korvane
