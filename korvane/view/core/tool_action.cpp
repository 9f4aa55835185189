#include "korvane/view/core/tool_action.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/working_copy.h"

namespace korvane {
namespace {

// The cells of `within` where `working` differs from `plane` (rows of `stride` bytes), an
// empty area at the origin when they are equal.
DocRect ChangedCells(const uint8_t* plane, const uint8_t* working, const DocRect& within, size_t stride) {
    int32_t left = within.col + within.cols, right = -1, bottom = within.row + within.rows, top = -1;
    for (int32_t r = within.row; r < within.row + within.rows; ++r) {
        const uint8_t* was = plane + static_cast<size_t>(r) * stride;
        const uint8_t* now = working + static_cast<size_t>(r) * stride;
        if (std::memcmp(was + within.col, now + within.col, static_cast<size_t>(within.cols)) == 0) continue;
        int32_t first = within.col, last = within.col + within.cols - 1;
        while (was[first] == now[first]) ++first;
        while (was[last] == now[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        bottom = std::min(bottom, r);
        top = r;
    }
    if (top < 0) return {};
    return {left, bottom, right - left + 1, top - bottom + 1};
}

// `cells` cut to a canvas of width x height.
DocRect OnCanvas(const DocRect& cells, int32_t width, int32_t height) {
    const int32_t col = std::clamp(cells.col, 0, width);
    const int32_t row = std::clamp(cells.row, 0, height);
    const auto end = [](int32_t first, int32_t count, int32_t lo, int32_t hi) {
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t{first} + std::max(count, 0), lo, hi));
    };
    const int32_t right = end(cells.col, cells.cols, col, width);
    const int32_t top = end(cells.row, cells.rows, row, height);
    return {col, row, right - col, top - row};
}

}  // namespace

bool MatchWorkingCopy(const CKorvaneDoc& doc, int layer, std::vector<uint8_t>& workingCopy) {
    const uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) {
        workingCopy.clear();
        return false;
    }
    CopyPlaneRows(workingCopy, plane, doc.GetPlaneSize(), static_cast<size_t>(doc.GetRowStride()));
    return true;
}

void BeginToolAction(const CKorvaneDoc& doc, int layer, std::vector<uint8_t>& workingCopy, bool& idle) {
    if (MatchWorkingCopy(doc, layer, workingCopy)) idle = false;
}

bool CommitToolAction(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, bool& idle) {
    return CommitToolAction(doc, layer, workingCopy, idle, {0, 0, doc.GetWidth(), doc.GetHeight()});
}

bool CommitToolAction(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, bool& idle,
                      const DocRect& written) {
    if (idle) return false;
    idle = true;
    return StoreWorkingCopy(doc, layer, workingCopy, written);
}

bool StoreWorkingCopy(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy) {
    return StoreWorkingCopy(doc, layer, workingCopy, {0, 0, doc.GetWidth(), doc.GetHeight()});
}

bool StoreWorkingCopy(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, const DocRect& written) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr || workingCopy.size() != doc.GetPlaneSize()) return false;
    // Only the rows that changed are copied, and the edit names the cells that changed.
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    const DocRect changed =
        ChangedCells(plane, workingCopy.data(), OnCanvas(written, doc.GetWidth(), doc.GetHeight()), stride);
    DocEdit edit(doc, LayerUndoFlag(layer), changed);
    for (int32_t r = changed.row; r < changed.row + changed.rows; ++r) {
        const size_t at = static_cast<size_t>(r) * stride + static_cast<size_t>(changed.col);
        std::memcpy(plane + at, workingCopy.data() + at, static_cast<size_t>(changed.cols));
    }
    edit.Commit(changed);
    return true;
}

}  // namespace korvane
