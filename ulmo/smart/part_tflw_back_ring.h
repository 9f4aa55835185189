#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// The 1x1 backing of partial-jacquard rows: one back-stitch carrier per needle,
// rotating along a run of needles through the carrier rings of m_pNeedleLists (slot 0
// of a ring is its head), and moving on by one slot from one row to the next. Needles
// are 0-based here; masks hold one 16-bit carrier mask per needle (bit n-1 for
// carrier n).

// The mask without its lowest carriers, removed one at a time until k of its n
// carriers remain.
uint16_t KeepHighCarriers(uint16_t mask, int k, int n);

// Fills the empty slots of the ring going backwards from `slot`: first the carriers of
// `missing` that the left mask holds, then the other missing carriers, lowest first.
void FillBackRing(tagGAUZERING& ring, int slot, uint16_t missing, uint16_t leftMask);

// Gives every needle first, first + 2, ..., last a ring of the carriers of `mask`:
// a needle of the run whose ring already has them moves on by one slot and the others
// follow it; otherwise the first needle's ring is rebuilt from its old ring advanced
// by one slot (FillBackRing completes it). The needle two to the right of another
// starts one slot further round.
void RotateBackRing(tagINSROWS& ctx, int first, int last, uint16_t leftMask, uint16_t mask);

// Backing type 0 ("00. 1x1天竺") over the even needles of the row: odd needles lose
// their carriers, each run of equal masks gives carriers its neighbours share away
// and keeps at most one carrier per needle, and each needle keeps only the head of
// its ring.
void PartTflwBack1x1(tagINSROWS& ctx, uint16_t* masks, int width);

// The same two over every needle instead of the even ones.
void RotateBackRingAll(tagINSROWS& ctx, int first, int last, uint16_t leftMask, uint16_t mask);
void PartTflwBack1x1All(tagINSROWS& ctx, uint16_t* masks, int width);
