#include <array>
#include <string>
#include <string_view>

#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/mould.h"
#include "platform/win/profile_text.h"

namespace korvane {

uint8_t CMould::GetSignCode(int needles, int kind, int side, int /*cell*/) const {
    if (needles < 1 || needles > 7) return 0;
    static constexpr std::array<std::string_view, 4> kSignKeyPrefix = {"ShapeLeft", "ShapeRght", "VcllrLeft",
                                                                       "VcllrRght"};
    const std::string key =
        std::string(kSignKeyPrefix[(kind != 0 ? 2U : 0U) + (side != 0 ? 1U : 0U)]) + std::to_string(needles);
    // A missing key means no symbol here, whatever the options page shows for it.
    const auto stored = TheSettings().Stored({"StitchSgn", key});
    return stored ? static_cast<uint8_t>(zt::ProfileInt(*stored, 0)) : 0;
}

}  // namespace korvane
