#pragma once

#include <cstdint>

#include "libs/machine_records/control_records.h"
#include "ulmo/engine/line_data.h"

// Lines and records of the auxiliary carrier programmes of controller type 5. Their
// needles carry only the no-selection code 15; a record names one line per half of a
// cam system.

namespace ulmo {

// A line over the bed's width, with carrier masks when carriers run in it.
tagLINEDATA AuxLine(int width, bool carriers);

// Code 15 at the 1-based needle, with the carrier's bit (carrier 1-16) when the line
// has masks; a needle off the bed is skipped.
void MarkAuxNeedle(tagLINEDATA& line, int needle, uint8_t carrier = 0);

// The half of cam system sys (1 or 2) runs the line with the carrier: the line on both
// beds, command 8, code 15, and the carrier's bit.
void NameAuxLine(CntLineBytes& rec, int sys, uint16_t line, uint8_t carrier);

// Speed, take-down, auxiliary take-down and roller bytes of a carrier move.
void SetAuxMoveParams(CntLineBytes& rec, uint8_t value);

}  // namespace ulmo
