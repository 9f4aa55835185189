/*
 * Keeps the partner table and the open flags in step as choices change. The constructor derives
 * the flags from a stored table, and Choose releases the old partners before it ties the new pair.
 */
#include "korvane/document/tflw_pairs.h"

namespace korvane {

uint8_t TflwLockShown(uint8_t stored) { return stored <= 2 ? stored : 0; }

TflwPairChoices::TflwPairChoices(const std::array<uint8_t, kTflwCarriers>& pairs) {
    open_.fill(true);
    for (int i = 0; i < kTflwCarriers; ++i) partner_[i] = pairs[i] <= kTflwCarriers ? pairs[i] : 0;
    // A closed choice closes no other: with 1 and 2 showing each other, 1 closes 2, then 2 is
    // passed over and 1 stays open.
    for (int carrier = 1; carrier <= kTflwCarriers; ++carrier) {
        const uint8_t partner = Partner(carrier);
        if (IsOpen(carrier) && partner != 0 && partner != carrier) open_[partner - 1] = false;
    }
}

int TflwPairChoices::FindOther(int carrier, uint8_t value) const {
    for (int other = 1; other <= kTflwCarriers; ++other)
        if (other != carrier && Partner(other) == value) return other;
    return 0;
}

void TflwPairChoices::Choose(int carrier, uint8_t partner) {
    if (carrier < 1 || carrier > kTflwCarriers || partner > kTflwCarriers) return;
    // The choice already shows the new partner; what it showed before is found by the
    // others that showed this carrier.
    partner_[carrier - 1] = partner;
    // With pairs 1-2 and 3-4, Choose(1, 3) frees 2, which showed 1, then 4, which showed 3; after
    // that 3 shows 1 and is closed.
    for (const uint8_t value : {static_cast<uint8_t>(carrier), partner}) {
        if (const int other = FindOther(carrier, value)) {
            partner_[other - 1] = 0;
            open_[other - 1] = true;
        }
    }
    if (partner != 0 && partner != carrier) {
        partner_[partner - 1] = static_cast<uint8_t>(carrier);
        open_[partner - 1] = false;
    }
}

}  // namespace korvane
