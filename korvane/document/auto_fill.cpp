/*
 * Writes the default entries of function-strip rows and tells whether a row holds nothing beyond
 * them. IsBlankStripRow compares with a row made by AutoFillOptRows itself, so the two agree, and
 * its answer follows the current DumuBuzheng setting.
 */
#include "korvane/document/auto_fill.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {

void AutoFillOptRows(uint8_t* rows, int32_t first, int32_t last) {
    if (rows == nullptr || first > last) return;
    const auto dumu = static_cast<uint8_t>(TheSettings().Int(setting::kAutoFillDumuBuzheng));
    // A first row below 1 is raised to 1: -2 to 3 fills rows 1-3.
    for (int32_t row = std::max<int32_t>(first, 1); row <= last; ++row) {
        uint8_t* r = rows + static_cast<size_t>(row - 1) * kStripStride;
        SetStripDefaults(r);
        r[26] = dumu;
    }
}

bool IsBlankStripRow(const uint8_t* row) {
    uint8_t defaults[kStripStride] = {};
    AutoFillOptRows(defaults, 1, 1);
    for (int column = 0; column < kStripWidth; ++column)
        if (row[column] != 0 && row[column] != defaults[column]) return false;
    return true;
}

void SetStripDefaults(uint8_t* row) {
    for (const int column : {51, 91, 101, 104, 108}) row[column] = 1;
    row[105] = 2;
}

}  // namespace korvane
