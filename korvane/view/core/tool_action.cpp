#include "korvane/view/core/tool_action.h"

#include <algorithm>
#include <cstring>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/working_copy.h"

namespace korvane {
namespace {

// The cells where `working` differs from `plane` (rows of `stride` bytes, `width` used),
// an empty area at the origin when they are equal.
DocRect ChangedCells(const uint8_t* plane, const uint8_t* working, int32_t width, int32_t height, size_t stride) {
    int32_t left = width, right = -1, bottom = height, top = -1;
    for (int32_t r = 0; r < height; ++r) {
        const uint8_t* was = plane + static_cast<size_t>(r) * stride;
        const uint8_t* now = working + static_cast<size_t>(r) * stride;
        if (std::memcmp(was, now, static_cast<size_t>(width)) == 0) continue;
        int32_t first = 0, last = width - 1;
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
    if (idle) return false;
    idle = true;
    return StoreWorkingCopy(doc, layer, workingCopy);
}

bool StoreWorkingCopy(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr || workingCopy.size() != doc.GetPlaneSize()) return false;
    // Only the rows that changed are copied, and the edit names the cells that changed.
    const size_t stride = static_cast<size_t>(doc.GetRowStride());
    const DocRect changed = ChangedCells(plane, workingCopy.data(), doc.GetWidth(), doc.GetHeight(), stride);
    DocEdit edit(doc, LayerUndoFlag(layer), changed);
    for (int32_t r = changed.row; r < changed.row + changed.rows; ++r) {
        const size_t at = static_cast<size_t>(r) * stride + static_cast<size_t>(changed.col);
        std::memcpy(plane + at, workingCopy.data() + at, static_cast<size_t>(changed.cols));
    }
    edit.Commit(changed);
    return true;
}

}  // namespace korvane
