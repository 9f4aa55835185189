#pragma once
// Pieces of the jacquard rows whose backing plane holds runs of 1 that both back ends
// share, for both walks: the needles of a run with their control records, the lines of
// a colour pass, the tie between neighbours, and whether the row's carriers stay in
// work after it. The colour passes themselves are knitted as tflw_rows.h knits them.

#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/suogu.h"

namespace tflw {

// The control walk names the 0-based cam system whose action list takes the records;
// the needle walk passes kNoRecords.
inline constexpr int kNoRecords = -1;

// The needles of the run (0-based nStart..nEnd, its carrier in bValue) knitted with
// their own carrier into front.
void KnitRun(CCompile& e, uint8_t** planes, uint8_t* steps, uint8_t* front, const tagSUOGU& run,
             int16_t row, uint8_t& nextCam, int sys);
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
