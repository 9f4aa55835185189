#include "ulmo/smart/part_tflw_back_run.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"

namespace {

using RunMember = void (*)(const uint16_t*, uint16_t*, int, int);

struct Anchor {
    int needle = 0;  // 1-based, 0 when none was found
    uint16_t carriers = 0;
};

// The needle where the previous row had a carrier this needle has too, the previous
// mask differing from this one and holding no carrier placed already: from `from`
// leftwards to first, then from `from` rightwards to last.
Anchor FindPrevAnchor(const uint16_t* prev, const uint16_t* masks, int first, int last, int from,
                      uint16_t used) {
    if (prev == nullptr) return {};
    const auto fits = [&](int i) {
        const uint16_t p = prev[i - 1];
        const uint16_t q = masks[i - 1];
        return (p & q) != 0 && p != q && (p & used) == 0;
    };
    from = std::min(from, last);
    for (int i = from; i >= first; --i) {
        if (fits(i)) return {i, prev[i - 1]};
    }
    for (int i = from; i <= last; ++i) {
        if (fits(i)) return {i, prev[i - 1]};
    }
    return {};
}

// The first needle from `from` on, `stride` apart, whose mask has two carriers or
// more, with its lowest carrier.
Anchor FindSharedNeedle(const uint16_t* masks, int from, int last, int stride) {
    for (int x = from; x <= last; x += stride) {
        if (CCPL::GetColorNum(masks[x - 1]) >= 2) return {x, CCPL::GetMinMask(masks[x - 1])};
    }
    return {};
}

void Select(uint16_t& mask, uint16_t carriers, bool keep) {
    if (!keep) {
        mask &= static_cast<uint16_t>(~carriers);
    } else if ((mask & carriers) != 0) {
        mask &= carriers;
    }
}

// On the needles `stride` apart from the anchor rightwards, and from leftFrom
// leftwards, every period-th keeps only the carriers and the ones between lose them.
void SpreadCarrier(uint16_t* masks, int first, int last, int anchor, int leftFrom, int stride,
                   int period, uint16_t carriers) {
    for (int i = 0, x = anchor; x <= last; x += stride, ++i) {
        if (x >= first) Select(masks[x - 1], carriers, i % period == 0);
    }
    for (int i = 0, x = leftFrom; x >= first; x -= stride, ++i) {
        if (x <= last) Select(masks[x - 1], carriers, i % period == 0);
    }
}

void StepRun(const uint16_t* prev, uint16_t* masks, int first, int last, int grid) {
    if (masks == nullptr || first < 1 || last < first) return;
    const int n = CCPL::GetColorNum(masks[(first + last) / 2 - 1]);
    for (int x = first; x <= last; ++x) {
        if ((x - 1) % grid != 0) masks[x - 1] = 0;
    }
    if (n <= 1) return;
    const int firstOnGrid = first + (grid - (first - 1) % grid) % grid;
    int from = (first + last) / 2;
    uint16_t used = 0;
    for (int k = 0; k < n; ++k) {
        Anchor anchor = FindPrevAnchor(prev, masks, first, last, from, used);
        if (anchor.needle == 0) anchor = FindSharedNeedle(masks, firstOnGrid, last, grid);
        if (anchor.needle == 0) return;
        used |= anchor.carriers;
        // Leftwards the pattern picks up a full period before the anchor.
        SpreadCarrier(masks, first, last, anchor.needle, anchor.needle - grid * n, grid, n,
                      anchor.carriers);
        from = anchor.needle;
    }
}

void BirdseyeRun(const uint16_t* prev, uint16_t* masks, int first, int last, bool tube) {
    if (masks == nullptr || first < 1 || last < first) return;
    int from = (first + last) / 2;
    const int n = CCPL::GetColorNum(masks[from - 1]);
    if (tube && n == 1) return;
    uint16_t used = 0;
    for (int k = 0; k < n; ++k) {
        Anchor anchor = FindPrevAnchor(prev, masks, first, last, from, used);
        if (anchor.needle != 0) {
            ++anchor.needle;  // one needle right of the previous row's place
        } else {
            anchor = FindSharedNeedle(masks, first, last, 1);
        }
        if (anchor.needle == 0) return;
        used |= anchor.carriers;
        SpreadCarrier(masks, first, last, anchor.needle, anchor.needle, 1, n, anchor.carriers);
        from = anchor.needle;
    }
}

void SplitRuns(const uint16_t* prev, uint16_t* masks, int width, RunMember member) {
    if (masks == nullptr) return;
    for (int p = 0; p < width;) {
        if (masks[p] == 0) {
            ++p;
            continue;
        }
        int q = p;
        while (q + 1 < width && masks[q + 1] == masks[p]) ++q;
        member(prev, masks, p + 1, q + 1);
        p = q + 1;
    }
}

}  // namespace

void PartTflwBackStep3Run(const uint16_t* prev, uint16_t* masks, int first, int last) {
    StepRun(prev, masks, first, last, 3);
}

void PartTflwBackStep4Run(const uint16_t* prev, uint16_t* masks, int first, int last) {
    StepRun(prev, masks, first, last, 4);
}

void PartTflwBackBirdseyeRun(const uint16_t* prev, uint16_t* masks, int first, int last) {
    BirdseyeRun(prev, masks, first, last, false);
}

void PartTflwBackTubeBirdseyeRun(const uint16_t* prev, uint16_t* masks, int first, int last) {
    BirdseyeRun(prev, masks, first, last, true);
}

void PartTflwBackStep3(const uint16_t* prev, uint16_t* masks, int width) {
    SplitRuns(prev, masks, width, PartTflwBackStep3Run);
}

void PartTflwBackStep4(const uint16_t* prev, uint16_t* masks, int width) {
    SplitRuns(prev, masks, width, PartTflwBackStep4Run);
}

void PartTflwBackBirdseye(const uint16_t* prev, uint16_t* masks, int width) {
    SplitRuns(prev, masks, width, PartTflwBackBirdseyeRun);
}

void PartTflwBackTubeBirdseye(const uint16_t* prev, uint16_t* masks, int width) {
    SplitRuns(prev, masks, width, PartTflwBackTubeBirdseyeRun);
}
