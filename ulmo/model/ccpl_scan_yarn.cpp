/*
 * Finds which yarn carriers a row names and where. Codes are turned into a carrier number or a
 * mask bit, 0 meaning that the code names no carrier; the scans return the first hit from one end,
 * collect carriers into a mask, or follow the carrier in force from needle to needle. Functions
 * with a left parameter run from right to left, starting at from.
 */
#include <algorithm>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/code_range.h"

// Carrier-colour scans of one row (needles 1-based, ranges inclusive).

namespace {

// The three carrier ranges of 16 carriers, without the air-layer colours 241-255.
bool IsBedYarnColor(uint8_t code) { return CCPL::GetKnitFromYarnColor(code) != 0; }

uint8_t FirstCarrierIn(const uint8_t* row, int width, int first, int last) {
    if (row == nullptr) return 0;
    for (int i = 1; i <= width; ++i) {
        if (ulmo::InRange(row[i - 1], first, last)) return CCPL::GetGauzeFromYarnColor(row[i - 1]);
    }
    return 0;
}

// Adds the carrier of a carrier colour to the mask when it is not in it yet.
void AddNewCarrier(uint16_t& mask, int& found, uint8_t code) {
    const uint16_t bit = CCPL::GetGauzeMask(code);
    // A carrier already in the mask must not raise found, or the callers would stop before they
    // have n different carriers.
    if (bit == 0 || (mask & bit) != 0) return;
    mask |= bit;
    ++found;
}

}  // namespace

uint8_t CCPL::HasYarnColor(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    uint8_t air = 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        const uint8_t code = row[i - 1];
        if (IsBedYarnColor(code)) return GetGauzeFromYarnColor(code);
        // An air-layer colour counts only when the range has no bed colour at all, so the scan
        // goes on. Of several the last one wins, whereas HasAirYarnColor returns the first.
        if (code >= 241) air = GetGauzeFromYarnColor(code);
    }
    return air;
}

uint8_t CCPL::GetRghtEndYarn(const uint8_t* row, int from, int to) {
    const int pos = GetRghtFirstPosOfYarnColor(row, from, to);
    return pos != 0 ? GetGauzeFromYarnColor(row[pos - 1]) : 0;
}

uint8_t CCPL::HasFrontYarnColor(const uint8_t* row, int width) {
    return FirstCarrierIn(row, width, 161, 176);
}

uint8_t CCPL::HasBackYarnColor(const uint8_t* row, int width) {
    return FirstCarrierIn(row, width, 141, 156);
}

uint8_t CCPL::HasFBYarnColor(const uint8_t* row, int width) {
    return FirstCarrierIn(row, width, 121, 136);
}

uint8_t CCPL::HasAirYarnColor(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (row[i - 1] >= 241) return GetGauzeFromYarnColor(row[i - 1]);
    }
    return 0;
}

uint8_t CCPL::GetLeftFirstYarnColor(const uint8_t* row, int from, int to) {
    const int pos = GetLeftFirstPosOfYarnColor(row, from, to);
    // The result is the colour code itself, not a carrier number such as GetRghtEndYarn gives.
    return pos != 0 ? row[pos - 1] : 0;
}

uint8_t CCPL::GetRghtFirstYarnColor(const uint8_t* row, int left, int from) {
    const int pos = GetRghtFirstPosOfYarnColor(row, left, from);
    return pos != 0 ? row[pos - 1] : 0;
}

int CCPL::GetLeftFirstPosOfYarnColor(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (GetGauzeFromYarnColor(row[i - 1]) != 0) return i;
    }
    return 0;
}

int CCPL::GetRghtFirstPosOfYarnColor(const uint8_t* row, int left, int from) {
    if (row == nullptr) return 0;
    for (int i = from; i >= std::max(left, 1); --i) {
        if (GetGauzeFromYarnColor(row[i - 1]) != 0) return i;
    }
    return 0;
}

uint16_t CCPL::GetGauzeMaskFromLine(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    uint16_t mask = 0;
    for (int i = std::max(from, 1); i <= to; ++i) mask |= GetGauzeMask(row[i - 1]);
    return mask;
}

int CCPL::HasYarnColorForMask(const uint8_t* row, int from, int to, uint16_t mask) {
    return (GetGauzeMaskFromLine(row, from, to) & mask) != 0 ? 1 : 0;
}

int CCPL::GetMaskMinStart(const uint8_t* row, int from, int to, uint16_t mask) {
    if (row == nullptr) return 0;
    uint16_t current = 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (const uint16_t bit = GetGauzeMask(row[i - 1])) current = bit;
        // current starts at 0 and changes only at a carrier colour, so the needle returned always
        // has a colour of the mask itself.
        if ((current & mask) != 0) return i;
    }
    return 0;
}

int CCPL::GetMaskMaxEnd(const uint8_t* row, int from, int to, uint16_t mask) {
    if (row == nullptr) return 0;
    uint16_t current = 0;
    int last = 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        if (const uint16_t bit = GetGauzeMask(row[i - 1])) current = bit;
        // Needles without a carrier colour count for the carrier before them: carriers 2, none, 3
        // with the mask of carrier 2 give 2, not 1.
        if ((current & mask) != 0) last = i;
    }
    return last;
}

int CCPL::GetFirstPos4NotInMask(const uint8_t* row, int left, int from, uint16_t mask) {
    int result = from;
    if (row == nullptr) return result;
    uint16_t current = 0;
    for (int i = from; i >= std::max(left, 1); --i) {
        const uint8_t code = row[i - 1];
        if (const uint16_t bit = GetGauzeMask(code)) current = bit;
        // Empty needles and those with a non-zero GetLeftTranBed neither stop the walk nor become
        // the result. A carrier colour on them still takes effect, because current is set first.
        if (code == 0 || GetLeftTranBed(code) != 0) continue;
        // Carriers 2, 3, empty, 3, 3 on needles 1 to 5, with from = 5 and the mask of carrier 2,
        // give 2. The result stays at from when the first needle counted is already in the mask.
        if ((current & mask) != 0) break;
        result = i;
    }
    return result;
}

uint16_t CCPL::GetGauzeMaskBefore(const uint8_t* row, int from, int to, int n) {
    if (row == nullptr || n <= 0) return 0;
    uint16_t mask = 0;
    int found = 0;
    for (int i = std::max(from, 1); i <= to && found < n; ++i) {
        AddNewCarrier(mask, found, row[i - 1]);
    }
    // Completed leftwards from `from` with carriers not found yet, so that the mask
    // holds n carriers whenever the row has them.
    for (int i = from; i >= 1 && found < n; --i) AddNewCarrier(mask, found, row[i - 1]);
    return mask;
}

uint16_t CCPL::GetGauzeMaskAfter(const uint8_t* row, int left, int from, int n) {
    if (row == nullptr || n <= 0) return 0;
    uint16_t mask = 0;
    int found = 0;
    // Unlike GetGauzeMaskBefore, this looks at nothing beyond the range, so the mask can hold
    // fewer than n carriers even if the row names more.
    for (int i = from; i >= std::max(left, 1) && found < n; --i) {
        AddNewCarrier(mask, found, row[i - 1]);
    }
    return mask;
}

uint8_t CCPL::GetFirstIntasiaYarn(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    for (int i = std::max(from, 1); i <= to; ++i) {
        // Codes 1 to 16 are returned as they stand, without the carrier lookup that the
        // carrier-colour scans use.
        if (ulmo::InRange(row[i - 1], 1, 16)) return row[i - 1];
    }
    return 0;
}
