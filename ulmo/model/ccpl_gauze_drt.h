#pragma once

#include <cstddef>
#include <cstdint>

#include "ulmo/model/cgauze.h"
#include "ulmo/model/gauze_info.h"
#include "ulmo/model/zt_opt.h"

// Small pieces that the row finders of the carrier-direction planning share.
// Needles are 1-based.

namespace ulmo {

// Knit type of the 0-based row of 132-byte option rows, 1 read as 0.
inline uint8_t KnitTypeOfRow(const uint8_t* records, int index) {
    return ZtKnit::Normalize(
        records[static_cast<size_t>(index) * ZT_OPT::kSize + ZT_OPT::kKnitType]);
}

// The first and last needle of the row that make a stitch (CCheck's 0_16 sense);
// false, with both 0, when the row makes none.
bool GetStitchSpan(const uint8_t* row, int width, int& left, int& right);

// The stitch span, or the span of any non-zero code when the row makes no stitch;
// both 0 for an empty row.
void GetKnitOrCodeSpan(const uint8_t* row, int width, int& left, int& right);

// The direction of a carrier's next pass: 2 when it stands at the right, 1 at the
// left, 0 for a number outside 1-16.
int GetGauzePassDrt(const CGauze& gauze, int carrier);

// Puts a carrier (1-16) at a side directly: 0 left, 1 right.
void SetGauzeSide(CGauze& gauze, int carrier, uint8_t side);

// The side a carrier ends at after a pass in the direction: right after 1.
inline uint8_t SideAfterPass(int drt) { return drt == 1 ? 1 : 0; }

// Adds a carrier (1-16) to the plan with the needles it works over; nothing without a
// plan or for another number.
void RecordGauze(tagGAUZEINFO* plan, int carrier, int start, int end);

}  // namespace ulmo
