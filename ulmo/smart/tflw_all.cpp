#include "ulmo/smart/tflw_all.h"

#include <cstddef>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

uint16_t GetTflwAllGauzeMask(const uint8_t* plane, int width, int from, int rows,
                             const uint8_t* records) {
    if (plane == nullptr || records == nullptr || from < 1) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    uint16_t mask = 0;
    for (int r = from - 1; r < rows; ++r) {
        if (records[r * ZT_OPT::kSize + ZT_OPT::kKnitType] != ZtKnit::kTflwAll) break;
        mask |= CCPL::GetGauzeMaskFromLine(plane + r * stride, 1, width);
    }
    for (int c = 1; c <= 16; ++c) {
        const int partner = CCPL::m_nGauzePair[c - 1];
        if (partner < 1 || partner > 16 || partner == c) continue;
        const uint16_t own = CCPL::GetMaskFromGauze(c);
        const uint16_t other = CCPL::GetMaskFromGauze(partner);
        if ((mask & own) && (mask & other)) mask = static_cast<uint16_t>(mask & ~other);
    }
    return mask;
}

int FindTflwAllRow(const uint8_t* records, int from, int rows) {
    if (records == nullptr) return 0;
    for (int r = from < 1 ? 1 : from; r <= rows; ++r) {
        if (records[(r - 1) * ZT_OPT::kSize + ZT_OPT::kKnitType] == ZtKnit::kTflwAll) return r;
    }
    return 0;
}

int SkipTflwAllRows(const uint8_t* records, int from, int rows) {
    if (records == nullptr) return rows;
    for (int i = from < 1 ? 0 : from - 1; i < rows; ++i) {
        if (records[i * ZT_OPT::kSize + ZT_OPT::kKnitType] != ZtKnit::kTflwAll) return i;
    }
    return rows;
}
