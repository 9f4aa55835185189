/*
 * Changes the canvas size by copying the planes and the function strip aside, having the document
 * create the new canvas, and copying back the part both sizes share. The copies must be taken
 * before CreateCanvas, because the old contents are read from them afterwards.
 */
#include "korvane/document/resize_canvas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {

bool ResizeCanvas(CKorvaneDoc& doc, int32_t width, int32_t height) {
    if (!doc.HasCanvas() || !CKorvaneDoc::IsValidCanvasSize(width, height)) return false;
    const int32_t oldWidth = doc.GetWidth(), oldHeight = doc.GetHeight();
    if (width == oldWidth && height == oldHeight) return true;
    const size_t oldStride = static_cast<size_t>(doc.GetRowStride());
    std::array<std::vector<uint8_t>, kPlaneCount> planes;
    for (int p = 0; p < kPlaneCount; ++p) planes[p].assign(doc.GetPlane(p), doc.GetPlane(p) + doc.GetPlaneSize());
    const std::vector<uint8_t> strip(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    if (!doc.CreateCanvas(width, height)) return false;
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    // Going from 100 × 50 to 80 × 60 keeps 80 bytes in each of 50 rows.
    const size_t cols = static_cast<size_t>(std::min(width, oldWidth));
    const int32_t rows = std::min(height, oldHeight);
    for (int p = 0; p < kPlaneCount; ++p) {
        // Old and new rows can have different strides, so each row is copied separately; one block
        // copy would shift the rows.
        for (int32_t r = 0; r < rows; ++r)
            std::memcpy(doc.GetPlane(p) + r * stride, planes[p].data() + r * oldStride, cols);
    }
    for (int32_t r = 0; r < rows; ++r)
        std::memcpy(doc.GetOptData() + static_cast<size_t>(r) * kStripStride,
                    strip.data() + static_cast<size_t>(r) * kStripStride, kStripWidth);
    doc.UndoRing().Reset();
    doc.UndoSnapshots().Clear();
    doc.PieceSnapshots().Clear();
    doc.SetModifiedFlag();
    return true;
}

}  // namespace korvane
