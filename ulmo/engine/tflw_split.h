#pragma once
// Pieces of the jacquard rows whose backing plane holds runs of 1 that both back ends
// share, for both walks: the needles of a run and of a colour pass with their control
// records, the backing of a colour, the tie between neighbours, and whether the row's
// carriers stay in work after it.

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/model/suogu.h"

namespace tflw {

// The control walk names the 0-based cam system whose action list takes the records;
// the needle walk passes kNoRecords.
inline constexpr int kNoRecords = -1;

// The needles of the run (0-based nStart..nEnd, its carrier in bValue) knitted with
// their own carrier into front.
void KnitRun(CCompile& e, uint8_t** planes, uint8_t* steps, uint8_t* front, const tagSUOGU& run,
             int16_t row, uint8_t& nextCam, int sys);
// One colour pass over every needle of the row into front and back; the phase is the
// backing row counter.
void KnitColour(CCompile& e, uint8_t** planes, uint8_t* steps, uint8_t* front, uint8_t* back,
                uint8_t colour, int sys);
// The backing row of the colour at index k of the row's passes, on the back bed: per
// needle from plane 2 for backing type 17, else by the row's type over needles
// 1..width1; the user table moves on a row.
void BackColour(CCompile& e, uint8_t** planes, uint8_t* back, uint8_t colour, const RowSettings& r,
                int16_t width1, int k, uint8_t* mark);
// Control walk: the .dat lines of a colour pass in the system's record, the front
// row's and (withBack) the backing row's, counted as the needle walk stores them; a
// backing that selects needles adds {2, 2}.
void CountColourLines(CCompile& e, int sys, bool withBack, const std::vector<uint8_t>& back);
// The tie (cam 4 in both nibbles) on the needle beyond edge in the walk's direction
// step, on the bed only; the control walk records it as {4, 68}.
void LinkTuck(CCompile& e, uint8_t* front, int edge, int step, int sys);
// 1 when the row after the 0-based row is a jacquard row with backing per needle (17),
// which takes over the carriers where this row leaves them.
bool KeepsCarriersIn(const CCompile& e, const uint8_t* opt, int optWidth, int row);

}  // namespace tflw
