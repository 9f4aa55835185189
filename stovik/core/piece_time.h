#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "libs/machine_records/control_records.h"
#include "stovik/core/needle_rows_view.h"
#include "stovik/core/side_files.h"

// How long the machine needs to knit one piece, worked out from the main program's
// control lines: the carriage travel of each row at the row's speed, fixed times for
// turns and transfers, and repeat blocks counted as often as they repeat.
namespace stovik {

// The first (side 0) or last (side 1) needle of 0-based needle row `needleRow` whose
// colour index is not 0 and selected by `selector`; width (side 0) or 0 (side 1) when
// none, or when the row does not exist.
int FindSelectedNeedle(const NeedleRowsView& rows, unsigned selector, int needleRow, int side);

// The leftmost (side 0) or rightmost (side 1) needle that control line `row` (0-based)
// selects, from the next line that selects any when it selects none; 0 for the last
// line and when no later line selects.
int GetRowExtent(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows, int row, int side);

// Seconds for one piece. 0 without the .spd or the .spr block. Refused (nullopt) for a
// gauge of 0 and for a repeat block that names lines outside the program.

// Machine kinds other than 1: the gauge is the system word's low byte, the controller
// type its bits 28-31.
std::optional<float> EstimatePieceTime(std::span<const tagCNTLINE> lines, const NeedleRowsView& rows,
                                       const ParameterFiles& files, uint32_t system);
// Machine kind 1 with controller type 0: the gauge is zt.ini [MachineType] StitchNum
// (default 12). 0 as soon as a line's speed index or speed value has no speed.
std::optional<float> EstimatePieceTimeKind1(std::span<const tagCNTLINE> lines,
                                            const NeedleRowsView& rows, const ParameterFiles& files);
// Machine kind 1 with another controller type: its parameters are never loaded, so 0.
float EstimatePieceTimeKind1Prm();

}  // namespace stovik
