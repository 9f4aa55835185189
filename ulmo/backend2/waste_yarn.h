#pragma once

#include <cstdint>

namespace ulmo {

// The two waste-yarn carriers of controller type 5.
struct WasteYarn {
    uint8_t first = 0;
    uint8_t second = 0;  // 0: none
};

// The lowest two carriers of the tail-yarn mask (bit n-1 = carrier n). A mask of fewer
// than two gives 8 as the second and, when the first is 8 or missing, 1 as the first:
// the settings' defaults.
inline WasteYarn TailYarnCarriers(uint16_t tail) {
    WasteYarn w;
    int found = 0;
    for (int c = 1; c <= 16 && found < 2; ++c) {
        if ((tail & (1u << (c - 1))) == 0) continue;
        (found++ == 0 ? w.first : w.second) = static_cast<uint8_t>(c);
    }
    if (found < 2) {
        w.second = 8;
        if (w.first == 0 || w.first == 8) w.first = 1;
    }
    return w;
}

// The start board's waste yarns: those of the tail-yarn mask, the second taking the
// first's place when the start section (bit n-1 for carrier n) does not use the first
// but uses it, else the cloth's carrier taking it.
inline WasteYarn StartBoardWasteYarn(uint16_t tail, uint16_t startCarriers, uint8_t clothCarrier) {
    WasteYarn w = TailYarnCarriers(tail);
    const auto used = [&](uint8_t c) { return c != 0 && (startCarriers & (1u << (c - 1))) != 0; };
    if (!used(w.first)) {
        if (used(w.second)) {
            const uint8_t first = w.first;
            w.first = w.second;
            w.second = first;
        } else {
            w.first = clothCarrier;
        }
    }
    return w;
}

}  // namespace ulmo
