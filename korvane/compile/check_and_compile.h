#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "korvane/compile/compile_copy.h"
#include "korvane/compile/compile_host.h"
#include "ulmo/model/compile_settings.h"

class CQUOR;

namespace korvane {

// Where the carriers wait when the compile starts, and the machine width that holds
// them: carriers starting at the left at needle 1, those starting at the right beyond
// the design's right edge (out3 needles when their partner carrier works too, else
// out1), all within the document's width.
struct CarrierStarts {
    std::array<int16_t, 16> positions{};  // carrier c at index c - 1, 0 when unused
    int width = 0;
    std::string left, right;              // shown numbers, each followed by a blank
};
// plane0 is the expanded plane 0 of the document's size.
CarrierStarts PlanCarrierStarts(const CKorvaneDoc& doc, const uint8_t* plane0, int endRow,
                                int usedWidth, uint16_t used, int out1, int out3);

// The document's machine parameter tables into the compiler, in the order it takes
// them: the six speed arrays, the stitch densities of systems 1 to 4 front and back
// (arrays 7, 8, 0, 1, 5, 6, 2, 3 of tagDUMUPARAM; "全口" is not passed) as 8 x 32, and
// the parking table as 9 sets of 16 carriers.
void SetParamTables(CQUOR& quor, const CKorvaneDoc& doc);

// Checks the expanded design and, when every check passes, compiles it with the
// document's settings and those of zt.ini into the machine files at base (the save path
// without its extension), then finishes the result files. design is the compile's
// expanded copy of the document's design; modules the small-figure definitions handed to
// the compiler. Of the document it writes only the compile's results: the line table,
// the warnings and the piece's placement
// (FillExpandParam), whose ".spr" file it writes when the placement changed: the
// project's save holds the placement as it was. Every step is a line of the host's
// information window, failures in red; the compiler's status messages reach the host,
// and its library-wide settings the compiler, through the caller's CCompileSession. 1
// when the machine files were written, else 0.
// publish, when given, writes the project's save once the machine files are made and
// just before they go in place; false stops the compile, and they stay unwritten.
int CheckAndCompile(CKorvaneDoc& doc, CompileCopy& design, CCompileHost& host,
                    const std::string& base, std::vector<tagSMALLPIC>& modules,
                    const std::function<bool()>& publish = {});

}  // namespace korvane
