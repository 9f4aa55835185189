#include "stovik/ui/knit_tip.h"

#include "libs/zttip/zt_tooltip.h"

namespace stovik {

CZTTooltip& KnitTip() {
    static CZTTooltip tip;
    return tip;
}

void OnViewMouseMove(int x, int y) {}

}  // namespace stovik
