#pragma once

#include <cstdint>

#include "korvane/document/doc_change.h"

// Whole-strip and block edits of the strip view, each one undo step of the document.
namespace korvane {

class CKorvaneDoc;

// Command 32809 "左右交换" mirrors the boxed strip cells left-right, 32810 "上下交换"
// top-bottom. box holds 0-based strip columns and stored rows. With mirrorPairs (the
// 60 pairs, 120 bytes; null when the mirror option is off) a left-right flip also
// turns every value of the box into its mirror partner. False, nothing changed, for
// another command or a box that is empty or not inside the strip.
bool FlipStripBlock(CKorvaneDoc& doc, const DocRect& box, unsigned command, const uint8_t* mirrorPairs);

// Sets every strip byte to 0, then, when zt.ini [AutoFill] AutoFill is not 0, gives
// every row its default entries again. Nothing without a canvas.
void ClearStrip(CKorvaneDoc& doc);

}  // namespace korvane
