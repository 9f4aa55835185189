/*
 * Tests, narrows and joins control lines as raw bytes, so that two transfer passes can share one
 * line. Each half-block names a pattern row and two colour masks; MergePattern holds the needle
 * codes these masks are matched against, and the extent and run functions turn the matches into
 * needle ranges. FindRuns writes gap codes into that pattern, so SplitRun sees them only when it
 * is called afterwards. MergeInto and MergeIntoSingle do not test whether two lines may be merged
 * and overwrite the target's later half-blocks, so the caller has to decide that first.
 */
#include "stovik/core/transfer_pass_lines.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <initializer_list>

#include "platform/win/byte_order.h"

namespace stovik {
namespace {

// A half-block takes ten bytes: the row in 0-1, command A in 2, mask A in 3-4, command B in 6 and
// mask B in 7-8. Half-block 3 thus starts at byte 30, and systems 1 and 2 together end at byte 39,
// just before kSecondPassAt.
constexpr int kHalfBlockSize = 10;
constexpr int kCommandA = 2;
constexpr int kMaskA = 3;
constexpr int kCommandB = 6;
constexpr int kMaskB = 7;

// Carrier bytes of systems 1 and 2: carriers 9-16, then carriers 1-8.
constexpr int kHighCarriers1 = 80;
constexpr int kLowCarriers1 = 81;
constexpr int kHighCarriers2 = 83;
constexpr int kLowCarriers2 = 84;
constexpr uint8_t kHighCarrierConstant = 0x80;
constexpr int kRackingAt = 101;
constexpr int kMergedRackingFlagsAt = 113;
constexpr int kMergedRackingAt = 117;
constexpr int kRackingFlagsAt = 100;

// Systems 3 and 4 begin here; a merged pass goes there.
constexpr int kSecondPassAt = 40;

constexpr double kInchesPerCm = 0.39370078740157477;
constexpr int kMaxRuns = 16;
constexpr int kBridgedGap = 9;
constexpr uint8_t kGapCode = 15;

constexpr uint8_t kTransferOut = 1;
constexpr uint8_t kTransferIn = 4;

int At(int halfBlock) { return halfBlock * kHalfBlockSize; }

uint16_t MaskA(const ControlLineBytes& line, int hb) { return zt::GetU16LE(&line[At(hb) + kMaskA]); }
uint16_t MaskB(const ControlLineBytes& line, int hb) { return zt::GetU16LE(&line[At(hb) + kMaskB]); }
void SetMaskA(ControlLineBytes& line, int hb, uint16_t v) { zt::PutU16LE(&line[At(hb) + kMaskA], v); }
void SetMaskB(ControlLineBytes& line, int hb, uint16_t v) { zt::PutU16LE(&line[At(hb) + kMaskB], v); }

// Bit n of a mask stands for code n, so 0x0008 selects code 3. The code must be below 16, which
// MergePattern ensures for the rows it loads.
bool Selects(uint16_t mask, uint8_t code) { return ((mask >> code) & 1u) != 0; }

// Extent over the given half-blocks: needles whose code in the half-block's row the
// half-block's mask selects.
NeedleExtent ExtentOver(const ControlLineBytes& line, const MergePattern& pattern,
                        std::initializer_list<int> halfBlocks) {
    // The half-blocks are united: if one selects needles 10-20 and the other 5-12, the extent is
    // 5-20. A half-block with an empty mask, row 0 or a row past the pattern adds nothing.
    NeedleExtent extent;
    for (const int hb : halfBlocks) {
        const int row = HalfBlockRow(line, hb);
        const uint16_t mask = HalfBlockMask(line, hb);
        if (mask == 0 || !pattern.HasRow(row)) continue;
        for (int x = 0; x < pattern.Width(); ++x) {
            if (!Selects(mask, pattern.Code(row, x))) continue;
            if (extent.first < 0 || x < extent.first) extent.first = x;
            extent.last = std::max(extent.last, x);
        }
    }
    return extent;
}

// Exchanges bytes 0-19 with 20-39 only; the carriers in bytes 80-84 and the racking stay where
// they are.
void SwapSystems(ControlLineBytes& line) {
    std::swap_ranges(line.begin(), line.begin() + 2 * kHalfBlockSize,
                     line.begin() + 2 * kHalfBlockSize);
}

// Row, commands and masks of `halfBlocks` half-blocks of `from` into the half-blocks of
// `to` from kSecondPassAt on; the carrier bytes (5 and 9) of the target stay.
void CopyPasses(ControlLineBytes& to, const ControlLineBytes& from, int halfBlocks) {
    for (int hb = 0; hb < halfBlocks; ++hb) {
        const int src = At(hb);
        const int dst = kSecondPassAt + src;
        std::copy_n(&from[src], 5, &to[dst]);
        std::copy_n(&from[src + kCommandB], 3, &to[dst + kCommandB]);
    }
    // Bytes 100 and 101 of the target still hold the racking of its own first pass, so the racking
    // of the copied pass goes into separate bytes.
    to[kMergedRackingFlagsAt] = from[kRackingFlagsAt];
    to[kMergedRackingAt] = from[kRackingAt];
}

}  // namespace

uint16_t HalfBlockRow(const ControlLineBytes& line, int halfBlock) {
    return zt::GetU16LE(&line[At(halfBlock)]);
}

uint16_t HalfBlockMask(const ControlLineBytes& line, int halfBlock) {
    return static_cast<uint16_t>(MaskA(line, halfBlock) | MaskB(line, halfBlock));
}

bool IsCarrierFree(const ControlLineBytes& line) {
    if (line[kLowCarriers1] != 0 || line[kLowCarriers2] != 0) return false;
    // Without the mark, the writers put a constant in place of carriers 9-16.
    const bool wide = line[cnt_at::kCarrierForm] == cnt_at::kSixteenCarriers;
    // With the mark, 0x80 is a real carrier bit and the line is not free; without it, both 0 and
    // 0x80 count as no carrier.
    const auto free = [wide](uint8_t high) {
        return high == 0 || (!wide && high == kHighCarrierConstant);
    };
    return free(line[kHighCarriers1]) && free(line[kHighCarriers2]);
}

bool IsTransferLine(const ControlLineBytes& line) {
    for (int hb = 0; hb < 4; ++hb) {
        const uint8_t c = line[At(hb) + kCommandA];
        if (c == 1 || c == 4 || c == 6) return true;
    }
    return false;
}

// Looks at the commands alone: a line whose masks still hold colours counts as empty here, but not
// in IsSystemEmpty.
bool IsEmptyLine(const ControlLineBytes& line) {
    for (int hb = 0; hb < 4; ++hb) {
        if (line[At(hb) + kCommandA] != 0) return false;
    }
    return true;
}

bool IsSystemEmpty(const ControlLineBytes& line, int system) {
    // System 1 gives half-blocks 0 and 1, system 2 gives 2 and 3.
    const int front = 2 * (system - 1);
    for (const int hb : {front, front + 1}) {
        if (line[At(hb) + kCommandA] != 0 || HalfBlockMask(line, hb) != 0) return false;
    }
    return true;
}

// Only the low four bits count: 0x83 gives 3.
int RackingAmount(const ControlLineBytes& line) { return line[kRackingAt] & 0x0F; }

MergePattern::MergePattern(const NeedleRowsView& rows)
    : width_(rows.width), height_(rows.height), codes_(rows.bytes.begin(), rows.bytes.end()) {
    // Cutting the codes to four bits keeps each one within the 16 bits of a colour mask.
    for (uint8_t& c : codes_) c &= 0x0F;
}

// Rows count from 1 and needles from 0: at width 100, row 3, needle 5 is index 205. Nothing is
// checked here, so callers ask HasRow first and keep the needle below the width.
uint8_t MergePattern::Code(int row, int needle) const {
    return codes_[static_cast<size_t>(row - 1) * width_ + needle];
}

void MergePattern::SetCode(int row, int needle, uint8_t code) {
    codes_[static_cast<size_t>(row - 1) * width_ + needle] = code;
}

NeedleExtent ExtentOverSystem1(const ControlLineBytes& line, const MergePattern& pattern) {
    return ExtentOver(line, pattern, {0, 1});
}

NeedleExtent ExtentOverBothSystems(const ControlLineBytes& line, const MergePattern& pattern) {
    return ExtentOver(line, pattern, {0, 1, 2, 3});
}

int HeadSpan(float headLengthCm, int gauge, int inches) {
    // With a 27.5 cm head, gauge 14 and 1 inch, this is (10.827 + 1) * 14 + 1 = 166.57, cut to
    // 166.
    const double span = (static_cast<double>(headLengthCm) * kInchesPerCm + inches) * gauge + 1;
    // Converting a double outside the int range is undefined, so the limits are tested first. The
    // negated comparison also catches NaN, which gives INT_MAX.
    if (!(span < static_cast<double>(INT_MAX))) return INT_MAX;
    if (span <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(span);
}

std::vector<NeedleRun> FindRuns(MergePattern& pattern, int row, uint16_t mask) {
    std::vector<NeedleRun> runs;
    if (!pattern.HasRow(row)) return runs;
    const int width = pattern.Width();
    const auto counts = [&](int x) {
        const uint8_t code = pattern.Code(row, x);
        return code != 0 && Selects(mask, code);
    };

    int x = 0;
    while (x < width && static_cast<int>(runs.size()) < kMaxRuns) {
        if (!counts(x)) {
            ++x;
            continue;
        }
        const int first = x;
        int last = width - 1;
        for (int y = x + 1; y < width; ++y) {
            if (counts(y)) continue;
            int next = -1;
            // y is the first needle of the gap, so looking nine needles ahead bridges at most
            // nine. After a run up to needle 7, y is 8: a selected needle 17 continues the run,
            // while 18 starts a new one.
            for (int k = y + 1; k <= y + kBridgedGap && k < width; ++k) {
                if (counts(k)) {
                    next = k;
                    break;
                }
            }
            if (next < 0) {
                last = y - 1;
                break;
            }
            // The loop's own increment then goes on behind the needle found, which is already
            // known to count.
            y = next;
        }
        runs.push_back({first, last});
        x = last + 1;
    }

    // Only code 0 is replaced; a bridged needle with another, unselected code keeps it. The
    // pattern stays changed for later calls.
    for (const NeedleRun& run : runs) {
        for (int n = run.first; n <= run.last; ++n) {
            if (pattern.Code(row, n) == 0) pattern.SetCode(row, n, kGapCode);
        }
    }
    return runs;
}

void SplitRun(ControlLineBytes& line, const MergePattern& pattern, NeedleRun run) {
    // System 2 supplies the row only when the front of system 1 has none; if both are 0, the line
    // stays unchanged.
    int row = HalfBlockRow(line, 0);
    if (row == 0) row = HalfBlockRow(line, 2);
    if (row == 0) return;

    // One bit for each code under the run: codes 2 and 3 give 0x000C. A row outside the pattern
    // leaves this 0, which clears all the masks below.
    uint16_t colours = 0;
    if (pattern.HasRow(row)) {
        const int from = std::max(run.first, 0);
        const int to = std::min(run.last, pattern.Width() - 1);
        for (int x = from; x <= to; ++x) colours |= static_cast<uint16_t>(1u << pattern.Code(row, x));
    }

    for (const int front : {0, 2}) {
        const int back = front + 1;
        // Mask A of the front half-block decides the direction. With colours 0x000C and a front
        // mask A of 0x0014, the front transfers and keeps 0x0004; the back receives through its
        // mask B, and the two opposite masks are cleared.
        const bool frontOut = (colours & MaskA(line, front)) != 0;
        const uint8_t frontCmd = frontOut ? kTransferOut : kTransferIn;
        const uint8_t backCmd = frontOut ? kTransferIn : kTransferOut;
        line[At(front) + kCommandA] = line[At(front) + kCommandB] = frontCmd;
        line[At(back) + kCommandA] = line[At(back) + kCommandB] = backCmd;
        if (frontOut) {
            SetMaskA(line, front, MaskA(line, front) & colours);
            SetMaskB(line, back, MaskB(line, back) & colours);
            SetMaskB(line, front, 0);
            SetMaskA(line, back, 0);
        } else {
            SetMaskB(line, front, MaskB(line, front) & colours);
            SetMaskA(line, back, MaskA(line, back) & colours);
            SetMaskA(line, front, 0);
            SetMaskB(line, back, 0);
        }
    }
    // A half-block left without colours must not name a row any more; this has to wait until both
    // masks are narrowed.
    for (int hb = 0; hb < 4; ++hb) {
        if (HalfBlockMask(line, hb) == 0) zt::PutU16LE(&line[At(hb)], 0);
    }
}

bool IsSolidRun(const ControlLineBytes& line, const MergePattern& pattern) {
    const uint16_t front = HalfBlockMask(line, 0);
    const uint16_t back = HalfBlockMask(line, 1);
    // Rejects both cases at once: no half-block selecting anything, and both selecting.
    if ((front != 0) == (back != 0)) return false;
    const int hb = front != 0 ? 0 : 1;
    const uint16_t mask = front != 0 ? front : back;
    const int row = HalfBlockRow(line, hb);
    if (!pattern.HasRow(row)) return false;

    int first = -1;
    int last = -1;
    for (int x = 0; x < pattern.Width(); ++x) {
        if (!Selects(mask, pattern.Code(row, x))) continue;
        if (first < 0) first = x;
        last = x;
    }
    if (first < 0) return false;
    // A second walk finds holes between the ends: needles 4 and 6 without 5 are not solid.
    for (int x = first; x <= last; ++x) {
        if (!Selects(mask, pattern.Code(row, x))) return false;
    }
    return true;
}

void MergeInto(ControlLineBytes& target, const ControlLineBytes& other) {
    // The other line is const and may need its systems exchanged, so that is done on a copy.
    // Exchanging before CopyPasses puts the working pass into system 1 of the target and into
    // system 3 for the other line.
    ControlLineBytes copy = other;
    if (IsSystemEmpty(target, 1)) SwapSystems(target);
    if (IsSystemEmpty(copy, 1)) SwapSystems(copy);
    CopyPasses(target, copy, 4);
}

void MergeIntoSingle(ControlLineBytes& target, const ControlLineBytes& other) {
    CopyPasses(target, other, 2);
}

}  // namespace stovik
