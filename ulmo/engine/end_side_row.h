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

// Walks compile row `row` through `walk` (returning the walk's status), noting in
// *lastTurn (when given) the row if the carriage turned, and each carrier's turn as
// NoteCarrierTurns does.
template <class Walk>
int WalkNotingTurns(CCompile& e, int row, int* lastTurn, Walk&& walk) {
    const uint8_t before = e.m_bDirection;
    uint8_t carriers[16];
    e.m_Gauze.GetGauzeDrt(carriers);
    const int walked = walk();
    if (lastTurn != nullptr && e.m_bDirection != before) *lastTurn = row;
    NoteCarrierTurns(e, carriers, row);
    return walked;
}

// Reports the carriers of `mask` under `code` (-135, -136), one message per carrier:
// the carrier (1-16) in bits 24-28 over the EndSideRowValue of the row that turned it
// last. The run is marked as warned and pauses once, after the last.
void WarnCarriers(CCompile& e, int32_t code, uint16_t mask, uint8_t* const* planes, const uint8_t* opt, int width,
                  int optWidth);
