#include <array>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"

using ulmo::CurrentAction;

namespace {

// Bit s for a step counter s of 1-3, 0 for any other (done or not started).
constexpr std::array<uint8_t, 256> kStepBit = [] {
    std::array<uint8_t, 256> bit{};
    for (int s = 1; s <= 3; ++s) bit[s] = static_cast<uint8_t>(1u << s);
    return bit;
}();

}  // namespace

int CCompile::GetStep(uint8_t code, uint8_t action) {
    for (int step = 1; step <= 3; ++step) {
        if (m_bActStep[code][step] == action) return step;
    }
    return -1;
}

uint8_t CCompile::GetMinStep(const uint8_t* row, const uint8_t* steps, const uint8_t* mask,
                             uint8_t skipFake) const {
    uint8_t best = 4;
    if (row == nullptr || steps == nullptr) return best;
    if (mask == nullptr) {
        if (const CStepFacts* facts = m_stepFacts.For(row, steps)) return facts->MinStep(skipFake);
    }
    for (int i = 0; i < m_nWidth; ++i) {
        if (mask != nullptr && mask[i] == 0) continue;
        const uint8_t a = CurrentAction(row, steps, i);
        if (a == 0) continue;
        if (skipFake && (a == 24 || a == 33)) continue;
        if (steps[i] < best) best = steps[i];
    }
    return best;
}

int CCompile::IsFinished(const uint8_t* row, const uint8_t* steps, const uint8_t* mask) const {
    if (row == nullptr || steps == nullptr) return 1;
    if (mask == nullptr) {
        if (const CStepFacts* facts = m_stepFacts.For(row, steps)) return facts->AnyPending() ? 0 : 1;
        // Between passes the needles mostly stand at one step: all done, or all at the
        // step a row starts with; the row's codes then answer.
        const CRowCodes::Set at = m_rowCodes.Of(steps, m_nWidth);
        if (!at[1] && !at[2] && !at[3]) return 1;
        if (m_rowCodes.Count(steps, m_nWidth) == 1) {
            const int step = at[1] ? 1 : at[2] ? 2 : 3;
            const auto acts = [step](uint8_t code) { return m_bActStep[code][step] != 0; };
            return m_rowCodes.Any(row, m_nWidth, acts) ? 0 : 1;
        }
    }
    // Per code of the row, bit s for each step s (1-3) at which it acts: a row holds few
    // codes, and a needle is then two lookups.
    uint8_t acts[256] = {};
    m_rowCodes.ForEach(row, m_nWidth, [&acts](uint8_t code) {
        for (int step = 1; step <= 3; ++step) {
            if (m_bActStep[code][step] != 0) acts[code] |= static_cast<uint8_t>(1u << step);
        }
    });
    for (int i = 0; i < m_nWidth; ++i) {
        if (mask != nullptr && mask[i] == 0) continue;
        if ((acts[row[i]] & kStepBit[steps[i]]) != 0) return 0;
    }
    return 1;
}

uint8_t CCompile::RowMaxCode(const uint8_t* row, int width) const {
    const CStepFacts* facts = m_stepFacts.ForRow(row);
    if (facts == nullptr || width > m_nWidth) return GetMaxCode(row, width, m_nTranMode);
    const uint8_t top = m_nTranMode ? 10 : 12;
    return facts->HasFakeCode(width) ? top - 1 : top;
}
