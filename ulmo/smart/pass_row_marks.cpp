#include "ulmo/smart/pass_row_marks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr uint8_t kRunStart = 199;  // byte 95 of the row before the run
constexpr uint8_t kRunEnd = 200;    // and of the row after it
constexpr uint8_t kPassRow = 70;    // knit type of a row to delete
constexpr uint8_t kMergeRow = 1;    // knit type of a pass whose 16s merge with its partner
constexpr int kMergeMargin = 5;

int FindRowMark(const uint8_t* records, int stride, int canvasRows, uint8_t mark) {
    if (records == nullptr) return -1;
    for (int r = 0; r < canvasRows; ++r) {
        if (records[static_cast<size_t>(r) * static_cast<size_t>(stride) + ZT_OPT::kEndMark] == mark) return r + 1;
    }
    return -1;
}

// Rows below are 0-based.
uint8_t& KnitType(const SmartDesign& d, int r) { return d.Record(r)[ZT_OPT::kKnitType]; }

uint16_t RowGauzes(const SmartDesign& d, int r) {
    const uint8_t* rec = d.Record(r);
    return static_cast<uint16_t>(CCPL::GetMaskFromGauze(rec[ZT_OPT::kGauze1]) |
                                 CCPL::GetMaskFromGauze(rec[ZT_OPT::kWideGauze1]));
}

struct Extent {
    int left;
    int right;
};

Extent ExtentOf(const SmartDesign& d, int r) {
    const uint8_t* row = d.Row(0, r);
    return {CCompile::GetMostLeftPos(row, d.width), CCompile::GetMostRghtPos(row, d.width)};
}

bool SelectsNone(const SmartDesign& d, int r, const Extent& e) {
    return IsNoSelectLine(d.Row(0, r), e.left, e.right) != 0;
}

// Equal extents, or equal on one side and one needle apart on the other.
bool ExtentsMatch(const Extent& x, const Extent& y) {
    return (x.left == y.left && std::abs(x.right - y.right) <= 1) ||
           (x.right == y.right && std::abs(x.left - y.left) <= 1);
}

// The 0-based rows of the 1-based range a..b that lie on the canvas.
bool ClampRows(const SmartDesign& d, int& a, int& b) {
    a = std::max(a, 1) - 1;
    b = std::min(b, d.canvasRows) - 1;
    return a <= b;
}

// Row r's 16s against partner k: a 16 over a code other than 0 and 186 becomes 186,
// else both needles are cleared; when that empties either row, both stay as they were.
void MergeNoSelect(const SmartDesign& d, int r, int k) {
    uint8_t* row = d.Row(0, r);
    uint8_t* partner = d.Row(0, k);
    const std::vector<uint8_t> keptRow(row, row + d.width);
    const std::vector<uint8_t> keptPartner(partner, partner + d.width);
    for (int n = 0; n < d.width; ++n) {
        if (row[n] != ZtStitch::kFrontNoSelect) continue;
        if (partner[n] != ZtStitch::kBackNoSelect && partner[n] != 0) {
            row[n] = ZtStitch::kBackNoSelect;
        } else {
            row[n] = partner[n] = 0;
        }
    }
    if (CCheck::IsNull(row, 1, d.width) != 0 || CCheck::IsNull(partner, 1, d.width) != 0) {
        std::copy(keptRow.begin(), keptRow.end(), row);
        std::copy(keptPartner.begin(), keptPartner.end(), partner);
    }
}

// Rows r and k both select no needle over one extent, and each row between them of
// another knit type than 70 selects none or only transfers to the front within the
// margin around it.
bool IsEmptyPair(const SmartDesign& d, int r, int k) {
    const Extent e = ExtentOf(d, r);
    const Extent f = ExtentOf(d, k);
    if (e.left != f.left || e.right != f.right || !SelectsNone(d, r, e) || !SelectsNone(d, k, f)) return false;
    const int from = std::max(e.left - kMergeMargin, 1);
    const int to = std::min(e.right + kMergeMargin, d.width);
    for (int q = r + 1; q < k; ++q) {
        if (KnitType(d, q) == kPassRow) continue;
        const uint8_t* row = d.Row(0, q);
        if (IsNoSelectLine(row, from, to) == 0 && IsOnlyTranFrnt(row, from, to) == 0) return false;
    }
    return true;
}

}  // namespace

int FindRowMark199(const uint8_t* records, int stride, int canvasRows) {
    return FindRowMark(records, stride, canvasRows, kRunStart);
}

int FindRowMark200(const uint8_t* records, int stride, int canvasRows) {
    return FindRowMark(records, stride, canvasRows, kRunEnd);
}

void MarkPassRowPairs(const SmartDesign& d, int a, int b) {
    if (!ClampRows(d, a, b)) return;
    for (int r = b; r > a;) {
        const uint16_t mask = RowGauzes(d, r);
        if (mask == 0 || mask != RowGauzes(d, r - 1)) {
            --r;
            continue;
        }
        const Extent upper = ExtentOf(d, r);
        const Extent lower = ExtentOf(d, r - 1);
        if (!ExtentsMatch(upper, lower)) {
            --r;
            continue;
        }
        if (SelectsNone(d, r, upper) && SelectsNone(d, r - 1, lower)) {
            KnitType(d, r) = KnitType(d, r - 1) = kPassRow;
        }
        r -= 2;
    }
}

void MarkGauzePassRows(const SmartDesign& d, int a, int b) {
    if (!ClampRows(d, a, b)) return;
    const int safe = CCPL::m_nYintaSafe;
    for (int r = a; r <= b; ++r) {
        const uint16_t mask = RowGauzes(d, r);
        if (KnitType(d, r) == kPassRow || mask == 0) continue;
        int t = r + 1;
        while (t <= b && (KnitType(d, t) == kPassRow || RowGauzes(d, t) != mask)) ++t;
        if (t > b) continue;
        const Extent x = ExtentOf(d, r);
        const Extent y = ExtentOf(d, t);
        if (!SelectsNone(d, r, x) || !SelectsNone(d, t, y)) continue;
        int probe = 0;
        if (x.left == y.left && std::abs(x.right - y.right) <= 1) {
            probe = x.left;
        } else if (x.right == y.right && std::abs(x.left - y.left) == 1) {
            probe = x.right;
        } else {
            continue;
        }
        const int from = std::max(probe - safe, 1);
        const int to = std::min(probe + safe, d.width);
        bool clear = true;
        for (int q = r + 1; q < t && clear; ++q) {
            clear = KnitType(d, q) == kPassRow || IsNoSelectLine(d.Row(0, q), from, to) != 0;
        }
        if (clear) KnitType(d, r) = KnitType(d, t) = kPassRow;
    }
}

void DeletePassRows(const SmartDesign& d, int a, int b) {
    if (!ClampRows(d, a, b)) return;
    for (int r = b; r >= a; --r) {
        if (KnitType(d, r) == kPassRow) DeleteDesignRows(d, r, 1);
    }
}

int DropEmptyPassRows(const SmartDesign& d) {
    const int a = FindRowMark199(d.records, ZT_OPT::kSize, d.canvasRows);
    const int b = FindRowMark200(d.records, ZT_OPT::kSize, d.canvasRows);
    const bool marked = a > 0 && b > 0;
    if (marked) MarkPassRowPairs(d, a, b);
    for (int r = 0; r < d.canvasRows; ++r) {
        if (KnitType(d, r) != kMergeRow) continue;
        const uint8_t gauze = d.Record(r)[ZT_OPT::kGauze1];
        int k = r + 1;
        while (k < d.canvasRows && (KnitType(d, k) == kPassRow || d.Record(k)[ZT_OPT::kGauze1] != gauze)) ++k;
        KnitType(d, r) = 0;
        if (k == d.canvasRows) continue;  // no partner: the row keeps its codes
        MergeNoSelect(d, r, k);
        if (IsEmptyPair(d, r, k)) KnitType(d, r) = KnitType(d, k) = kPassRow;
    }
    if (marked) DeletePassRows(d, a, b);
    return a - 1;
}
