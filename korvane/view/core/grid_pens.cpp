#include "korvane/view/core/grid_pens.h"

#include <cstdlib>
#include <string>

#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

draw::Pen ReadPen(const zt::SettingKey& key) {
    const std::string text = TheSettings().Text(key);
    // Like the 64-bit decimal conversion of the C library: leading blanks and a sign,
    // digits up to the first other character, 0 without any.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    const auto colorRef = static_cast<uint32_t>(static_cast<unsigned long long>(value));
    return draw::Pen{draw::XrgbFromColorRef(colorRef)};
}

}  // namespace

GridPens LoadGridColors() {
    return {ReadPen(setting::kGridColorInGrid), ReadPen(setting::kGridColorOutGrid)};
}

zt::SettingsListener WatchGridColors(std::function<void()> changed) {
    return zt::SettingsListener(TheSettings(),
                                [changed = std::move(changed)](const zt::SettingDef& def) {
                                    if (zt::SameSection(def.key, setting::kGridColorInGrid))
                                        changed();
                                });
}

}  // namespace korvane
