#pragma once
// The program's mailbox "CZTKnitTip": the one tip object, which receives the paths and
// control-line numbers other programs send and shows the simulation view's cell tip.

class CZTTooltip;

namespace stovik {

CZTTooltip& KnitTip();
// The view reports every mouse move (client coordinates of the view).
void OnViewMouseMove(int x, int y);

}  // namespace stovik
