#pragma once

namespace korvane {

class CKorvaneDoc;

// Command 32952 "并针展开(&C)" on the document's own planes and function strip, so that
// the designer sees the expanded rows: a check failure shows its message; with merge
// rows present it expands them as one edit (DocEdit) of the three planes and the strip.
// True when the document changed; the caller runs it only when the pattern and strip
// views exist.
bool OnExpandMergeStitch(CKorvaneDoc& doc);

}  // namespace korvane
