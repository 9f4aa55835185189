#pragma once
// Hand-made machine files of a small project for the simulation's tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"
#include "tests/support/machine_file_fixtures.h"

namespace stovik_test {

using Bytes = std::vector<uint8_t>;

// A 100-byte project header.
inline Bytes Header(uint8_t type, uint8_t kind, uint8_t version = 5, uint8_t header2 = 0,
                    uint8_t byte6 = 0, uint8_t byte7 = 0, uint8_t gauge = 12) {
    Bytes h(100, 0);
    h[0] = 'Z';
    h[1] = 'T';
    h[2] = header2;
    h[3] = version;
    h[4] = type;
    h[5] = kind;
    h[6] = byte6;
    h[7] = byte7;
    h[21] = gauge;
    return h;
}

// Needle rows of width × height with cell (r, j) = (r + 2j) % 16.
inline Bytes Cells(int width, int height) {
    Bytes cells(static_cast<size_t>(width * height));
    for (int r = 0; r < height; ++r)
        for (int j = 0; j < width; ++j) cells[static_cast<size_t>(r * width + j)] = static_cast<uint8_t>((r + 2 * j) % 16);
    return cells;
}

// One byte per needle, with the colour index repeated in the high nibble: only the
// low nibble counts.
inline Bytes DatBytes(int width, int height, const Bytes& cells) {
    Bytes noisy;
    for (uint8_t c : cells) noisy.push_back(static_cast<uint8_t>(c * 0x11));
    return zt_test::NeedleBytesFile(width, height, noisy);
}

using zt_test::PackedNeedleFile;

// A 128-byte line of bytes seed + 7i whose eight half-blocks name machine rows of a
// needle file of `rows` rows: half-block hb names row 1 + (seed + hb) % rows.
inline Bytes Record128(uint8_t seed, int rows) {
    Bytes r(kCntLineSize);
    for (int i = 0; i < kCntLineSize; ++i) r[static_cast<size_t>(i)] = static_cast<uint8_t>(seed + 7 * i);
    for (int hb = 0; hb < 8; ++hb)
        zt::PutU16LE(r.data() + 10 * hb, static_cast<uint16_t>(1 + (seed + hb) % rows));
    return r;
}

// The control files with a mark in the head's first byte, which no reader reads.
inline Bytes Con128(const std::vector<Bytes>& records) { return zt_test::CntFile128(records, {0x5A}); }
inline Bytes Con182(const std::vector<Bytes>& records) { return zt_test::ConFile182(records, {0x11}); }

// A one-system record: back row 2, front row 1, knit on the front with colours 1 and 3,
// the back's two stages 2 and 5 / 4, carriers 1 and 3, clamps 3 (closed) and 2 (open),
// scissors 1, start board 4, racking left over one needle by 2, a repeat block 1-2 x 3.
inline Bytes ConRecord() {
    Bytes s(kConLineSize, 0);
    zt::PutU16LE(s.data(), 2);
    s[2] = 4;
    s[3] = 1;
    zt::PutU16LE(s.data() + 4, 2);
    s[6] = 3;
    s[7] = 2;
    s[8] = 13;
    s[9] = 2;
    s[10] = 5;
    s[40] = 4;
    s[70] = 1;
    s[71] = 3;
    s[86] = 8;
    s[87] = 1;
    s[88] = 3;
    s[118] = 7;
    zt::PutU16LE(s.data() + 148, 1);
    s[156] = 5;
    s[157] = 6;
    s[158] = 7;
    s[159] = 8;
    s[160] = 9;
    s[161] = 2;
    s[162] = 0x80;
    s[163] = 0xD2;
    s[164] = 0x81;
    s[165] = 3;
    s[167] = 11;
    s[168] = 12;
    s[169] = 13;
    s[170] = 0x40;
    s[171] = 6;
    s[172] = 0x12;
    s[173] = 0x34;
    s[174] = 1;
    s[175] = 1;
    zt::PutU16LE(s.data() + 176, 1);
    zt::PutU16LE(s.data() + 178, 2);
    zt::PutU16LE(s.data() + 180, 3);
    // The compiler's copies.
    s[24] = s[8];
    std::memcpy(&s[25], &s[9], 15);
    std::memcpy(&s[55], &s[40], 15);
    std::memcpy(&s[78], &s[70], 8);
    s[102] = s[86];
    std::memcpy(&s[103], &s[87], 15);
    std::memcpy(&s[133], &s[118], 15);
    std::memcpy(&s[152], &s[148], 2);
    return s;
}

}  // namespace stovik_test
