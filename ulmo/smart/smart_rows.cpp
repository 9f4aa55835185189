/*
 * Turns codes that only describe a movement (transfer, racking, code 70) into carrier colours or
 * plain knit codes, in place on one row of needles. SetRowGauzeColor carries the main path: the
 * sections go first through SetSectTranColor, then a walk over the row settles the codes still
 * left, asking the neighbouring carrier colours where the row does not offer one colour for all.
 * Since the row is both input and output, the order of the steps decides the result. The optional
 * second row receives the former code, or a mark, only at needles that are handled.
 */
#include "ulmo/smart/smart_rows.h"

#include <cstddef>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"

using ulmo::IsValidGauze;

namespace {

constexpr uint8_t kColor70 = 70;
constexpr uint8_t kFrntYarnBase = 160;
constexpr uint8_t kBackYarnBase = 140;

bool IsYarnColor(uint8_t code) { return IsValidGauze(CCPL::GetGauzeFromYarnColor(code)); }

bool IsFrontCarrierColour(uint8_t code) { return code >= 161 && code <= 176; }

// Position of the nearest carrier colour left of / right of needle n; 0 when none.
int NearestYarnLeft(const uint8_t* row, int n) {
    // Needle n itself is not looked at, since it holds the code being replaced.
    for (int p = n - 1; p >= 1; --p) {
        if (IsYarnColor(row[p - 1])) return p;
    }
    return 0;
}

int NearestYarnRight(const uint8_t* row, int n, int width) {
    for (int p = n + 1; p <= width; ++p) {
        if (IsYarnColor(row[p - 1])) return p;
    }
    return 0;
}

// The carrier colour at p moved to bed 1-3; an air-layer colour has no form on
// another bed and is taken as it is.
uint8_t MovedYarnColor(uint8_t colour, int bed) {
    const uint8_t moved = CCPL::GetYarnColor4KnitGauze(colour, bed);
    return moved != 0 ? moved : colour;
}

// New code of a front-bed transfer code at needle n; the code itself when no
// carrier colour is found.
uint8_t FrontTranColor(const uint8_t* row, int width, int n) {
    const uint8_t code = row[n - 1];
    const int left = NearestYarnLeft(row, n);
    const int right = NearestYarnRight(row, n, width);
    // A code moving left takes its colour from the left neighbour, changed to the bed it knits on.
    // Only when nothing lies on the left does the right neighbour serve, and then its colour is
    // taken without a change of bed. The next case mirrors this.
    if (const int bed = GetLeftTranBed(code)) {
        if (left) return MovedYarnColor(row[left - 1], bed);
        return right ? row[right - 1] : code;
    }
    if (const int bed = GetRghtTranBed(code)) {
        if (right) return MovedYarnColor(row[right - 1], bed);
        return left ? row[left - 1] : code;
    }
    // A code without direction takes the nearer colour, with the left one allowed to be one needle
    // farther away. For n = 10 and right = 12, left = 7 still wins (3 < 4), while left = 6 loses
    // (4 < 4 fails).
    if (left && right) return n - left < right - n + 2 ? row[left - 1] : row[right - 1];
    if (left) return row[left - 1];
    if (right) return row[right - 1];
    return code;
}

// Converts a transfer or racking code at needle n to carrier's back or front colour.
void SetTranColor(uint8_t* copy, uint8_t* row, int width, int n, int carrier) {
    // SetSectTranColor passes section bounds unchecked, so needles off the row are dropped here.
    if (n < 1 || n > width) return;
    const uint8_t code = row[n - 1];
    const int bed = GetTranKnitBed(code);
    if (bed == 0) return;
    if (copy != nullptr) copy[n - 1] = code;
    // Carrier 5 gives 145 for bed 2 and 165 for every other bed, so a code knitting on both beds
    // gets the front colour too.
    row[n - 1] = static_cast<uint8_t>((bed == 2 ? kBackYarnBase : kFrntYarnBase) + carrier);
}

bool HasYarnColorIn(const uint8_t* row, int width, int from, int to) {
    for (int n = from < 1 ? 1 : from; n <= to && n <= width; ++n) {
        if (IsYarnColor(row[n - 1])) return true;
    }
    return false;
}

}  // namespace

// No width is passed, so `to` must already lie within the row; only the lower end is clamped.
int HasColor70(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    for (int n = from < 1 ? 1 : from; n <= to; ++n) {
        if (row[n - 1] == kColor70) return 1;
    }
    return 0;
}

void FillColor70Gauze(uint8_t* marks, uint8_t* row, int from, int to, uint8_t carrier) {
    if (row == nullptr) return;
    int current = IsValidGauze(carrier) ? carrier : 0;
    for (int n = from < 1 ? 1 : from; n <= to; ++n) {
        const uint8_t code = row[n - 1];
        const int c = CCPL::GetGauzeFromYarnColor(code);
        if (IsValidGauze(c)) {
            // The carrier is taken over before later needles are judged: starting with carrier 3,
            // the codes 70, 165, 70 become 163, 165, 165.
            current = c;
        } else if (code == kColor70) {
            row[n - 1] = static_cast<uint8_t>(kFrntYarnBase + current);
            if (marks != nullptr) marks[n - 1] = ZtStitch::kTransferToFront;
        }
    }
}

// Back colours 141-156 are passed over, and so is 160, which FillColor70Gauze writes while it has
// no carrier.
uint8_t GetFirstFrntYarnColor(const uint8_t* row, int width) {
    if (row == nullptr) return 0;
    for (int n = 1; n <= width; ++n) {
        if (IsFrontCarrierColour(row[n - 1])) return row[n - 1];
    }
    return 0;
}

uint8_t GetLastFrntYarnColor(const uint8_t* row, int n) {
    if (row == nullptr) return 0;
    for (int p = n; p >= 1; --p) {
        if (IsFrontCarrierColour(row[p - 1])) return row[p - 1];
    }
    return 0;
}

void SetSectTranColor(uint8_t* copy, uint8_t* row, int width,
                      const std::vector<tagSUOGU>& sections) {
    if (row == nullptr) return;
    for (size_t k = 0; k < sections.size(); ++k) {
        const tagSUOGU& s = sections[k];
        // The test is made when the section is reached, so it also sees colours that the steps
        // below wrote into it while the section before was handled.
        if (!IsValidGauze(s.bValue) || HasYarnColorIn(row, width, s.nStart, s.nEnd)) continue;
        for (int n = s.nStart; n <= s.nEnd; ++n) SetTranColor(copy, row, width, n, s.bValue);
        // The bordering needle gets the colour of its own section's carrier, not of this one, and
        // stays as it is when that section names no valid carrier.
        if (k > 0 && IsValidGauze(sections[k - 1].bValue)) {
            SetTranColor(copy, row, width, sections[k - 1].nEnd, sections[k - 1].bValue);
        }
        if (k + 1 < sections.size() && IsValidGauze(sections[k + 1].bValue)) {
            SetTranColor(copy, row, width, sections[k + 1].nStart, sections[k + 1].bValue);
        }
    }
}

void SetRowGauzeColor(uint8_t* copy, uint8_t* row, int width,
                      const std::vector<tagSUOGU>* sections) {
    if (row == nullptr) return;
    if (sections != nullptr) SetSectTranColor(copy, row, width, *sections);
    // Both ends are read after the section step, which can itself write codes 161-176, and before
    // the walk, so colours written by the walk do not change them.
    const uint8_t first = GetFirstFrntYarnColor(row, width);
    const uint8_t last = GetLastFrntYarnColor(row, width);
    // Needles are rewritten left to right, so a front transfer code already turned
    // into a carrier colour guides the codes after it.
    for (int n = 1; n <= width; ++n) {
        const uint8_t code = row[n - 1];
        const int bed = GetTranKnitBed(code);
        if (bed == 0) continue;
        if (copy != nullptr) copy[n - 1] = code;
        if (bed == 2) {
            row[n - 1] = 2;
        } else if (bed == 3) {
            row[n - 1] = 10;
        } else if (first == last && first != 0) {
            row[n - 1] = first;
        } else {
            // Without any carrier colour in the row the code comes back unchanged, and the copy
            // row then holds the same code.
            row[n - 1] = FrontTranColor(row, width, n);
        }
    }
}
