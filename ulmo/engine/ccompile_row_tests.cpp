/*
 * Decides from colour codes and their action-step records whether a row knits. The non-knitting
 * codes are ruled out first, then, when the flag is set, the stitches that also transfer or rack.
 */
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_row_content.h"
#include "ulmo/model/act_step.h"

using ulmo::IsCancelledKnit;
using ulmo::IsKnitAction;
using ulmo::IsNonKnitCode;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;

bool ulmo::IsNonKnitCode(uint8_t code) {
    return code == 0 || code == 15 || code == 17 || code == 100 || code == 110 ||
           (code >= 120 && code <= 185) || (code >= 238 && code <= 243);
}

bool ulmo::IsCancelledKnit(uint8_t code, const uint8_t (*actStep)[5]) {
    return !IsNonKnitCode(code) && CCompile::HasTransfer(code, actStep[code]) &&
           IsKnitAction(actStep[code][1]);
}

int CCompile::HasTransfer(uint8_t code, const uint8_t* record) {
    if (record == nullptr) return 0;
    // Slot 0 is not examined; one transfer or racking among steps 1 to 3 is enough.
    for (int step = 1; step <= 3; ++step) {
        if (IsTranAction(record[step]) || IsRockLetter(record[step])) return 1;
    }
    return 0;
}

int CCompile::LineHasKnit(const uint8_t* row, int width, const uint8_t (*actStep)[5],
                          uint8_t flag) {
    // Without the action table the answer is 0, even when flag is 0 and the table would not be
    // read.
    if (row == nullptr || actStep == nullptr) return 0;
    for (int i = 0; i < width; ++i) {
        const uint8_t code = row[i];
        if (IsNonKnitCode(code)) continue;
        // Under cancel knitting a stitch that also transfers is not knitted.
        if (flag && IsCancelledKnit(code, actStep)) continue;
        return 1;
    }
    return 0;
}

int CCompile::HasNormalKnitColor(const uint8_t* row, int width) {
    if (row == nullptr) return 0;
    for (int i = 0; i < width; ++i) {
        // One-based, so a hit on the first needle returns 1 and stays distinct from 0 for none.
        if (row[i] == 1 || row[i] == 8) return i + 1;
    }
    return 0;
}
