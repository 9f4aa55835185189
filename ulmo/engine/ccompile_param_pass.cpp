#include "ulmo/engine/ccompile.h"
#include "ulmo/model/macro_block.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::MacroField;
using ulmo::RowStride;

// What the racking words and the machine parameters read of the pass being closed:
// each cam system's first action and option row, and the current macro line.

const uint8_t* CCompile::GetSysOptRow(const uint8_t* opt, int rowLen, int sys) const {
    if (opt == nullptr || sys < 0 || sys > 3) return nullptr;
    const int stride = RowStride(rowLen);
    // A narrower stride would read the later bytes of a record from the next one.
    if (stride < ZT_OPT::kSize) return nullptr;
    const int index = m_nSysOptRow[sys];
    if (index < 0 || index >= m_nRows) return nullptr;
    return opt + static_cast<size_t>(index) * static_cast<size_t>(stride);
}

uint8_t CCompile::GetMacroOpt(int column) const {
    if (m_nMacroNo >= kMacroCount || m_nMacroLine >= kMacroSteps) return 0;
    if (column < 0 || column >= kMacroFields) return 0;
    return MacroField(UnionOpt(), m_nMacroNo, column)[m_nMacroLine];
}

uint8_t CCompile::GetFirstAct(int sys) const {
    if (sys < 0 || sys > 3 || m_vActInfo[sys].empty()) return 0;
    return m_vActInfo[sys].front().bAct;
}

int CCompile::HasNoDatLine(int systems) const {
    for (int s = 0; s < systems && s < 4; ++s) {
        if (m_nSysDatLine[s][0] != 0 || m_nSysDatLine[s][1] != 0) return 0;
    }
    return 1;
}

uint8_t CCompile::KeepParam(int index, uint8_t value) {
    if (value == 0) value = m_bLastParam[index];
    m_bLastParam[index] = value;
    return value;
}
