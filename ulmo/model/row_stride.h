#pragma once

namespace ulmo {

// Plane rows and option rows are padded to a multiple of 4 bytes.
inline int RowStride(int width) { return (width + 3) & ~3; }

}  // namespace ulmo
