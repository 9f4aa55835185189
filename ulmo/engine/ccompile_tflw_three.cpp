#include <algorithm>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"

namespace {

// Mask of a colour key: bit k-1, none for keys outside 1-16 (17 marks "no colour").
uint16_t KeyMask(uint8_t key) { return CCPL::GetMaskFromGauze(key); }

// The lowest key of a mask, 17 for an empty one.
uint8_t LowestKey(uint16_t mask) { return static_cast<uint8_t>(CCPL::GetMinIndex(mask)); }

// Each mask with more than one colour loses the colour its single-coloured neighbour
// (on the left going forward, on the right going backward) already has; 1 when no
// mask of the pass was left with more than one colour.
bool SweepForward(std::vector<uint16_t>& m, int b, int e) {
    bool clean = CCPL::GetColorNum(m[b - 1]) <= 1;
    for (int j = b; j <= e - 1; ++j) {
        if (CCPL::GetColorNum(m[j]) <= 1) continue;
        if (CCPL::GetColorNum(m[j - 1]) == 1 && (m[j] & m[j - 1]) != 0) {
            m[j] = static_cast<uint16_t>(m[j] & ~m[j - 1]);
        } else {
            clean = false;
        }
    }
    return clean;
}

bool SweepBackward(std::vector<uint16_t>& m, int b, int e) {
    bool clean = CCPL::GetColorNum(m[e - 1]) <= 1;
    for (int j = e - 2; j >= b - 1; --j) {
        if (CCPL::GetColorNum(m[j]) <= 1) continue;
        if (CCPL::GetColorNum(m[j + 1]) == 1 && (m[j] & m[j + 1]) != 0) {
            m[j] = static_cast<uint16_t>(m[j] & ~m[j + 1]);
        } else {
            clean = false;
        }
    }
    return clean;
}

}  // namespace

void CCompile::GetBackData(const uint8_t* line, const tagTRANSFER& section, uint8_t count,
                           uint8_t type, const std::vector<tagYARNINFO>& yarns, int) {
    if (line == nullptr || count != 3 || (type != 7 && type != 8)) return;
    const int e = std::min<int>(section.nLast, m_nWidth);
    if (e <= 0) return;

    if (type == 7) {
        uint16_t colours = 0;
        for (const tagYARNINFO& y : yarns) colours |= KeyMask(y.bColor);
        const int first = CCheck::GetLeftStart0_16(line, 1, e);
        if (m_nNewTflwMode) GetTflwBagDeer4New3Color(line, first, e, colours, 0);
        GetTflwBagDeer4Old3Color(line, first, e, colours);
        return;
    }

    uint8_t* work = TflwBackRow();
    // Two needles to the left; a needle left of the row reads as empty.
    const auto left2 = [work](int k) -> uint8_t { return k >= 2 ? work[k - 2] : 0; };
    uint8_t cur = 0;
    int runStart = 0;
    for (int i = 0; i < e; ++i) {
        const uint8_t key = line[i];
        if (key == 0) continue;
        if (cur == 0) {
            cur = key;
            runStart = i & ~1;
            continue;
        }
        if (key == cur) continue;
        // The run of cur ends: every second needle of it gets the third colour.
        for (int k = runStart; k < i; k += 2) {
            const bool free = work[k] == 0 || work[k] == cur;
            if (k == 0) {
                work[0] =
                    free ? GetThirdColor(key, cur, yarns) : GetThirdColor(cur, work[0], yarns);
            } else if (free) {
                const uint8_t lineLeft = k >= 2 ? line[k - 2] : 0;
                work[k] = left2(k) == cur ? GetThirdColor(cur, lineLeft, yarns)
                                          : GetThirdColor(left2(k), cur, yarns);
            } else {
                work[k] = GetThirdColor(work[k], cur, yarns);
            }
        }
        runStart = (i + 1) & ~1;
        cur = key;
    }
    for (int k = runStart; k < e; ++k) {
        const uint8_t from = work[k] == 0 || work[k] == cur ? left2(k) : work[k];
        work[k] = GetThirdColor(from, cur, yarns);
    }
}

uint8_t CCompile::GetTColor(int needle, const int16_t* work, const uint8_t* line, int width,
                            int step, const std::vector<tagYARNINFO>& yarns) {
    // A step of 0 would ask the same needle for ever.
    if (work == nullptr || line == nullptr || step == 0) return 0;
    width = std::min<int>(width, m_nWidth);
    const int p = needle + step;
    if (p < 0) return GetTColor(p + 2, work, line, width, 2, yarns);
    if (p > width - 1) return 0;
    if (work[p] < 0) return static_cast<uint8_t>(work[p] & 0xFF);
    if (line[p] == 0) return 0;
    const uint8_t low = static_cast<uint8_t>(work[p] & 0xFF);
    if (low == 0 || low == line[p]) {
        return GetThirdColor(line[p], GetTColor(p, work, line, width, step, yarns), yarns);
    }
    return GetThirdColor(low, line[p], yarns);
}

void CCompile::GetTflwBagDeer4Old3Color(const uint8_t* line, int first, int end,
                                        uint16_t colours) {
    const int e = std::min<int>(end, m_nWidth);
    const int f = first;
    if (line == nullptr || f < 1 || f > e) return;
    uint8_t* work = TflwBackRow();

    // The colours each needle may still take on the back: none of its own front colour
    // and none it already has.
    std::vector<uint16_t> m(e, 0);
    for (int j = f - 1; j <= e - 1; ++j) {
        m[j] = static_cast<uint16_t>(colours & ~KeyMask(line[j]) & ~KeyMask(work[j]));
    }
    // Narrow every needle to one colour: sweep both ways; where a choice remains, the
    // first undecided needle takes its lowest colour and the sweeps run again.
    for (int b = f;;) {
        if (SweepForward(m, b, e)) break;
        if (SweepBackward(m, b, e)) break;
        b = GetMoreThanOneColor(m.data(), b, e);
        if (b == 0) break;
        m[b - 1] = GetMinMask(m[b - 1]);
    }
    for (int j = f - 1; j <= e - 1; ++j) {
        if (j != f - 1 && j != e - 1 && (m[j] & m[j - 1] & m[j + 1]) != 0) {
            // Three neighbours with one back colour: this one takes the other colour.
            m[j] = static_cast<uint16_t>(colours & ~m[j] & ~KeyMask(line[j]));
        }
        work[j] = LowestKey(m[j]);
    }
}

void CCompile::GetTflwBagDeer4New3Color(const uint8_t* line, int first, int end,
                                        uint16_t colours, int) {
    const int e = std::min<int>(end, m_nWidth);
    const int f = first;
    if (line == nullptr || f < 1 || f > e) return;
    uint8_t* work = TflwBackRow();

    uint16_t bits[3] = {};
    uint16_t rest = colours;
    for (uint16_t& bit : bits) {
        bit = GetMinMask(rest);
        rest = static_cast<uint16_t>(rest & ~bit);
    }
    int lastSeen[3] = {f - 1, f - 1, f - 1};
    for (int j = f - 1; j <= e - 1; ++j) {
        const uint16_t F = KeyMask(line[j]);
        const uint16_t W = KeyMask(work[j]);
        for (int x = 0; x < 3; ++x) {
            const uint16_t c = bits[x];
            if ((F & c) == 0 && (W | F | c) != colours) continue;
            if (j - lastSeen[x] < 4) {
                lastSeen[x] = j;
                continue;
            }
            // A gap of four or more without colour c on the back: fill it every
            // second needle.
            int k = lastSeen[x] + 1;
            while (k < j) {
                const uint16_t wk = KeyMask(work[k]);
                if ((wk & c) == 0) {
                    work[k] = LowestKey(static_cast<uint16_t>(colours & ~wk & ~c));
                    ++k;
                }
                ++k;
            }
            lastSeen[x] = k;
        }
    }
}

void CCompile::GetBackMesh37Mode(uint8_t* out, const uint8_t* line, int start, int end,
                                 const std::vector<tagYARNINFO>& yarns) {
    if (out == nullptr || line == nullptr) return;
    uint8_t keys[3] = {};
    int found = 0;
    for (const tagYARNINFO& y : yarns) {
        if (found == 3) break;
        if (y.bColor == 0 || std::find(keys, keys + found, y.bColor) != keys + found) continue;
        keys[found++] = y.bColor;
    }
    const int low = std::max(start - 1, 0);
    for (int i = end - 1; i >= low; i -= 2) {
        if (line[i] != keys[0]) out[i] = keys[0];
    }
    for (int i = end - 2; i >= low; i -= 2) {
        if (line[i] != keys[1]) out[i] = keys[1];
    }
    for (int i = end - 1; i >= low; --i) {
        if (out[i] == 0) out[i] = keys[2];
    }
}
