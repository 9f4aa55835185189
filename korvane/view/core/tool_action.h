#pragma once

#include <cstdint>
#include <vector>

#include "korvane/document/doc_change.h"

// The commit the two-click and drag tools share: an event draws into a canvas made from
// the current plane, and what the canvas then holds differently from the plane is stored
// as one undo step of the plane, those cells only.
namespace korvane {

class CKorvaneDoc;
struct PendingCells;

// One undo step of plane `layer` writing the cells where `canvas` differs from it (all
// of the canvas, or the cells `written` only); the edit names the cells that changed.
// False, nothing stored, when there is no such plane or the canvas does not fit it.
bool StoreCanvas(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& canvas);
bool StoreCanvas(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& canvas, const DocRect& written);
// One undo step of plane `layer` writing `cells`, which were found to differ from it; the
// edit names their rectangle; a commit that changes no cell is still a step and marks the
// design, as every tool commit is. False, nothing stored, when there is no such plane.
bool StoreCells(CKorvaneDoc& doc, int layer, const PendingCells& cells);

}  // namespace korvane
