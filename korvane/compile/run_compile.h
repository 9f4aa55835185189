#pragma once

#include <string>

#include "korvane/compile/compile_host.h"
#include "korvane/document/project_file.h"

namespace korvane {

class CKorvaneDoc;

// The compile command after its options were saved: saves the project (title and ask
// as for the save command), builds and checks the compile rows, hands the library its
// static options, expands small figures, merge stitches and visible decreases in the
// document's planes, checks and compiles, previews the carrier directions, and then
// restores the planes as they were; of the strip only byte 65 (carrier direction)
// keeps the compile's result. True when the machine files were
// written and the preview ran: the window layer then shows the strip's carrier
// section and redraws. hasMainFrame goes to the preview (MakeGauzeInfo).
bool RunCompile(CKorvaneDoc& doc, CCompileHost& host, const std::string& title,
                const SavePathAsk& ask, bool hasMainFrame);

}  // namespace korvane
