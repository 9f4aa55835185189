#pragma once
// ShapingSettings: the zt.ini values a piece is made with, read once per execution so
// that the outline, the codes, the placed strip and the expansion all follow one state.

#include <cstdint>

namespace korvane {

struct ShapingSettings {
    // [InitData]
    int gauze1 = 0;
    int gauze2 = 0;
    int secondYarn = 0;
    int drawoutLine = 0;
    bool newSink = false;
    // [MachineType]
    bool gauzeLock = false;
};

// The settings as zt.ini holds them now; the only place the shaping code reads them.
ShapingSettings CurrentShapingSettings();

}  // namespace korvane
