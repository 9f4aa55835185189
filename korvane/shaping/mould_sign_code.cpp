#include "korvane/shaping/piece_builder.h"

namespace korvane {

uint8_t PieceBuilder::GetSignCode(int needles, int kind, int side, int /*cell*/) const {
    if (needles < 1 || needles > 7) return 0;
    // The fields run outline left 1-7, outline right, V-neck left, V-neck right.
    const size_t field = (kind != 0 ? 14U : 0U) + (side != 0 ? 7U : 0U) + static_cast<size_t>(needles - 1);
    return m_settings.signCodes[field];
}

}  // namespace korvane
