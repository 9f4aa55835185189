#include "ulmo/smart/part_tflw_back_ring.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccpl.h"

namespace {

constexpr int kNeighbourLooks = 4;  // needles of the run's spacing looked at on each side

// The rings live as long as the run; a run that started without them gets them here.
void EnsureRings(tagINSROWS& ctx, int width) {
    if (static_cast<int>(ctx.m_pNeedleLists.size()) != width) ctx.m_pNeedleLists.assign(width, {});
}

// A copy of the ring whose head lies `shift` slots after the given ring's head
// (before it when negative).
tagGAUZERING ShiftedRing(const tagGAUZERING& ring, int shift) {
    tagGAUZERING out = ring;
    const int n = static_cast<int>(out.slots.size());
    if (n > 0) {
        const int s = ((shift % n) + n) % n;
        std::rotate(out.slots.begin(), out.slots.begin() + s, out.slots.end());
    }
    return out;
}

// The ring of the carriers of `mask` at `first` when no needle of the run has one:
// the old ring's carriers walked backwards from its head fill the slots from the
// last one backwards, which advances an unchanged ring by one slot.
tagGAUZERING RebuildRing(const std::optional<tagGAUZERING>& old, uint16_t leftMask,
                         uint16_t mask) {
    const int n = CCPL::GetColorNum(mask);
    tagGAUZERING ring{static_cast<uint16_t>(n), mask, std::vector<uint16_t>(n, 0)};
    int slot = n - 1;
    uint16_t placed = 0;
    if (old) {
        const int k = static_cast<int>(old->slots.size());
        for (int i = 0; i < k && slot >= 0; ++i) {
            const uint16_t bit = old->slots[(k - i) % k];
            if ((bit & mask) != 0 && (bit & placed) == 0) {
                ring.slots[slot--] = bit;
                placed |= bit;
            }
        }
    }
    FillBackRing(ring, slot, mask & ~placed, leftMask);
    return ring;
}

bool HasRing(const std::optional<tagGAUZERING>& ring, uint16_t mask, int n) {
    return ring && ring->nCount == n && ring->wMask == mask &&
           static_cast<int>(ring->slots.size()) == n;
}

// RotateBackRing over the needles first, first + step, ..., last.
void RotateRing(tagINSROWS& ctx, int first, int last, int step, uint16_t leftMask, uint16_t mask) {
    auto& rings = ctx.m_pNeedleLists;
    if (first < 0 || first > last || last >= static_cast<int>(rings.size()) || mask == 0) return;
    const int n = CCPL::GetColorNum(mask);
    // The middle of the run, rounded up onto the run's needles.
    const int middle = first + step * ((last - first + 2 * step - 1) / (2 * step));
    int found = -1;
    for (int d = middle; d <= last && found < 0; d += step) {
        if (HasRing(rings[d], mask, n)) found = d;
    }
    for (int d = middle - step; d >= first && found < 0; d -= step) {
        if (HasRing(rings[d], mask, n)) found = d;
    }
    int origin = first;
    if (found >= 0) {
        rings[found] = ShiftedRing(*rings[found], 1);
        origin = found;
    } else {
        rings[first] = RebuildRing(rings[first], leftMask, mask);
    }
    const tagGAUZERING model = *rings[origin];
    for (int x = first; x <= last; x += step) {
        if (x != origin) rings[x] = ShiftedRing(model, (x - origin) / step);
    }
}

// Removes the carriers from every needle of the run.
void RemoveFromRun(uint16_t* masks, int first, int last, int step, uint16_t carriers) {
    for (int x = first; x <= last; x += step) masks[x] &= static_cast<uint16_t>(~carriers);
}

// PartTflwBack1x1 over the needles that lie a multiple of `step` apart.
void Back1x1(tagINSROWS& ctx, uint16_t* masks, int width, int step) {
    if (masks == nullptr || width <= 0) return;
    EnsureRings(ctx, width);
    if (step == 2) {
        for (int x = 1; x < width; x += 2) masks[x] = 0;
    }
    int lo = 0;
    while (lo < width && masks[lo] == 0) ++lo;
    int hi = width - 1;
    while (hi >= lo && masks[hi] == 0) --hi;
    for (int x = lo; x <= hi; x += step) {
        const uint16_t m0 = masks[x];
        if (m0 == 0) continue;
        int n = CCPL::GetColorNum(m0);
        int last = x;
        while (last + step <= hi && masks[last + step] == m0) last += step;
        const int j = (last - x) / step + 1;
        // Carriers a neighbour already has (left) or can take (right) leave the run, so
        // that no carrier stands on two needles next to each other.
        for (int m = 0; m < kNeighbourLooks && j < n; ++m) {
            const int l = x - step * (m + 1);
            if (l >= 0 && (masks[l] & masks[x]) != 0) {
                RemoveFromRun(masks, x, last, step, masks[l]);
                --n;
            }
            if (j >= n) break;
            const int r = last + step * (m + 1);
            const uint16_t e = r <= hi ? static_cast<uint16_t>(masks[r] & masks[x]) : 0;
            if (e == 0) continue;
            const int k = CCPL::GetColorNum(e);
            const uint16_t given = n - k < j ? KeepHighCarriers(e, n - j, k) : e;
            RemoveFromRun(masks, x, last, step, given);
            masks[r] = given;
            n = n - k < j ? j : n - k;
        }
        if (j < n) masks[x] = KeepHighCarriers(masks[x], j, CCPL::GetColorNum(masks[x]));
        const uint16_t kept = masks[x];
        if (kept == 0) {
            RemoveFromRun(masks, x, last, step, 0xFFFF);
        } else {
            const uint16_t left = x - step >= 0 ? masks[x - step] : 0;
            RotateRing(ctx, x, last, step, left, kept);
            for (int y = x; y <= last; y += step) masks[y] = ctx.m_pNeedleLists[y]->slots[0];
        }
        x = last;
    }
}

}  // namespace

uint16_t KeepHighCarriers(uint16_t mask, int k, int n) {
    for (; n > k && mask != 0; --n) mask &= static_cast<uint16_t>(mask - 1);
    return mask;
}

void FillBackRing(tagGAUZERING& ring, int slot, uint16_t missing, uint16_t leftMask) {
    const auto put = [&](uint16_t carriers) {
        for (uint16_t bit = 1; bit != 0 && slot >= 0; bit = static_cast<uint16_t>(bit << 1)) {
            if ((carriers & bit) != 0) ring.slots[slot--] = bit;
        }
    };
    const uint16_t shared = missing & leftMask;
    put(shared);
    put(missing & static_cast<uint16_t>(~shared));
}

void RotateBackRing(tagINSROWS& ctx, int first, int last, uint16_t leftMask, uint16_t mask) {
    RotateRing(ctx, first, last, 2, leftMask, mask);
}

void RotateBackRingAll(tagINSROWS& ctx, int first, int last, uint16_t leftMask, uint16_t mask) {
    RotateRing(ctx, first, last, 1, leftMask, mask);
}

void PartTflwBack1x1(tagINSROWS& ctx, uint16_t* masks, int width) { Back1x1(ctx, masks, width, 2); }

void PartTflwBack1x1All(tagINSROWS& ctx, uint16_t* masks, int width) {
    Back1x1(ctx, masks, width, 1);
}
