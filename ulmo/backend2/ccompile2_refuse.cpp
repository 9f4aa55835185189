#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

int CCompile2::UncompiledRow(const uint8_t* const* planes, const uint8_t* opt, int width,
                             int optWidth, int row) const {
    const uint8_t* codes = planes[0] + static_cast<size_t>(row) * RowStride(width);
    const auto type = [&](int r) { return OptByte(opt, optWidth, r, ZT_OPT::kKnitType); };
    const uint8_t t = type(row);

    if (t == 76 || t == 77) return row;
    if (row + 1 < m_nHeight && m_pMacroModule != nullptr && !m_pMacroModule->empty()) {
        const uint8_t* next = codes + RowStride(width);
        const uint8_t* record = opt + static_cast<size_t>(row + 1) * RowStride(optWidth);
        if (IsMacroRow(next, 1, m_nWidth, record)) return row + 1;
    }
    return -1;
}
