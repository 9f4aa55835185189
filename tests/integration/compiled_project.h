#pragma once
// Test helper: a small design compiled through the design program's compile driver,
// leaving its machine files in a temporary folder, for the programs that read them.

#include <string>

#include "tests/support/temp_folder.h"

namespace zt_test {

struct CompiledProject {
    TempFolder folder;
    std::string base;      // the project path without its extension
    int datLines = -1;     // the compiler's WM_USER+109
    int conLines = -1;     // the compiler's WM_USER+110
    bool compiled = false;
    int width = 0;
    int rows = 0;          // rows of the design
};

// Four rows of front knitting with carrier 1 over 24 needles, the density plane set
// to 1 on the knitted needles, compiled for the controller type on a one-system
// machine, or on a two-system machine with its right system locked (compiled as one
// system); a machine kind of 2 or 3 without the lock compiles on two or three systems.
// loopCount, when not 0, repeats the first two rows' passes that many times;
// startSection marks the second row as the end of the start section.
void CompileProject(CompiledProject& project, int controller, bool camLock, uint8_t loopCount = 0,
                    int machineKind = 1, bool startSection = false);

}  // namespace zt_test
