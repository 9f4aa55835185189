/*
 * Checks the link between pattern lines and the passes made from them, in both directions, and the
 * jump that brings a line's first pass into view. Two sources are covered: a map that lists the
 * pass numbers of each line, and, when that map is empty, the passes themselves. Lines and pass
 * numbers count from 1 with 0 meaning none, while map entries and pass indices count from 0, so
 * most expected values contain a shift by one.
 */
#include "dezad/core/line_link.h"

#include <gtest/gtest.h>

#include <vector>

namespace line_link_test {

using dezad::LineJump;
using dezad::tagLINEPASS;
using dezad::tagPASSDATA;

// n passes of 182-byte lines: pass i is line i + 1.
std::vector<tagPASSDATA> OwnLines(int n) {
    std::vector<tagPASSDATA> passes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) passes[static_cast<size_t>(i)].wLine = static_cast<uint16_t>(i + 1);
    return passes;
}

// A map of lines whose systems make passes 1, 2, ... in order.
std::vector<tagLINEPASS> Map(int lines, int systems) {
    std::vector<tagLINEPASS> map;
    int next = 1;
    for (int i = 0; i < lines; ++i) {
        tagLINEPASS entry{i, {0, 0, 0, 0}};
        for (int s = 0; s < systems; ++s) entry.nPass[s] = next++;
        map.push_back(entry);
    }
    return map;
}

TEST(BuildupLineLink, LineOfPass) {
    // Line 0 made passes 1-4, line 1 none, line 2 passes 5 (system 2) and 6 (system 4).
    const std::vector<tagLINEPASS> map = {{0, {1, 2, 3, 4}}, {1, {0, 0, 0, 0}}, {2, {0, 5, 0, 6}}};
    // These passes carry no line of their own, so the lines found below can come only from the
    // map.
    const std::vector<tagPASSDATA> passes(6);
    EXPECT_EQ(dezad::LineOfPass(map, passes, 4), 1);  // the fourth cam system
    EXPECT_EQ(dezad::LineOfPass(map, passes, 6), 3);
    EXPECT_EQ(dezad::LineOfPass(map, passes, 7), 0);  // above the last pass
    EXPECT_EQ(dezad::LineOfPass(map, passes, 0), 0);
    EXPECT_EQ(dezad::LineOfPass(map, passes, -3), 0);
    // 182-byte lines: the pass's own line.
    const std::vector<tagPASSDATA> own = OwnLines(5);
    EXPECT_EQ(dezad::LineOfPass({}, own, 3), 3);
    EXPECT_EQ(dezad::LineOfPass({}, own, 6), 0);
    EXPECT_EQ(dezad::LineOfPass({}, {}, 1), 0);
}

TEST(BuildupLineLink, FirstPassAndPassCount) {
    const std::vector<tagLINEPASS> map = {
        {0, {0, 7, 0, 5}}, {1, {0, 0, 0, 0}}, {2, {8, 0, 0, 0}}, {3, {0, 0, 0, 0}}};
    // The lowest pass number that is not 0 counts, wherever it stands: of 0, 7, 0, 5 it is 5,
    // which is index 4.
    EXPECT_EQ(dezad::LineFirstPass(map, 1), 4);
    // A line without passes also gives 0, the same result as a line that starts at the first pass,
    // so the return value alone cannot tell the two apart.
    EXPECT_EQ(dezad::LineFirstPass(map, 2), 0);
    EXPECT_EQ(dezad::LineFirstPass(map, 3), 7);
    // A last line without passes does not hide the passes before it.
    EXPECT_EQ(dezad::PassCount(map), 8);
    EXPECT_EQ(dezad::PassCount({}), 0);
}

TEST(BuildupLineLink, GoToLine) {
    const std::vector<tagPASSDATA> passes30 = OwnLines(30);
    const std::vector<tagPASSDATA> passes100(100);
    const std::vector<tagLINEPASS> map30 = Map(30, 1);
    struct Case {
        const char* name;
        std::vector<tagLINEPASS> map;
        std::vector<tagPASSDATA> passes;
        int line;
        // Two levels of absence: no LineJump at all means the line cannot be reached, while a
        // LineJump without its second value selects a row and leaves the scroll position alone.
        std::optional<LineJump> want;
    };
    const Case cases[] = {
        {"line 1 of a fresh project selects row 20 without scrolling", map30, passes30, 1,
         LineJump{20, std::nullopt}},
        {"pass numbers 0, 7, 0, 5 jump to index 4",
         {{0, {0, 7, 0, 5}}},
         passes30,
         1,
         LineJump{16, std::nullopt}},
        {"first index 25 of 30 passes goes to the top", map30, passes30, 26, LineJump{4, 0}},
        {"a line in the middle goes to row 10", Map(25, 4), passes100, 11,
         LineJump{10, 30 * 100 - 30 * 40 + 330 - 600}},
        {"182-byte lines jump to pass L - 1", {}, passes30, 26, LineJump{4, 0}},
        {"182-byte lines in the middle",
         {},
         passes100,
         41,
         LineJump{10, 30 * 100 - 30 * 40 + 330 - 600}},
        {"line 0", map30, passes30, 0, std::nullopt},
        {"beyond the map", map30, passes30, 31, std::nullopt},
        {"beyond the 182-byte lines", {}, passes30, 31, std::nullopt},
        {"nothing loaded", {}, {}, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dezad::GoToLine(c.map, c.passes, c.line, 600), c.want) << c.name;
}

}  // namespace line_link_test
