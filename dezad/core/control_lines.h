#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dezad/core/pass_data.h"
#include "libs/machine_records/control_records.h"

// Control lines of the machine files turned into passes: a 182-byte line (tagCONLINE)
// is one pass; a 128-byte line (tagCNTLINE) makes one pass for every cam system that
// takes part in it.
namespace dezad {

// Pass record of the 182-byte line `line`, the line's 0-based index in its file.
void ConvertConLine(tagPASSDATA& record, const tagCONLINE& line, int index);

// Whether cam system `system` (1-4) takes part in the 128-byte line: the row fields
// of its two half-blocks are not both 0.
bool SystemTakesPart(const tagCNTLINE& line, int system);

// The line map of the lines: one entry per line, the passes numbered 1, 2, 3 ... in
// file order. Returns the number of passes.
int BuildLineMap(std::span<const tagCNTLINE> lines, std::vector<tagLINEPASS>& map);

// The passes and the line map of 128-byte lines of a controller type. False, with
// both outputs untouched, when no line has a taking-part system.
bool ConvertCntLines(std::span<const tagCNTLINE> lines, int controllerType,
                     std::vector<tagPASSDATA>& passes, std::vector<tagLINEPASS>& map);

}  // namespace dezad
