#include "korvane/frame/core/canvas_size.h"

#include "korvane/res/string_catalogue.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {
constexpr const char* kSection = "CanvasSize";
}  // namespace

CanvasSizeSettings CanvasSizeSettings::Load(const std::string& iniPath) {
    CanvasSizeSettings s;
    s.index = zt::GetPrivateProfileInt(kSection, "Index", 0, iniPath);
    if (s.index < 0 || s.index > kCustomCanvasSize) s.index = 0;
    s.rows = zt::GetPrivateProfileInt(kSection, "Row", 512, iniPath);
    s.cols = zt::GetPrivateProfileInt(kSection, "Col", 512, iniPath);
    return s;
}

bool CanvasSizeSettings::Save(const std::string& iniPath) const {
    if (!zt::WritePrivateProfileString(kSection, "Index", std::to_string(index), iniPath)) return false;
    if (index != kCustomCanvasSize) return true;
    return zt::WritePrivateProfileString(kSection, "Row", std::to_string(rows), iniPath) &&
           zt::WritePrivateProfileString(kSection, "Col", std::to_string(cols), iniPath);
}

uint32_t CheckCanvasSize(int32_t rows, int32_t cols) {
    // In 64 bits, so that two large sizes cannot wrap round; two negative sizes make a
    // positive product but no canvas.
    if (int64_t{rows} * int64_t{cols} <= 0 || rows < 0) return IDS_STRING40641;
    if (rows > kMaxCanvasRows || cols > kMaxCanvasCols) return IDS_STRING40642;
    return 0;
}

}  // namespace korvane
