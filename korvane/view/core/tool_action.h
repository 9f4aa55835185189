#pragma once

#include <cstdint>
#include <vector>

#include "korvane/document/doc_change.h"

// The scheme the two-click and drag tools share: the first event copies the current
// plane into the view's working copy and leaves the action pending (the view then shows
// the working copy); the committing event ends it with one undo step of the plane,
// which takes the working copy.
namespace korvane {

class CKorvaneDoc;

// The working copy becomes plane `layer` (only the rows where it differs are written); false,
// the copy emptied, when there is no such plane.
bool MatchWorkingCopy(const CKorvaneDoc& doc, int layer, std::vector<uint8_t>& workingCopy);

// The working copy becomes plane `layer` and the action is pending (idle false).
void BeginToolAction(const CKorvaneDoc& doc, int layer, std::vector<uint8_t>& workingCopy, bool& idle);

// Ends a pending action: idle again, and one undo step of plane `layer` that copies the
// working copy into it. False, nothing stored, when no action was pending or the working
// copy does not fit the plane (the action is then dropped).
bool CommitToolAction(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, bool& idle);
// The same for an action that wrote only the cells `written` of the working copy since it
// matched the plane: only they are compared and copied.
bool CommitToolAction(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, bool& idle,
                      const DocRect& written);

// One undo step of plane `layer` that copies the working copy into it, for the tools
// that end their own actions. False, nothing stored, when the working copy does not fit
// the plane.
bool StoreWorkingCopy(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy);
bool StoreWorkingCopy(CKorvaneDoc& doc, int layer, const std::vector<uint8_t>& workingCopy, const DocRect& written);

}  // namespace korvane
