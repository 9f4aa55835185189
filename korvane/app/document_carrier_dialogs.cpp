// The carrier dialogs of a design: groups, separation and carrier densities.

#include "korvane/app/korvane_document.h"

namespace korvane {

void CKorvaneDocument::BindCarrierDialogs() {}

}  // namespace korvane
