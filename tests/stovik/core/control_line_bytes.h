/*
 * Lets tests write control line fields at fixed byte offsets, with 16-bit values low byte first,
 * and then turn the raw bytes into the record type the program takes, or back. A test usually
 * starts from a zeroed line, sets fields, and converts last, since conversions copy.
 */
#pragma once
// Test helpers: 128-byte control lines built field by field.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/byte_order.h"

namespace stovik_test {

using LineBytes = CntLineBytes;

// Half-block hb (0-3): needle row, both commands and both colour masks.
inline void SetHalfBlock(LineBytes& line, int hb, uint16_t row, uint8_t command, uint16_t maskA,
                         uint16_t maskB = 0) {
    // For hb = 2 the block starts at byte 20: row in 20-21, command in 22 and again in 26, masks
    // in 23-24 and 27-28. Bytes 25 and 29 keep their values.
    uint8_t* h = line.data() + 10 * hb;
    zt::PutU16LE(h, row);
    h[2] = command;
    zt::PutU16LE(h + 3, maskA);
    h[6] = command;
    zt::PutU16LE(h + 7, maskB);
}

// The three values fill the last six bytes of the line, 122 to 127.
inline void SetLoop(LineBytes& line, uint16_t first, uint16_t last, uint16_t count) {
    zt::PutU16LE(line.data() + 122, first);
    zt::PutU16LE(line.data() + 124, last);
    zt::PutU16LE(line.data() + 126, count);
}

inline tagCNTLINE ToLine(const LineBytes& bytes) {
    tagCNTLINE line;
    // Copying avoids the alignment and aliasing trouble of casting the byte array to the record.
    std::memcpy(&line, bytes.data(), sizeof line);
    return line;
}

inline LineBytes FromLine(const tagCNTLINE& line) {
    LineBytes bytes;
    std::memcpy(bytes.data(), &line, sizeof line);
    return bytes;
}

inline std::vector<tagCNTLINE> ToLines(const std::vector<LineBytes>& bytes) {
    std::vector<tagCNTLINE> lines;
    for (const LineBytes& b : bytes) lines.push_back(ToLine(b));
    return lines;
}

inline std::vector<LineBytes> FromLines(const std::vector<tagCNTLINE>& lines) {
    std::vector<LineBytes> bytes;
    for (const tagCNTLINE& l : lines) bytes.push_back(FromLine(l));
    return bytes;
}

}  // namespace stovik_test
