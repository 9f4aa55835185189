// The back-jacquard window a design keeps.

#include "korvane/app/korvane_document.h"

namespace korvane {

void CKorvaneDocument::BindBackJacquard() {}

}  // namespace korvane
