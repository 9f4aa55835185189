#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ulmo/model/compile_settings.h"
#include "ulmo/smart/macro_expand_module.h"

// A module that cannot be drawn: block stretching with step 0, or more segments than a
// variant byte can name.
inline constexpr int kMacroOutOfRange = -145;

// One run of a macro colour in a row: needles first..last (1-based) holding code, and,
// once matched, the index of its module and the columns srcFirst..srcLast of the code in
// the module's colour row.
struct MacroRun {
    uint8_t code = 0;
    int first = 0;
    int last = 0;
    int module = -1;
    int srcFirst = -1;
    int srcLast = -1;
};

// What drawing one run writes, worked out before anything is written. A cell goes to
// expansion row k (0 the macro row itself, k > 0 the k-th row above the rows that earlier
// modules of the row inserted); later cells overwrite earlier ones. Each expansion row
// written takes, once, the record of the source row that reached it first.
struct MacroCell {
    int k;
    int needle;
    uint8_t code;
};
struct MacroPaint {
    std::vector<MacroCell> cells;
    std::vector<std::pair<int, int>> merges;  // {k, source row}
    int top = 0;                              // the highest k written
};

// Draws run's segment of variant v in module: wrap mode for a colour-count code above
// 100; a plain copy when the run is no wider than its source columns; otherwise the
// repeat unit stretched as a block (module mark 100 with a segment mode 1-19) or column
// by column, climbing by the increment row. Cells stay on the run's needles. 0, or
// kMacroOutOfRange for block stretching with step 0.
int PlanMacroRun(const MacroSource& src, const MacroRun& run, const tagSMALLPIC& module,
                 uint8_t v, MacroPaint& out);

// Writes a planned run into plane 0 (rows of RowStride(width)) and the records (rows of
// RowStride(optWidth)): the run's needles of the 0-based macro row are cleared, then
// expansion row k lands on the macro row for k = 0 and c + k rows above it otherwise,
// c being the rows inserted for the row's earlier modules. Rows past the canvas's `rows`
// are not written.
void PaintMacroRun(uint8_t* plane0, int width, uint8_t* opt, int optWidth, int rows, int row,
                   int c, const MacroSource& src, const MacroRun& run, const MacroPaint& paint);

// Every byte 0-131 but 3 that is non-zero in the module row's record replaces the
// target's; byte 67 also when 0 if the source names a carrier in byte 59.
void MergeMacroRowRecord(uint8_t* target, const uint8_t* source, int optWidth);
