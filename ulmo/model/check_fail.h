#pragma once

#include <cstddef>
#include <cstdint>

#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"

// Helpers of the pattern checks of CCheck.

namespace ulmo {

// A failing row (1-based) goes into the error record; returns the check's code.
inline int FailRow(int32_t code, int row) {
    CQUOR::m_stError.nRow = row;
    return code;
}

// A failing row with its needle or column.
inline int FailAt(int32_t code, int column, int row) {
    CQUOR::m_stError.nCode = column;
    CQUOR::m_stError.nRow = row;
    return code;
}

// Stride of the row records of a check; 0 when the records cannot hold a ZT_OPT row.
inline size_t CheckRecordStride(const uint8_t* records, int recordWidth) {
    const int stride = RowStride(recordWidth);
    return records != nullptr && stride >= ZT_OPT::kSize ? static_cast<size_t>(stride) : 0;
}

}  // namespace ulmo
