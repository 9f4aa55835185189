#include "ulmo/smart/tuck_points.h"

#include <algorithm>

#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"

namespace {

bool IsFree(uint8_t code) {
    return code == ZtStitch::kBackNoSelect || code == ZtStitch::kFrontNoSelect;
}

// Needles that hold no stitch of the carrier.
bool IsGap(uint8_t code) {
    return code == 0 || code == 15 || code == 17 || code == 100 || code == 110 ||
           (code >= 120 && code <= 186) || code == ZtStitch::kFrontNoSelect ||
           (code >= 238 && code <= 243);
}

bool FreeAt(const tagINSROW& r, int n) {
    return n <= static_cast<int>(r.row.size()) && IsFree(r.row[static_cast<size_t>(n - 1)]);
}

void WriteTuck(InsRowList& list, size_t row, uint8_t carrier, int n, uint8_t code) {
    if (FreeAt(list[row], n)) {
        list[row].row[static_cast<size_t>(n - 1)] = code;
        return;
    }
    for (size_t j = row + 1; j < list.size(); ++j) {
        if (list[j].bGauze == carrier && FreeAt(list[j], n)) {
            list[j].row[static_cast<size_t>(n - 1)] = code;
            return;
        }
    }
}

// The carrier followed through the walk: K, its last stitch P, the end F of its float
// and the needle D where it came in before its first stitch.
struct Walk {
    uint8_t carrier = 0;
    int stitch = 0;
    int end = 0;
    int lead = 0;
};

}  // namespace

void SetHalfTucks(InsRowList& list, size_t row, uint8_t carrier, int lo, int hi,
                  const TuckRule& rule) {
    std::vector<int>& last = *rule.lastTuck;
    if ((hi - lo - 1) * (rule.flag != 0 ? 2 : 1) <= rule.limit) return;
    const int m = (lo + hi) / 2;
    if (m <= lo || m >= hi || m < 1 || m > static_cast<int>(last.size())) return;
    uint8_t code = ZtStitch::kBackKnitNoLink;
    int n = m;
    if (m % 2 == 0) {
        if (last[static_cast<size_t>(m - 1)] - rule.value >= 2) {
            code = ZtStitch::kFrontTuck;
        } else {
            n = m + 1;
        }
    }
    // With a limit below 2 the split may fall on the span's end: recursing there
    // would split the same span for ever.
    if (n >= hi || n > static_cast<int>(last.size())) return;
    SetHalfTucks(list, row, carrier, lo, n, rule);
    SetHalfTucks(list, row, carrier, n, hi, rule);
    WriteTuck(list, row, carrier, n, code);
    last[static_cast<size_t>(n - 1)] = rule.value;
}

void AddTuckPoints(InsRowList& list, int width, const TuckRule& rule) {
    Walk w;
    for (size_t i = list.size(); i-- > 0;) {
        const tagINSROW& r = list[i];
        if (r.nMoveRow == 0 && ulmo::IsValidGauze(r.bGauze) && r.bGauze != w.carrier) {
            // The float left open ends with the carrier's own rows, walked just before.
            if (w.stitch != 0 && w.end != 0) {
                SetHalfTucks(list, i + 1, w.carrier, std::min(w.stitch, w.end),
                             std::max(w.stitch, w.end), rule);
            }
            w = Walk{r.bGauze};
        }
        const int needles = std::min(width, static_cast<int>(r.row.size()));
        const int step = r.bSide == 1 ? -1 : 1;
        for (int k = 0; k < needles; ++k) {
            const int u = step < 0 ? needles - k : k + 1;
            const uint8_t code = list[i].row[static_cast<size_t>(u - 1)];
            if (IsGap(code)) {
                if (!IsFree(code)) continue;
                if (w.stitch != 0) {
                    w.end = u + step;
                } else if (w.lead == 0) {
                    w.lead = u - step;
                }
                continue;
            }
            if (w.stitch == 0) {
                w.stitch = u;
                if (w.lead != 0) {
                    SetHalfTucks(list, i, w.carrier, std::min(w.lead, u), std::max(w.lead, u), rule);
                    w.lead = 0;
                }
            } else {
                w.end = u;
                SetHalfTucks(list, i, w.carrier, std::min(w.stitch, u), std::max(w.stitch, u), rule);
                w.stitch = u;
            }
        }
    }
}
