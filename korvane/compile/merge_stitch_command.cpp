/*
 * Checks the document's own canvas and records before opening an edit, so a failed check, or a
 * pattern without groups, returns false with no edit started.
 */
#include "korvane/compile/merge_stitch_command.h"

#include <cstdint>

#include "korvane/compile/merge_stitch.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {

bool OnExpandMergeStitch(CKorvaneDoc& doc) {
    if (!doc.HasCanvas()) return false;
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    const int width = doc.GetWidth();
    const int height = doc.GetHeight();
    const int found = CheckMergeStitch(planes, width, doc.GetOptData(), kStripStride, height);
    if (found < 0) ShowMergeCheckFailure(found);
    if (found != 1) return false;
    DocEdit edit(doc, kUndoFlagAll);
    // The expansion plans the rows again and also tests the height, so it can still fail after a
    // passed check.
    if (ExpandMergeStitch(planes, width, doc.GetOptData(), kStripStride, height) != 0) {
        edit.Cancel();
        return false;
    }
    edit.Commit();
    return true;
}

}  // namespace korvane
