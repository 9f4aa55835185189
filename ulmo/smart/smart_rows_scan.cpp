/*
 * Answers yes-or-no questions about a row, a code or a carrier mask, with 0 whenever a needed row
 * or table is null.
 */
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/smart/smart_rows.h"

using ulmo::IsValidGauze;

int HasTranColor(const uint8_t* row, int width) {
    if (row == nullptr) return 0;
    for (int n = 1; n <= width; ++n) {
        if (GetTranKnitBed(row[n - 1]) != 0) return 1;
    }
    return 0;
}

int IsFreeMacroColor(uint8_t code) {
    const bool macro = (code >= 120 && code <= 156) || (code >= 158 && code <= 183);
    return macro && CCPL::GetGauzeFromYarnColor(code) == 0 ? 1 : 0;
}

int IsOneLockedGauze(const uint8_t* row, int from, int to, const uint8_t* table) {
    if (row == nullptr || table == nullptr) return 0;
    const uint8_t first = CCPL::HasYarnColor(row, from, to);
    // Only the outermost carriers are compared, so another carrier between them does not change
    // the answer. The validity test also keeps the table index within 0-15.
    if (!IsValidGauze(first) || CCPL::GetRghtEndYarn(row, from, to) != first) return 0;
    return table[first - 1] != 0 ? 1 : 0;
}

int IsMaskAllSet(uint16_t mask, const uint8_t* table) {
    if (table == nullptr) return 0;
    for (int c = 1; c <= 16; ++c) {
        if ((mask & CCPL::GetMaskFromGauze(c)) != 0 && table[c - 1] == 0) return 0;
    }
    // An empty mask ends here too and gives 1, as no carrier fails.
    return 1;
}
