#pragma once

#include <string>
#include <vector>

#include "dezad/core/buildup_picture.h"
#include "dezad/core/stitch_trace.h"
#include "dezad/core/view_geometry.h"

// What the build-up view answers about a client point of its window: the trace of a
// click, the tooltip text, and the control line that a double click hands back.
namespace dezad {

// The trace marks of a left click: the clicked cell's mark, then the loop's trace when
// a pass list is loaded.
std::vector<TraceMark> ClickMarks(const BuildupGeometry& view, const BuildupPicture& picture, int x,
                                  int y);

// The stitch tip of the needle and bed under the point (StitchTip); empty over nothing.
std::string StitchTipAt(const BuildupGeometry& view, const BuildupPicture& picture, int x, int y);

// The control line of the pass under the point (LineOfPass); 0 above the last pass.
int LineAt(const BuildupGeometry& view, const BuildupPicture& picture,
           const std::vector<tagLINEPASS>& lineMap, int x, int y);

}  // namespace dezad
