#pragma once

#include "korvane/edit/draw_tool.h"

namespace korvane {

// The program-wide cell clipboard: the block the last copy or cut took (or the frame
// made from a picture); empty while its codes are empty. It outlives documents and views.
CodeBlock& CellClipboard();

}  // namespace korvane
