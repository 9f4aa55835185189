#pragma once

#include <cstdint>
#include <span>

#include "libs/machine_records/control_records.h"
#include "stovik/core/needle_rows_view.h"
#include "stovik/core/piece_time.h"
#include "ztd/core/panel_buffers.h"

// The viewer panel's estimate of the knitting time of one piece, on the simulation's
// walk (stovik/core/piece_time.h) with the viewer's own carriage-speed tables.
namespace ztd {

// Speed settings 20-104; no speed beyond them. The pass table is the simulation's
// pass table moved down by one setting; the turning table equals the simulation's.
stovik::SpeedTable PassSpeeds();
stovik::SpeedTable TurningSpeeds();

// Seconds for one piece by the machine word: machine kind 1 the turning method (from
// the side files for controller type 0, else from the .PRM speeds and turning
// distances, which need the .PRM and the .SET), any other kind the pass method (from
// the side files). 0 when a buffer it needs is missing, the gauge is 0 or a row's speed
// index selects no speed in the method's table; repeat-block rows outside the program
// add nothing.
float EstimatePieceTime(std::span<const tagCNTLINE> lines, const stovik::NeedleRowsView& rows,
                        const PanelBuffers& buffers, uint32_t word);

}  // namespace ztd
