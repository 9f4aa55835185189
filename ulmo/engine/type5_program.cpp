/*
 * Packs low nibbles in pairs, first one high: 1, 2, 3 become 0x12, 0x30.
 */
#include "ulmo/engine/type5_program.h"

void PackNibbleRow(const uint8_t* row, int width, uint8_t* out) {
    for (int i = 0; i < width; i += 2) {
        const uint8_t high = static_cast<uint8_t>((row[i] & 0x0F) << 4);
        const uint8_t low = i + 1 < width ? static_cast<uint8_t>(row[i + 1] & 0x0F) : uint8_t{0};
        out[i / 2] = static_cast<uint8_t>(high | low);
    }
}
