/*
 * Prepares the strip rows in view for painting and leaves the strip itself alone. StampVisibleRows
 * fills the caller's buffer with copied rows and their marker codes; DrawShapeOverRows then lays a
 * pending shape on that same buffer, so it has to run second and with the same firstRow. Both skip
 * display rows outside the strip.
 */
#include "korvane/view/core/strip_render.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/strip_layout.h"

namespace korvane {
namespace {

using Marker = std::pair<int, uint8_t>;  // byte, section code

// kOptSectCount has to match the number of columns with a nonzero marker code: an entry left over
// stays {0, 0} and would stamp 0 into byte 0.
const std::array<Marker, kOptSectCount>& Markers() {
    static const std::array<Marker, kOptSectCount> markers = [] {
        std::array<Marker, kOptSectCount> list{};
        size_t n = 0;
        for (int byte = 0; byte < kStripWidth && n < list.size(); ++byte) {
            if (const uint8_t code = GetOptMarkerCode(byte); code != 0) list[n++] = {byte, code};
        }
        return list;
    }();
    return markers;
}

}  // namespace

draw::Plane8View StampVisibleRows(const draw::Plane8View& strip, int firstRow, int rowCount,
                                  std::vector<uint8_t>& buffer) {
    const int rows = std::max(rowCount, 0);
    buffer.assign(static_cast<size_t>(rows) * kStripStride, 0);
    for (int k = 0; k < rows; ++k) {
        const int row = firstRow + k;
        if (row < 0 || row >= strip.height) continue;
        uint8_t* out = buffer.data() + static_cast<size_t>(k) * kStripStride;
        std::memcpy(out, strip.Row(row), static_cast<size_t>(std::min(strip.width, kStripStride)));
        for (const auto& [byte, code] : Markers()) out[byte] = code;
    }
    // The view points into buffer, so it holds only until the buffer is next reallocated or freed.
    return draw::Plane8View{buffer.data(), kStripWidth, rows, kStripStride, nullptr};
}

void DrawShapeOverRows(const PendingCells& shape, const draw::Plane8View& strip, int firstRow, int rowCount,
                       std::vector<uint8_t>& buffer) {
    if (shape.Empty()) return;
    const DocRect& rect = shape.rect;
    const int rows = std::min(std::max(rowCount, 0), static_cast<int>(buffer.size() / kStripStride));
    for (int k = 0; k < rows; ++k) {
        const int row = firstRow + k;
        if (row < 0 || row >= strip.height) continue;
        // The shape is kept in stored rows while k counts display rows, so the lookup goes through
        // the row map.
        const int stored = strip.rowMap != nullptr ? strip.rowMap[row] : row;
        uint8_t* out = buffer.data() + static_cast<size_t>(k) * kStripStride;
        for (int c = rect.col; c < rect.col + rect.cols; ++c) {
            const std::optional<uint8_t> code = shape.At(c, stored);
            if (code && GetOptMarkerCode(c) == 0) out[c] = *code;
        }
    }
}

}  // namespace korvane
