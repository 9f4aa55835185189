#include "ulmo/smart/rebuild_rows.h"

#include <array>
#include <cstring>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

using OptRecord = std::array<uint8_t, ZT_OPT::kSize>;

// A stretch of source rows that keep their order and move together.
struct Run {
    int p;
    int count;
    int to;
};

}  // namespace

void SendRebuildProgress(int height) {
    // One message per percent: the information window redraws for each.
    for (int p = height - 1, last = -1; p >= 0; --p) {
        const int percent = (height - p) * 100 / height;
        if (percent == last) continue;
        last = percent;
        CCPL::SendStatus(ZT_ST_PROGRESS, static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(percent)));
    }
}

void LayOutRebuiltRows(const SmartDesign& d, int first, int height,
                       const std::vector<RebuiltRow>& rows, const RebuiltRecordFill& fill,
                       EndMarkPlace place) {
    if (rows.empty()) {
        // Every row from `first` on was left out: the design ends below them.
        if (first > 0 && first < height) d.Record(first - 1)[ZT_OPT::kEndMark] = d.Record(height - 1)[ZT_OPT::kEndMark];
        for (int r = first; r < height; ++r) d.Record(r)[ZT_OPT::kEndMark] = 0;
        return;
    }
    // The anchors' records as they were: the moves below overwrite them.
    std::vector<OptRecord> anchors(static_cast<size_t>(height - first));
    for (int p = first; p < height; ++p) {
        std::memcpy(anchors[static_cast<size_t>(p - first)].data(), d.Record(p), ZT_OPT::kSize);
    }
    const uint8_t endMark = anchors.back()[ZT_OPT::kEndMark];

    std::vector<Run> runs;
    for (size_t n = 0; n < rows.size(); ++n) {
        if (rows[n].row != nullptr) continue;
        const int to = first + static_cast<int>(n);
        if (!runs.empty() && runs.back().p + runs.back().count == rows[n].src &&
            runs.back().to + runs.back().count == to) {
            ++runs.back().count;
        } else {
            runs.push_back({rows[n].src, 1, to});
        }
    }
    // Runs moving up go first from the top, runs moving down from the bottom: in an
    // order-keeping layout no run lands on one that has not moved yet.
    for (size_t k = runs.size(); k-- > 0;) {
        if (runs[k].to > runs[k].p) MoveDesignRows(d, runs[k].p, runs[k].count, runs[k].to);
    }
    for (const Run& r : runs) {
        if (r.to < r.p) MoveDesignRows(d, r.p, r.count, r.to);
    }
    for (size_t n = 0; n < rows.size(); ++n) {
        if (rows[n].row == nullptr) continue;
        const int at = first + static_cast<int>(n);
        WriteInsRowPlanes(d, at, *rows[n].row);
        fill(d.Record(at), n, anchors[static_cast<size_t>(rows[n].src - first)].data());
    }
    if (place == EndMarkPlace::SourceRow) return;
    // The old end row may now lie below rows generated after it.
    const int total = first + static_cast<int>(rows.size());
    for (int r = first; r < total - 1; ++r) {
        if (ulmo::IsEndRowMark(d.Record(r)[ZT_OPT::kEndMark])) d.Record(r)[ZT_OPT::kEndMark] = 0;
    }
    d.Record(total - 1)[ZT_OPT::kEndMark] = endMark;
}
