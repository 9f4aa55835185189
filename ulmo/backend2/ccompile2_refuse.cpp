#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;
using ulmo::RowStride;

namespace {

constexpr uint8_t kNeckMarker = 159;
constexpr uint8_t kVNeckLeft = 10;   // option byte 57: V-neck rows of any knit type
constexpr uint8_t kVNeckRight = 11;

}  // namespace

int CCompile2::UncompiledRow(const uint8_t* const* planes, const uint8_t* opt, int width,
                             int optWidth, int row) const {
    const uint8_t* codes = planes[0] + static_cast<size_t>(row) * RowStride(width);
    const auto type = [&](int r) { return OptByte(opt, optWidth, r, ZT_OPT::kKnitType); };
    const uint8_t t = type(row);

    if (type(row + 2) == 70) return row + 2;
    if (t == 40 || t == 50 || t == 76 || t == 77) return row;
    if (type(row + 1) == 60 || type(row + 1) == 59) return row + 1;
    if (LineHasThisColor(codes, 1, m_nWidth, kNeckMarker, 0) || HasTrocarColor(codes, 1, m_nWidth)) {
        return row;
    }
    if (row > 0 && IsValidGauze(OptByte(opt, optWidth, row - 1, ZT_OPT::kKnotGauze))) return row - 1;
    const uint8_t macro = OptByte(opt, optWidth, row, ZT_OPT::kMacro);
    // Union rows compile line by line, except those of intarsia and V-neck knitting.
    if (macro >= 1 && macro <= 64 && (t == 81 || t == 91) && HasUnion(codes, m_nWidth)) return row;
    if (t == 71 || t == 81 || t == 91) return row;
    const uint8_t face = OptByte(opt, optWidth, row, ZT_OPT::kTflwFace);
    if (face == kVNeckLeft || face == kVNeckRight) return row;
    if (row + 1 < m_nHeight && m_pMacroModule != nullptr && !m_pMacroModule->empty()) {
        const uint8_t* next = codes + RowStride(width);
        const uint8_t* record = opt + static_cast<size_t>(row + 1) * RowStride(optWidth);
        if (IsMacroRow(next, 1, m_nWidth, record)) return row + 1;
    }
    return -1;
}
