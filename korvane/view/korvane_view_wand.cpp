#include "korvane/view/korvane_view.h"

namespace korvane {

void CKorvaneView::BindWandTools() {}

}  // namespace korvane
