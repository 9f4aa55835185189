#include "dezad/core/rulers.h"

#include <gtest/gtest.h>

#include <vector>

#include "buildup_fixtures.h"

namespace core_rulers_test {

using dezad::kNoRow;
using dezad::RulerLineTexts;
using dezad::tagPASSDATA;
using dezad::tagROWLABEL;

tagPASSDATA Pass(uint16_t front, uint16_t back, uint16_t line, uint8_t direction) {
    tagPASSDATA p{};
    p.wFrontRow = front;
    p.wBackRow = back;
    p.wLine = line;
    p.bDirection = direction;
    return p;
}

TEST(BuildupRulers, LabelsRunFromTheTopRowToOneBelowTheView) {
    const std::vector<tagPASSDATA> passes = {Pass(1, 2, 1, 1), Pass(3, 0, 1, 1), Pass(0, 4, 2, 2)};
    // Three rows showing passes 2, 1, 0 from the top, and one more below.
    EXPECT_EQ(dezad::RowLabels(passes, 0, 3),
              (std::vector<tagROWLABEL>{
                  {0, 4, 2, 2}, {3, 0, 1, 1}, {1, 2, 1, 1}, {kNoRow, kNoRow, kNoRow, 0}}));
    // A low panel: the rows above the last pass have no pass.
    EXPECT_EQ(dezad::RowLabels(passes, 0, 5).front(), (tagROWLABEL{kNoRow, kNoRow, kNoRow, 0}));
    EXPECT_EQ(dezad::RowLabels(passes, 1, 2).back(), (tagROWLABEL{1, 2, 1, 1}));
    EXPECT_TRUE(dezad::RowLabels({}, 0, 5).empty());
}

TEST(BuildupRulers, LineTexts) {
    const uint32_t yellow = draw::Xrgb(255, 255, 0), cyan = draw::Xrgb(0, 255, 255);
    // A pass with front row 0 shows its back row under B and F, and the other way round.
    EXPECT_EQ(dezad::RulerTexts({0, 4, 3, 1}), (RulerLineTexts{"B4", "F4", "C3", ">>>>", yellow}));
    EXPECT_EQ(dezad::RulerTexts({3, 0, 2, 2}), (RulerLineTexts{"B3", "F3", "C2", "<<<<", cyan}));
    EXPECT_EQ(dezad::RulerTexts({7, 9, 12, 2}), (RulerLineTexts{"B9", "F7", "C12", "<<<<", cyan}));
    EXPECT_FALSE(dezad::RulerTexts({kNoRow, kNoRow, kNoRow, 0}));
}

TEST(BuildupRulers, OddControlLinesRunRightward) {
    // The document numbers line i (0-based) direction 1 when i is even: 1-based odd lines.
    for (int line = 1; line <= 4; ++line) {
        const uint8_t direction = (line - 1) % 2 == 0 ? 1 : 2;
        const auto texts = dezad::RulerTexts({1, 1, static_cast<uint16_t>(line), direction});
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->direction, line % 2 == 1 ? ">>>>" : "<<<<") << line;
    }
}

TEST(BuildupRulers, AClickSelectsTheRowUnderItsScrolledPosition) {
    EXPECT_EQ(dezad::RulerRowAt(0, 10), 0);
    EXPECT_EQ(dezad::RulerRowAt(19, 10), 0);
    EXPECT_EQ(dezad::RulerRowAt(20, 10), 1);
    EXPECT_EQ(dezad::RulerRowAt(59, 0), 1);
}

TEST(BuildupRulers, NeedleRulerCells) {
    const auto cells = dezad::NeedleRulerCells(7, 12, 50);
    // (7 + 50 + 19) / 20 = 3 cells; the first only partly visible.
    EXPECT_EQ(cells,
              (std::vector<dezad::NeedleRulerCell>{{-6, 13, 12}, {14, 33, 13}, {34, 53, 14}}));
    EXPECT_EQ(dezad::NeedleRulerCells(0, 1, 40).size(), 2u);
}

}  // namespace core_rulers_test
