/*
 * Measures the needle span of a row, derives the direction of a pass, and stores carrier sides and
 * plan entries for the row finders. Needles and carriers count from 1, and 0 stands for none. A
 * direction follows from the side where the carrier stands, so it must be read before that carrier
 * is shifted.
 */
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl_gauze_drt.h"

using ulmo::GetStitchSpan;
using ulmo::IsValidGauze;

bool ulmo::GetStitchSpan(const uint8_t* row, int width, int& left, int& right) {
    left = 0;
    right = 0;
    if (row == nullptr || width < 1) return false;
    const int first = CCheck::GetLeftStart0_16(row, 1, width);
    if (first > width) return false;
    left = first;
    right = CCheck::GetRghtEnd0_16(row, first, width);
    return true;
}

void ulmo::GetKnitOrCodeSpan(const uint8_t* row, int width, int& left, int& right) {
    if (GetStitchSpan(row, width, left, right)) return;
    if (row == nullptr || width < 1) return;
    const int first = CCheck::GetLeftStart(row, 1, width);
    if (first > width) return;
    left = first;
    right = CCheck::GetRghtEnd(row, first, width);
}

int ulmo::GetGauzePassDrt(const CGauze& gauze, int carrier) {
    if (!IsValidGauze(carrier)) return 0;
    // Side 0 gives direction 1 and another side 2, which leaves 0 to mean an invalid carrier.
    return gauze.GetYarnDrt(static_cast<uint8_t>(carrier)) != 0 ? 2 : 1;
}

void ulmo::SetGauzeSide(CGauze& gauze, int carrier, uint8_t side) {
    if (!IsValidGauze(carrier)) return;
    uint8_t sides[16];
    gauze.GetGauzeDrt(sides);
    sides[carrier - 1] = side;
    gauze.SetGauzeDrt(sides);
}

void ulmo::RecordGauze(tagGAUZEINFO* plan, int carrier, int start, int end) {
    if (plan == nullptr || !IsValidGauze(carrier)) return;
    // Carrier 3 sets bit 2, value 4; recording it again replaces its span.
    plan->wGauzeMask = static_cast<uint16_t>(plan->wGauzeMask | (1u << (carrier - 1)));
    plan->stSpan[carrier - 1].nStart = static_cast<int16_t>(start);
    plan->stSpan[carrier - 1].nEnd = static_cast<int16_t>(end);
}
