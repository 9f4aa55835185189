#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

// `copy` becomes the `size` bytes of `plane` (rows of `stride` bytes). A copy of that
// size mostly still holds the plane as the last action left it, so only the rows that
// differ are written: reading both costs less than writing a whole plane.
void CopyPlaneRows(std::vector<uint8_t>& copy, const uint8_t* plane, size_t size, size_t stride);

}  // namespace korvane
