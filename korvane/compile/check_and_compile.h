#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "korvane/compile/compile_host.h"
#include "ulmo/model/compile_settings.h"

namespace korvane {

class CKorvaneDoc;

// Checks the expanded design and, when every check passes, compiles it with the
// document's settings and those of zt.ini into the machine files at base (the save path
// without its extension), then finishes the result files. rows are the document's
// expanded compile rows; modules the small-figure definitions handed to the compiler.
// Every step is a line of the host's information window, failures in red. 1 when the
// machine files were written, else 0.
int CheckAndCompile(CKorvaneDoc& doc, CCompileHost& host, const std::string& base,
                    std::vector<tagSMALLPIC>& modules, uint8_t* rows);

}  // namespace korvane
