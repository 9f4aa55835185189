#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/smart/tflw_color_rows.h"
#include "ulmo/smart/tflw_pass_rows.h"

using ulmo::IsValidGauze;

namespace {

using GauzeList = std::vector<tagSUOGU>;

bool ByCarrier(const tagSUOGU& a, const tagSUOGU& b) { return a.bValue < b.bValue; }

// The partner of carrier c, 0 when it has none.
uint8_t PairedGauzeOf(uint8_t c) {
    if (!IsValidGauze(c)) return 0;
    const uint8_t p = CCPL::m_nGauzePair[c - 1];
    return IsValidGauze(p) ? p : 0;
}

// The entries of `from` whose carrier is not in `taken` yet, appended in list order.
// Returns whether any was appended.
bool AppendMissing(GauzeList& taken, const GauzeList& from) {
    bool appended = false;
    for (const tagSUOGU& e : from) {
        if (HoldsTflwGauze(taken, e.bValue)) continue;
        taken.push_back(e);
        appended = true;
    }
    return appended;
}

}  // namespace

void OrderTflwRowGauze(const std::vector<tagSUOGU>& prev, std::vector<tagSUOGU>& list,
                       const std::vector<tagSUOGU>& next, int backType) {
    GauzeList order;
    for (const tagSUOGU& e : prev) {
        if (HoldsTflwGauze(order, e.bValue)) continue;
        // A carrier the row leaves out keeps knitting its backing when the next row
        // wants it back.
        if (HoldsTflwGauze(list, e.bValue) || (backType != 0 && HoldsTflwGauze(next, e.bValue)))
            order.push_back(e);
    }
    if (AppendMissing(order, list)) std::stable_sort(order.begin(), order.end(), ByCarrier);
    list = std::move(order);
}

void OrderTflwPartGauze(const std::vector<tagSUOGU>& whole, std::vector<tagSUOGU>& part,
                        const std::vector<tagSUOGU>& nextPart, int backType) {
    GauzeList order;
    for (const tagSUOGU& e : whole) {
        const uint8_t c = e.bValue;
        uint8_t take = 0;
        if (HoldsTflwGauze(part, c) || (backType != 0 && HoldsTflwGauze(nextPart, c))) {
            take = c;
        } else if (!HoldsTflwGauze(nextPart, c)) {
            // The part knits with the partner of a carrier the whole row had.
            const uint8_t p = PairedGauzeOf(c);
            if (p != 0 &&
                (HoldsTflwGauze(part, p) || (backType != 0 && HoldsTflwGauze(nextPart, p))))
                take = p;
        }
        // A carrier and its partner both in the whole row would knit the part twice.
        if (take == 0 || HoldsTflwGauze(order, take)) continue;
        tagSUOGU entry = e;
        entry.bValue = take;
        order.push_back(entry);
    }
    GauzeList rest;
    for (const tagSUOGU& e : part) {
        if (!HoldsTflwGauze(order, e.bValue)) rest.push_back(e);
    }
    std::stable_sort(rest.begin(), rest.end(), ByCarrier);
    AppendMissing(order, rest);
    part = std::move(order);
}

void MapTflwMaskToPair(uint16_t* masks, const uint8_t* row, int first, int last) {
    if (masks == nullptr || row == nullptr) return;
    first = std::max(first, 1);
    const uint16_t used = CCPL::GetGauzeMaskFromLine(row, first, last);
    for (int n = first; n <= last; ++n) {
        uint16_t& mask = masks[n - 1];
        if (mask == 0 || (mask & used) != 0) continue;
        if (const uint8_t p = PairedGauzeOf(static_cast<uint8_t>(CCPL::GetMinIndex(mask)))) {
            mask = CCPL::GetMaskFromGauze(p);
        }
    }
}
