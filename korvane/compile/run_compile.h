#pragma once

#include <functional>
#include <string>

#include "korvane/compile/compile_host.h"
#include "korvane/document/project_file.h"

namespace korvane {

class CKorvaneDoc;

// The compile command after its options were saved: makes the project's save ready
// (title and ask as for the save command, a design without a save path asking for one)
// and writes it only with the machine files, just before they go in place, so that a
// compile that stops writes no file (a failed save, with the save's message, stops it
// there); copies the design (CompileCopy) and checks its compile rows, opens the library's session with
// its settings (MakeLibrarySettings), expands small figures, merge stitches and visible
// decreases in the copy, checks and compiles the copy and previews its carrier
// directions. The document's planes are only read; of its strip only byte 65 (carrier
// direction) takes the result of a compile that passed, as one edit; a compile that
// stops leaves the design as it was. True when the machine files were
// written and the preview ran: the window layer then shows the strip's carrier section
// and redraws. hasMainFrame goes to the preview (MakeGauzeInfo). pieceAwaitsEnter: a
// garment piece is placed but not expanded, which is why a design has no end row yet;
// the message then says so. saved, when given, is called once the project was written;
// the design takes the asked path then, and not before.
bool RunCompile(CKorvaneDoc& doc, CCompileHost& host, const std::string& title,
                const SavePathAsk& ask, bool hasMainFrame, bool pieceAwaitsEnter = false,
                const std::function<void()>& saved = {});

}  // namespace korvane
