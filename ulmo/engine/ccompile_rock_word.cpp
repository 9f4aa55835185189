#include <algorithm>
#include <cstdlib>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsCableRock;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

// The racking word of a control record: how far and which way the back bed racks
// before the pass, with its racking options. The 182-byte record keeps the count in
// bits 8-11 with option flags above it; the 128-byte record keeps the count in bits
// 8-11 with the speed in bits 14-15 and its options in the low byte. A count that
// does not fit its four bits is clamped to 15, so it never sets a flag bit.

namespace {

constexpr int kCountMax = 15;

// Racking of a letter as the records read it: lower case racks right, upper case
// left, a negated letter the other way; the cable letter racks by minus the pass's
// cable distance.
int LetterSteps(uint8_t action, int16_t passRock) {
    if (IsCableRock(action)) return -passRock;
    return GetActRockValue(action);
}

int ClampCount(int count) { return std::min(std::abs(count), kCountMax); }

// Option flags of the 182-byte word, first rule that applies.
uint16_t RockFlags182(const CCompile& e, const uint8_t* row, int steps, bool hasTran) {
    switch (CCompile::ByteOf(row, ZT_OPT::kRockPos)) {
        case 1: return steps == 0 && !hasTran ? 0xF0 : 0;
        case 2: return 0xA0;
        case 3:
        case 4: return 0;
        case 5: return 0xB0;
        default: break;
    }
    switch (e.GetMacroOpt(8)) {
    case 1: return 0xF0;
    case 2: return 0xA0;
    case 3: return 0;
    default: break;
    }
    for (const uint8_t over : {CCompile::ByteOf(row, ZT_OPT::kRockOver), e.GetMacroOpt(9)}) {
        if (over == 1) return 0xD0;
        if (over == 2) return 0xC0;
    }
    if (CCompile::ByteOf(row, ZT_OPT::kRockSpeed) == 2 || e.GetMacroOpt(10) == 2) return 0xE0;
    return 0;
}

// First non-zero value over the four systems.
uint8_t FirstNonZero(const uint8_t (&values)[4]) {
    for (const uint8_t v : values) {
        if (v != 0) return v;
    }
    return 0;
}

// Over-racking bits of the 128-byte word: 1 over one needle, 2 over half a needle.
uint16_t OverBits128(uint8_t over, int rack) {
    if (rack == 0 || (over != 1 && over != 2)) return 0;
    if (over == 1) return rack > 0 ? 0xA0 : 0xE0;
    return rack > 0 ? 0x90 : 0xD0;
}

uint16_t SpeedBits128(uint8_t speed) {
    if (speed == 2) return 0x4000;
    if (speed == 1) return 0x8000;
    return 0;
}

}  // namespace

int16_t CCompile::GetRockNum(uint8_t letter) { return static_cast<int16_t>(GetActRockNum(letter)); }

uint16_t CCompile::GetRockInfo(const uint8_t* opt, int rowLen, int) const {
    const int systems = std::clamp(static_cast<int>(m_nSysCams), 0, 4);
    bool hasTran = false;
    bool haveLetter = false;
    int p = 0;
    const uint8_t* row = GetSysOptRow(opt, rowLen, 0);
    for (int s = 0; s < systems; ++s) {
        if (m_vActInfo[s].empty()) continue;
        const uint8_t a = GetFirstAct(s);
        hasTran = hasTran || ulmo::IsMoveAction(a);
        if (!haveLetter && IsRockLetter(a)) {
            haveLetter = true;
            p = LetterSteps(a, m_nPassRock);
        }
        if (s > 0) row = GetSysOptRow(opt, rowLen, s);
    }

    int r = CCompile::ByteOf(row, ZT_OPT::kRockNum);
    if (GetMacroOpt(7) != 0) r = GetMacroOpt(7);
    if (CCompile::ByteOf(row, ZT_OPT::kRockDrt) != 0 || GetMacroOpt(6) != 0) r = -r;
    if (m_bSysRock[0] != 0) r = 0;
    p += r;

    if (m_nMacType != 0 && m_nMacType != 5) p = std::clamp(p, -7, 7);
    if ((m_nModeFlags & 1u) != 0) p *= 2;

    const uint16_t direction = p < 0 ? 0x80 : 0x40;
    const uint16_t flags = RockFlags182(*this, row, p, hasTran);
    return static_cast<uint16_t>(((flags | ClampCount(p)) << 8) | direction);
}

uint16_t CCompile::GetCntRockInfo(const uint8_t* opt, int rowLen, int) {
    if (m_nSysDatLine[0][0] == 0 && m_nSysDatLine[0][1] == 0 && m_nSysDatLine[1][0] == 0 &&
        m_nSysDatLine[1][1] == 0) {
        return m_nLastRock;
    }

    bool hasTran = false;
    bool selected = false;
    int rack[4] = {};
    int chosen = 0;
    uint8_t pos[4] = {}, over[4] = {}, speed[4] = {};
    for (int s = 0; s < 4; ++s) {
        if (m_vActInfo[s].empty()) continue;
        const uint8_t a = GetFirstAct(s);
        const uint8_t* row = GetSysOptRow(opt, rowLen, s);
        const int n = IsRockLetter(a) ? LetterSteps(a, m_nPassRock) : 0;
        int r = CCompile::ByteOf(row, ZT_OPT::kRockNum);
        if (CCompile::ByteOf(row, ZT_OPT::kRockDrt) != 0) r = -r;
        rack[s] = m_bSysRock[s] != 0 ? 0 : n + r;
        if (ulmo::IsMoveAction(a)) {
            hasTran = true;
            selected = true;
            chosen = rack[s];
        }
        pos[s] = CCompile::ByteOf(row, ZT_OPT::kRockPos);
        over[s] = CCompile::ByteOf(row, ZT_OPT::kRockOver);
        speed[s] = CCompile::ByteOf(row, ZT_OPT::kRockSpeed);
    }
    if (!selected) chosen = rack[0] != 0 ? rack[0] : rack[1];

    uint16_t word = static_cast<uint16_t>(ClampCount(chosen) << 8);

    const bool conflict = (m_nDrop4Tran & kDropRockConflict) != 0;
    int m = FirstNonZero(pos);
    if (conflict && hasTran) m = 4;
    if (!hasTran || (m != 1 && m != 4)) {
        if (m >= 1 && m <= 5) {
            static constexpr uint8_t kType1[6] = {0, 1, 0, 2, 0, 0};
            static constexpr uint8_t kOther[6] = {0, 1, 0, 2, 8, 0};
            if (m_nMacType == 1) {
                word |= kType1[m];
            } else if (m < 5) {
                word |= kOther[m];
            } else if ((m_nCompileFlags & kMultiLoopFlag) != 0) {
                word |= 8;
            }
        } else {
            static constexpr uint8_t kMacroPos[4] = {0, 1, 0, 2};
            const uint8_t u = GetMacroOpt(8);
            if (u >= 1 && u <= 3 && !(u == 1 && hasTran)) word |= kMacroPos[u];
        }
    } else if (m == 4 && conflict) {
        word |= 8;
    }

    // A macro's over-racking with a racking of 0 adds 0x80, which the direction below
    // sets anyway.
    const uint8_t o = FirstNonZero(over);
    word |= OverBits128(o != 0 ? o : GetMacroOpt(9), chosen);

    const uint8_t v = FirstNonZero(speed);
    word |= SpeedBits128(v != 0 ? v : GetMacroOpt(10));

    word |= chosen < 0 ? 0xC0 : 0x80;

    if ((m_nModeFlags & 1u) != 0) {
        const uint16_t count = (word >> 8) & 0x0F;
        word = static_cast<uint16_t>((word & ~0x0F00u) | (((count * 2) & 0x0F) << 8));
    }
    m_nLastRock = word;
    return word;
}
