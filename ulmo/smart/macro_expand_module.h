#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/compile_settings.h"

// The source pattern the macro modules are read from: the driver's unexpanded plane 0
// (rows of RowStride(width)) and its ZT_OPT records (rows of RowStride(optWidth)),
// `rows` of each. Rows and columns are 1-based; anything outside reads as 0.
struct MacroSource {
    const uint8_t* plane = nullptr;
    const uint8_t* opt = nullptr;
    int width = 0;
    int optWidth = 0;
    int rows = 0;

    uint8_t Code(int row, int column) const;
    uint8_t OptByte(int row, int byte) const;
};

// The rows of a module (F its colour row, G its colour-count row): content rows F+3 ..
// G-3, the repeat-mark row G+1 and the increment row G+2. A module whose rows do not all
// lie in the source holds no colour and no variant.
bool MacroModuleFits(const MacroSource& src, const tagSMALLPIC& module);
inline int MacroFirstContentRow(const tagSMALLPIC& module) { return module.nFirstRow + 3; }
inline int MacroLastContentRow(const tagSMALLPIC& module) { return module.nLastRow - 3; }
inline int MacroRepeatRow(const tagSMALLPIC& module) { return module.nLastRow + 1; }
inline int MacroIncrementRow(const tagSMALLPIC& module) { return module.nLastRow + 2; }

// 1 when the module's colour row holds code in some column.
bool MacroModuleHoldsColor(const MacroSource& src, const tagSMALLPIC& module, uint8_t code);

// The segment values of a module from its first content row upwards: a new entry for
// every row whose variant byte (4) differs from the row below (65 before the first).
std::vector<uint8_t> MacroSegments(const MacroSource& src, const tagSMALLPIC& module);

// The segment of variant v: the first run of content rows whose byte 4 is v, source rows
// first..last; its mode z is byte 5 of its last row with byte 5 in 1-19 (0 none).
struct MacroSegment {
    int first = 0;  // 0: the module has no segment of v
    int last = 0;
    uint8_t mode = 0;
};
// Whether byte 5 of a row names a segment mode.
inline bool IsSegmentMode(uint8_t z) { return z >= 1 && z <= 19; }
MacroSegment FindMacroSegment(const MacroSource& src, const tagSMALLPIC& module, uint8_t v);
