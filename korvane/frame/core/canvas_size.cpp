#include "korvane/frame/core/canvas_size.h"

#include <algorithm>

#include "korvane/res/string_catalogue.h"
#include "korvane/settings/setting_keys.h"

namespace korvane {

CanvasSizeSettings CanvasSizeSettings::Load(const zt::Settings& settings) {
    CanvasSizeSettings s;
    s.index = std::max(settings.Index(setting::kCanvasSizeIndex), 0);
    s.rows = settings.Int(setting::kCanvasSizeRow);
    s.cols = settings.Int(setting::kCanvasSizeCol);
    return s;
}

void CanvasSizeSettings::Save(zt::Settings& settings) const {
    settings.SetIndex(setting::kCanvasSizeIndex, index);
    if (index != kCustomCanvasSize) return;
    settings.SetInt(setting::kCanvasSizeRow, rows);
    settings.SetInt(setting::kCanvasSizeCol, cols);
}

uint32_t CheckCanvasSize(int32_t rows, int32_t cols) {
    // In 64 bits, so that two large sizes cannot wrap round; two negative sizes make a
    // positive product but no canvas.
    if (int64_t{rows} * int64_t{cols} <= 0 || rows < 0) return IDS_STRING40641;
    if (rows > kMaxCanvasRows || cols > kMaxCanvasCols) return IDS_STRING40642;
    return 0;
}

}  // namespace korvane
