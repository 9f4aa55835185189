// The pattern view's fill, small-picture fill and block tools.

#include "korvane/view/korvane_view.h"

namespace korvane {

void CKorvaneView::BindBlockTools() {}

}  // namespace korvane
