// Checking merge rows and expanding them into blocks of transfer rows.

#include "korvane/compile/merge_stitch.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "korvane/compile/beyond_height.h"
#include "korvane/compile/plane_cells.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/strip_rows.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

using ulmo::RowStride;

namespace korvane {

namespace {

constexpr int kMergeByte = ZT_OPT::kCancelKnit;  // the merge value, 1 ("取消编织") after expansion
constexpr int kConMarkByte = ZT_OPT::kConMark;
// The merge row's value for the transfer settings of its block: transfer speed, low
// roller, high roller and high-roller opening (bytes 36, 40, 44, 48).
constexpr int kTransferValueByte = 45;
constexpr int kTransferBytes[] = {ZT_OPT::kTranSpeed, ZT_OPT::kTranLabu, ZT_OPT::kTranHighRoll,
                                  ZT_OPT::kTranKaihe};

constexpr uint8_t kKeepOnBack = 181;
constexpr uint8_t kToBack = 100;
constexpr uint8_t kToFront = 110;

bool IsMergeValue(uint8_t v) { return v % 100 >= 4 && v % 100 <= 14; }

// Scans the row and plans every group; 0, or -1 when either fails.
int PrepareRow(tagMERGEGROUP& head, const uint8_t* row, int width, uint8_t v) {
    if (ParseMergeRow(head, row, width) != 0) return -1;
    for (tagMERGEGROUP* g = head.next.get(); g != nullptr; g = g->next.get()) {
        g->plan.mode = v;
        if (PlanMergeSteps(g->plan, g->areaCount, g->stepCount) != 0) return -1;
    }
    return 0;
}

// Rows of a row's block: per direction, its largest step count plus one transfer row
// per cycle of L steps.
int BlockRows(const tagMERGEGROUP& head, int L) {
    int most[2] = {0, 0};
    for (const tagMERGEGROUP* g = head.next.get(); g != nullptr; g = g->next.get()) {
        most[g->direction] = std::max<int>(most[g->direction], g->stepCount);
    }
    int rows = 0;
    for (int steps : most) rows += steps + (steps + L - 1) / L;
    return rows;
}

// 110 when the row's first group has a 181 directly outside its merge area.
uint8_t TransferCode(const tagMERGEGROUP& head, const uint8_t* row, int width) {
    const tagMERGEGROUP* g = head.next.get();
    if (g == nullptr) return kToBack;
    const int outside = g->direction == 0 ? g->firstArea - 1 : g->lastArea + 1;
    if (outside >= 1 && outside <= width && row[outside - 1] == kKeepOnBack) return kToFront;
    return kToBack;
}

// Step code moving stitches d needles (1-14) in the direction with the transfer code.
uint8_t StepCode(int direction, uint8_t transfer, int d) {
    // First codes of d = 1..7 and of d = 8..14.
    int near = 0, far = 0;
    if (direction == 0) {
        near = transfer == kToBack ? 41 : 21;
        far = transfer == kToBack ? 208 : 188;
    } else {
        near = transfer == kToBack ? 51 : 31;
        far = transfer == kToBack ? 218 : 198;
    }
    return static_cast<uint8_t>(d <= 7 ? near + d - 1 : far + d - 8);
}

int StepsLeft(const tagMERGEGROUP& g) {
    return g.plan.first.count + (g.plan.hasSecond ? g.plan.second.count : 0);
}

bool AnyStepsLeft(const tagMERGEGROUP& head, int direction) {
    for (const tagMERGEGROUP* g = head.next.get(); g != nullptr; g = g->next.get()) {
        if (g->direction == direction && StepsLeft(*g) > 0) return true;
    }
    return false;
}

struct Block {
    int L = 0;
    uint8_t transfer = kToBack;
    uint8_t k37 = 0;
    uint8_t k45 = 0;
    int row = 0;                  // the row written next
    bool firstTransfer = true;    // the block's first transfer row is still to come
};

void WriteTransferRow(PlaneCells& c, tagMERGEGROUP& head, int direction, Block& b) {
    for (const tagMERGEGROUP* g = head.next.get(); g != nullptr; g = g->next.get()) {
        if (g->direction != direction || StepsLeft(*g) == 0) continue;
        c.Fill(b.row, std::min(g->start, g->end), std::max(g->start, g->end), b.transfer);
    }
    if (b.firstTransfer) {
        // The merge row itself: whatever else it holds goes to the other bed.
        const uint8_t other = b.transfer == kToBack ? kToFront : kToBack;
        for (int n = 1; n <= c.Width(); ++n) {
            const uint8_t code = c.Get(b.row, n);
            if (code != 0 && code != b.transfer) c.Set(b.row, n, other);
        }
        if (b.k45 != 0) c.SetRecord(b.row, ZT_OPT::kTranSpeed, b.k45);
        b.firstTransfer = false;
    } else {
        c.SetRecord(b.row, kConMarkByte, b.k37);
        if (b.k45 != 0) {
            for (int byte : kTransferBytes) c.SetRecord(b.row, byte, b.k45);
        }
    }
    ++b.row;
}

void WriteStep(PlaneCells& c, tagMERGEGROUP& g, int p, const Block& b) {
    tagMERGEPLAN& plan = g.plan;
    const bool onFirst = plan.first.count > 0;
    tagMERGESEGMENT& seg = onFirst ? plan.first : plan.second;
    const bool cycleEnd = p == b.L - 1;
    int w = seg.size + 1;
    if (onFirst && seg.count == 1 && plan.hasSecond && !cycleEnd) w = plan.second.size + 1;
    const int n = cycleEnd || StepsLeft(g) == 1 ? std::abs(g.end - g.start) + 1 : w;
    const int toward = g.direction == 0 ? 1 : -1;
    const uint8_t code = StepCode(g.direction, b.transfer, p + 1);
    for (int k = 0; k < n; ++k) {
        const int needle = g.start + toward * k;
        if ((needle - g.end) * toward > 0) break;  // never past the end
        c.Set(b.row, needle, code);
    }
    --seg.count;
    // At a cycle's end the stitches moved L needles: the moves start and end L closer.
    if (cycleEnd) {
        g.start += toward * (w - b.L);
        g.end -= toward * b.L;
    } else {
        g.start += toward * w;
    }
}

void WriteDirection(PlaneCells& c, tagMERGEGROUP& head, int direction, Block& b) {
    for (int p = 0; AnyStepsLeft(head, direction); p = (p + 1) % b.L) {
        if (p == 0) WriteTransferRow(c, head, direction, b);
        for (tagMERGEGROUP* g = head.next.get(); g != nullptr; g = g->next.get()) {
            if (g->direction == direction && StepsLeft(*g) > 0) WriteStep(c, *g, p, b);
        }
        if (p == b.L - 1 && b.k45 != 0) c.SetRecord(b.row, ZT_OPT::kTranSpeed, b.k45);
        ++b.row;
    }
}

}  // namespace

int CheckMergeStitch(uint8_t* const* planes, int width, const uint8_t* records, int recordStride,
                     int height) {
    const int end = CCPL::GetHeight(records, recordStride, height);
    if (end <= 0) return -100;
    if (planes == nullptr || planes[0] == nullptr || width <= 0) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    const size_t recStride = static_cast<size_t>(RowStride(recordStride));
    int result = 0;
    for (int r = 0; r < end; ++r) {
        const uint8_t v = records[r * recStride + kMergeByte];
        if (!IsMergeValue(v)) continue;
        tagMERGEGROUP head;
        if (PrepareRow(head, planes[0] + r * stride, width, v) != 0) {
            CQUOR::m_stError.nRow = r + 1;
            return -101;
        }
        if (head.stepCount > 0) result = 1;
    }
    return result;
}

void ShowMergeCheckFailure(int result) {
    if (result == -101) {
        const std::string text = "并针格式错误: 第" + std::to_string(CQUOR::m_stError.nRow) + "行";
        ShowInfoBox(text);
    } else if (result == -100) {
        ShowInfoBox("结束点未设");
    }
}

int ExpandMergeStitch(uint8_t* const* planes, int width, uint8_t* records, int recordStride,
                      int height) {
    const int end = CCPL::GetHeight(records, recordStride, height);
    if (end <= 0 || planes == nullptr || planes[0] == nullptr || width <= 0) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    const size_t recStride = static_cast<size_t>(RowStride(recordStride));
    const auto rowOf = [&](int r) { return planes[0] + r * stride; };
    const auto valueOf = [&](int r) { return records[r * recStride + kMergeByte]; };

    // Blocks go in above their merge rows and never move a row below, so every merge
    // row can be planned, and its block measured, before anything changes.
    int grown = 0;
    for (int r = end - 1; r >= 0; --r) {
        if (!IsMergeValue(valueOf(r))) continue;
        tagMERGEGROUP head;
        if (PrepareRow(head, rowOf(r), width, valueOf(r)) != 0) return -1;
        const int added = BlockRows(head, valueOf(r) % 100) - 1;
        if (added <= 0) continue;
        // Plane 0 takes the rows at 1-based r + 2; the end row must stay on the canvas.
        if (r + 2 + added > height || end + grown + added > height) return RefuseBeyondHeight();
        grown += added;
    }

    PlaneCells cells(planes[0], width, height, records, recordStride);
    for (int r = end - 1; r >= 0; --r) {
        const uint8_t v = valueOf(r);
        if (!IsMergeValue(v)) continue;
        tagMERGEGROUP head;
        PrepareRow(head, rowOf(r), width, v);
        Block b;
        b.L = v % 100;
        b.transfer = TransferCode(head, rowOf(r), width);
        b.row = r;
        uint8_t* record = records + r * recStride;
        b.k37 = record[kConMarkByte];
        b.k45 = record[kTransferValueByte];
        record[kMergeByte] = 1;
        record[kConMarkByte] = 0;
        record[kTransferValueByte] = 0;
        const int added = BlockRows(head, b.L) - 1;
        if (added > 0) {
            // Plane 0 keeps the merge row at the block's foot; planes 1 and 2 and the
            // original record move to its top, the copies below it.
            InsertGridRows(r + 2, added, width, height, planes[0], 0);
            for (int p = 1; p <= 2; ++p) InsertGridRows(r + 1, added, width, height, planes[p], 0);
            InsertOptRows(r + 1, added, recordStride, height, records, 1);
        }
        WriteDirection(cells, head, 0, b);
        WriteDirection(cells, head, 1, b);
    }
    return 0;
}

}  // namespace korvane
