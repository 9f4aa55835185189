#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// Queries on the smart carrier tables (positions m_nGauzePos, sides m_nGauzeDrt) and
// the carrier-move rows built from them. A carrier stands inside a..b when a + 2 <
// its position < b - 2. Carriers outside 1-16 are ignored.

// The carriers of the mask standing inside a..b.
uint16_t GetGauzesInside(const tagINSROWS& ctx, int a, int b, uint16_t mask);
// The carriers brought in (m_wInMask) standing inside a..b, and, when v is not 0,
// whose side + 1 is v.
uint16_t GetInnerGauzeMask(const tagINSROWS& ctx, int a, int b, int v);
// The same whose start side (m_nSrcGauzeDrt) is the left / the right.
uint16_t GetInnerLeftGauzeMask(const tagINSROWS& ctx, int a, int b);
uint16_t GetInnerRightGauzeMask(const tagINSROWS& ctx, int a, int b);
// The carrier of the mask nearest the left (side non-zero: smallest position) or the
// right (side 0: largest); the lower carrier on a tie, 0 for an empty mask.
uint8_t GetEdgeGauze(const tagINSROWS& ctx, uint16_t mask, int side);
// Of the carriers of the mask standing on from..to: with flag set the largest position,
// never below from; with it clear the smallest, never above to. out gets exactly the
// carriers standing on that position.
int GetMaskGauzeEdge(const tagINSROWS& ctx, uint16_t mask, int from, int to, int flag,
                     uint16_t* out);

// A carrier-move row: 186 at carrier n's position, carrier n and the partner, side =
// n's side + 1; n's side then changes.
tagINSROW NewGauzeMoveRow(tagINSROWS& ctx, uint8_t n, int width, uint8_t partner);
// For each carrier of the mask in carrier order, a move row with 186 at the needle
// onto the list of the 1-based row before `row`; each carrier's side changes.
void AddGauzeTurnRows(tagINSROWS& ctx, uint16_t mask, int needle, int width, int row);
// The carriers of the mask two by two: the first of a pair gets a move row onto the
// list of the 0-based list row, the second rides in it as the partner and changes its
// side too.
void AddGauzePairRows(tagINSROWS& ctx, uint16_t mask, int width, int listRow);
// Onto the list of the list row: a copy of needles from..to of the row with their
// carrier colours made plain knit codes, knitted by the span's first carrier.
void AddPlainCopyRow(tagINSROWS& ctx, const uint8_t* row, int width, int listRow, int from, int to);
// Walks from..to with the span's first carrier, then the carrier of each carrier colour
// met: while that carrier is in the mask, out gets 10 where the needle's carrier mask
// (m_pNeedleMask) shares a carrier with the mask and 8 elsewhere; while it is not, out
// gets 9 where the needle's mask shares one. Other needles of out stay.
void FillMaskRow(const tagINSROWS& ctx, uint8_t* out, const uint8_t* row, int from, int to,
                 uint16_t mask);
