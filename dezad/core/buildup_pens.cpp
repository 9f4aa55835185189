/*
 * Gives yarn carriers their pens and shown numbers, and keeps the pens' colours in one table that
 * ProgramPens shares across the program.
 */
#include "dezad/core/buildup_pens.h"

#include "libs/draw/raster.h"

namespace dezad {

int CarrierPen(int carrier) {
    // Carriers 1 to 16 take the pens right after kPenKnitArrow; any other number falls back to
    // kPenKnitArrow itself.
    return carrier >= 1 && carrier <= 16 ? kPenKnitArrow + carrier : kPenKnitArrow;
}

int ShownCarrierNumber(int carrier) {
    // Carrier 8 shows as 8, 9 as 11 and 16 as 18.
    return carrier >= 9 && carrier <= 16 ? carrier + 2 : carrier;
}

std::string CarrierLabel(int carrier) { return std::to_string(ShownCarrierNumber(carrier)); }

BuildupPens::BuildupPens()
    : m_colours{draw::Xrgb(128, 0, 0), draw::Xrgb(0, 128, 0), draw::Xrgb(128, 128, 0),
                draw::Xrgb(0, 0, 128), draw::Xrgb(128, 0, 128)} {
    constexpr uint32_t kCarrierColours[8] = {draw::Xrgb(0, 128, 128), draw::Xrgb(128, 64, 0),
                                             draw::Xrgb(223, 0, 0),   draw::Xrgb(0, 64, 128),
                                             draw::Xrgb(64, 0, 128),  draw::Xrgb(255, 0, 128),
                                             draw::Xrgb(0, 223, 223), draw::Xrgb(0, 255, 0)};
    // Eight colours serve sixteen carriers: 9 repeats the colour of 1, and 16 that of 8.
    for (int c = 1; c <= 16; ++c)
        m_colours[static_cast<size_t>(CarrierPen(c))] = kCarrierColours[(c - 1) % 8];
}

uint32_t BuildupPens::Colour(int pen) const {
    // A pen out of range reads as kPenKnitArrow, while SetColour ignores it.
    return pen >= 0 && pen < kPenCount ? m_colours[static_cast<size_t>(pen)]
                                       : m_colours[kPenKnitArrow];
}

void BuildupPens::SetColour(int pen, uint32_t colour) {
    if (pen >= 0 && pen < kPenCount) m_colours[static_cast<size_t>(pen)] = colour;
}

BuildupPens& ProgramPens() {
    static BuildupPens pens;
    return pens;
}

}  // namespace dezad
