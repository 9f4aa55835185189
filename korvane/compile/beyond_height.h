#pragma once

namespace korvane {

// An expansion before the compile whose rows would not fit the canvas: shows
// "超出画布高度" (caption "信息") and gives ZT_ST_BEYOND_HEIGHT, which stops the compile.
int RefuseBeyondHeight();

}  // namespace korvane
