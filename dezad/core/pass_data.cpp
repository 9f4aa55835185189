#include "dezad/core/pass_data.h"

namespace dezad {

uint8_t PassCarrier(const tagPASSDATA& r) {
    if (IsPerSystemForm(r)) return r.bGauze[0];
    // An intarsia pass names its first carrier only when slot 1 is in use.
    if (IntarsiaMask(r) != 0) return (r.bSlotMask & 0x80) != 0 ? r.bGauze[0] : 0;
    for (uint8_t carrier : r.bGauze) {
        if (carrier != 0) return carrier;
    }
    return 0;
}

SelectTable::SelectTable(const uint8_t (&values)[15]) {
    for (uint8_t v : values) {
        if (v >= 1 && v <= 15) m_bOn[v] = true;
    }
}

}  // namespace dezad
