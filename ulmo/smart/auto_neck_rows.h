#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// What the neck opening and the bind-off share: their generated rows and the record
// bytes those rows get.

// A staircase step's loop lands two needles on.
inline constexpr int kStepReach = 2;

// Writes code at the 1-based needle when it lies on the row of width needles.
void PutCode(uint8_t* row, int width, int needle, uint8_t code);

// Appends a generated row to the insertion list of 0-based row listRow (which must
// exist) with its carrier and densities; returns its plane-0 codes, valid until the
// next row is pushed onto that list.
uint8_t* PushNeckRow(tagINSROWS& s, int width, int listRow, uint8_t carrier, uint8_t density,
                     uint8_t tranDensity);

// A bind-off step onto the list of listRow with carrier h and both bind-off
// densities: needle k knits with 71 and its loop lands two needles to the right (side
// 0), or with 61 and two needles to the left (side non-zero).
void PushTrocarStep(tagINSROWS& s, int width, int listRow, int k, int side, uint8_t h);
// The row that ends a staircase of odd length: 186 on needle k, carrier h, no densities.
void PushTrocarParity(tagINSROWS& s, int width, int listRow, int k, uint8_t h);

// Record bytes of a generated row over its anchor's copy. The anchor's carriers leave
// the record; the row's carrier goes into byte 59, or under the carrier lock into
// byte 60 for a carrier locked to the second system (neck opening) or into the slot
// the bind-off row named it in (bind-off, slot 1-3); without the lock a locked carrier
// fixes the neck row's direction rule. Densities go into the knitting and transfer
// density bytes.
void FillNeckRecord(uint8_t* record, const tagINSROW& row, uint8_t yarnLock);
void FillTrocarRecord(uint8_t* record, const tagINSROW& row, uint8_t yarnLock, int slot);
