#include "korvane/view/core/auto_shape_signs.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvane {
namespace {

constexpr uint8_t kStolenStitch = 16;

// Knit kind of a stitch: 1 front (codes 1 and 8), 2 back (codes 2 and 9), 0 anything else.
int KindOf(uint8_t code) {
    if (code == 1 || code == 8) return 1;
    if (code == 2 || code == 9) return 2;
    return 0;
}

// Sign codes by width - 1, then kind - 1, then narrowing type.
using SignCodes = std::array<std::array<std::array<uint8_t, 3>, 2>, kDecWidths>;

constexpr SignCodes kLeftSigns = {{
    {{{71, 227, 31}, {91, 227, 51}}},
    {{{72, 228, 32}, {92, 228, 52}}},
    {{{73, 229, 33}, {93, 229, 53}}},
    {{{74, 230, 34}, {94, 230, 54}}},
    {{{75, 183, 35}, {95, 183, 55}}},
    {{{76, 183, 36}, {96, 183, 56}}},
    {{{77, 183, 37}, {97, 183, 57}}},
}};

constexpr SignCodes kRightSigns = {{
    {{{101, 231, 21}, {109, 231, 41}}},
    {{{102, 232, 22}, {113, 232, 42}}},
    {{{103, 233, 23}, {114, 233, 43}}},
    {{{104, 234, 24}, {115, 234, 44}}},
    {{{65, 183, 25}, {85, 183, 45}}},
    {{{66, 183, 26}, {86, 183, 46}}},
    {{{67, 183, 27}, {87, 183, 47}}},
}};

// Knitted narrowings of 1-4 needles on the right when the left edge of the row has none.
constexpr int kRightOnlyWidths = 4;
constexpr std::array<uint8_t, 2> kRightOnlyFirst = {61, 81};

// Widening steps: the run's cells, then its last cell, by kind - 1, on each side.
constexpr std::array<uint8_t, 2> kLeftStepRun = {61, 81};
constexpr std::array<uint8_t, 2> kLeftStepEnd = {117, 119};
constexpr std::array<uint8_t, 2> kRightStepRun = {71, 91};
constexpr std::array<uint8_t, 2> kRightStepEnd = {116, 118};

class SignWriter {
public:
    SignWriter(const FillGrid& grid, int32_t left, int32_t right) : grid_(grid), left_(left), right_(right) {}

    uint8_t At(int32_t x, int32_t y) const { return grid_.At(x, y); }
    bool changed() const { return changed_; }

    // Writes code into count cells of row y from x on, stepping by dir, inside the box.
    // Returns the column after the last cell.
    int32_t Run(int32_t x, int32_t y, int dir, int count, uint8_t code) {
        for (int i = 0; i < count && x >= left_ && x <= right_; ++i, x += dir) Put(x, y, code);
        return x;
    }

    void Put(int32_t x, int32_t y, uint8_t code) {
        uint8_t& cell = grid_.At(x, y);
        changed_ |= cell != code;
        cell = code;
    }

private:
    const FillGrid& grid_;
    int32_t left_, right_;
    bool changed_ = false;
};

// The run of empty-above cells next to column c, stepping by dir from c + dir while the
// current row's stitches keep the first one's kind: its width and kind.
struct Narrowing {
    int width = 0;
    int kind = 0;
};

Narrowing ScanNarrowing(const SignWriter& w, int32_t c, int32_t y, int dir, int32_t left, int32_t right) {
    Narrowing n;
    for (int32_t x = c + dir; x >= left && x <= right && w.At(x, y + 1) == 0; x += dir) {
        const int kind = KindOf(w.At(x, y));
        if (kind == 0 || (n.width > 0 && kind != n.kind)) break;
        n.kind = kind;
        ++n.width;
    }
    return n;
}

// One edge pass over row y; dir 1 for the left edge (columns left to right), -1 for the
// right. True when it wrote signs.
bool MarkNarrowing(SignWriter& w, const tagDECTABLE& table, int32_t y, int dir, int32_t left, int32_t right,
                   bool leftSigned) {
    const bool fromLeft = dir > 0;
    int32_t c = fromLeft ? left + 1 : right - 1;
    bool wrote = false;
    while (c >= left && c <= right) {
        if (w.At(c, y + 1) == 0) {
            c += dir;
            continue;
        }
        const Narrowing n = ScanNarrowing(w, c, y, -dir, left, right);
        const size_t slot = static_cast<size_t>(n.width - 1);
        if (n.width > 0 && n.width <= kDecWidths && table.kind[slot] <= 2) {
            const uint8_t type = table.kind[slot];
            const size_t kind = static_cast<size_t>(n.kind - 1);
            uint8_t code = (fromLeft ? kLeftSigns : kRightSigns)[slot][kind][type];
            if (!fromLeft && !leftSigned && type == 0 && n.width <= kRightOnlyWidths)
                code = static_cast<uint8_t>(kRightOnlyFirst[kind] + slot);
            // From the far end of the run back towards c and on under the row above.
            const int32_t start = c - dir * n.width;
            const int32_t next = w.Run(start, y, dir, n.width + table.selvedge[slot], code);
            w.Run(next, y, dir, table.stolen[slot], kStolenStitch);
            wrote = true;
        }
        c += 2 * dir;
    }
    return wrote;
}

// One step pass over row y with steps of m cells; dir 1 for the left edge, -1 for the right.
void MarkStep(SignWriter& w, int32_t y, int dir, int32_t m, int32_t left, int32_t right) {
    const bool fromLeft = dir > 0;
    const auto& run = fromLeft ? kLeftStepRun : kRightStepRun;
    const auto& end = fromLeft ? kLeftStepEnd : kRightStepEnd;
    const int32_t last = fromLeft ? right - m : left + m;
    for (int32_t c = fromLeft ? left : right; fromLeft ? c <= last : c >= last;) {
        if (w.At(c, y + 1) == 0) {
            c += dir;
            continue;
        }
        int32_t k = c;
        while (k >= left && k <= right && w.At(k, y) == 0) k += dir;
        if (k < left || k > right) return;  // nothing further along the row
        const int kind = KindOf(w.At(k, y));
        if (k == c + dir && kind != 0) {
            bool same = true;
            for (int32_t i = 1; i < m && same; ++i) same = KindOf(w.At(k + dir * i, y)) == kind;
            if (same) {
                w.Run(k, y, dir, m - 1, run[static_cast<size_t>(kind - 1)]);
                w.Put(k + dir * (m - 1), y, end[static_cast<size_t>(kind - 1)]);
            }
        }
        c = k == c + dir || k == c ? c + dir : k + dir;
    }
}

}  // namespace

bool AutoShapeSigns(const FillGrid& pattern, const zt::RECT& box, const tagDECTABLE& table) {
    const int32_t left = std::max(box.left, 1), right = std::min(box.right, pattern.width);
    const int32_t bottom = std::max(box.bottom, 1), top = std::min(box.top, pattern.height);
    SignWriter w(pattern, left, right);
    for (int32_t y = bottom; y < top; ++y) {
        const bool leftSigned = MarkNarrowing(w, table, y, 1, left, right, false);
        MarkNarrowing(w, table, y, -1, left, right, leftSigned);
    }
    if (table.widening != 0) {
        const int32_t m = table.widening + 1;
        for (int32_t y = bottom; y < top; ++y) {
            MarkStep(w, y, 1, m, left, right);
            MarkStep(w, y, -1, m, left, right);
        }
    }
    return w.changed();
}

}  // namespace korvane
