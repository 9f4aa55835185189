#include <cstddef>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::GetOptSrcLine;
using ulmo::RowStride;

// Directions found on the expanded rows, carried back to the rows they came from.

void CCPL::GetGauzeDrtFromSpread(const uint8_t* const* planes, int width, int rows, uint8_t* srcOpt,
                                 const uint8_t* expOpt, int optWidth) {
    const size_t stride = static_cast<size_t>(RowStride(optWidth));
    if (planes == nullptr || planes[0] == nullptr || srcOpt == nullptr || expOpt == nullptr ||
        width < 1 || stride < static_cast<size_t>(ZT_OPT::kSize)) {
        return;
    }
    const size_t planeStride = static_cast<size_t>(RowStride(width));
    const int end = GetHeight(srcOpt, optWidth, rows);
    for (int r = 0; r < end; ++r) {
        uint8_t* src = srcOpt + r * stride;
        src[ZT_OPT::kGauzeDrt] = 0;
        // An expanded partial-jacquard row knits one carrier; the source row takes the
        // direction of the pass of its first carrier.
        const bool spread = src[ZT_OPT::kKnitType] == ZtKnit::kTflwSpread;
        const uint8_t carrier = spread ? HasYarnColor(planes[0] + r * planeStride, 1, width) : 0;
        for (int j = r; j < rows; ++j) {
            const uint8_t* exp = expOpt + j * stride;
            const int line = GetOptSrcLine(exp);
            if (line > r + 1) break;
            if (line != r + 1 || exp[ZT_OPT::kGauzeDrt] == 0) continue;
            if (spread && exp[ZT_OPT::kGauze1] != carrier) continue;
            src[ZT_OPT::kGauzeDrt] = exp[ZT_OPT::kGauzeDrt];
            break;
        }
    }
}
