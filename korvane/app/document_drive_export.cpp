#include "korvane/app/korvane_document.h"

namespace korvane {

void CKorvaneDocument::BindDriveExportCommands() {}

}  // namespace korvane
