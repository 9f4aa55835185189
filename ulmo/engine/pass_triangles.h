#pragma once
// Which stitches the cam triangles of one carriage pass can serve together: what one
// code's step-1 action needs of them, and the needs no one pass serves at once. A row
// whose codes' needs clash cannot be knitted in one pass ("三角错误").

#include <cstdint>

namespace ulmo {

// What one code's step-1 action needs of the cam triangles, as bits: kTriangleKnown
// marks a code already classed.
enum : uint16_t {
    kTriangleKnit = 1 << 0,
    kTriangleDrop = 1 << 1,
    kTriangleTuck = 1 << 2,
    kTriangleDens = 1 << 3,
    kTriangleFront = 1 << 4,
    kTriangleFrontTuck = 1 << 5,
    kTriangleBack = 1 << 6,
    kTriangleBackTuck = 1 << 7,
    kTriangleGather = 1 << 8,
    kTriangleBackKnit = 1 << 9,
    kTriangleKnown = 1 << 15,
};

// cancelKnit: the row's knit option cancels knits whose code also transfers; rdf: the
// front and back triangles are asked apart. actStep: the action-step table.
uint16_t TriangleNeeds(uint8_t code, bool cancelKnit, bool rdf, const uint8_t (*actStep)[5]);

// Two needs among `needs` (TriangleNeeds of several codes or'ed) that no one pass serves.
bool TrianglesClash(uint16_t needs);

}  // namespace ulmo
