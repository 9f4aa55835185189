#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/engine/pass_triangles.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/status_codes.h"

using ulmo::IsCancelledKnit;
using ulmo::IsNonKnitCode;
using ulmo::IsOneOf;
using ulmo::TriangleNeeds;
using ulmo::TrianglesClash;
using ulmo::StatusRowCol;

// Can the step-1 actions of a whole row be served by the cam triangles of one pass?

namespace {

// Triangle classes a step-1 action needs on the front and on the back bed.
struct IronBits {
    uint8_t front;
    uint8_t back;
};

IronBits IronBitsOf(uint8_t action) {
    switch (action) {
    case 1: case 8: return {8, 0};
    case 2: case 9: return {0, 8};
    case 3: case 10: return {8, 8};
    case 4: return {1, 0};
    case 5: return {0, 1};
    case 6: return {8, 1};
    case 7: return {1, 8};
    case 11: return {0x10, 0};
    case 12: case 25: return {0, 0x10};
    case 13: return {1, 1};
    case 14: return {0x10, 0x10};
    case 15: return {0x20, 0};
    case 21: return {2, 0};
    case 22: return {0, 2};
    case 23: return {2, 2};
    case 26: return {0, 0x20};
    case 27: case 42: return {8, 0x40};
    case 28: return {0x10, 0x80};
    case 29: return {0x80, 0x10};
    case 30: return {0x80, 0};
    case 31: return {0, 0x80};
    case 32: return {0x80, 0x80};
    case 44: return {0x40, 8};
    case 54: return {4, 0};
    case 55: return {0, 4};
    default: return {0, 0};
    }
}

// The classes of one bed that exclude each other.
constexpr uint8_t kIronExclusive = 0x01 | 0x02 | 0x04 | 0x40 | 0x80;

// More than one bit set (without a popcount, which is a library call on the
// baseline target).
constexpr bool SeveralBits(unsigned x) { return (x & (x - 1)) != 0; }

bool IronFails(uint8_t f, uint8_t b) {
    const uint8_t either = f | b;
    return SeveralBits(f & kIronExclusive) || SeveralBits(b & kIronExclusive) ||
           ((f & 8) && (f & 0x10)) || ((f & 8) && (b & 0x10)) || ((f & 0x10) && (b & 8)) ||
           ((b & 0x10) && (b & 8)) || ((f & 0x80) && (either & 8)) ||
           ((b & 0x80) && (either & 8));
}

constexpr uint8_t kIntarsiaKnitType = 81;

}  // namespace

int CCompile::CheckIron(const uint8_t* row, uint8_t) const {
    if (row == nullptr) return 0;
    const auto counts = [this](uint8_t code) { return !(m_nRowKnitOpt && IsCancelledKnit(code, m_bActStep)); };
    // The bits only add up: a row whose codes fail nowhere together passes whole.
    uint8_t f = 0;
    uint8_t b = 0;
    m_rowCodes.ForEach(row, m_nWidth, [&](uint8_t code) {
        if (!counts(code)) return;
        const IronBits bits = IronBitsOf(m_bActStep[code][1]);
        f |= bits.front;
        b |= bits.back;
    });
    if (!IronFails(f, b)) return 0;
    f = 0;
    b = 0;
    for (int i = 0; i < m_nWidth; ++i) {
        const uint8_t code = row[i];
        // The needle before added this code's bits already.
        if (i > 0 && code == row[i - 1]) continue;
        if (!counts(code)) continue;
        const IronBits bits = IronBitsOf(m_bActStep[code][1]);
        const uint8_t nf = f | bits.front;
        const uint8_t nb = b | bits.back;
        // The bits only grow and passed the check as they were: only new ones can fail.
        if (nf == f && nb == b) continue;
        f = nf;
        b = nb;
        if (IronFails(f, b)) return i + 1;
    }
    return 0;
}

int CCompile::CheckTriangle(const uint8_t* row, uint8_t knitType) const {
    if (row == nullptr) return 0;
    // A row holds few distinct codes: each is classed once.
    uint16_t needs[256] = {};
    uint16_t seen = knitType == kIntarsiaKnitType ? ulmo::kTriangleTuck : 0;
    const auto needsOf = [&](uint8_t code) {
        uint16_t& b = needs[code];
        if (b == 0) b = TriangleNeeds(code, m_nRowKnitOpt != 0, m_bRDF != 0, CCPL::m_bActStep);
        return b;
    };
    // The needs only add up: a row whose codes clash nowhere together passes whole.
    uint16_t all = seen;
    m_rowCodes.ForEach(row, m_nWidth, [&](uint8_t code) { all |= needsOf(code); });
    if (!TrianglesClash(all)) return 0;
    for (int i = 0; i < m_nWidth; ++i) {
        const uint16_t now = seen | needsOf(row[i]);
        if (now == seen) continue;
        seen = now;
        if (TrianglesClash(seen)) return i + 1;
    }
    return 0;
}

int CCompile::CheckRowCams(const uint8_t* row, uint8_t knitType, int optRow, int iron) const {
    int needle = iron ? CheckIron(row, knitType) : 0;
    if (needle == 0) needle = CheckTriangle(row, knitType);
    if (needle == 0) return 1;
    SendStatus(ZT_ST_CAM_ERROR,
               StatusRowCol(CCheck::GetSrcLine(m_pOptRows, m_nOptLen, optRow), needle));
    return 0;
}
