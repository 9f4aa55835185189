#pragma once
// Test helpers: a raster as text, '.' for white and '#' for any other pixel, one
// line per row, so expected pictures can be written out in the test; and where two
// rasters first differ, for a failure message.

#include <string>

#include "libs/draw/raster.h"

namespace zt_test {

inline std::string Picture(const draw::Raster& raster) {
    std::string out;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) out += raster.At(x, y) == draw::kWhite ? '.' : '#';
        out += '\n';
    }
    return out;
}

inline std::string FirstDifference(const draw::Raster& a, const draw::Raster& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return "sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
               std::to_string(b.width()) + "x" + std::to_string(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "none";
}

}  // namespace zt_test
