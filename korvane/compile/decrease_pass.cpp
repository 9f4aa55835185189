#include "korvane/compile/decrease_pass.h"

#include <algorithm>
#include <cstddef>

#include "korvane/compile/beyond_height.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/strip_rows.h"
#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace korvane {

namespace {

constexpr int kPlanes = 3;

// Rows a marker row needs: the counted rows, raised when a sequence (a short run, or
// 241 and 242 in one row) would write above them into the design rows pushed up; and
// the lowest row it writes.
struct Need {
    int inserted = 0;
    int lowest = 0;
};

Need Measure(const DecreasePass& pass, int width, int r, const std::vector<MarkerRun>& runs) {
    Need need;
    need.inserted = pass.rowsToInsert(runs);
    PlaneCells probe = PlaneCells::Measuring(width);
    pass.write(probe, r, need.inserted, runs);
    need.inserted = std::max(need.inserted, probe.HighestRow() - r);
    need.lowest = probe.LowestRow();
    return need;
}

// The rows go in at 1-based row r + 2 and push every row above up by the count: the
// block must fit under the top and the end row must stay on the canvas (rows above it
// are not compiled and may drop off).
bool Fits(const Need& need, int r, int end, int height) {
    return need.lowest >= 0 && r + 2 + need.inserted <= height && end + need.inserted <= height;
}

}  // namespace

void FindMarkerRuns(std::vector<MarkerRun>& runs, const uint8_t* row, int width, uint8_t lo,
                    uint8_t hi) {
    if (row == nullptr) return;
    const unsigned span = hi >= lo ? static_cast<unsigned>(hi - lo) : 0;
    // Most rows hold no marker: a pass without branches tells so before the run walk,
    // on bytes throughout (a byte at most span from lo is one its minimum with span
    // leaves alone), which the compiler vectorises.
    const auto spanByte = static_cast<uint8_t>(span);
    uint8_t marked = 0;
    for (int i = 0; i < width; ++i) {
        const auto d = static_cast<uint8_t>(row[i] - lo);
        marked |= static_cast<uint8_t>(std::min(d, spanByte) == d);
    }
    if (marked == 0) return;
    bool open = false;
    MarkerRun run;
    for (int column = 1; column <= width; ++column) {
        if (!open) {
            // Most cells are no marker: skip to the next one in a tight loop.
            while (column <= width && static_cast<unsigned>(row[column - 1] - lo) > span) ++column;
            if (column > width) break;
        }
        const uint8_t code = row[column - 1];
        if (open) {
            if (code == run.code) {
                run.last = static_cast<uint16_t>(column);
                continue;
            }
            runs.push_back(run);
            open = false;
            continue;  // the closing cell starts nothing
        }
        if (code >= lo && code <= hi) {
            run = {code, static_cast<uint16_t>(column), static_cast<uint16_t>(column)};
            open = true;
        }
    }
    if (open) runs.push_back(run);
}

int RunDecreasePass(const DecreasePass& pass, uint8_t* const* planes, int width, uint8_t* rows,
                    int rowLen, int height, int endRow) {
    const int end = std::min(endRow, height);
    if (planes == nullptr || planes[0] == nullptr || rows == nullptr || width <= 0 || end <= 0) {
        return 0;
    }
    const size_t stride = static_cast<size_t>(RowStride(width));
    std::vector<MarkerRun> runs;
    const auto runsOf = [&](int r) {
        runs.clear();
        FindMarkerRuns(runs, planes[0] + static_cast<size_t>(r) * stride, width, pass.lo, pass.hi);
    };

    // Rows inserted above a marker row never move the rows below it, so every marker
    // row can be measured in advance.
    int grown = 0;
    bool anyMarker = false;
    for (int r = end - 1; r >= 0; --r) {
        runsOf(r);
        if (runs.empty()) continue;
        anyMarker = true;
        const Need need = Measure(pass, width, r, runs);
        if (!Fits(need, r, end + grown, height)) return RefuseBeyondHeight();
        grown += need.inserted;
    }
    if (!anyMarker) return 0;

    grown = 0;
    PlaneCells cells(planes[0], width, height, rows, rowLen);
    for (int r = end - 1; r >= 0; --r) {
        runsOf(r);
        if (runs.empty()) continue;
        // A sequence also writes the row below, which may change what that row needs.
        const Need need = Measure(pass, width, r, runs);
        if (!Fits(need, r, end + grown, height)) return RefuseBeyondHeight();
        for (int p = 0; p < kPlanes; ++p) {
            InsertGridRows(r + 2, need.inserted, width, height, planes[p], 0);
        }
        InsertOptRows(r + 2, need.inserted, rowLen, height, rows, 1);
        pass.write(cells, r, need.inserted, runs);
        grown += need.inserted;
    }
    return 0;
}

}  // namespace korvane
