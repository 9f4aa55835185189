#pragma once

#include <cstdint>

#include "ulmo/engine/ccompile.h"

// Where the message that a program ends with the carriage on the right points: the row
// whose pass left it there.

// The status value for compile row `row` (0-based; below 0: none): its source row in the
// low 16 bits and, for a macro row, its user macro (1-64) in bits 16-23; 0 for none.
int32_t EndSideRowValue(const CCompile& e, uint8_t* const* planes, const uint8_t* opt, int width, int optWidth,
                        int row);
