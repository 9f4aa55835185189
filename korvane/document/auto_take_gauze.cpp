/*
 * Marks where carriers are brought in and taken out by writing runs of one code into plane 0.
 * WriteTakeGauzeMarks measures the used columns of the design, gives each of the sixteen carriers
 * a parking column and lets TakeOneCarrier follow it down the rows. TakeGauzeWalk holds the shared
 * inputs and does the row searches and the clipped writing. The parking column links a carrier's
 * stretches: the take-out of one sets the column from which the next bring-in starts.
 */
#include "korvane/document/auto_take_gauze.h"

#include <algorithm>
#include <string>

#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_snapshot.h"
#include "korvane/settings/zt_settings.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

constexpr uint8_t kMarkCode = 16;
// A stretch of uses survives this many rows with a direction that lack the carrier.
constexpr int kMaxGapRows = 5;
// Column 73 values that keep a row's bring-in and take-out mark out.
constexpr uint8_t kNoBringIn = 1;
constexpr uint8_t kNoTakeOut = 2;

bool HasDirection(const tagGAUZEINFO& plan) { return plan.bDrt == 1 || plan.bDrt == 2; }

bool Uses(const tagGAUZEINFO& plan, uint16_t bit) {
    return HasDirection(plan) && (plan.wGauzeMask & bit) != 0;
}

// The walk over one design's rows; rows are 1-based.
class TakeGauzeWalk {
public:
    TakeGauzeWalk(uint8_t* plane0, int32_t width, const uint8_t* rows, const tagGAUZEINFO* plans,
                  int32_t endRow)
        : plane0_(plane0), width_(width), rows_(rows), plans_(plans), endRow_(endRow) {}

    const tagGAUZEINFO& Plan(int row) const { return plans_[row - 1]; }

    // The first row from..endRow that uses the carrier; 0 when none.
    int NextUse(int from, uint16_t bit) const {
        // A start past endRow_ gives 0, which the caller relies on when a stretch ends on the last
        // row.
        for (int r = from; r <= endRow_; ++r) {
            if (Uses(Plan(r), bit)) return r;
        }
        return 0;
    }

    // Code 16 in columns first..last of the row, cut to the plane, unless the row is
    // not plain or its column 73 holds `suppress`.
    void Mark(int row, int first, int last, uint8_t suppress) const {
        const uint8_t* record = rows_ + static_cast<size_t>(row - 1) * ZT_OPT::kSize;
        if (record[ZT_OPT::kKnitType] != 0 || record[ZT_OPT::kSystemSelect] == suppress) return;
        uint8_t* line = plane0_ + static_cast<size_t>(row - 1) * PaddedWidth(width_);
        // Parking columns may lie left of column 1 or right of the width; the bounds are cut here,
        // so callers pass them as they are.
        FillByteRun(line, std::max(first, 1), std::min(last, width_), kMarkCode);
    }

    int FirstUsedCol(int first, int last) const {
        return GetFirstUsedCol(plane0_, width_, first, last);
    }
    int LastUsedCol(int first, int last) const {
        return GetLastUsedCol(plane0_, width_, first, last);
    }
    int EndRow() const { return endRow_; }

private:
    uint8_t* plane0_;
    int32_t width_;
    const uint8_t* rows_;
    const tagGAUZEINFO* plans_;
    int32_t endRow_;
};

void TakeOneCarrier(const TakeGauzeWalk& walk, int carrier, int park, int fc, int lc,
                    const TakeGauzeDistances& distances) {
    const uint16_t bit = static_cast<uint16_t>(1u << (carrier - 1));
    // Carriers 3 and 11 are partners, for example.
    const int partner = carrier <= 8 ? carrier + 8 : carrier - 8;
    const uint16_t partnerBit = static_cast<uint16_t>(1u << (partner - 1));
    const bool staysIn = carrier == 1 || carrier == 8;

    for (int use = walk.NextUse(1, bit); use != 0;) {
        const tagGAUZEINFO& in = walk.Plan(use);
        if (in.bDrt == 1) {
            // Direction 1 enters from the left, so the run goes from the parking column to just
            // before the row's start. A start of 0 counts as unset, and the other end is used
            // instead.
            walk.Mark(use, park, (in.nLeftStart != 0 ? in.nLeftStart : in.nRghtEnd) - 1,
                      kNoBringIn);
        } else {
            walk.Mark(use, (in.nRghtEnd != 0 ? in.nRghtEnd : in.nLeftStart) + 1, park, kNoBringIn);
        }

        int last = use;
        int row = use + 1;
        for (int gap = 0; row <= walk.EndRow(); ++row) {
            // Rows without a direction neither add to the gap nor reset it. The sixth lacking row
            // breaks the loop with `row` still inside the design, which is how the check after the
            // loop tells an ended stretch from one that reached the end.
            if (!HasDirection(walk.Plan(row))) continue;
            if (Uses(walk.Plan(row), bit)) {
                last = row;
                gap = 0;
            } else if (++gap > kMaxGapRows) {
                break;
            }
        }
        if (row > walk.EndRow() && staysIn) return;

        const int next = walk.NextUse(last + 1, bit);
        const int between = next != 0 ? next - 1 : walk.EndRow();
        bool widePark = false;
        for (int r = last + 1; r <= between && !widePark; ++r)
            widePark = Uses(walk.Plan(r), partnerBit);
        // The partner has priority, even for carriers 1 and 8. With the default distances it gives
        // 50; otherwise a carrier without a further use, or carrier 1 or 8, gets 10, and the rest
        // get 2.
        const int amount = widePark               ? distances.outnum3
                           : next == 0 || staysIn ? distances.outnum1
                                                  : distances.outnum2;

        const tagGAUZEINFO& out = walk.Plan(last);
        if (out.bDrt == 1) {
            // With right end 100, columns used up to 120 in the rows between and amount 2, the
            // target is 122: columns 101-122 are marked and 122 becomes the parking column. Were
            // they used only up to 90, the target 92 would lie left of the row's end, and the
            // carrier would park at 100.
            const int target = (next != 0 ? walk.LastUsedCol(last + 1, next - 1) : lc) + amount;
            walk.Mark(last, out.nRghtEnd + 1, target, kNoTakeOut);
            park = std::max(target, static_cast<int>(out.nRghtEnd));
        } else {
            const int target = (next != 0 ? walk.FirstUsedCol(last + 1, next - 1) : fc) - amount;
            walk.Mark(last, target, out.nLeftStart - 1, kNoTakeOut);
            park = std::min(target, static_cast<int>(out.nLeftStart));
        }
        // The next use lies after `last`, so each pass moves down the rows and the loop ends.
        use = next;
    }
}

}  // namespace

TakeGauzeDistances ReadTakeGauzeDistances() {
    // Typed by hand: a negative distance means nothing, and none reaches past the widest
    // canvas, so the sums with needle numbers stay small.
    auto read = [](const zt::SettingKey& key) {
        return std::clamp(TheSettings().Int(key), 0, kMaxCanvasWidth);
    };
    TakeGauzeDistances distances;
    distances.outnum1 = read(setting::kAutoTakeGauzeOutnum1);
    distances.outnum2 = read(setting::kAutoTakeGauzeOutnum2);
    distances.outnum3 = read(setting::kAutoTakeGauzeOutnum3);
    return distances;
}

void WriteTakeGauzeMarks(uint8_t* plane0, int32_t width, const uint8_t* rows,
                         const tagGAUZEINFO* plans, int32_t endRow,
                         const std::array<uint8_t, 16>& startSides,
                         const TakeGauzeDistances& distances) {
    if (plane0 == nullptr || rows == nullptr || plans == nullptr || width < 1 || endRow < 1) return;
    // Both edges are measured before the first mark is written, so all sixteen carriers start from
    // the same ones.
    const int lc = GetLastUsedCol(plane0, width, 1, endRow);
    if (lc == 0) return;
    const int fc = GetFirstUsedCol(plane0, width, 1, endRow);

    const TakeGauzeWalk walk(plane0, width, rows, plans, endRow);
    for (int carrier = 1; carrier <= 16; ++carrier) {
        const int park = startSides[carrier - 1] != 0 ? lc + distances.outnum1
                                                      : std::max(fc - distances.outnum1, 1);
        TakeOneCarrier(walk, carrier, park, fc, lc, distances);
    }
}

}  // namespace korvane
