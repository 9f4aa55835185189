// The outline object of a piece: its sizes from the polylines' extents, its point count,
// its emptiness per code list and its clearing.

#include "korvane/shaping/shape_outline.h"

#include <gtest/gtest.h>

#include <vector>

namespace shape_outline_test {

using korvane::CShapeOutline;

struct SizeCase {
    // Names the case in the failure output, since one loop runs them all.
    const char* name;
    std::vector<zt::POINT> body, rib, tail;
    // Expected results: width is the largest x among the last points, height the sum of their y
    // values, and points the three list sizes added up, less 3. For the straight piece that is
    // max(12, 12, 12) = 12, 100 + 23 + 20 = 143 and 3 + 2 + 2 - 3 = 4. With fewer than three
    // points in total the count goes negative, so it must stay signed.
    int width, height, points;
};

TEST(ShapeOutline, SizesComeFromTheLastPointOfEachPolyline) {
    const SizeCase cases[] = {
        {"nothing", {}, {}, {}, 0, 0, -3},
        // The straight piece: body 12 × 100, rib 12 × 23, tail 12 × 20; inner points do not count.
        {"straight",
         {{3, 99}, {50, 0}, {12, 100}},
         {{0, 0}, {12, 23}},
         {{90, 5}, {12, 20}},
         12,
         143,
         4},
        {"widest part wins", {{10, 4}}, {{25, 3}}, {{14, 2}}, 25, 9, 0},
        {"empty rib (0, 0) and no tail", {{7, 30}}, {{0, 0}}, {}, 7, 30, -1},
        // A height beyond 16 bits wraps as the stored field does.
        {"16 bits", {{1, 32767}}, {{1, 1}}, {}, 1, -32768, -1},
    };
    for (const SizeCase& c : cases) {
        CShapeOutline outline;
        outline.m_vBody = c.body;
        outline.m_vRib = c.rib;
        outline.m_vTail = c.tail;
        EXPECT_EQ(outline.GetWidth(), c.width) << c.name;
        EXPECT_EQ(outline.GetHeight(), c.height) << c.name;
        EXPECT_EQ(outline.GetPointNum(), c.points) << c.name;
    }
}

// One outline is carried through the whole test, so each list is cleared before the next is tried;
// otherwise an earlier entry would decide the answer.
TEST(ShapeOutline, IsEmptyLooksAtTheChosenCodeListTheRibAndTheTail) {
    CShapeOutline outline;
    EXPECT_TRUE(outline.IsEmpty(false));
    EXPECT_TRUE(outline.IsEmpty(true));
    outline.m_vBody = {{5, 5}};  // the body does not count
    EXPECT_TRUE(outline.IsEmpty(false));
    outline.m_stripCodes.push_back({24, 0, 9});
    // A strip code counts only when the argument is true; the pattern list answers for false.
    EXPECT_TRUE(outline.IsEmpty(false));
    EXPECT_FALSE(outline.IsEmpty(true));
    outline.m_stripCodes.clear();
    outline.m_vRib = {{0, 0}};  // a rib point without any code
    EXPECT_FALSE(outline.IsEmpty(false));
    outline.m_vRib.clear();
    // One tail point is enough even at (0, 0): the list's size decides, not its extent.
    outline.m_vTail = {{0, 0}};
    EXPECT_FALSE(outline.IsEmpty(false));
    outline.m_vTail.clear();
    outline.m_patternCodes.push_back({0, 0, 1});
    EXPECT_FALSE(outline.IsEmpty(false));
    EXPECT_TRUE(outline.IsEmpty(true));
}

TEST(ShapeOutline, ClearEmptiesEveryListAndKeepsTheFillFlag) {
    CShapeOutline outline;
    for (CShapeOutline::PointList* list :
         {&outline.m_vBody, &outline.m_vRib, &outline.m_vTail, &outline.m_vInnerLeft,
          &outline.m_vInnerRight, &outline.m_vInnerJoin, &outline.m_vLeftEdge,
          &outline.m_vRightEdge})
        list->push_back({1, 2});
    outline.m_stripCodes.push_back({1, 2, 3});
    outline.m_patternCodes.push_back({1, 2, 3});
    // A new outline starts unfilled, so the flag has to be set here for the check after Clear to
    // show that it survives.
    outline.SetFilled(true);
    outline.Clear();
    for (const CShapeOutline::PointList* list :
         {&outline.m_vBody, &outline.m_vRib, &outline.m_vTail, &outline.m_vInnerLeft,
          &outline.m_vInnerRight, &outline.m_vInnerJoin, &outline.m_vLeftEdge,
          &outline.m_vRightEdge})
        EXPECT_TRUE(list->empty());
    EXPECT_TRUE(outline.m_stripCodes.empty());
    EXPECT_TRUE(outline.m_patternCodes.empty());
    // Three empty lists give 0 - 3.
    EXPECT_EQ(outline.GetPointNum(), -3);
    EXPECT_TRUE(outline.IsFilled());
    // Clear leaves the flag alone, so an outline that is reused needs this explicit reset.
    outline.SetFilled(false);
    EXPECT_FALSE(outline.IsFilled());
}

}  // namespace shape_outline_test
