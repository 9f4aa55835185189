/*
 * Decodes the bytes of a control record into the panel's row. ShowColumn handles one cam system,
 * passing its two half-blocks through ShowAction and ShowLamps, and ShowSharedButtons reads the
 * fields that belong to the whole row. The pointers carry no length, so the caller must supply
 * enough bytes.
 */
#include "libs/simpanel/core/row_reading.h"

#include <array>

#include "platform/win/byte_order.h"

namespace simpanel {
namespace {

void ShowAction(ActionPair& pair, uint8_t action, const RowForm& form) {
    const int code = DisplayCode(action);
    // The form's limit counts as well as a missing code: with lastActionCode 9, action 16 shows
    // code 9, but action 25 has code 10 and is kept.
    pair.keep = code < 0 || code > form.lastActionCode;
    if (!pair.keep) pair.code = code;
}

void ShowLamps(std::array<bool, 16>& lamps, uint16_t selector, const RowForm& form) {
    // Lamp n is bit n, so selector 0x0005 lights lamps 0 and 2 when firstLamp is 0.
    for (int n = form.firstLamp; n < 16; ++n) lamps[static_cast<size_t>(n)] = (selector >> n) & 1u;
}

}  // namespace

int DisplayCode(uint8_t action) {
    switch (action) {
        case 0: return 0;
        case 1: return 3;
        case 4: return 8;
        case 6: return 4;
        case 7: return 5;
        case 8: return 1;
        case 10: return 6;
        case 11: return 11;
        case 12: return 7;
        case 13: return 2;
        case 16: return 9;
        case 20: return 14;
        case 21: return 15;
        case 22: return 12;
        case 24: return 13;
        case 25: return 10;
        default: return -1;
    }
}

void ShowColumn(PanelColumn& c, int system, const uint8_t* lower, uint16_t carriers,
                const RowForm& form) {
    // The last word read is at upper + 7, so 19 bytes from `lower` must be readable.
    const uint8_t* upper = lower + kUpperBlock;
    c.system = system;
    c.topRow = zt::GetU16LE(upper);
    c.bottomRow = zt::GetU16LE(lower);
    ShowAction(c.lower, lower[2], form);
    ShowAction(c.upper, upper[2], form);
    ShowLamps(c.lowerInner, zt::GetU16LE(lower + 3), form);
    ShowLamps(c.lowerOuter, zt::GetU16LE(lower + 7), form);
    ShowLamps(c.upperInner, zt::GetU16LE(upper + 3), form);
    ShowLamps(c.upperOuter, zt::GetU16LE(upper + 7), form);
    for (int k = 1; k <= 8; ++k) {
        // Each byte runs from its high bit down: carrier 1 is bit 7 and carrier 8 bit 0, then
        // carrier 9 is bit 15 and carrier 16 bit 8.
        c.carriers[static_cast<size_t>(k - 1)] = (carriers >> (8 - k)) & 1u;
        c.carriers[static_cast<size_t>(k + 7)] = (carriers >> (16 - k)) & 1u;
    }
}

// Reads up to byte 127, so r must point to a full 128-byte record. Buttons not named here, such as
// 1506, keep their values.
void ShowSharedButtons(PanelRow& row, const uint8_t* r) {
    row.Button(1501) = r[92];
    row.Button(1502) = r[93];
    row.Button(1503) = r[94];
    // Bit 7 is not part of the shown number: 0x85 shows as 5.
    row.Button(1504) = r[95] & 0x7F;
    row.Button(1505) = r[96] & 0x7F;
    // High byte first, unlike the little-endian words below: bytes 0x80, 0x03 give 0x8003.
    row.Button(1507) = (r[100] << 8) | r[101];
    row.Button(1508) = r[107];
    row.Button(1510) = r[97];
    row.Button(1511) = r[120];
    row.Button(1513) = r[102];
    row.Button(1515) = r[119];
    row.Button(1517) = r[111];
    row.Button(1519) = r[110];
    row.repeatFirst = zt::GetU16LE(r + 122);
    row.repeatLast = zt::GetU16LE(r + 124);
    row.repeatCount = zt::GetU16LE(r + 126);
}

}  // namespace simpanel
