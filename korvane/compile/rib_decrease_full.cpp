// Visible decreases of a full-needle rib: one or two needles at the right edge (237, 238)
// or the left edge (239, 240). The right-edge and left-edge sequences of a row share the
// inserted rows.

#include <algorithm>

#include "korvane/compile/decrease_pass.h"
#include "korvane/compile/rib_decrease.h"

namespace korvane {

namespace {

constexpr int kNoKnitByte = 12;  // "取消编织"

// Stitch codes the sequences write.
constexpr uint8_t kFrontBack = 10;        // "前后编织(无连接)"
constexpr uint8_t kFrontOnly = 8;         // "前编织(无连接)"
constexpr uint8_t kBackDrop = 17;         // "后床落布"
constexpr uint8_t kToBackLeft1 = 21;      // "前编织,翻针至后(左移1针)"
constexpr uint8_t kToFront = 30;          // "前编织,翻针至前"
constexpr uint8_t kToBackRight1 = 31;     // "前编织,翻针至后(右移1针)"
constexpr uint8_t kToFrontLeft1 = 41;     // "后编织,翻针至前(左移1针)"
constexpr uint8_t kToFrontRight1 = 51;    // "后编织,翻针至前(右移1针)"
constexpr uint8_t kToFrontRight2 = 52;    // "后编织,翻针至前(右移2针)"
constexpr uint8_t kTransferBack = 100;    // "翻针至后"
constexpr uint8_t kTransferFront = 110;   // "翻针至前"

// The row's counts; a later run of a code replaces an earlier one, an absent code
// counts 0.
struct FullRibLayout {
    int f = 0;     // rows of the first group (237 and 239)
    int g = 0;     // rows of the second group (238 and 240)
    int F = 0;     // where the second group starts, above the marker row
    int h237 = 0;  // 239 starts one row later beside a 237
    int h240 = 0;  // 238 starts two rows later beside a 240
    int m = 0;     // rows inserted
};

FullRibLayout Layout(const std::vector<MarkerRun>& runs) {
    int a237 = 0, a238 = 0, a239 = 0, a240 = 0;
    FullRibLayout out;
    for (const MarkerRun& run : runs) {
        const int L = run.last - run.first;
        switch (run.code) {
            case 237: a237 = 2 * L + 2; out.h237 = 1; break;
            case 238: a238 = 2 * L; break;
            case 239: a239 = 2 * L + 3; break;
            case 240: a240 = 2 * L + 4; out.h240 = 2; break;
            default: break;
        }
    }
    out.f = std::max(a237, a239 + out.h237);
    out.g = std::max(a238 + out.h240, a240);
    out.F = out.f > 0 ? out.f - 1 : 0;
    out.m = (out.f >= 1 && out.g >= 1) ? out.f + out.g - 1 : out.f + out.g;
    return out;
}

int RowsToInsert(const std::vector<MarkerRun>& runs) { return Layout(runs).m; }

void NoKnit(PlaneCells& c, int row) { c.SetRecord(row, kNoKnitByte, 1); }

// Right edge: the stitches of the run are knitted on both beds, the outer one dropped
// from the back, then moved one needle at a time by a staircase of transfers.
void Write237(PlaneCells& c, int r, int s, int e) {
    const int L = e - s;
    c.Set(r - 1, s, kToFront);
    c.Set(r + 1, s, kBackDrop);
    c.Set(r, e, kFrontOnly);
    c.Fill(r, s, e - 1, kFrontBack);
    c.Set(r + 2, s + 1, kToBackLeft1);
    c.Set(r + 3, s, kTransferFront);
    for (int row : {r + 1, r + 2, r + 3}) NoKnit(c, row);
    for (int i = 0; i <= L - 2; ++i) {
        c.Set(r + 2 * i + 3, s + i + 1, kTransferFront);
        c.Set(r + 2 * i + 4, s + i + 1, kToBackLeft1);
        c.Set(r + 2 * i + 4, s + i + 2, kToBackLeft1);
        c.Set(r + 2 * i + 5, s + i + 1, kTransferFront);
        NoKnit(c, r + 2 * i + 4);
        NoKnit(c, r + 2 * i + 5);
        if (i == L - 2) {
            c.Set(r + 2 * i + 5, s + i + 2, kTransferFront);
            c.Set(r + 2 * i + 6, s + i + 2, kToBackLeft1);
            NoKnit(c, r + 2 * i + 6);
        }
    }
}

void Write238(PlaneCells& c, int r, int s, int e, const FullRibLayout& k) {
    const int L = e - s;
    c.Set(r - 1, s, kToFront);
    c.Set(r + 1, s, kBackDrop);
    c.Set(r, e, kFrontOnly);
    c.Fill(r, s, e - 1, kFrontBack);
    const int b = r + k.F + k.h240;
    c.Set(b + 2, s + 1, kToBackLeft1);
    c.Set(b + 2, s + 2, kToBackLeft1);
    c.Set(b + 3, s, kToFrontLeft1);
    c.Set(b + 3, s + 1, kToFrontLeft1);
    for (int row : {r + 1, r + 2, r + 3, b + 2, b + 3}) NoKnit(c, row);
    for (int i = 0; i <= L - 3; ++i) {
        c.Set(b + 2 * i + 3, s + i + 2, kToFrontLeft1);
        c.Set(b + 2 * i + 4, s + i + 1, kToBackLeft1);
        c.Set(b + 2 * i + 4, s + i + 3, kToBackLeft1);
        c.Set(b + 2 * i + 5, s + i + 2, kToFrontLeft1);
        NoKnit(c, b + 2 * i + 4);
        NoKnit(c, b + 2 * i + 5);
        if (i == L - 3) {
            c.Set(b + 2 * i + 5, s + i + 3, kToFrontLeft1);
            c.Set(b + 2 * i + 6, s + i + 2, kToBackLeft1);
            NoKnit(c, b + 2 * i + 6);
        }
    }
}

void Write239(PlaneCells& c, int r, int s, int e, const FullRibLayout& k) {
    const int L = e - s;
    c.Set(r - 1, e, kToFront);
    c.Set(r + 1, e, kBackDrop);
    c.Fill(r, s, e, kFrontBack);
    const int b = r + k.h237;
    c.Set(b + 2, e, kTransferBack);
    c.Set(b + 3, e, kToFrontRight1);
    for (int row : {r + 1, b + 2, b + 3}) NoKnit(c, row);
    for (int i = 0; i <= L - 1; ++i) {
        c.Set(b + 2 * i + 3, e - i - 1, kToFrontRight1);
        c.Set(b + 2 * i + 4, e - i, kTransferBack);
        c.Set(b + 2 * i + 4, e - i - 1, kTransferBack);
        c.Set(b + 2 * i + 5, e - i - 1, kToFrontRight1);
        NoKnit(c, b + 2 * i + 4);
        NoKnit(c, b + 2 * i + 5);
    }
}

void Write240(PlaneCells& c, int r, int s, int e, const FullRibLayout& k) {
    const int L = e - s;
    c.Set(r - 1, e, kToFront);
    c.Set(r + 1, e, kBackDrop);
    c.Fill(r, s, e, kFrontBack);
    const int b = r + k.F;
    c.Set(b + 2, e, kTransferBack);
    c.Set(b + 3, e, kToFrontRight2);
    c.Set(b + 4, e - 1, kToFrontRight1);
    c.Set(b + 5, e - 1, kToBackRight1);
    c.Set(b + 5, e, kToBackRight1);
    c.Set(b + 6, e, kToFrontRight1);
    NoKnit(c, r + 1);
    for (int row = b + 2; row <= b + 6; ++row) NoKnit(c, row);
    for (int j = 0; j <= L - 2; ++j) {
        c.Set(b + 2 * j + 6, e - j - 2, kToFrontRight1);
        c.Set(b + 2 * j + 7, e - j - 1, kToBackRight1);
        c.Set(b + 2 * j + 7, e - j - 2, kToBackRight1);
        c.Set(b + 2 * j + 8, e - j - 1, kToFrontRight1);
        NoKnit(c, b + 2 * j + 7);
        NoKnit(c, b + 2 * j + 8);
    }
}

void Write(PlaneCells& c, int r, int /*inserted*/, const std::vector<MarkerRun>& runs) {
    const FullRibLayout k = Layout(runs);
    for (const MarkerRun& run : runs) {
        switch (run.code) {
            case 237: Write237(c, r, run.first, run.last); break;
            case 238: Write238(c, r, run.first, run.last, k); break;
            case 239: Write239(c, r, run.first, run.last, k); break;
            case 240: Write240(c, r, run.first, run.last, k); break;
            default: break;
        }
    }
}

constexpr DecreasePass kFullRibPass{237, 240, RowsToInsert, Write};

}  // namespace

void FindFullRibDecRuns(std::vector<MarkerRun>& runs, const uint8_t* row, int width) {
    FindMarkerRuns(runs, row, width, kFullRibPass.lo, kFullRibPass.hi);
}

int ExpandFullRibDecrease(uint8_t* const* planes, int width, uint8_t* rows, int rowLen, int height,
                          int endRow) {
    return RunDecreasePass(kFullRibPass, planes, width, rows, rowLen, height, endRow);
}

}  // namespace korvane
