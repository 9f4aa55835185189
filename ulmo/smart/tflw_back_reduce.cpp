// The backing patterns that start from the carriers that do not show at a needle and
// thin them against the row below and the neighbours until one carrier is left.
#include "ulmo/smart/tflw_back_members.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccpl.h"

namespace {

// A mask that shares carriers with the row below swaps them for the row below's others.
uint16_t XorShared(uint16_t mask, uint16_t below) {
    return (mask & below) != 0 ? static_cast<uint16_t>(mask ^ below) : mask;
}

// A needle of two carriers next to a needle of one of them drops that one.
void DropNeighbour(uint16_t& mask, uint16_t neighbour) {
    if (CCPL::GetColorNum(mask) == 2 && CCPL::GetColorNum(neighbour) == 1 &&
        (mask & neighbour) != 0) {
        mask = TflwWithout(mask, neighbour);
    }
}

// Window w: every needle of one carrier takes it from the next w needles that hold
// it among several, each way, until every needle holds at most one.
void ReduceWindow(uint16_t* masks, int first, int last, int w) {
    const auto clear = [&](int i, int j) {
        if (CCPL::GetColorNum(masks[j]) > 1 && (masks[j] & masks[i]) != 0) {
            masks[j] = TflwWithout(masks[j], masks[i]);
        }
    };
    // Each round leaves one more needle with a single carrier and none gains one.
    for (;;) {
        for (int i = first - 1; i < last; ++i) {
            if (CCPL::GetColorNum(masks[i]) != 1) continue;
            for (int j = i + 1; j <= std::min(i + w, last - 1); ++j) clear(i, j);
        }
        for (int i = last - 1; i >= first - 1; --i) {
            if (CCPL::GetColorNum(masks[i]) != 1) continue;
            for (int j = i - 1; j >= std::max(i - w, first - 1); --j) clear(i, j);
        }
        const int o = CCPL::GetFewColors(masks, first, last);
        if (o == 0) return;
        masks[o - 1] = CCPL::GetMinMask(masks[o - 1]);
    }
}

}  // namespace

void ReduceTflwPairs(uint16_t* masks, int first, int last, int s) {
    std::vector<int> at;
    for (int i = (first - 1 + s - 1) / s * s; i < last; i += s) at.push_back(i);
    const auto isPair = [&](int i) { return CCPL::GetColorNum(masks[i]) == 2; };
    // Each round settles at least one needle of two carriers and none gains one.
    for (;;) {
        for (size_t k = 1; k < at.size(); ++k) DropNeighbour(masks[at[k]], masks[at[k - 1]]);
        for (size_t k = at.size(); k-- > 1;) DropNeighbour(masks[at[k - 1]], masks[at[k]]);
        const auto pair = std::find_if(at.begin(), at.end(), isPair);
        if (pair == at.end()) return;
        const int i = *pair;
        masks[i] = i % (2 * s) == 0 ? CCPL::GetMinMask(masks[i]) : CCPL::GetMaxMask(masks[i]);
    }
}

void TflwBackThinStep(const TflwBackCall& c, int s) {
    for (int i = c.first - 1; i < c.last; ++i) {
        c.masks[i] = i % s == 0 ? TflwKeepShared(TflwHiddenCarriers(c, i), c.prevMasks[i]) : 0;
    }
    ReduceTflwPairs(c.masks, c.first, c.last, s);
}

void TflwBackAirBirdseye(const TflwBackCall& c) {
    const int n = CCPL::GetColorNum(c.gauzes);
    for (int i = c.first - 1; i < c.last; ++i) {
        c.masks[i] = XorShared(TflwHiddenCarriers(c, i), c.prevMasks[i]);
    }
    if (n == 3) {
        ReduceTflwPairs(c.masks, c.first, c.last, 1);
        return;
    }
    // A diagonal shift: the row below's carriers move one needle to the right.
    for (int i = c.first; i < c.last; ++i) {
        if ((c.masks[i] & c.prevMasks[i - 1]) != 0) c.masks[i] = c.prevMasks[i - 1];
    }
    ReduceWindow(c.masks, c.first, c.last, n - 2);
}

void TflwBackAir3(const TflwBackCall& c) {
    for (int i = c.first - 1; i < c.last; ++i)
        c.masks[i] = TflwKeepShared(TflwHiddenCarriers(c, i), c.prevMasks[i]);
    ReduceTflwPairs(c.masks, c.first, c.last, 1);
}

void TflwBack1x1Old(const TflwBackCall& c, int& phase) {
    const int n = CCPL::GetColorNum(c.gauzes);
    for (int i = c.first - 1; i < c.last; ++i) {
        if (i % 2 != 0 || c.row[i] == 0) c.masks[i] = 0;
    }
    for (int i = c.first - 1; i < c.last; ++i) {
        if (i % 2 != 0 || c.row[i] == 0) continue;
        const uint16_t mask = XorShared(TflwHiddenCarriers(c, i), c.prevMasks[i]);
        c.masks[i] = TflwPick1x1Gauze(c, i, mask, 2 * (n - 1));
    }
    // Only the four-carrier form keeps a phase.
    if (n == 4) StepTflwPhase(phase, 4);
}

uint16_t TflwPick1x1Gauze(const TflwBackCall& c, int i, uint16_t mask, int lookAhead) {
    if (CCPL::GetColorNum(mask) <= 1) return mask;
    // The carriers that the even needles to the left already knit drop out.
    for (int j = i - 2; j >= c.first - 1; j -= 2) {
        if (CCPL::GetColorNum(c.masks[j]) != 1 || (c.masks[j] & mask) == 0) continue;
        mask = TflwWithout(mask, c.masks[j]);
        if (CCPL::GetColorNum(mask) == 1) return mask;
    }
    const int firstIndex = c.first - 1;
    const int lastIndex = c.last - 1;
    const int ahead = i + lookAhead;
    const uint16_t* look = c.prevMasks;
    int from = ahead;
    if (ahead > lastIndex) {
        // Beyond the range the look wraps round to its start, in this row's masks.
        look = c.masks;
        from = firstIndex + (ahead - lastIndex) % (lastIndex - firstIndex + 1);
        from -= from % 2;
        if (from < firstIndex) from += 2;
    }
    for (int j = from; j <= lastIndex; j += 2) {
        if ((look[j] & mask) != 0) {
            mask &= look[j];
            break;
        }
    }
    return CCPL::GetMinMask(mask);
}
