/*
 * Translates the actions of a cam system into what a control record stores: a command for each
 * bed, the colour values of four groups, and carrier codes. Groups 0 and 1 belong to the front
 * bed, 2 and 3 to the back. The 182-byte record takes its colours as byte lists and the 128-byte
 * record as 16-bit masks; both forms of GetColorCode go through the same group filter and differ
 * in the wide flag and the rule for fake transfers.
 */
#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/status_codes.h"

using ulmo::IsFakeTranCode;
using ulmo::IsKnitAction;
using ulmo::IsLowerRock;
using ulmo::IsUpperRock;

namespace {

bool In(uint8_t a, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), static_cast<int>(a)) != set.end();
}

// Front receives: transfer to the front, front racking letters and the cable letter.
bool IsToFront(uint8_t a) {
    return In(a, {17, 19}) || IsUpperRock(a);
}
bool IsToBack(uint8_t a) { return In(a, {16, 18}) || IsLowerRock(a); }

// Whether an action belongs to colour group 0-3; wide selects the 128-byte record's
// larger sets.
bool InGroup(uint8_t a, int group, bool wide) {
    // An action can be in several groups: 3 is in 0 and 2, and transfer 16 is in 0 for the bed
    // that gives and in 3 for the one that receives. Action 30 moves with the form, from groups 0
    // and 2 in the narrow sets to group 1 in the wide.
    switch (group) {
        case 0:
            return In(a, {1, 3, 6, 8, 10, 11, 14, 15, 16, 18, 27, 42, 56}) ||
                   (wide ? In(a, {24, 28, 60}) : a == 30) || IsLowerRock(a);
        case 1:
            return In(a, {4, 7, 13, 17, 19, 21, 23, 44, 54, 57, 58}) ||
                   (wide && In(a, {29, 30, 32, 59})) || IsUpperRock(a);
        case 2:
            return In(a, {2, 3, 7, 9, 10, 12, 14, 17, 19, 26, 44, 57}) ||
                   (wide ? In(a, {29, 33, 59}) : a == 30) || IsUpperRock(a);
        case 3:
            return In(a, {5, 6, 13, 16, 18, 22, 23, 25, 27, 42, 55, 56, 58}) ||
                   (wide && In(a, {28, 31, 32, 60})) || IsLowerRock(a);
        default:
            return false;
    }
}

// 1 when the cam bookkeeping holds a fake transfer of this colour value in the system.
bool HasJiaFZ(const CCam& cam, uint8_t value, int sys) {
    tagJIAFZ rec{};
    for (int i = 0; i < cam.GetJiaFZSize(); ++i) {
        if (cam.GetJiaFZ(rec, i) && (rec.wValue & 0xFF) == value && rec.bSystem == sys) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Reduces the actions to a pair, side and cls, and looks it up in the command table. The same
// action reads differently by bed: transfer 16 alone gives (2, 0) on the front and (0, 3) on the
// back. On failure cmd is left as it was, so callers set it to 0 first.
int CCompile::GetActCode(int back, const std::vector<tagACTINFO>& acts,
                         const std::vector<tagCOMMAND>& table, uint8_t& cmd) const {
    if (acts.empty()) {
        cmd = 0;
        return 1;
    }
    // Order matters: a later action replaces the side and cls of an earlier one, except that side
    // 5 holds against side 1, though not against side 2. On the back, actions 3 then 5 end as (1,
    // 4).
    int side = 0;
    int cls = 0;
    for (const tagACTINFO& info : acts) {
        const uint8_t a = info.bAct;
        if (back) {
            if (In(a, {2, 3, 7, 9, 10, 12, 14, 26, 29, 57, 59})) {
                if (side != 5) side = 1;
            } else if (a == 33 || IsToFront(a)) {
                side = 2;
            } else if (a == 44) {
                side = 5;
            }
            if (a == 24 || a == 42 || IsToBack(a)) {
                cls = 3;
            } else if (In(a, {5, 6, 13, 25})) {
                cls = 4;
            } else if (In(a, {22, 23, 60})) {
                cls = 6;
            } else if (a == 27) {
                cls = 8;
            } else if (In(a, {55, 56, 58})) {
                cls = 9;
            } else if (In(a, {28, 31, 32})) {
                cls = 10;
            }
        } else {
            if (In(a, {1, 3, 6, 8, 10, 11, 14, 15, 27, 28, 56, 60})) {
                if (side != 5) side = 1;
            } else if (a == 24 || IsToBack(a)) {
                side = 2;
            } else if (a == 42) {
                side = 5;
            }
            if (a == 33 || a == 44 || IsToFront(a)) {
                cls = 3;
            } else if (In(a, {4, 7, 13})) {
                cls = 4;
            } else if (In(a, {21, 23, 59})) {
                cls = 6;
            } else if (In(a, {54, 57, 58})) {
                cls = 9;
            } else if (In(a, {29, 30, 32})) {
                cls = 10;
            }
        }
    }
    if (side == 5) cls = 0;
    const auto it = std::find_if(table.begin(), table.end(), CmdMatch{side, cls});
    if (it == table.end()) {
        SendStatus(ZT_ST_NO_COMMAND, 0);
        return 0;
    }
    cmd = it->bCmd;
    return 1;
}

namespace {

// Distinct byte values in order of first appearance, held without the heap.
class FirstSeenValues {
public:
    void Add(uint8_t v) {
        if (seen_.test(v)) return;
        seen_.set(v);
        values_[count_++] = v;
    }
    const uint8_t* begin() const { return values_.data(); }
    const uint8_t* end() const { return values_.data() + count_; }

private:
    std::bitset<256> seen_;
    std::array<uint8_t, 256> values_{};
    size_t count_ = 0;
};

// Hands `take` the colour value of each action of a group. Controller types other than
// 0 and 5 take no receiving transfer into the tuck groups; the skip test drops the fake
// transfers of the record form.
template <typename Skip, typename Take>
void ForGroupValues(const std::vector<tagACTINFO>& acts, int group, bool wide, uint8_t macType,
                    Skip skip, Take take) {
    const bool plainType = macType == 0 || macType == 5;
    for (const tagACTINFO& info : acts) {
        const uint8_t a = info.bAct;
        if (!InGroup(a, group, wide)) continue;
        // A transfer refused here still counts for the bed that gives: with type 2, action 17 is
        // left out of group 1 but stays in group 2.
        if (!plainType && ((group == 1 && IsToFront(a)) || (group == 3 && IsToBack(a)))) {
            continue;
        }
        const uint8_t v = info.ColorValue();
        if (skip(a, v)) continue;
        take(v);
    }
}

}  // namespace

// Writes just the values, with no count or end mark, so the caller zeroes the list first. In group
// 3 a value with a fake transfer in system 1 is dropped whatever its action, while the mask form
// tests just the transfer actions 16-19.
void CCompile::GetColorCode(const std::vector<tagACTINFO>& acts, int group,
                            uint8_t* out) const {
    if (out == nullptr) return;
    // The distinct values in order of first appearance.
    FirstSeenValues values;
    ForGroupValues(
        acts, group, false, m_nMacType,
        [&](uint8_t, uint8_t v) { return group == 3 && HasJiaFZ(m_Cam, v, 1); },
        [&](uint8_t v) { values.Add(v); });
    std::copy(values.begin(), values.end(), out);
}

uint16_t CCompile::GetColorCode(const std::vector<tagACTINFO>& acts, int group,
                                int sys) const {
    // A mask, which needs neither the order nor a list of the values: every control
    // record asks this of each of its groups.
    uint16_t mask = 0;
    ForGroupValues(
        acts, group, true, m_nMacType,
        [&](uint8_t a, uint8_t v) {
            return ((group == 1 && In(a, {17, 19})) || (group == 3 && In(a, {16, 18}))) &&
                   HasJiaFZ(m_Cam, v, sys);
        },
        [&](uint8_t v) {
            // Value v sets bit v, so colours 1 and 3 give 0x000A; value 0 sets none.
            if (v != 0) mask |= static_cast<uint16_t>(1u << v);
        });
    return mask;
}

// Packs the non-zero ones of the first four carriers of system m_nCurSys to the front: 0, 3, 0, 5
// comes out as 3, 5. The places behind are not written, so the caller clears all four first.
void CCompile::GetGauzeCode(uint8_t* out) const {
    if (out == nullptr || m_nCurSys < 1 || m_nCurSys > 4) return;
    for (uint8_t c : {m_bSysGauze[m_nCurSys - 1][0], m_bSysGauze[m_nCurSys - 1][1],
                      m_bSysGauze[m_nCurSys - 1][2], m_bSysGauze[m_nCurSys - 1][3]}) {
        if (c != 0) *out++ = c;
    }
}

// The bit order depends on the controller type. Types 1-4 read two entries and count upwards,
// carrier 3 giving 0x04. Type 5 reads 32 entries and keeps sixteen carriers apart: 1 gives 0x0080,
// 8 gives 0x0001, 9 gives 0x8000 and 16 gives 0x0100. Otherwise 9-16 fold onto 1-8, so 1 and 9
// both give 0x80.
int CCompile::GetCntGauzeCode(const uint8_t* table) const {
    if (table == nullptr) return 0;
    int word = 0;
    if (m_nMacType >= 1 && m_nMacType <= 4) {
        for (int i = 0; i < 2; ++i) {
            const int c = table[i] > 8 ? table[i] - 8 : table[i];
            if (c >= 1 && c <= 16) word |= 1 << (c - 1);
        }
        return word;
    }
    for (int i = 0; i < 32; ++i) {
        const int c = table[i];
        if (m_nMacType == 5) {
            if (c >= 1 && c <= 8) word |= 1 << (8 - c);
            else if (c >= 9 && c <= 16) word |= 0x8000 >> (c - 9);
        } else {
            const int r = c > 8 ? c - 8 : c;
            if (r >= 1 && r <= 8) word |= 1 << (8 - r);
        }
    }
    return word;
}

// Folds for every controller type: carriers 1 and 9 share 0x80, 8 and 16 share 0x01. Numbers
// outside 1-16 give 0.
uint8_t CCompile::GetCntGauzeCode(uint8_t carrier) {
    if (carrier < 1 || carrier > 16) return 0;
    const int c = carrier > 8 ? carrier - 8 : carrier;
    return static_cast<uint8_t>(1u << (8 - c));
}

int CCompile::HasKnit(const std::vector<tagACTINFO>& acts) {
    return std::any_of(acts.begin(), acts.end(),
                       [](const tagACTINFO& i) { return IsKnitAction(i.bAct); })
               ? 1
               : 0;
}

void CCompile::GetTuckMode(tagCODEINFO& info, uint8_t mode) {
    switch (mode) {
        case 5: case 6: info.bCode = 4; break;
        case 7: case 8: info.bCode = 5; break;
        case 9: case 10: info.bCode = 8; break;
        case 11: case 12: info.bCode = 9; break;
        default: break;
    }
}

uint8_t CCompile::GetMaxCode(const uint8_t* row, int width, uint8_t reduced) {
    const uint8_t top = reduced ? 10 : 12;
    if (row == nullptr) return top;
    for (int i = 0; i < width; ++i) {
        if (IsFakeTranCode(row[i])) return top - 1;
    }
    return top;
}

void CCompile::FillGauzePoint(uint16_t* masks, const uint8_t* row, int start, int end,
                              uint8_t carrier) {
    const uint16_t bit = GetMaskFromGauze(carrier);
    if (masks == nullptr || row == nullptr || bit == 0) return;
    // Needles are 1-based and end is included. Bits are added to masks, so carriers from earlier
    // calls stay. end is not cut to the row, so it must lie within both arrays.
    for (int i = std::max(start, 1); i <= end; ++i) {
        if (row[i - 1] != 0) masks[i - 1] |= bit;
    }
}

int CCompile::HasCodeF(const uint8_t* row, int width) {
    if (row == nullptr) return 0;
    // Eight needles a step: a byte whose low nibble is 15 turns 0 under the mask and
    // the exclusive or, and a zero byte sets its top bit in the test below. The
    // records of a wide program ask this of a machine row each.
    constexpr uint64_t kLow = 0x0F0F0F0F0F0F0F0Full;
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kTops = 0x8080808080808080ull;
    int i = 0;
    for (; i + 8 <= width; i += 8) {
        uint64_t word;
        std::memcpy(&word, row + i, sizeof word);
        const uint64_t x = (word & kLow) ^ kLow;
        // A borrow can start just at a zero byte, so a word without one does not pass. A byte of
        // 0x2F becomes 0x0F, then 0, and is found. With a width of 20 the last four needles go
        // through the loop below.
        if (((x - kOnes) & ~x & kTops) != 0) return 1;
    }
    for (; i < width; ++i) {
        if ((row[i] & 0x0F) == 15) return 1;
    }
    return 0;
}
