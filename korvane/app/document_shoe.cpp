#include "korvane/app/korvane_document.h"

namespace korvane {

void CKorvaneDocument::BindShoeImportCommand() {}

}  // namespace korvane
