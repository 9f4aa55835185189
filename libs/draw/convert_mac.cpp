#include "libs/draw/convert_mac.h"

#include "platform/win/byte_order.h"

namespace draw {
namespace {

constexpr int kReversedBytes[] = {81, 84, 87, 90};
// Two bytes of each of the six system slots.
constexpr int kSlotBytes[] = {2, 6, 12, 16, 22, 26, 32, 36, 42, 46, 52, 56};

// 1-based position of the first set bit among bits first, first + step, ...
// (four of them) of value; 0 when none is set.
uint8_t FirstSetPosition(uint8_t value, int first, int step) {
    for (int i = 0; i < 4; ++i)
        if (value & (1u << (first + i * step))) return static_cast<uint8_t>(i + 1);
    return 0;
}

void ConvertRecord(uint8_t* r, int index, int controllerType) {
    for (int offset : kReversedBytes)
        if (r[offset] != 0) r[offset] = zt::ReverseBits(r[offset]);

    r[121] = r[113] & 0x7F;

    r[102] = r[125];
    r[125] = 0;

    const uint16_t g = zt::GetU16LE(r + 117);
    if (g != 0) {
        zt::PutU16LE(r + 122, static_cast<uint16_t>(g + 1));
        zt::PutU16LE(r + 124, static_cast<uint16_t>(index + 1));
        r[126] = r[119];
    }

    if (controllerType == 1 || controllerType == 4) r[119] = r[91];

    r[95] &= 0x7F;
    r[96] &= 0x7F;

    r[105] = FirstSetPosition(r[85], 0, 2);
    r[106] = FirstSetPosition(r[85], 1, 2);
    r[110] = FirstSetPosition(r[99], 0, 1);

    for (int offset : kSlotBytes)
        if (r[offset] == 14) r[offset] = 24;
}

}  // namespace

void ConvertMac(uint8_t* records, int count, int controllerType) {
    for (int k = 0; k < count; ++k) ConvertRecord(records + k * kCntLineSize, k, controllerType);

    if (controllerType != 1) return;
    for (int k = 0; k < count; ++k) {
        uint8_t& b = records[k * kCntLineSize + 100];
        b = static_cast<uint8_t>((b & ~0x03u) | ((b & 0x01u) << 1) | ((b & 0x02u) >> 1));
    }
}

}  // namespace draw
