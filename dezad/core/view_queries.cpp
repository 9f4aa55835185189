/*
 * Answers questions about a client point by way of the geometry's HitTest, which yields needle,
 * pass and bed. Each function tests the point afresh and keeps nothing between calls.
 */
#include "dezad/core/view_queries.h"

#include "dezad/core/line_link.h"
#include "dezad/core/pass_texts.h"

namespace dezad {

std::vector<TraceMark> ClickMarks(const BuildupGeometry& view, const BuildupPicture& picture, int x,
                                  int y) {
    const HitResult hit = view.HitTest(x, y);
    return StitchTrace(picture, view.Frame()).Click(hit.needle, hit.pass, hit.front);
}

std::string StitchTipAt(const BuildupGeometry& view, const BuildupPicture& picture, int x, int y) {
    const HitResult hit = view.HitTest(x, y);
    return StitchTip(picture, hit.pass, hit.needle, hit.front);
}

int LineAt(const BuildupGeometry& view, const BuildupPicture& picture,
           const std::vector<tagLINEPASS>& lineMap, int x, int y) {
    // LineOfPass is given the hit's pass plus one: a hit on pass 4 is looked up as 5.
    return LineOfPass(lineMap, picture.passes, view.HitTest(x, y).pass + 1);
}

}  // namespace dezad
