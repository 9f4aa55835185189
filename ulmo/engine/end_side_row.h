#pragma once

#include <cstdint>

#include "ulmo/engine/ccompile.h"

// Where the messages that a program ends with the carriage on the right, or with
// carriers away from home or not taken out, point: the row whose pass left them there.

// The status value for compile row `row` (0-based; below 0: none): its source row in the
// low 16 bits and, for a macro row, its user macro (1-64) in bits 16-23; 0 for none.
int32_t EndSideRowValue(const CCompile& e, uint8_t* const* planes, const uint8_t* opt, int width, int optWidth,
                        int row);

// Notes compile row `row` in m_nGauzeTurnRow for every carrier whose side now differs
// from its side in `before` (16 sides, as CGauze::GetGauzeDrt gives them).
void NoteCarrierTurns(CCompile& e, const uint8_t* before, int row);

// Reports the carriers of `mask` under `code` (-135, -136), one message per carrier:
// the carrier (1-16) in bits 24-28 over the EndSideRowValue of the row that turned it
// last. The run is marked as warned and pauses once, after the last.
void WarnCarriers(CCompile& e, int32_t code, uint16_t mask, uint8_t* const* planes, const uint8_t* opt, int width,
                  int optWidth);
