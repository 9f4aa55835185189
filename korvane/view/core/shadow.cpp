/*
 * Finds the edges of areas holding a rule's base code and paints the shadow code outward from
 * them, directly in plane 0. ApplyShadow cuts the range to the canvas and hands it with each
 * enabled rule to ApplyRule, which scans columns for top and bottom and rows for left and right.
 * CastShadow then writes from each edge found.
 */
#include "korvane/view/core/shadow.h"

#include <algorithm>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

struct Plane {
    uint8_t* cells;
    int32_t width, height, stride;

    bool Inside(int32_t x, int32_t y) const { return x >= 1 && x <= width && y >= 1 && y <= height; }
    // No range check here: callers keep x and y on the canvas through the clipped range or Inside.
    uint8_t& At(int32_t x, int32_t y) const { return cells[static_cast<size_t>(y - 1) * stride + (x - 1)]; }
};

// From the edge cell (x, y), stepping (dx, dy) away from the area: after `gap` cells,
// `width` cells holding the cover code take the shadow code.
void CastShadow(const Plane& plane, const ShadowRule& rule, const ShadowParams& params, int32_t x, int32_t y,
                int dx, int dy) {
    // With gap 1, width 2 and a step down from y = 10, rows 9 and 8 are tried. A cell with another
    // code is passed over, so cells beyond it can still take the shadow.
    for (int k = 0; k < params.width; ++k) {
        const int32_t cx = x + dx * (params.gap + k), cy = y + dy * (params.gap + k);
        if (plane.Inside(cx, cy) && plane.At(cx, cy) == rule.cover) plane.At(cx, cy) = rule.shadow;
    }
}

void ApplyRule(const Plane& plane, const zt::RECT& range, const ShadowRule& rule, const ShadowParams& params) {
    // Lines are counted from the range, not the canvas: with even lines, a range starting at
    // column 4 visits 5, 7, 9.
    const int step = params.lines == kShadowEvenLines || params.lines == kShadowOddLines ? 2 : 1;
    const int skip = params.lines == kShadowEvenLines ? 1 : 0;
    const uint8_t o = rule.base;
    switch (params.direction) {
    case kShadowTop:
        // The scan runs against the cast, here upward while the shadow goes down, so written cells
        // lie behind it. Otherwise a shadow code equal to the base could pass for a new edge and
        // spread. The other directions keep the same order.
        for (int32_t x = range.left + skip; x <= range.right; x += step)
            for (int32_t y = range.bottom; y < range.top; ++y)
                if (plane.At(x, y + 1) == o && plane.At(x, y) != o) CastShadow(plane, rule, params, x, y, 0, -1);
        break;
    case kShadowBottom:
        for (int32_t x = range.left + skip; x <= range.right; x += step)
            for (int32_t y = range.top; y > range.bottom; --y)
                if (plane.At(x, y - 1) == o && plane.At(x, y) != o) CastShadow(plane, rule, params, x, y, 0, 1);
        break;
    case kShadowLeft:
        for (int32_t y = range.bottom + skip; y <= range.top; y += step)
            for (int32_t x = range.right; x > range.left; --x)
                if (plane.At(x - 1, y) == o && plane.At(x, y) != o) CastShadow(plane, rule, params, x, y, 1, 0);
        break;
    case kShadowRight:
        for (int32_t y = range.bottom + skip; y <= range.top; y += step)
            for (int32_t x = range.left; x < range.right; ++x)
                if (plane.At(x + 1, y) == o && plane.At(x, y) != o) CastShadow(plane, rule, params, x, y, -1, 0);
        break;
    default:  // the diagonals
        break;
    }
}

}  // namespace

void ApplyShadow(CKorvaneDoc& doc, const std::optional<zt::RECT>& box, const ShadowTable& table,
                 const ShadowParams& params) {
    if (!doc.HasCanvas()) return;
    const Plane plane{doc.GetPlane(0), doc.GetWidth(), doc.GetHeight(), doc.GetRowStride()};
    zt::RECT range{1, doc.GetHeight(), doc.GetWidth(), 1};
    if (box) {
        // At does not check positions, so this clipping keeps the scan inside the plane. A box
        // wholly off the canvas gives an empty range.
        range.left = std::max(box->left, 1);
        range.right = std::min(box->right, plane.width);
        range.bottom = std::max(box->bottom, 1);
        range.top = std::min(box->top, plane.height);
    }
    DocEdit edit(doc, kUndoFlagPlane0);
    for (const ShadowRule& rule : table)
        if (rule.enabled != 0) ApplyRule(plane, range, rule, params);
    edit.Commit();
}

}  // namespace korvane
