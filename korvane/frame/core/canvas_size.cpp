#include "korvane/frame/core/canvas_size.h"

#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {

CanvasSizeSettings CanvasSizeSettings::Load(const zt::Settings& settings) {
    CanvasSizeSettings s;
    s.index = settings.Int(setting::kCanvasSizeIndex);
    if (s.index < 0 || s.index > kCustomCanvasSize) s.index = 0;
    s.rows = settings.Int(setting::kCanvasSizeRow);
    s.cols = settings.Int(setting::kCanvasSizeCol);
    return s;
}

bool CanvasSizeSettings::Save(zt::Settings& settings) const {
    settings.SetInt(setting::kCanvasSizeIndex, index);
    if (index == kCustomCanvasSize) {
        settings.SetInt(setting::kCanvasSizeRow, rows);
        settings.SetInt(setting::kCanvasSizeCol, cols);
    }
    return settings.Save();
}

CanvasSizeSettings CanvasSizeSettings::Load(const std::string& iniPath) {
    const zt::Settings file(SettingsTable(), [&] { return iniPath; });
    return Load(file);
}

bool CanvasSizeSettings::Save(const std::string& iniPath) const {
    zt::Settings file(SettingsTable(), [&] { return iniPath; });
    return Save(file);
}

uint32_t CheckCanvasSize(int32_t rows, int32_t cols) {
    // In 64 bits, so that two large sizes cannot wrap round; two negative sizes make a
    // positive product but no canvas.
    if (int64_t{rows} * int64_t{cols} <= 0 || rows < 0) return IDS_STRING40641;
    if (rows > kMaxCanvasRows || cols > kMaxCanvasCols) return IDS_STRING40642;
    return 0;
}

}  // namespace korvane
