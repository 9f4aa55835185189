/*
 * Turns the colour codes of a bulge row into one section per carrier, then answers what knitting
 * those sections asks: which comes next, how many passes it takes and where its carrier is needed
 * afterwards. Nothing is kept between calls; the caller passes in which sections are done. The
 * last two queries walk over neighbouring rows and stop at the first one that is outside the
 * design or not an air-layer row.
 */
#include "ulmo/smart/air_bulge_sect.h"

#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr uint8_t kFrontBase = 160;
constexpr uint8_t kBackBase = 140;
constexpr uint8_t kBothBase = 120;
constexpr uint8_t kAirBase = 240;

// Whether code is base + 1..base + last.
bool InCodeBlock(uint8_t code, uint8_t base, int last) {
    return code > base && code <= base + last;
}

bool IsBulgeRow(const SmartDesign& d, int height, int row) {
    return row >= 0 && row < height && d.Record(row)[ZT_OPT::kKnitType] == ZtKnit::kAirLayer;
}

}  // namespace

// On needles 5 to 20 with 161 on 7-10 and 142 on 12-18, carrier 1 gets 5-10 as front and carrier 2
// gets 12-20 as back. Needles between a carrier's first and last belong to its section even when
// another carrier holds them, so sections can overlap.
std::vector<tagSUOGU> ReadBulgeSections(const uint8_t* row, int left, int right) {
    struct Seen {
        bool met = false;
        int first = 0, last = 0;
        uint8_t kind = kBulgeFront;
    };
    Seen seen[17];
    int firstMet = 0, lastMet = 0;
    if (row == nullptr) return {};
    for (int n = left < 1 ? 1 : left; n <= right; ++n) {
        const uint8_t code = row[n - 1];
        int c = 0;
        if (InCodeBlock(code, kFrontBase, 16)) {
            c = code - kFrontBase;
        } else if (InCodeBlock(code, kBackBase, 16)) {
            c = code - kBackBase;
            seen[c].kind = kBulgeBack;
        } else if (InCodeBlock(code, kBothBase, 16)) {
            c = code - kBothBase;
            seen[c].kind = kBulgeBoth;
        } else if (InCodeBlock(code, kAirBase, 15)) {
            c = code - kAirBase;
            seen[c].kind = kBulgeMixed;
        } else {
            continue;
        }
        if (!seen[c].met) seen[c].first = n;
        seen[c].met = true;
        seen[c].last = n;
        if (firstMet == 0) firstMet = c;
        lastMet = c;
    }
    std::vector<tagSUOGU> out;
    for (int c = 1; c <= 16; ++c) {
        if (!seen[c].met) continue;
        const int start = c == firstMet ? left : seen[c].first;
        const int end = c == lastMet ? right : seen[c].last;
        out.push_back({static_cast<uint8_t>(kFrontBase + c), static_cast<int16_t>(start),
                       static_cast<int16_t>(end), seen[c].kind});
    }
    return out;
}

// A done list shorter than the sections leaves the rest open.
int SelectBulgeSection(const std::vector<tagSUOGU>& sections, const std::vector<bool>& done) {
    for (const uint8_t kind : {kBulgeFront, kBulgeMixed, kBulgeBack, kBulgeTuck}) {
        for (size_t k = sections.size(); k-- > 0;) {
            if (sections[k].bValue2 == kind && (k >= done.size() || !done[k])) return static_cast<int>(k);
        }
    }
    return -1;
}

int GetBulgePassCount(const SmartDesign& d, int height, int row, int total, const tagSUOGU& section) {
    const auto holds = [&](int r) {
        return IsBulgeRow(d, height, r) &&
               CCPL::LineHasThisColor(d.Row(0, r), section.nStart, section.nEnd, section.bValue, 0) != 0;
    };
    int first = row;
    while (holds(first - 1)) --first;
    int last = row;
    while (holds(last + 1)) ++last;
    // The row itself counts without a test, so the span is at least 1. Seven passes over three
    // rows give 3, 2, 2; six give 3, 2, 1; two give 1 each.
    const int span = last - first + 1;
    const int q = total / span;
    const int rem = total - q * span;
    if (q == 0) return 1;
    if (row == first) return rem > 0 ? q + rem : (q > 1 ? q + 1 : q);
    if (row == last) return rem > 0 ? q : (q > 1 ? q - 1 : q);
    return q;
}

int FindNextBulgeColor(const SmartDesign& d, int height, int row, uint8_t c, int side) {
    const uint8_t colour = static_cast<uint8_t>(kFrontBase + c);
    for (int r = row; IsBulgeRow(d, height, r); ++r) {
        const uint8_t* codes = d.Row(0, r);
        const int n = side == 0 ? CCPL::LineHasThisColor(codes, 1, d.width, colour, 0)
                                : CCPL::GetEndThisColor(codes, 1, d.width, colour);
        // Needles are 1-based, so 0 means the colour is absent and the search moves on a row.
        if (n != 0) return n;
    }
    return 0;
}
