#include "korvane/document/auto_fill.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {

void AutoFillOptRows(uint8_t* rows, int32_t first, int32_t last) {
    if (rows == nullptr || first > last) return;
    const auto dumu = static_cast<uint8_t>(TheSettings().Int(setting::kAutoFillDumuBuzheng));
    for (int32_t row = std::max<int32_t>(first, 1); row <= last; ++row) {
        uint8_t* r = rows + static_cast<size_t>(row - 1) * kStripStride;
        r[51] = 1;
        r[91] = 1;
        r[101] = 1;
        r[104] = 1;
        r[105] = 2;
        r[108] = 1;
        r[26] = dumu;
    }
}

}  // namespace korvane
