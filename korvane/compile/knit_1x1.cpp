/*
 * Lets each row that knits with a design carrier vote for or against 1x1 and compares the sum with
 * a margin. Carriers are handled as bit masks, so both systems of a row are tested against the
 * waste yarns in one step. The vote itself looks only at the stitch codes of plane 0.
 */
#include "korvane/compile/knit_1x1.h"

#include <algorithm>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/settings/zt_settings.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace korvane {
namespace {

// More rows for 1x1 than against it, by this margin, make a 1x1 design.
constexpr int kMargin = 20;

uint16_t WasteYarnMask() {
    const zt::Settings& settings = TheSettings();
    return static_cast<uint16_t>(CCPL::GetMaskFromGauze(settings.Int(setting::kInitDataFsyn1)) |
                                 CCPL::GetMaskFromGauze(settings.Int(setting::kInitDataFsyn2)));
}

bool IsGapFree(uint8_t code) { return code == 0 || code == 16 || code == 186; }

// +1 for a row of stitches on every second needle, -1 for a row with stitches
// elsewhere, 0 for a row with fewer than two stitches.
int RowVote(const uint8_t* row, int width) {
    // Both ends are 1-based columns, hence row[n - 1] below. With ends 3 and 7 the distance is 4,
    // so needles 4 and 6 must be free of stitches; with ends 3 and 6 the distance is odd and the
    // row votes against at once.
    const int left = CCheck::GetLeftStart0_16(row, 1, width);
    const int right = CCheck::GetRghtEnd0_16(row, 1, width);
    if (right <= left) return 0;
    if ((right - left) % 2 != 0) return -1;
    for (int n = left + 1; n < right; n += 2) {
        if (!IsGapFree(row[n - 1])) return -1;
    }
    return 1;
}

}  // namespace

int Is1x1Knit(std::span<const uint8_t> plane0, int width, int rows,
              std::span<const uint8_t> strip) {
    if (width < 1 || rows < 1) return 0;
    const size_t stride = static_cast<size_t>(RowStride(width));
    // The divisions round down, so an incomplete last row in either buffer is left out.
    const size_t count =
        std::min({static_cast<size_t>(rows), plane0.size() / stride, strip.size() / kStripStride});
    const uint16_t waste = WasteYarnMask();
    int votes = 0;
    for (size_t r = 0; r < count; ++r) {
        const uint8_t* opt = strip.data() + r * kStripStride;
        const uint16_t carriers =
            static_cast<uint16_t>(CCPL::GetMaskFromGauze(CarrierFromStrip(opt[ZT_OPT::kGauze1])) |
                                  CCPL::GetMaskFromGauze(CarrierFromStrip(opt[ZT_OPT::kGauze2])));
        // One design carrier is enough for the row to count, even beside a waste yarn; a row with
        // no carrier bits is skipped too.
        if ((carriers & ~waste) == 0) continue;
        votes += RowVote(plane0.data() + r * stride, width);
    }
    // The margin itself is not enough: 60 rows for and 40 against give 20 and the result 0, while
    // 61 against 40 give 1.
    return votes > kMargin ? 1 : 0;
}

}  // namespace korvane
