/*
 * Copies one whole plane over another as a single undoable edit, with a table giving the source
 * and target plane for each command number. It returns false without a canvas or for a number not
 * in the table.
 */
#include <cstring>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace {

struct LayerCopy {
    uint32_t nID;
    int source;
    int target;
};

// "花样->引塔夏", "引塔夏->花样", "花样->复合", "复合>花样", "引塔夏->复合", "复合->引塔夏"
constexpr LayerCopy kLayerCopies[] = {
    {32822, 0, 1}, {32823, 1, 0}, {32824, 0, 2},
    {32825, 2, 0}, {32826, 1, 2}, {32827, 2, 1},
};

}  // namespace

bool CKorvaneDoc::OnLayerCopy(uint32_t nID) {
    if (!HasCanvas()) return false;
    for (const LayerCopy& copy : kLayerCopies) {
        if (copy.nID != nID) continue;
        // Made before the copy, so that the snapshot holds the target's old cells. The source is
        // only read and needs none.
        DocEdit edit(*this, UndoFlagOf(copy.target));
        std::memcpy(GetPlane(copy.target), GetPlane(copy.source), m_planeSize);
        edit.Commit();
        return true;
    }
    return false;
}

}  // namespace korvane
