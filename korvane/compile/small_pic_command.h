#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/model/compile_settings.h"

namespace korvane {

class CKorvaneDoc;
class CCompileHost;

// ExpandSmallPics on the host's progress page, which shows while the figures expand
// and steps once per design row; the scratch buffers are its own. 1 when done; 0
// after showing why, with planes and rows as they were.
int ExpandSmallPicsShown(const std::array<uint8_t*, 3>& planes, int width, int height, uint8_t* rows,
                         int rowWidth, const std::vector<tagSMALLPIC>& defs, int endRow, int usedWidth,
                         CCompileHost& host);

// Command 32895 "小图展开(&S)": checks the design's small-figure definitions, keeps the
// design in its "_SML" copies and expands the figures in the document's own planes and
// function strip, the host showing its progress page meanwhile. One undo step; a check
// or expansion that fails shows why and leaves the document as it was.
void OnSmallPicExpand(CKorvaneDoc& doc, CCompileHost& host);

// Command 32920 "小图恢复(&R)": reads the planes and the strip back from the "_SML"
// copies that exist, as one undo step, and marks the document modified. Nothing for a
// document without a path.
void OnSmallPicRestore(CKorvaneDoc& doc);

}  // namespace korvane
