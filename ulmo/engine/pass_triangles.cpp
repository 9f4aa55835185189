/*
 * Maps a code's step-1 action to need bits, and finds pairs of needs that exclude each other in
 * the union of several such results.
 */
#include "ulmo/engine/pass_triangles.h"

#include "ulmo/engine/ccompile_row_content.h"

namespace ulmo {

bool TrianglesClash(uint16_t b) {
    // kTriangleKnown is in no pair, so it never causes a clash.
    const auto both = [b](uint16_t x, uint16_t y) { return (b & x) != 0 && (b & y) != 0; };
    return both(kTriangleKnit, kTriangleDrop) || both(kTriangleTuck, kTriangleDens) ||
           both(kTriangleFront, kTriangleFrontTuck) || both(kTriangleBack, kTriangleBackTuck) ||
           both(kTriangleGather, kTriangleBackKnit);
}

uint16_t TriangleNeeds(uint8_t code, bool cancelKnit, bool rdf, const uint8_t (*actStep)[5]) {
    const uint8_t a = actStep[code][1];
    // Set from the start, so even a code that needs nothing returns a nonzero value.
    uint16_t b = kTriangleKnown;
    if (IsOneOf(a, {11, 12, 14, 25})) {
        b |= kTriangleDrop;
        if (a != 11) b |= kTriangleBackKnit;
    } else if (!IsNonKnitCode(code)) {
        // A cancelled knit needs nothing at all.
        if (cancelKnit && IsCancelledKnit(code, actStep)) return b;
        b |= kTriangleKnit;
        if (IsOneOf(a, {2, 3, 5, 6, 7, 9, 10, 13, 22, 23, 44})) b |= kTriangleBackKnit;
        if (rdf) {
            if (IsOneOf(a, {1, 3, 6, 8, 10, 21, 23, 42})) b |= kTriangleFront;
            if (IsOneOf(a, {2, 3, 7, 9, 10, 22, 23, 44})) b |= kTriangleBack;
            if (IsOneOf(a, {4, 7, 13})) b |= kTriangleFrontTuck;
            if (IsOneOf(a, {5, 6, 13})) b |= kTriangleBackTuck;
        }
    }
    // Outside the branches above, so it applies to non-knitting codes too. An uncancelled knitting
    // code with action 7 and rdf ends with Knit, BackKnit, Back, FrontTuck and Tuck.
    if (a == 42 || a == 44) {
        b |= kTriangleDens;
    } else if (a == 13 || (a >= 4 && a <= 7)) {
        b |= kTriangleTuck;
    }
    if (a == 27) b |= kTriangleGather;
    return b;
}

}  // namespace ulmo
