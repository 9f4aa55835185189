#include "korvane/view/core/tool_action.h"

#include <algorithm>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/layer_edits.h"

namespace korvane {

void BeginToolAction(const CKorvaneDoc& doc, int layer, std::vector<uint8_t>& workingCopy, bool& idle) {
    const uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr) return;
    workingCopy.assign(plane, plane + doc.GetPlaneSize());
    idle = false;
}

bool CommitToolAction(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, bool& idle) {
    if (idle) return false;
    idle = true;
    return StoreWorkingCopy(doc, layer, workingCopy);
}

bool StoreWorkingCopy(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy) {
    uint8_t* plane = doc.GetPlane(layer);
    if (plane == nullptr || workingCopy.size() != doc.GetPlaneSize()) return false;
    DocEdit edit(doc, LayerUndoFlag(layer));
    std::copy(workingCopy.begin(), workingCopy.end(), plane);
    edit.Commit();
    return true;
}

}  // namespace korvane
