#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"

// Row routines of the smart passes that the carrier planning uses too. Needles are
// 1-based, ranges inclusive; a code is written only on needles 1..width. A carrier
// colour is a code with a carrier 1-16 (CCPL::GetGauzeFromYarnColor); a transfer or
// racking code one with a knitting bed (GetTranKnitBed).

// 1 when a needle from..to holds code 70, else 0.
int HasColor70(const uint8_t* row, int from, int to);

// Walks from..to with a current carrier that starts as `carrier` and that every
// carrier colour replaces: each code 70 becomes the front carrier colour 160 +
// current carrier (160 while there is none) and gets 110 in the marks row when one
// is given. A carrier outside 1-16 counts as none.
void FillColor70Gauze(uint8_t* marks, uint8_t* row, int from, int to, uint8_t carrier);

// The first front carrier colour (161-176) of the row; 0 when none.
uint8_t GetFirstFrntYarnColor(const uint8_t* row, int width);
// The last front carrier colour at or before needle n; 0 when none.
uint8_t GetLastFrntYarnColor(const uint8_t* row, int n);

// Turns the transfer and racking codes of carrier-less sections (no carrier colour
// between start and end) into the section carrier's back colour (bed 2) or front
// colour, and the neighbouring needle of the section before and after into theirs;
// the former codes go into the copy row when one is given.
void SetSectTranColor(uint8_t* copy, uint8_t* row, int width,
                      const std::vector<tagSUOGU>& sections);

// Rewrites the transfer and racking codes of a row in place: back-bed ones become 2,
// both-bed ones 10, front ones the row's only front carrier colour or the nearest
// carrier colour by the way the code moves; the former codes go into the copy row
// when one is given. With sections, SetSectTranColor runs first.
void SetRowGauzeColor(uint8_t* copy, uint8_t* row, int width,
                      const std::vector<tagSUOGU>* sections);

// 1 when the carrier colours from..to all belong to one carrier, which goes to `out`
// (when given); 0 when a second carrier appears (`out` gets the first one met) or
// when the range holds no carrier colour (`out` gets 0).
int GetSingleGauze(const uint8_t* row, int from, int to, uint8_t* out);
// 1 when the carrier colours from..to name two or more carriers, the back-bed
// carrier colours 141-156 not counted; else 0.
int HasMultiGauze(const uint8_t* row, int from, int to);

// 1 when a needle 1..width holds a transfer or racking code, else 0.
int HasTranColor(const uint8_t* row, int width);
// 1 for a code 120-156 or 158-183 that is no carrier colour (120, 137-140, 158-160,
// 177-183), else 0.
int IsFreeMacroColor(uint8_t code);
// 1 when the first and the last carrier colour from..to name one carrier n whose entry
// n - 1 of the 16-byte table is not 0, else 0.
int IsOneLockedGauze(const uint8_t* row, int from, int to, const uint8_t* table);
// 1 when every carrier of the mask has a non-zero entry in the 16-byte table, else 0.
int IsMaskAllSet(uint16_t mask, const uint8_t* table);
