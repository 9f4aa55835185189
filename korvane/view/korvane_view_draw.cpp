// The pattern view's drawing tools: point, line and shapes, polyline, curve and the
// text frame with its entry box.

#include "korvane/view/korvane_view.h"

namespace korvane {

void CKorvaneView::BindDrawTools() {}

}  // namespace korvane
