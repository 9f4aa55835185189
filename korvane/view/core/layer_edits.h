#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/win/types.h"

// The pattern view's edits of its current plane that commands and keys start: erase,
// flip, cut and code replacement, each one undo step of the design; and the questions
// its tools ask of a plane. `layer` is the plane (0-2); the box is the view's.
namespace korvane {

class CKorvaneDoc;
class CSelectBox;

inline constexpr unsigned kEraseInside = 32781;   // "圈内擦除"
inline constexpr unsigned kEraseOutside = 32782;  // "圈外擦除"
inline constexpr unsigned kEraseAll = 32783;      // "全部擦除"
inline constexpr unsigned kFlipLeftRight = 32809;  // "左右交换"
inline constexpr unsigned kFlipTopBottom = 32810;  // "上下交换"

// The undo flag bit of a plane.
uint8_t LayerUndoFlag(int layer);

// 32781 clears the boxed cells, 32782 every cell outside the box, 32783 the whole
// plane, box or not. False, nothing done and no undo step, for another command, a
// missing plane, or 32781 and 32782 without a valid box.
bool EraseLayer(CKorvaneDoc& doc, int layer, const CSelectBox& box, unsigned command);

// 32810 turns the boxed cells top-bottom, 32809 left-right (the codes into their mirror
// partners while the box's context asks for it). False without a valid box.
bool FlipLayerBlock(CKorvaneDoc& doc, int layer, const CSelectBox& box, unsigned command);

// The boxed cells become the cell clipboard and then 0. False without a valid box.
bool CutLayerBlock(CKorvaneDoc& doc, int layer, const CSelectBox& box);

// Each cell holding from[k] takes to[k] (swap: each pair is exchanged), inside the box,
// or over the whole plane without a valid box. False for a missing plane.
bool ReplaceLayerCodes(CKorvaneDoc& doc, int layer, const CSelectBox& box, std::span<const uint8_t> from,
                       std::span<const uint8_t> to, bool swap);

// 1 for every code found in the boxed cells, or in the whole plane without a valid box.
std::array<uint8_t, 256> CodesInLayer(const CKorvaneDoc& doc, int layer, const CSelectBox& box);

// The region-select tool's anchor offset between the boxes with corners (a, b), (c, d)
// and (e, f), (g, h): from the first box's (smallest column, largest row) corner to the
// second's.
zt::POINT CalcBoxShift(int a, int b, int c, int d, int e, int f, int g, int h);

}  // namespace korvane
