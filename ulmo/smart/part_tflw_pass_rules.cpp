/*
 * Answers questions about single needles and keeps no state of its own. The back-stitch and tuck
 * tests share one phase and one repeat, so a pass sets its tuck halfway between two back stitches,
 * and the step function gives the phase for the carrier's next pass. The section tests treat
 * ranges as inclusive, and the front-tuck test builds on the live-section test to see whether a
 * crossing colour still goes on.
 */
#include "ulmo/smart/part_tflw_pass_rules.h"

namespace {

bool DividesBy(int value, int m) { return value % m == 0; }

}  // namespace

int IsTflwBackNeedle(const SmartContext& s, int needle, int flag, int phase) {
    switch (s.m_nBackType) {
        case 2: return DividesBy(needle - 1 - phase, 6) ? 1 : 0;
        case 3: return DividesBy(needle - 1 - phase, 8) ? 1 : 0;
        default: return (needle - 1) % (flag ? 4 : 8) == phase ? 1 : 0;
    }
}

int IsTflwTuckNeedle(const SmartContext& s, int needle, int flag, int phase) {
    switch (s.m_nBackType) {
        case 2: return DividesBy(needle + 2 - phase, 6) ? 1 : 0;
        case 3: return DividesBy(needle + 3 - phase, 8) ? 1 : 0;
        default:
            if (flag) return (needle + 1) % 4 == phase ? 1 : 0;
            // This also holds on back-stitch needles: phase 0 gives 1, 5, 9 and 13, of which 1 and
            // 9 take back stitches, so a caller has to test for the back stitch first.
            return (needle - 1) % 4 == phase % 4 ? 1 : 0;
    }
}

uint8_t StepTflwBackPhase(const SmartContext& s, int k, int flag, uint8_t phase) {
    // With type 2, carriers 1 to 8 cycle through 1, 2, 4 and 5; a phase outside that cycle stays
    // as it is.
    if (k <= 8 && s.m_nBackType == 2) {
        switch (phase) {
            case 1: return 2;
            case 2: return 4;
            case 4: return 5;
            case 5: return 1;
            default: return phase;
        }
    }
    return static_cast<uint8_t>(flag ? (phase + 1) % 4 : (phase + 2) % 8);
}

uint16_t GetBlockingGauzes(const SmartContext& s, int needle, int k, int passStart, int landing) {
    if (needle == landing && needle != passStart) return 0;
    uint16_t mask = 0;
    for (int j = 0; j < 16; ++j) {
        if (j == k || (s.m_wInMask & (1u << j)) == 0 || s.m_nGauzePos[j] != needle) continue;
        if (needle == passStart && s.m_nGauzeDrt[j] == s.m_nGauzeDrt[k]) continue;
        mask |= static_cast<uint16_t>(1u << j);
    }
    return mask;
}

int IsSharedNeedle(const std::vector<tagSUOGU>& sections, int needle) {
    int covering = 0;
    for (const tagSUOGU& sect : sections) {
        if (sect.nStart <= needle && needle <= sect.nEnd) ++covering;
    }
    return covering > 1 ? 1 : 0;
}

int HasLiveSect(const std::vector<tagSUOGU>& sections, uint8_t colour) {
    for (const tagSUOGU& sect : sections) {
        if (sect.bValue == colour) return sect.nEnd >= sect.nStart ? 1 : 0;
    }
    return 0;
}

int CanTuckFront(const std::vector<tagSUOGU>& prev, const std::vector<tagSUOGU>& sections,
                 int needle, int side) {
    const tagSUOGU* covering = nullptr;
    for (const tagSUOGU& sect : sections) {
        if (sect.nStart > needle || needle > sect.nEnd) continue;
        if (covering != nullptr) return 0;
        covering = &sect;
    }
    if (covering == nullptr && !sections.empty()) covering = &sections.front();
    const uint8_t colour = covering != nullptr ? covering->bValue : 0;
    for (const tagSUOGU& sect : prev) {
        if (sect.bValue == colour) continue;
        // One end is left out depending on the side: a section 10-20 does not span needle 20 on
        // side 1, nor needle 10 on the other side.
        const bool across = side == 1 ? sect.nStart <= needle && needle < sect.nEnd
                                      : sect.nStart < needle && needle <= sect.nEnd;
        if (across && HasLiveSect(sections, sect.bValue)) return 0;
    }
    return 1;
}
