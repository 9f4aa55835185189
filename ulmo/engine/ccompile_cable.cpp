/*
 * Finds cable pairs in a row, derives a signed racking distance for each half and tells whether
 * other upper sections are still waiting to be racked. CheckSuogu fills m_vSuoguPair; the other
 * two functions work on a pair list handed to them.
 */
#include <algorithm>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"

using ulmo::IsRockLetter;

// Cables: two neighbouring sections of cable codes cross their loops; the pair's
// geometry gives each section's racking.

namespace {

// Codes of the upper section of a cable, the one that is racked first.
bool IsUpperSuogu(uint8_t code) { return code == 29 || code == 39 || code == 49 || code == 59; }

// Sections closer than this (first to first, last to last) can be crossed.
constexpr int kMaxSuoguSpan = 8;

}  // namespace

// A needle inside a recorded pair answers 1 at once. Otherwise the scan runs only to the right, so
// needle is taken as the first of its section.
int CCompile::CheckSuogu(const uint8_t* row, int needle) {
    const int width = m_nWidth;
    if (row == nullptr || needle < 0 || needle >= width) return 0;
    if (std::any_of(m_vSuoguPair.begin(), m_vSuoguPair.end(), SuoguHit{needle})) return 1;

    const uint8_t code = row[needle];
    int i = needle + 1;
    while (i < width && row[i] == code) ++i;
    const int firstEnd = i - 1;
    while (i < width && !(IsSuogu(row[i]) && row[i] != code)) ++i;
    if (i >= width) return 0;

    const uint8_t code2 = row[i];
    // The order counts: the left code comes first in the wanted pair.
    const SuoguCode wanted{code, code2};
    if (std::find(m_vSuoguCode.begin(), m_vSuoguCode.end(), wanted) == m_vSuoguCode.end()) {
        return 0;
    }
    const int secondStart = i;
    while (i < width && row[i] == code2) ++i;
    const int secondEnd = i - 1;

    if (secondStart - needle >= kMaxSuoguSpan || secondEnd - firstEnd >= kMaxSuoguSpan) return 0;
    m_vSuoguPair.emplace_back(
        tagSUOGU{code, static_cast<int16_t>(needle), static_cast<int16_t>(firstEnd), 0},
        tagSUOGU{code2, static_cast<int16_t>(secondStart), static_cast<int16_t>(secondEnd), 0});
    return 1;
}

// Each half moves by its own distance. With sections 10-11 and 12-14 the left one gets 14 - 11 = 3
// and the right one 10 - 12 = -2; a needle in no pair gets 0.
int CCompile::GetSuoguRockNum(const std::vector<SuoguPair>& pairs, int needle) {
    for (const SuoguPair& pair : pairs) {
        const tagSUOGU& left = pair.first;
        const tagSUOGU& right = pair.second;
        if (needle >= left.nStart && needle <= left.nEnd) return right.nEnd - left.nEnd;
        if (needle >= right.nStart && needle <= right.nEnd) {
            return left.nStart - right.nStart;
        }
    }
    return 0;
}

int CCompile::IsUpSuoguExecuted(const std::vector<SuoguPair>& pairs, const uint8_t* steps,
                                int needle, const uint8_t (*actStep)[5]) {
    if (steps == nullptr || actStep == nullptr) return 1;
    const int distance = GetSuoguRockNum(pairs, needle);
    for (const SuoguPair& pair : pairs) {
        const tagSUOGU* upper = IsUpperSuogu(pair.first.bValue)    ? &pair.first
                                : IsUpperSuogu(pair.second.bValue) ? &pair.second
                                                                   : nullptr;
        if (upper == nullptr) continue;
        for (int n = std::max<int>(upper->nStart, 0); n <= upper->nEnd; ++n) {
            const int step = steps[n];
            // Steps outside 1 to 3 have no action pending, so these needles hold nothing back.
            if (step < 1 || step > 3) continue;
            if (!IsRockLetter(actStep[upper->bValue][step])) continue;
            // An upper section still to be racked by the same distance does not block; another
            // distance does.
            if (GetSuoguRockNum(pairs, n) != distance) return 0;
        }
    }
    return 1;
}
