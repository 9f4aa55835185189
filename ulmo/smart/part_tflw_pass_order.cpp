/*
 * Chooses which open section of a row is knitted next. The pass-mask search comes first, and the
 * general one runs only when it finds nothing. No done flag is set here, so the caller must mark
 * sections between calls, yet a tie can rewrite carrier state in the context.
 */
#include "ulmo/smart/part_tflw_pass_order.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"

namespace {

// A colour without a carrier gives -1, which both searches skip.
int SectGauzeIndex(const tagSUOGU& sect) { return CCPL::GetGauzeFromYarnColor(sect.bValue) - 1; }

// Among the pass-mask carriers, the one whose target keeps the safety distance from the
// one chosen before; -1 when the mask names no carrier of an open section.
int PickPassMaskSect(SmartContext& s, const std::vector<tagSUOGU>& sections, int width,
                     const uint8_t* done) {
    const int y = CCPL::m_nYintaSafe;
    const bool leftwards = s.m_nPassDrt == 1;
    // Starting this far out lets a first target on any needle from 1 to width win.
    int best = leftwards ? -y : width + y + 1;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        const int k = SectGauzeIndex(sections[i]);
        if (done[i] || k < 0 || (s.m_wPassMask & (1u << k)) == 0) continue;
        const int p = s.m_nGauzePos[k] + s.m_nGauzeShift[k];
        // Leftwards with y = 4 and best = 20, targets 25 and 17 take over, while 22 and 16 do not.
        if (leftwards ? (p > best + y || (best - y < p && p < best))
                      : (p < best - y || (best < p && p < best + y))) {
            chosen = i;
            best = p;
        } else if (p == best) {
            // Position and shift change by opposite amounts, so their sum, the target, stays the
            // same.
            const int step = leftwards ? 1 : -1;
            s.m_nGauzePos[k] = static_cast<int16_t>(s.m_nGauzePos[k] + step);
            s.m_nGauzeShift[k] = static_cast<int16_t>(s.m_nGauzeShift[k] - step);
        }
    }
    return chosen;
}

}  // namespace

int PickPartTflwSect(SmartContext& s, const std::vector<tagSUOGU>& sections, int width,
                     const uint8_t* done, int left, int right) {
    if (s.m_wPassMask != 0) {
        if (const int chosen = PickPassMaskSect(s, sections, width, done); chosen >= 0) return chosen;
    }
    const bool leftwards = s.m_nPassDrt == 1;
    int chosen = 0;
    int best = leftwards ? width + 1 : 0;
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        if (done[i]) continue;
        const tagSUOGU& sect = sections[i];
        const int k = SectGauzeIndex(sect);
        if (k < 0) continue;
        // The first wrong-side carrier in list order wins at once, whatever reach was found before
        // it.
        if (s.m_nGauzeDrt[k] != s.m_nPassDrt) return i;
        const tagSUOGU& was = sections[chosen];
        if (leftwards) {
            // Leftwards the smallest reach wins: with right = 40, a section ending at 12 whose
            // carrier stands at 15 counts as 15, and a carrier at 50 counts as 40.
            const int e = std::min<int>(std::max<int>(sect.nEnd, s.m_nGauzePos[k]), right);
            if (e < best || (e == best && was.nStart >= sect.nStart && sect.nEnd < was.nEnd)) {
                chosen = i;
                best = std::min(best, e);
            }
        } else {
            const int e = std::max<int>(std::min<int>(sect.nStart, s.m_nGauzePos[k]), left);
            if (e > best || (e == best && (sect.nEnd > was.nEnd || sect.nStart > was.nStart))) {
                chosen = i;
                best = std::max(best, e);
            }
        }
    }
    return chosen;
}
