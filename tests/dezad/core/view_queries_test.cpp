#include "dezad/core/view_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildup_fixtures.h"
#include "dezad/core/pass_texts.h"

namespace view_queries_test {

using dezad::TraceMark;
using dezad_test::MakePass;

// Three passes in a 200 × 150 window: five display rows, pass 0 in the bottom one
// (client y 100-129 with scroll y 20, its front half from y 116), pass 2 in row 2.
struct Fixture {
    dezad::BuildupPicture picture;
    dezad::BuildupGeometry view;

    Fixture() {
        picture.grid = dezad_test::Grid(4, {{0, 0, 1, 0}});
        const dezad::tagPASSDATA knit =
            MakePass({.backRow = 1, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3});
        picture.passes = {knit, knit, knit};
        view = {.clientWidth = 200, .clientHeight = 150, .width = 4, .passCount = 3};
        view.ShowBottom();
    }
};

TEST(BuildupViewQueries, AClickMarksTheClickedLoop) {
    const Fixture f;
    // Front loop of needle 2 in pass 0, knitted over by pass 1: only the clicked cell.
    EXPECT_EQ(dezad::ClickMarks(f.view, f.picture, 45, 120), (std::vector<TraceMark>{{1, 3, 5}}));
    // Nothing loaded: still the clicked cell; the top row starts 20 pixels above the
    // window, so y 0 is in its front half.
    EXPECT_EQ(dezad::ClickMarks(f.view, dezad::BuildupPicture{}, 5, 0),
              (std::vector<TraceMark>{{1, 1, 1}}));
}

TEST(BuildupViewQueries, TipUnderThePoint) {
    const Fixture f;
    const std::string separator = dezad::kTipSeparator;
    EXPECT_EQ(dezad::StitchTipAt(f.view, f.picture, 45, 120),
              "动作：前编织" + separator + "纱嘴: 3");
    EXPECT_EQ(dezad::StitchTipAt(f.view, f.picture, 45, 110), "");  // back half
    EXPECT_EQ(dezad::StitchTipAt(f.view, f.picture, 45, 20), "");   // above the last pass
}

TEST(BuildupViewQueries, DoubleClickLines) {
    const Fixture f;
    // Line 0 made pass 1; line 1 passes 2 (system 1) and 3 (system 4).
    const std::vector<dezad::tagLINEPASS> map = {{0, {1, 0, 0, 0}}, {1, {2, 0, 0, 3}}};
    EXPECT_EQ(dezad::LineAt(f.view, f.picture, map, 45, 120), 1);
    EXPECT_EQ(dezad::LineAt(f.view, f.picture, map, 45, 50), 2);  // the fourth cam system
    EXPECT_EQ(dezad::LineAt(f.view, f.picture, map, 45, 20), 0);  // one above the last pass
}

}  // namespace view_queries_test
