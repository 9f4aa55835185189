/*
 * Marks fake second stitches by rewriting codes in plane 0, row by row up to the end row. The
 * strip's carrier direction picks the start or the end marker for a row, and rows without
 * direction 1 or 2 are passed over. V-neck rows are first cut into carrier runs, and the marker
 * then works on each run's range alone.
 */
#include "korvane/document/fake_stitch.h"

#include <algorithm>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/suogu.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

constexpr uint8_t kFakeStitch = 197;

bool IsEmpty(uint8_t code) { return code == 0 || code == 16 || code == 186; }

// The knitting codes and what they become: 72 starts 89 and ends in 102 -> 62, 73
// starts 98 and ends in 103 -> 63.
struct StitchFamily {
    uint8_t start;
    uint8_t startMark;
    uint8_t end;
    uint8_t endMark;
};
constexpr StitchFamily kFamilies[] = {{72, 89, 102, 62}, {73, 98, 103, 63}};

}  // namespace

void MarkFakeStitchStart(std::span<uint8_t> row, int first, int last) {
    const int size = static_cast<int>(row.size());
    first = std::max(first, 1);
    last = std::min(last, size);
    auto cell = [&](int pos) -> uint8_t& { return row[static_cast<size_t>(pos - 1)]; };

    int pos = first;
    while (pos <= last && IsEmpty(cell(pos))) ++pos;
    // The new code needs an empty cell to go into, so a range that is all empty or starts with a
    // stitch is left alone.
    if (pos > last || pos == first) return;
    const auto family = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                     [&](const StitchFamily& f) { return f.start == cell(pos); });
    if (family == std::end(kFamilies)) return;

    cell(pos - 1) = kFakeStitch;
    for (; pos <= last && cell(pos) == family->start; ++pos) cell(pos) = family->startMark;
    // Cells already turned into the start mark are not empty, so they stop this walk too. Example:
    // 0 0 72 72 0 102 becomes 0 197 89 89 0 62.
    for (int end = last; end >= first; --end) {
        if (cell(end) == family->end) {
            cell(end) = family->endMark;
        } else if (!IsEmpty(cell(end))) {
            break;
        }
    }
}

void MarkFakeStitchEnd(std::span<uint8_t> row, int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(row.size()));
    auto cell = [&](int pos) -> uint8_t& { return row[static_cast<size_t>(pos - 1)]; };

    // Stops at first + 1 so that the left neighbour stays in range. Example: in 102 0 0 16 the 16
    // and the last 0 are passed, and the 0 beside 102 becomes 197.
    for (int pos = last; pos >= first + 1; --pos) {
        const uint8_t code = cell(pos);
        if (!IsEmpty(code)) return;
        if (code != 0 || cell(pos - 1) == 0) continue;
        if (cell(pos - 1) == 102 || cell(pos - 1) == 103) cell(pos) = kFakeStitch;
        return;
    }
}

bool OnFakeSecondStitch(CKorvaneDoc& doc) {
    if (!doc.HasCanvas()) return false;
    const uint8_t* strip = doc.GetOptData();
    const int endRow = CCPL::GetHeight(strip, kStripStride, doc.GetHeight());
    if (endRow < 1) return false;

    DocEdit edit(doc, kUndoFlagPlane0);
    const int width = doc.GetWidth();
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    std::vector<uint8_t> codes(stride);
    std::vector<uint8_t> carriers(stride);
    std::vector<tagSUOGU> runs;
    for (int r = 1; r <= endRow; ++r) {
        const uint8_t* record = strip + static_cast<size_t>(r - 1) * kStripStride;
        const uint8_t direction = record[ZT_OPT::kGauzeDrt];
        if (direction != 1 && direction != 2) continue;
        const std::span<uint8_t> row(doc.GetPlane(0) + (r - 1) * stride,
                                     static_cast<size_t>(width));

        if (record[ZT_OPT::kKnitType] != ZtKnit::kVNeck) {
            if (direction == 1) {
                MarkFakeStitchStart(row, 1, width);
            } else {
                MarkFakeStitchEnd(row, 1, width);
            }
            continue;
        }
        // The runs are worked out on copies, so the adjustment for finding them does not reach the
        // planes; only the markers write to the row.
        std::copy(row.begin(), row.end(), codes.begin());
        const uint8_t* line = doc.GetPlane(1) + (r - 1) * stride;
        std::copy(line, line + width, carriers.begin());
        CCheck::ModifyVcllrLine(codes.data(), carriers.data(), width);
        CCPL::GetCodeSection(runs, carriers.data(), width);
        for (const tagSUOGU& run : runs) {
            if (direction == 1) {
                // The extra needle lets the empty cell before the run take the 197: run 5 to 9 is
                // searched as 4 to 9. A run starting at needle 1 has no such cell.
                MarkFakeStitchStart(row, run.nStart < 2 ? run.nStart : run.nStart - 1, run.nEnd);
            } else {
                // Widened on the right instead: run 5 to 9 is searched as 5 to 10, unless it
                // already ends at the last needle.
                MarkFakeStitchEnd(row, run.nStart, run.nEnd == width ? run.nEnd : run.nEnd + 1);
            }
        }
    }
    edit.Commit();
    return true;
}

}  // namespace korvane
