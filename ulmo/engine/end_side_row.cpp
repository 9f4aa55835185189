#include "ulmo/engine/end_side_row.h"

#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

int32_t EndSideRowValue(const CCompile& e, uint8_t* const* planes, const uint8_t* opt, int width, int optWidth,
                        int row) {
    if (row < 0) return 0;
    const auto source = static_cast<int32_t>(CCompile::SrcRow(opt, optWidth, row) & 0xFFFF);
    const uint8_t macro = e.OptByte(opt, optWidth, row, ZT_OPT::kMacro);
    const uint8_t* cells = planes[0] + static_cast<size_t>(row) * ulmo::RowStride(width);
    const bool macroRow = macro >= 1 && macro <= 64 && CCompile::HasUnion(cells, e.m_nWidth) != 0;
    return source | (macroRow ? static_cast<int32_t>(macro) << 16 : 0);
}
