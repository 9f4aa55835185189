#pragma once

#include "korvane/document/doc_change.h"

namespace korvane {

class CKorvaneDoc;

// Command 33002 "隐藏空行": while the hide flag is off, every boxed row whose plane-0
// cells in the box's columns are all 0 gets the hidden mark (byte 13 = 1) in its strip
// row; marks set earlier stay. Then the flag is inverted, box or not (turning it off
// clears no marks). No undo step; new marks mark the design modified.
void OnHideEmptyRows(CKorvaneDoc& doc, const DocRect& box);

}  // namespace korvane
