/*
 * Answers small questions about the carriers and stitches of a row, and packs carriers into bit
 * words and slot arrays. The bit words fill from the high end, and a new entry goes behind the
 * last one used, so the order of calls shapes the result.
 */
#include <algorithm>
#include <bit>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/model/cgauze.h"

using ulmo::CurrentAction;
using ulmo::IsOneOf;

namespace {

constexpr int kSlots = 8;

}  // namespace

int16_t CCompile::GetHllwLen(const uint8_t* row, int16_t width) {
    if (row == nullptr) return 0;
    // Zeros before the first stitch do not count either: 0 0 5 0 0 0 5 0 gives 3.
    int i = 0;
    while (i < width && row[i] == 0) ++i;
    int widest = 0;
    int run = 0;
    for (; i < width; ++i) {
        if (row[i] == 0) {
            ++run;
        } else {
            // Only a run closed by a stitch counts; the trailing one does not.
            widest = std::max(widest, run);
            run = 0;
        }
    }
    return static_cast<int16_t>(widest);
}

void CCompile::GetYintaValue(uint8_t carrier) {
    // Carrier 1 starts a new word, so it has to come first: 1 and then 3 gives 0xA000.
    if (carrier == 1 || carrier > 16) m_nYintaWord = 0;
    if (ulmo::IsValidGauze(carrier)) m_nYintaWord |= static_cast<uint16_t>(1u << (16 - carrier));
}

void CCompile::GetGauzeGroupValue(const uint8_t* pair) {
    if (pair == nullptr) return;
    // k is the last slot marked, or -1. One bit marks the end of a pair: two valid carriers set
    // 0x40 in an empty group, and two more make it 0x50.
    const int k = m_nGauzeGroup == 0 ? -1 : 7 - std::countr_zero(m_nGauzeGroup);
    int slot = 0;
    if (k + 1 < kSlots && ulmo::IsValidGauze(pair[0])) slot = k + 1;
    if (k + 2 < kSlots && ulmo::IsValidGauze(pair[1])) slot = k + 2;
    m_nGauzeGroup |= static_cast<uint8_t>(0x80 >> slot);
}

int16_t CCompile::GetYintaGauzePos(std::vector<tagSUOGU> sections, uint8_t carrier,
                                   int last) const {
    for (const tagSUOGU& s : sections) {
        if (s.bValue == carrier) return last ? s.nEnd : s.nStart;
    }
    // Without a section for the carrier, the edges of the row stand in.
    return static_cast<int16_t>(last ? m_nWidth - 1 : 0);
}

uint8_t CCompile::GetHangsType(const uint8_t* row, const uint8_t* steps) const {
    if (row == nullptr || steps == nullptr) return 5;
    for (int i = 0; i < m_nWidth; ++i) {
        if (IsOneOf(CurrentAction(row, steps, i), {1, 3, 6, 7, 8, 10, 13, 15})) return 4;
    }
    return 5;
}

int CCompile::GetNxtGauze(uint8_t* slots, uint8_t a, uint8_t b) {
    if (slots == nullptr) return 0;
    int n = kSlots - 1;
    while (n >= 0 && slots[n] == 0) --n;
    int result = 1;
    if (a != 0) {
        if (n <= kSlots - 2) {
            slots[n + 1] = a;
        } else {
            result = 0;
        }
    }
    // b goes to n + 2 even when a is 0, which leaves a gap. When b does not fit, an a stored above
    // stays in place although the result is 0.
    if (b != 0) {
        if (n <= kSlots - 3) {
            slots[n + 2] = b;
        } else {
            result = 0;
        }
    }
    return result;
}
