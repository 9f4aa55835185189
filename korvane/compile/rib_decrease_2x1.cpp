// Visible decreases of a 2x1 rib at the right edge (241) or the left edge (242): the
// marker row is rewritten into the rib's own pattern and the inserted rows carry the
// transfers. Divisions truncate toward zero, also for the negative numerators of short
// runs.

#include <algorithm>

#include "korvane/compile/decrease_pass.h"
#include "korvane/compile/rib_decrease.h"
#include "ulmo/model/stitch_codes.h"

namespace korvane {

namespace {

constexpr int kNoKnitByte = 12;  // "取消编织"

// Lengths of the row's last run of each code (0 when absent) and what follows from them.
struct TwoByOneLayout {
    int n241 = 0;
    int n242 = 0;
    int h = 0;  // both codes in the row
    // Write241 lays B + 1 groups of three stitches and a closing pair, 3B + 5 cells: a run of 9
    // gives B = 1 and 8 cells.
    int B = 0;
    // Write242 lays D + 2 groups of three: a run of 10 gives D = 1 and 9 cells.
    int D = 0;
    int m = 0;
};

TwoByOneLayout Layout(const std::vector<MarkerRun>& runs) {
    TwoByOneLayout out;
    int r241 = 0, r242 = 0;
    bool has241 = false, has242 = false;
    for (const MarkerRun& run : runs) {
        const int n = run.last - run.first + 1;
        if (run.code == 241) {
            out.n241 = n;
            // Counts the marker row too, hence the - 1 in m. Halving and doubling rounds to even:
            // runs of 9 and 10 both give 11, so m is 10 without a 242.
            r241 = (n - 5) / 2 * 2 + 7;
            has241 = true;
        } else if (run.code == 242) {
            out.n242 = n;
            r242 = n + 1;
            has242 = true;
        }
    }
    out.h = has241 && has242 ? 1 : 0;
    out.B = (out.n241 - 5) / 4;
    out.D = (out.n242 - 6) / 4;
    // With both codes the shared rows must hold the shifts by h: runs of 9 and 10 give max(11, 11
    // + 2) - 1 = 12, and Write241 then ends on r + 12, Write242 on r + 11.
    out.m = std::max(r241, r242 + 2 * out.h) - 1;
    return out;
}

// Needs at least one run of 241 or 242: an empty list would give -1.
int RowsToInsert(const std::vector<MarkerRun>& runs) { return Layout(runs).m; }

void Write241(PlaneCells& c, int r, int s, int e, const TwoByOneLayout& k) {
    const int B = k.B;
    const int H = k.h;
    for (int t = 0; t <= B; ++t) {
        c.Set(r, s + 3 * t, ZtStitch::kBackKnit);
        c.Set(r, s + 3 * t + 1, ZtStitch::kFrontKnit);
        c.Set(r, s + 3 * t + 2, ZtStitch::kBothKnit);
    }
    c.Set(r, s + 3 * B + 3, ZtStitch::kBackKnit);
    c.Set(r, s + 3 * B + 4, ZtStitch::kFrontKnit);
    // What the narrower pattern no longer needs is emptied at the outer end: for a run of 9 that
    // is the single cell s + 8.
    c.Fill(r, s + 3 * B + 5, s + k.n241 - 1, 0);
    c.Set(r + 1, s, ZtStitch::kBackDrop);
    c.Set(r + 2, s + 1, ZtStitch::kFrontToBackLeft1);
    c.Set(r + 2, s + 2, ZtStitch::kFrontToBackLeft1);
    c.Set(r + 3, s + 3 * B + 4, ZtStitch::kTransferToBack);
    c.Set(r + 3, s - 1, ZtStitch::kTransferToFront);
    // Works from the outermost group inwards, two rows a step. The single cell of a step shares
    // its row with the last run of the step before, in other columns.
    for (int u = 0; u <= B - 1; ++u) {
        c.Set(r + 2 * u + 3, s + 3 * (B - u) + 1, ZtStitch::kTransferToBack);
        c.Run(r + 2 * u + 4, s + 3 * (B - u) + 2, 4 * u + 3, ZtStitch::kBackToFrontRight1);
        c.Run(r + 2 * u + 5, s + 3 * (B - u) + 2, 4 * u + 4, ZtStitch::kTransferToBack);
    }
    c.Fill(r + 2 * B + H + 4, s, e, ZtStitch::kBackToFrontLeft2);
    const int top = r + 2 * B + 2 * H + 5;
    // The span shrinks by two from row to row: for a run of 9 it goes 7, 5, 3, 1 on rows r + 7 to
    // r + 10.
    for (int u = 0; u <= B; ++u) {
        c.Run(top + 2 * u, s + 3 * u, e - s - 4 * u - 1, ZtStitch::kFrontToBackLeft1);
        c.Run(top + 2 * u + 1, s + 3 * u + 1, e - s - 4 * u - 3, ZtStitch::kTransferToFront);
    }
}

// Counts the pattern from e leftwards, so the emptied cells lie at s. Beside a 241, everything
// after the drop row starts one row later.
void Write242(PlaneCells& c, int r, int s, int e, const TwoByOneLayout& k) {
    const int D = k.D;
    const int H = k.h;
    for (int j = 0; j <= D + 1; ++j) {
        c.Set(r, e - 3 * j, ZtStitch::kFrontKnit);
        c.Set(r, e - 3 * j - 1, ZtStitch::kBackKnit);
        c.Set(r, e - 3 * j - 2, ZtStitch::kBothKnit);
    }
    for (int j = 3 * D + 6; j <= k.n242 - 1; ++j) c.Set(r, e - j, 0);
    c.Set(r + 1, e - 2, ZtStitch::kBackDrop);
    c.Set(r + H + 2, e - 2, ZtStitch::kTransferToBack);
    c.Set(r + H + 2, e - 3, ZtStitch::kTransferToBack);
    c.Fill(r + H + 3, e - 5, e - 2, ZtStitch::kBackToFrontRight1);
    for (int i = 0; i <= D - 1; ++i) {
        c.Run(r + 2 * i + H + 3, s + D - i, 4 * i + 1, ZtStitch::kFrontToBackLeft1);
        c.Run(r + 2 * i + H + 4, s + D - i - 1, 4 * i + 3, ZtStitch::kTransferToFront);
    }
    const int mid = r + 2 * D + H;
    c.Set(mid + 3, e, ZtStitch::kBackToFrontRight1);
    c.Set(mid + 3, e - 1, ZtStitch::kFrontToBackRight1);
    c.Fill(mid + 4, s, e - 2, ZtStitch::kFrontToBackRight2);
    c.Set(mid + 5, e, ZtStitch::kTransferToFront);
    for (int i = 0; i <= D; ++i)
        c.Run(mid + 2 * i + 6, s + i + 2, 4 * (D - i) + 1, ZtStitch::kBackToFrontRight1);
    // One step fewer than the loop above, whose rows these alternate with: at i = D the length
    // would be 4 * 0 - 1 = -1.
    for (int i = 0; i <= D - 1; ++i) {
        c.Run(mid + 2 * i + 7, s + i + 3, 4 * (D - i) - 1, ZtStitch::kTransferToBack);
    }
}

// Takes the layout from the whole list, so that each run knows whether the other code is present
// and the rows match what RowsToInsert announced.
void Write(PlaneCells& c, int r, int inserted, const std::vector<MarkerRun>& runs) {
    const TwoByOneLayout k = Layout(runs);
    for (const MarkerRun& run : runs) {
        if (run.code == 241) Write241(c, r, run.first, run.last, k);
        if (run.code == 242) Write242(c, r, run.first, run.last, k);
    }
    // Starts at r + 1: the marker row itself stays a knitted row.
    for (int row = r + 1; row <= r + inserted; ++row) c.SetRecord(row, kNoKnitByte, 1);
}

constexpr DecreasePass k2x1Pass{241, 242, RowsToInsert, Write};

}  // namespace

void Find2x1DecRuns(std::vector<MarkerRun>& runs, const uint8_t* row, int width) {
    FindMarkerRuns(runs, row, width, k2x1Pass.lo, k2x1Pass.hi);
}

// endRow must be read after the full-needle pass, which may have inserted rows; RunCompile
// measures it anew between the two.
int Expand2x1RibDecrease(uint8_t* const* planes, int width, uint8_t* rows, int rowLen, int height,
                         int endRow) {
    return RunDecreasePass(k2x1Pass, planes, width, rows, rowLen, height, endRow);
}

}  // namespace korvane
