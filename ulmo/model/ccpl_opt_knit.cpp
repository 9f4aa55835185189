#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/code_range.h"
#include "ulmo/model/macro_block.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsKnitAction;
using ulmo::IsMacroColor;
using ulmo::MacroColumn;
using ulmo::MacroField;
using ulmo::MacroIndex;
using ulmo::kMacroCancelField;

// The row-knitting test: does a pattern row make at least one stitch?

namespace {

// Codes that make no stitch in any row (241-255 are handled by knit type).
bool IsNoStitch(uint8_t code) {
    switch (code) {
        case 0:
        case 15:
        case 17:
        case 100:
        case 110:
        case 157:
        case 184:
        case 185: return true;
        default: return ulmo::InRange(code, 238, 240);
    }
}

// Codes that a macro column passes over.
bool IsMacroSkip(uint8_t code) {
    return code == 0 || code == 15 || code == 17 || code == 100 || code == 110 ||
           ulmo::InRange(code, 120, 185) || ulmo::InRange(code, 238, 243);
}

bool KnitsAndTransfers(uint8_t code, const uint8_t (*actStep)[5]) {
    return IsKnitAction(actStep[code][1]) && CCompile::HasTransfer(code, actStep[code]) != 0;
}

// 1 when a step of the macro column makes a stitch. A knit-and-transfer step counts
// as no stitch where the macro cancels knitting at that step, or on step 0 where the
// row does.
bool MacroColumnKnits(const uint8_t* column, const uint8_t* cancel, uint8_t rowCancel,
                      const uint8_t (*actStep)[5]) {
    for (int step = 0; step < CCPL::kMacroSteps; ++step) {
        const uint8_t code = column[step];
        if (IsMacroSkip(code)) continue;
        if (!IsKnitAction(actStep[code][1])) return true;
        const bool cancelled =
            (cancel != nullptr && cancel[step] != 0) || (step == 0 && rowCancel != 0);
        if (CCompile::HasTransfer(code, actStep[code]) != 0 && cancelled) continue;
        return true;
    }
    return false;
}

}  // namespace

int CCPL::HasKnitInLine(const uint8_t* row, int width, const uint8_t* opt, const uint8_t* macro1,
                        const uint8_t* macro2, const uint8_t (*actStep)[5]) {
    if (row == nullptr || opt == nullptr || actStep == nullptr) return 0;
    const uint8_t type = ZtKnit::Normalize(opt[ZT_OPT::kKnitType]);
    const int macro = MacroIndex(opt[ZT_OPT::kMacro]);
    const uint8_t cancel = opt[ZT_OPT::kCancelKnit];

    for (int i = 0; i < width; ++i) {
        const uint8_t code = row[i];
        if (IsNoStitch(code)) continue;
        if (code >= 241) {
            if (type == ZtKnit::kAirLayer) return 1;
            continue;
        }
        if (IsMacroColor(code)) {
            if (ZtKnit::HasOwnCarrierColors(type)) {
                if (GetKnitFromYarnColor(code) != 0) return 1;
            } else if ((code == 182 || code == 183) && cancel >= 4 && cancel <= 14) {
                return 0;
            }
            if (macro1 == nullptr) continue;
            const uint8_t* fieldCancel =
                macro2 != nullptr ? MacroField(macro2, macro, kMacroCancelField) : nullptr;
            if (MacroColumnKnits(MacroColumn(macro1, macro, code), fieldCancel, cancel, actStep)) {
                return 1;
            }
            continue;
        }
        if (cancel != 0 && KnitsAndTransfers(code, actStep)) continue;
        return 1;
    }
    return 0;
}
