#include "korvane/view/korvane_view.h"

namespace korvane {

void CKorvaneView::BindRowColTools() {}

}  // namespace korvane
