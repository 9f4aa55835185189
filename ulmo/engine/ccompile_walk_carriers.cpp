/*
 * Overrides the caller's two carrier bytes from the macro option table, provided the current macro
 * number and line both lie inside it.
 */
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"


void CCompile::ApplyMacroCarriers(uint8_t* block) const {
    const int macro = m_nMacroNo;
    const int line = m_nMacroLine;
    if (macro >= kMacroCount || line >= kMacroSteps) return;
    const auto at = [&](int column) -> uint8_t {
        const size_t i = (static_cast<size_t>(macro) * kMacroFields + column) * kMacroSteps + line;
        return UnionOpt()[i];
    };
    // A zero entry leaves the caller's byte standing.
    if (const uint8_t carrier = at(22); carrier != 0) block[0] = carrier;
    if (const uint8_t partner = at(28); partner != 0) block[1] = partner;
}

