#pragma once

#include "ulmo/quor/library_settings.h"

namespace korvane {

class CKorvaneDoc;

// The compiler library's settings for a compile or preview of the document: zt.ini's
// densities and modes, the program's carrier densities and shoe modules, the
// document's jacquard carrier pairs and locks, and the program's shoe-knitting switch.
// The tables are pointers into the program and the document, to be handed to a
// CCompileSession while they live. The switch is the main frame's: the design
// commands that plan carriers outside a compile pass it off.
LibrarySettings MakeLibrarySettings(const CKorvaneDoc& doc, bool shoeKnitting);

}  // namespace korvane
