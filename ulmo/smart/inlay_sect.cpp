/*
 * Splits a row of stitch codes into one needle span per carrier and picks the span to knit next.
 * The picker only reads the list, the done flags and the carriers' current sides, so the same
 * section comes back until its flag is set or a side changes.
 */
#include "ulmo/smart/inlay_sect.h"

#include <algorithm>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"

using ulmo::IsValidGauze;

int GetInlayGauzeSect(std::vector<tagSUOGU>& sections, const uint8_t* row, int from, int width,
                      uint8_t passDrt) {
    sections.clear();
    if (row == nullptr) return 0;
    const int b = CCheck::GetLeftStart0_16(row, from, width);
    const int e = CCheck::GetRghtEnd0_16(row, b, width);
    int current = CCPL::HasYarnColor(row, b, e);
    if (!IsValidGauze(current)) return 0;

    // Needles count from 1, so 0 marks a carrier without a stitch.
    int first[16] = {};
    int last[16] = {};
    for (int n = b; n <= e; ++n) {
        if (row[n - 1] != 0) {
            const int c = CCPL::GetGauzeFromYarnColor(row[n - 1]);
            if (IsValidGauze(c)) current = c;
            // A returning carrier widens its one span, so spans can overlap: carrier 2 on needles
            // 3-5 and 9 around carrier 7 on 6-8 gives 3..9 and 6..8.
            if (first[current - 1] == 0) first[current - 1] = n;
            last[current - 1] = n;
        } else {
            const int next = CCPL::HasYarnColor(row, n + 1, e);
            if (IsValidGauze(next)) current = next;
        }
    }

    for (int c = 1; c <= 16; ++c) {
        if (first[c - 1] == 0) continue;
        sections.push_back(tagSUOGU{static_cast<uint8_t>(c), static_cast<int16_t>(first[c - 1]),
                                    static_cast<int16_t>(last[c - 1]), 0});
    }
    // Sections are in carrier order, so a stable sort keeps the lower carrier first
    // on a tie.
    const bool byLast = passDrt == 1;
    std::stable_sort(sections.begin(), sections.end(),
                     [byLast](const tagSUOGU& a, const tagSUOGU& b) {
                         return byLast ? a.nEnd < b.nEnd : a.nStart < b.nStart;
                     });
    return static_cast<int>(sections.size());
}

int NextInlaySect(const tagINSROWS& s, const std::vector<tagSUOGU>& sections,
                  const std::vector<uint8_t>& done) {
    const int count = static_cast<int>(std::min(sections.size(), done.size()));
    const bool reverse = s.m_nPassDrt == 1;
    const auto at = [&](int i) { return reverse ? count - 1 - i : i; };
    for (int i = 0; i < count; ++i) {
        const int k = at(i);
        const int c = sections[static_cast<size_t>(k)].bValue;
        // The carrier must be valid before c - 1 indexes the side array; a section failing this
        // can still be taken below.
        if (done[static_cast<size_t>(k)] == 0 && IsValidGauze(c) && s.m_nGauzeDrt[c - 1] != s.m_nPassDrt) {
            return k;
        }
    }
    // Backwards in travel order: with three open sections and a reverse pass, at(2) gives section
    // 0.
    for (int i = count - 1; i >= 0; --i) {
        if (done[static_cast<size_t>(at(i))] == 0) return at(i);
    }
    return -1;
}
