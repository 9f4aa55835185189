#pragma once
// Hand-made machine files and passes for the build-up tests.

#include <cstdint>
#include <cstring>
#include <vector>

#include "dezad/core/buildup_picture.h"
#include "dezad/core/pass_data.h"
#include "libs/machine_records/control_records.h"

namespace dezad_test {

// The 100-byte .sch header with the fields the build-up program reads.
inline std::vector<uint8_t> SchHeader(uint8_t type, uint8_t kind, uint8_t header2 = 0,
                                      uint8_t version = 5) {
    std::vector<uint8_t> h(100, 0);
    h[0] = 'Z';
    h[1] = 'T';
    h[2] = header2;
    h[3] = version;
    h[4] = type;
    h[5] = kind;
    h[21] = 12;
    return h;
}

inline void PutU16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// One byte per needle from offset 4.
inline std::vector<uint8_t> DatBytes(uint16_t width, uint16_t rows, const std::vector<uint8_t>& cells) {
    std::vector<uint8_t> b{static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
                           static_cast<uint8_t>(rows), static_cast<uint8_t>(rows >> 8)};
    b.reserve(4 + cells.size());
    for (uint8_t c : cells) b.push_back(c);
    return b;
}

// Packed rows of (W + 1) / 2 bytes from `start`, the even needle in the high nibble.
inline std::vector<uint8_t> Packed(uint16_t width, uint16_t rows, const std::vector<uint8_t>& cells,
                                   size_t start) {
    const size_t rowBytes = (width + 1u) / 2;
    std::vector<uint8_t> b(start + rowBytes * rows, 0);
    PutU16(b, 0, width);
    PutU16(b, 2, rows);
    for (size_t r = 0; r < rows; ++r) {
        for (size_t j = 0; j < width; ++j) {
            const uint8_t v = cells[r * width + j] & 0x0F;
            b[start + r * rowBytes + j / 2] |= static_cast<uint8_t>(j % 2 == 0 ? v << 4 : v);
        }
    }
    return b;
}

inline std::vector<uint8_t> ConFile(const std::vector<tagCONLINE>& lines) {
    std::vector<uint8_t> b(4, 0);
    PutU16(b, 2, static_cast<uint16_t>(lines.size()));
    for (const tagCONLINE& line : lines) {
        const auto* p = reinterpret_cast<const uint8_t*>(&line);
        b.insert(b.end(), p, p + sizeof line);
    }
    return b;
}

// A 128-byte head, then the lines.
inline std::vector<uint8_t> CntFile(const std::vector<tagCNTLINE>& lines) {
    std::vector<uint8_t> b(128, 0);
    for (const tagCNTLINE& line : lines) {
        const auto* p = reinterpret_cast<const uint8_t*>(&line);
        b.insert(b.end(), p, p + sizeof line);
    }
    return b;
}

inline tagCNTLINE ZeroCnt() {
    tagCNTLINE line;
    std::memset(&line, 0, sizeof line);
    return line;
}

inline tagCONLINE ZeroCon() {
    tagCONLINE line;
    std::memset(&line, 0, sizeof line);
    return line;
}

inline uint8_t* Bytes(tagCNTLINE& line) { return reinterpret_cast<uint8_t*>(&line); }
inline const uint8_t* Bytes(const dezad::tagPASSDATA& pass) {
    return reinterpret_cast<const uint8_t*>(&pass);
}

// A pass working the needles of one bed row per bed.
struct PassFields {
    uint16_t backRow = 0;
    uint8_t backAct = 0;
    std::vector<uint8_t> backMain = {};
    uint16_t frontRow = 0;
    uint8_t frontAct = 0;
    std::vector<uint8_t> frontMain = {};
    uint8_t carrier = 0;
    uint8_t rock = 0;    // racking group
    uint8_t amount = 0;  // racking amount
};

inline dezad::tagPASSDATA MakePass(const PassFields& s) {
    dezad::tagPASSDATA p{};
    p.wBackRow = s.backRow;
    p.bBackAct = s.backAct;
    size_t k = 0;
    for (uint8_t v : s.backMain) p.bBackMain[k++] = v;
    p.wFrontRow = s.frontRow;
    p.bFrontAct = s.frontAct;
    k = 0;
    for (uint8_t v : s.frontMain) p.bFrontMain[k++] = v;
    p.bGauze[0] = s.carrier;
    p.bRock = s.rock;
    p.bRockNum = s.amount;
    return p;
}

inline dezad::NeedleGrid Grid(int width, const std::vector<std::vector<uint8_t>>& rows) {
    std::vector<uint8_t> cells;
    for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());
    return dezad::NeedleGrid(width, static_cast<int>(rows.size()), std::move(cells));
}

}  // namespace dezad_test
