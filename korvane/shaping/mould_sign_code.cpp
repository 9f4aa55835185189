#include "korvane/settings/stitch_sgn_codes.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/mould.h"
#include "platform/win/profile_text.h"

namespace korvane {

uint8_t CMould::GetSignCode(int needles, int kind, int side, int /*cell*/) const {
    if (needles < 1 || needles > 7) return 0;
    // The fields run outline left 1-7, outline right, V-neck left, V-neck right.
    const size_t field = (kind != 0 ? 14U : 0U) + (side != 0 ? 7U : 0U) + static_cast<size_t>(needles - 1);
    // A missing key means no symbol here, whatever the options page shows for it.
    const auto stored = TheSettings().Stored(StitchSgnFields()[field].key);
    return stored ? static_cast<uint8_t>(zt::ProfileInt(*stored, 0)) : 0;
}

}  // namespace korvane
