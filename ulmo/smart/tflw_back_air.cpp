// The air-layer backings (type 12): every back needle knitted by one carrier other
// than the one that shows there.
#include "ulmo/smart/tflw_back_members.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccpl.h"

namespace {

constexpr uint8_t kShoeEdge = 202;  // shoe codes that fix the backing carrier
constexpr uint8_t kShoeHeel = 203;
constexpr uint8_t kShoeHigh = 209;
constexpr uint8_t kShoeSwap = 210;

// The mask drops, one carrier at a time while it holds several, the carriers it
// shares with a neighbour whose mask differs.
void DropShared(uint16_t& mask, uint16_t neighbour) {
    if (neighbour == mask) return;
    for (uint16_t shared = mask & neighbour; shared != 0 && CCPL::GetColorNum(mask) > 1;) {
        const uint16_t carrier = CCPL::GetMinMask(shared);
        mask = TflwWithout(mask, carrier);
        shared = TflwWithout(shared, carrier);
    }
}

// The air layer of five carriers (window 3, period 4) and of four (window 2, period 3).
void AirLayer(const TflwBackCall& c, int window, int period) {
    for (int i = c.first - 1; i < c.last; ++i) {
        c.masks[i] = TflwKeepShared(TflwHiddenCarriers(c, i), c.prevMasks[i]);
    }
    const int lo = c.first - 1;
    const int hi = c.last - 1;
    // Each round leaves needle o with one carrier and gives no needle a second one.
    for (;;) {
        const int o = CCPL::GetFewColors(c.masks, c.first, c.last) - 1;
        if (o < 0) return;
        const uint16_t front = c.fronts[o];
        const auto foreign = [&](int j) {
            return IsTflwCarrierColor(c.row[j]) && CCPL::GetGauzeMask(c.row[j]) != front;
        };
        uint16_t& mask = c.masks[o];
        for (int j = o + 1; j <= std::min(o + window, hi) && !foreign(j); ++j) {
            DropShared(mask, c.masks[j]);
        }
        for (int j = o - 1; j >= std::max(o - window, lo) && !foreign(j); --j) {
            DropShared(mask, c.masks[j]);
        }
        for (int j = o - 1; j >= std::max(o - window, lo) && CCPL::GetColorNum(mask) > 1; --j) {
            // An exclusive or that would leave the needle without a carrier is skipped.
            const uint16_t rest = mask ^ c.masks[j];
            if ((mask & c.masks[j]) != 0 && rest != 0) mask = rest;
        }
        if (CCPL::GetColorNum(mask) > 1) mask = CCPL::GetMinMask(mask);
        const uint16_t carrier = mask;
        const auto spread = [&](int j, int distance) {
            if (distance % period == 0) {
                c.masks[j] = carrier;
            } else if (c.masks[j] != carrier) {
                c.masks[j] = TflwWithout(c.masks[j], carrier);
            }
        };
        for (int j = o + 1; j <= hi && !foreign(j); ++j) spread(j, j - o);
        for (int j = o - 1; j >= lo && !foreign(j); --j) spread(j, o - j);
    }
}

// The cursor over the carrier order moves downwards, wrapping to the last entry.
struct Cursor {
    const std::vector<uint16_t>& order;
    int at = static_cast<int>(order.size()) - 1;

    uint16_t Entry() const { return order[at]; }
    void Down() { at = at > 0 ? at - 1 : static_cast<int>(order.size()) - 1; }
    void To(uint16_t carrier) {
        for (int k = 0; k < static_cast<int>(order.size()); ++k) {
            if (order[k] == carrier) at = k;
        }
    }
    // Down until it stands on the carrier (at most once round), then one further.
    void Past(uint16_t carrier) {
        for (size_t k = 0; k < order.size() && Entry() != carrier; ++k) Down();
        Down();
    }
};

// The lengths of the current stretches of the shoe codes, counted up to this needle.
struct ShoeStretch {
    int edge = 0;
    int swap = 0;
    int heel = 0;
    int heelBelow = 0;
};

int Extend(int& stretch, bool member) { return stretch = member ? stretch + 1 : 0; }

// The shoe codes of three carriers: the carrier for needle i, 0 when it has none.
uint16_t ShoeMask3(const TflwBackCall& c, int i, ShoeStretch& s) {
    const uint8_t below = c.prevRow != nullptr ? c.prevRow[i] : 0;
    const uint8_t code = c.row[i];
    const uint16_t others = TflwWithout(c.gauzes, c.fronts[i]);
    const bool edge = code == kShoeEdge || below == kShoeEdge;
    const int edgeAt = Extend(s.edge, edge);
    const int swapAt = Extend(s.swap, code == kShoeSwap);
    if (edge) return edgeAt % 2 == 1 ? CCPL::GetMinMask(others) : CCPL::GetMaxMask(others);
    if (code == kShoeHigh || below == kShoeHigh) return CCPL::GetMaxMask(others);
    if (swapAt != 0) return swapAt % 2 == 1 ? CCPL::GetMinMask(others) : CCPL::GetMaxMask(others);
    return 0;
}

// The heel code 203 of four carriers, in this row or the row below; false when the
// needle has neither.
bool ShoeMask4(const TflwBackCall& c, int i, ShoeStretch& s, Cursor& cursor) {
    const uint8_t below = c.prevRow != nullptr ? c.prevRow[i] : 0;
    const int heelAt = Extend(s.heel, c.row[i] == kShoeHeel);
    const int belowAt = Extend(s.heelBelow, heelAt == 0 && below == kShoeHeel);
    if (heelAt == 0 && belowAt == 0) return false;
    const uint16_t highest = CCPL::GetMaxMask(c.gauzes);
    const bool oddAt = (heelAt != 0 ? heelAt : belowAt) % 2 == 1;
    if (heelAt != 0 && !oddAt) {
        c.masks[i] = 0;
        return true;
    }
    if (belowAt != 0 && oddAt) {
        c.masks[i] = CCPL::GetMaxMask(TflwWithout(c.gauzes, highest));
        return true;
    }
    c.masks[i] = highest;
    cursor.To(CCPL::GetMinMask(c.gauzes));
    return true;
}

}  // namespace

void TflwBackAir5(const TflwBackCall& c) { AirLayer(c, 3, 4); }

void TflwBackAir4(const TflwBackCall& c) { AirLayer(c, 2, 3); }

std::vector<uint16_t> TflwGetGauzeOrder(const uint8_t* row, int first, int last, uint16_t gauzes) {
    const size_t n = static_cast<size_t>(CCPL::GetColorNum(gauzes));
    std::vector<uint16_t> order;
    uint16_t seen = 0;
    for (int x = first; x <= last && order.size() < n; ++x) {
        if (!IsTflwCarrierColor(row[x - 1])) continue;
        const uint16_t carrier = CCPL::GetGauzeMask(row[x - 1]);
        if ((carrier & gauzes) == 0 || (carrier & seen) != 0) continue;
        order.push_back(carrier);
        seen |= carrier;
    }
    for (uint16_t rest = TflwWithout(gauzes, seen); rest != 0;
         rest = TflwWithout(rest, CCPL::GetMinMask(rest))) {
        order.push_back(CCPL::GetMinMask(rest));
    }
    return order;
}

int TflwGetTwoColorRun(const uint8_t* row, int from, int last) {
    if (!IsTflwCarrierColor(row[from - 1])) return 0;
    uint8_t pair[2] = {CCPL::GetGauzeFromYarnColor(row[from - 1]), 0};
    int length = 1;
    for (int x = from + 1; x <= last && IsTflwCarrierColor(row[x - 1]); ++x) {
        const uint8_t carrier = CCPL::GetGauzeFromYarnColor(row[x - 1]);
        if (length == 1 && carrier != pair[0]) pair[1] = carrier;
        if (carrier != pair[length % 2]) break;
        ++length;
    }
    return length;
}

void TflwBackAirNew(const TflwBackCall& c) {
    const int n = CCPL::GetColorNum(c.gauzes);
    const std::vector<uint16_t> order = TflwGetGauzeOrder(c.row, c.first, c.last, c.gauzes);
    Cursor cursor{order};
    ShoeStretch stretch;
    const bool shoe = CCPL::m_bShoe != 0;
    for (int x = c.first; x <= c.last;) {
        const int i = x - 1;
        const int run = n == 3 ? TflwGetTwoColorRun(c.row, x, c.last) : 0;
        if (run >= 4) {
            // A two-colour alternation: each needle takes the carrier below its own.
            for (int j = i; j < i + run; ++j) {
                c.masks[j] =
                    CCPL::GetLowerGauzeMask(CCPL::GetGauzeFromYarnColor(c.row[j]), c.gauzes);
            }
            if (c.masks[i + run - 1] == cursor.Entry()) cursor.Down();
            stretch = {};
            x += run;
            continue;
        }
        ++x;
        if (shoe && n == 3) {
            if (const uint16_t mask = ShoeMask3(c, i, stretch)) {
                c.masks[i] = mask;
                cursor.Past(mask);
                continue;
            }
        }
        if (shoe && n == 4 && ShoeMask4(c, i, stretch, cursor)) continue;
        if (c.row[i] == 0) continue;  // an empty needle keeps the carrier set
        if (cursor.Entry() == c.fronts[i]) cursor.Down();
        c.masks[i] = cursor.Entry();
        cursor.Down();
        if (cursor.Entry() == c.fronts[i]) cursor.Down();
    }
}
