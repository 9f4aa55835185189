/*
 * Tells whether a range of needles is knitted by one carrier or by several, comparing each carrier
 * met with the first and stopping at a second. The two answers are not opposites: a range without
 * carrier colours gives 0 from both.
 */
#include "ulmo/smart/smart_rows.h"

#include "ulmo/model/ccpl.h"

int GetSingleGauze(const uint8_t* row, int from, int to, uint8_t* out) {
    uint8_t first = 0;
    int single = 0;
    if (row != nullptr) {
        single = 1;
        for (int n = from < 1 ? 1 : from; n <= to; ++n) {
            const uint8_t carrier = CCPL::GetGauzeFromYarnColor(row[n - 1]);
            if (carrier == 0) continue;
            if (first == 0) {
                first = carrier;
            } else if (carrier != first) {
                single = 0;
                break;
            }
        }
    }
    if (out != nullptr) *out = first;
    return single && first != 0 ? 1 : 0;
}

int HasMultiGauze(const uint8_t* row, int from, int to) {
    if (row == nullptr) return 0;
    uint8_t first = 0;
    for (int n = from < 1 ? 1 : from; n <= to; ++n) {
        const uint8_t code = row[n - 1];
        // Back colours are skipped before the comparison: 145 beside 162 gives 0 here, and
        // GetSingleGauze, which counts both, also gives 0.
        if (code >= 141 && code <= 156) continue;
        const uint8_t carrier = CCPL::GetGauzeFromYarnColor(code);
        if (carrier == 0) continue;
        if (first == 0) first = carrier;
        else if (carrier != first) return 1;
    }
    return 0;
}
