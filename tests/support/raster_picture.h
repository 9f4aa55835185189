#pragma once
// Test helper: a raster as text, '.' for white and '#' for any other pixel, one
// line per row, so expected pictures can be written out in the test.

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

}  // namespace zt_test
