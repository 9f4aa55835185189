#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/compile_settings.h"
#include "ulmo/smart/macro_expand_module.h"
#include "ulmo/smart/macro_paint.h"

// Macro colours: the runs of a macro colour (120-183 but 157) in a design row are
// replaced by the rows of their macro module's current variant, read from the source
// pattern; rows are inserted above the macro row for the extra height.

inline constexpr int kMacroUndefined = -125;   // a run no module defines for the variant
inline constexpr int kMacroPastCanvas = -110;  // the inserted rows would not fit the canvas

// The variant of a row (plane-0 codes, src.width needles) that holds no valid one: the
// segment value at the cursor of the first module whose colour row holds the row's first
// macro colour (0 when none does). That module's cursor and the cursor of every other
// module sharing a macro colour with the row move on by one, back to 0 after the last
// segment. kMacroOutOfRange when such a module has more than 64 segments (no cursor
// moves then).
int SelectMacroVariant(const MacroSource& src, const uint8_t* row, std::vector<tagSMALLPIC>& modules);

// The runs of macro colours in a row of width needles, left to right.
std::vector<MacroRun> FindMacroRuns(const uint8_t* row, int width);

// Gives each run the first module (in order) with a content row of variant v whose colour
// row holds the run's code, and the columns of that code's first run there. false when a
// run finds none.
bool MatchMacroRuns(const MacroSource& src, std::vector<MacroRun>& runs,
                    const std::vector<tagSMALLPIC>& modules, uint8_t v);

// The rows to insert above the macro row for module m: the highest expansion row that
// drawing its runs writes (plans[k] is the drawing of runs[k]); 0 when it has no run.
int GetMacroBlockRows(const std::vector<MacroRun>& runs, const std::vector<MacroPaint>& plans, int m);

// Expands the 0-based row of the planes (rows of RowStride(width), canvas `rows`, the
// design in use up to `height`) and records (RowStride(optWidth)): for each module in
// order that a run of the row matched, its rows are inserted above the row and those
// already inserted (empty plane rows, records copied from the row below with their work
// bytes cleared), then its runs are drawn. Nothing is changed unless every run is
// matched and drawn and the rows fit: 0, kMacroUndefined, kMacroOutOfRange or
// kMacroPastCanvas.
int ExpandMacroRow(uint8_t* const* planes, int width, int rows, int height, uint8_t* opt,
                   int optWidth, const MacroSource& src, const std::vector<tagSMALLPIC>& modules,
                   int row);
