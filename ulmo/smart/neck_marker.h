#pragma once

#include <cstdint>

#include "ulmo/smart/ins_rows.h"

// 1 when the plane-0 row holds the neck marker 159. Sets the neck span to the first and
// the last 159 of the row (1-based; the needles between are not looked at) and the neck
// carrier to the carrier of the last carrier colour before the first 159; with no
// marker the span is -1..-1 and the carrier 0, and the result 0.
int FindNeckMarker(tagINSROWS& ctx, const uint8_t* row, int width);
