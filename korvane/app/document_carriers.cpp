// The carrier, merge-needle and outside-program commands of a design.

#include "korvane/app/korvane_document.h"

namespace korvane {

void CKorvaneDocument::BindCarrierCommands() {}

}  // namespace korvane
