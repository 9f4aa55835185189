#pragma once

#include <array>
#include <cstdint>

#include "ulmo/model/gauze_info.h"

namespace korvane {

// Needles between the knitting and a carrier's parking place, zt.ini [AutoTakeGauze]:
// Outnum1 for a carrier not used again (and carriers 1 and 8), Outnum2 for a carrier
// used again, Outnum3 for a carrier whose partner eight numbers away knits in between.
// Read values are kept within 0 and the widest canvas.
struct TakeGauzeDistances {
    int32_t outnum1 = 10;
    int32_t outnum2 = 2;
    int32_t outnum3 = 50;
};
TakeGauzeDistances ReadTakeGauzeDistances();

// The bring-in and take-out marks (runs of code 16) of every carrier in plane 0
// (width needles, rows padded to 4) of rows 1..endRow, from one carrier plan per row
// (plans[r - 1]) and the row records (132 bytes a row). A row uses a carrier when its
// plan has a direction and the carrier's bit. A carrier comes in on the first row of
// each stretch of its uses (stretches end after more than five rows with a direction
// that lack it) and goes out on the stretch's last row, towards the used columns of
// the rows before its next use. Carriers 1 and 8 stay in when the stretch runs to the
// end row. Marks go only into rows of knit type 0 whose column 73 does not suppress
// them (1 the bring-in, 2 the take-out); the parking places move on in every row.
// startSides: non-zero when the carrier starts on the right. Nothing is written
// outside the plane; nothing happens when rows 1..endRow hold no stitch.
void WriteTakeGauzeMarks(uint8_t* plane0, int32_t width, const uint8_t* rows,
                         const tagGAUZEINFO* plans, int32_t endRow,
                         const std::array<uint8_t, 16>& startSides,
                         const TakeGauzeDistances& distances);

}  // namespace korvane
