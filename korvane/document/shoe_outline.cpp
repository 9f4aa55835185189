/*
 * Replaces plane 0 with the outline cells of a code grid, each scaled to at most one plane cell,
 * and then tells the document's listeners.
 */
#include "korvane/document/shoe_outline.h"

#include <algorithm>
#include <cstddef>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

constexpr uint8_t kOutlineCode = 3;
constexpr uint8_t kDrawnCode = 255;

}  // namespace

void DrawShoeOutline(CKorvaneDoc& doc, const uint8_t* grid, int32_t gridWidth, int32_t gridHeight,
                     int32_t targetWidth, int32_t targetHeight) {
    uint8_t* plane = doc.GetPlane(0);
    if (plane == nullptr) return;
    // The clearing does not depend on the grid: a null or empty one leaves the plane blank, and
    // the listeners are still told.
    std::fill_n(plane, doc.GetPlaneSize(), uint8_t{0});
    if (grid != nullptr && gridWidth > 0 && gridHeight > 0) {
        // Scaling 200 grid columns to 100 gives 0.5, so columns 50 and 51 both land in column 25
        // and the second write changes nothing.
        const float xScale = static_cast<float>(targetWidth) / static_cast<float>(gridWidth);
        const float yScale = static_cast<float>(targetHeight) / static_cast<float>(gridHeight);
        const int32_t stride = doc.GetRowStride();
        for (int32_t y = 0; y < gridHeight; ++y) {
            const uint8_t* source = grid + static_cast<size_t>(y) * gridWidth;
            const float row = static_cast<float>(y) * yScale;
            for (int32_t x = 0; x < gridWidth; ++x) {
                if (source[x] != kOutlineCode) continue;
                const float col = static_cast<float>(x) * xScale;
                // Compared as floats: a huge target must not overflow the conversion.
                if (col < 0 || row < 0 || col >= static_cast<float>(doc.GetWidth()) ||
                    row >= static_cast<float>(doc.GetHeight())) {
                    continue;
                }
                // Both values have passed the range test, so the casts only truncate non-negative
                // numbers that fit.
                plane[static_cast<size_t>(row) * stride + static_cast<size_t>(col)] = kDrawnCode;
            }
        }
    }
    doc.NotifyChanged(WholeChange(doc, kUndoFlagPlane0));
}

}  // namespace korvane
