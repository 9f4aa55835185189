#pragma once

#include "platform/win/settings.h"

namespace korvane {

// The output size of pictures inserted as designs and the shoe-knitting switch, read at
// start-up.
struct DesignSize {
    int width = 300;
    int height = 300;
    bool shoeKnit = false;  // becomes view-flag kViewShoeKnit
};

// [BMP] DESWIDTH and DESHEIGHT (300 when missing or not above 0) and bit 0 of [Compile]
// SHOE_KNIT (0 when missing).
DesignSize LoadDesignSize(const zt::Settings& settings);

}  // namespace korvane
