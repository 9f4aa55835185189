#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"

using ulmo::IsRockLetter;

void CCompile::ApplyMacroCarriers(uint8_t* block) const {
    const int macro = m_nMacroNo;
    const int line = m_nMacroLine;
    if (macro >= kMacroCount || line >= kMacroSteps) return;
    const auto at = [&](int column) -> uint8_t {
        const size_t i = (static_cast<size_t>(macro) * kMacroFields + column) * kMacroSteps + line;
        return UnionOpt()[i];
    };
    if (const uint8_t carrier = at(22); carrier != 0) block[0] = carrier;
    if (const uint8_t partner = at(28); partner != 0) block[1] = partner;
}

uint8_t CCompile::CamNibble(const uint8_t* codes, const uint8_t* steps, const uint8_t* machine,
                            int n) const {
    const uint8_t code = codes[n];
    int at = n;
    const int stepNow = steps[n];
    if (stepNow > 1 && stepNow <= 4) {
        const uint8_t prev = m_bActStep[code][stepNow - 1];
        const bool fixed = (code >= 227 && code <= 234) || (m_bShoe != 0 && (code == 188 || code == 189));
        if (IsRockLetter(prev) && !fixed) at = n + GetRockNum(prev);
    }
    if (at < 0 || at >= m_nWidth) return 0;
    return machine[at] & 0x0F;
}
