#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// The carrier passes of a normal jacquard row or row part: one insertion row per
// carrier onto the source row's list (m_pInsRows), in knitting order, each knitting
// the carrier's front stitches and its share of the backing (m_pNeedleMask, made by
// MakeTflwBackMask). Row codes are the source row turned into carrier colours
// (SetRowGauzeColor). Carrier lists hold one entry per carrier in bValue, in pass
// order. Needles 1-based, ranges inclusive; rows 0-based.

// Reorders the row's list against the previous row's list and the next row's.
void OrderTflwRowGauze(const std::vector<tagSUOGU>& prev, std::vector<tagSUOGU>& list,
                       const std::vector<tagSUOGU>& next, int backType);
// Reorders a part's list on the first split row from the last whole row's list.
void OrderTflwPartGauze(const std::vector<tagSUOGU>& whole, std::vector<tagSUOGU>& part,
                        const std::vector<tagSUOGU>& nextPart, int backType);
// Moves the backing masks (indexed by needle - 1) that hold none of the range's
// carriers to the jacquard partner of their lowest carrier.
void MapTflwMaskToPair(uint16_t* masks, const uint8_t* row, int first, int last);
// Pushes the passes of the list over first..last of source row srcRow; first and last
// come back moved inwards by the bind-off steps made at the part's edges. next is the
// next row's codes when it is a jacquard row, else null. 0, or the negative status of
// a bind-off step that failed (its stop is left in the context).
int MakeTflwColorRows(SmartContext& s, const uint8_t* row, int width, int& first, int& last,
                      int srcRow, std::vector<tagSUOGU>& list, int backType,
                      const uint8_t* next);
// Knits the left part g..m and the right part o..h, farther apart than the intarsia
// safety length, together: two-carrier rows of knit type 91 where both parts have a
// pass. dumu is the row's density byte (131..198: left and right densities). 0 or a
// negative status as MakeTflwColorRows.
int MakeTflwTwoPartRows(SmartContext& s, const uint8_t* row, int width, int& g, int m, int o,
                        int& h, int srcRow, std::vector<tagSUOGU>& left,
                        std::vector<tagSUOGU>& right, uint8_t dumu, int backType);
// Tucks long floats of a pass row over first..last for a row of count carriers.
void AddTflwTuckSafe(uint8_t* pass, int first, int last, int count, int backType);
// Writes an elastic tuck line into line over first..last where the row has stitches.
void MakeTflwLaikaLine(uint8_t* line, const uint8_t* row, int first, int last, int phase);
