#include "stovik/core/racking.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace racking_test {

using stovik::LayOutRackingRuler;
using stovik::RackingRuler;
using stovik::RackingText;
using stovik::RockChoice;
using stovik::RockChoiceOf;
using stovik::RockValue;

TEST(RackingTest, TextsGiveLetterCountSignAndMark) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0xC203, "L3+"},
        {0x8045, "R5S"},
        {0, "0"},
        {0x8102, "R2*"},
        {0xC40F, "L15-"},
        {0x8801, "R1#"},
        {0x3004, "4"},   // a direction other than 8 and 0xC prints no letter
        {0x8300, "R0"},  // two special bits are no sign
        {static_cast<int>(0xC2038045u), "R5SL3+"},  // a second racking follows the first
        {0x00208001, "R1"},  // high bits without a direction nibble: no second
    };
    for (const auto& c : cases) EXPECT_EQ(RackingText(c.value), c.text) << std::hex << c.value;
}

TEST(RackingTest, DialogEncodesItsChoicesAndReadsThemBack) {
    EXPECT_EQ(RockValue({2, false, 4}), 0x8802);  // 右, 2 needles, "#"
    EXPECT_EQ(RockValue({0, true, 0}), 0xC000);
    EXPECT_EQ(RockValue({15, true, 1}), 0xC10F);

    // Opened on a leftward value with nothing else: 左, "0", 空.
    const RockChoice left = RockChoiceOf(0xC000);
    EXPECT_EQ(left.needles, 0);
    EXPECT_TRUE(left.left);
    EXPECT_EQ(left.special, 0);

    // The S mark and a second racking are dropped on the way back.
    const RockChoice marked = RockChoiceOf(static_cast<int>(0xC2038445u));
    EXPECT_FALSE(marked.left);
    EXPECT_EQ(marked.special, 3);
    EXPECT_EQ(marked.needles, 5);
    EXPECT_EQ(RockValue(marked), 0x8405);
    // Directions from 0xB on open as 左.
    EXPECT_TRUE(RockChoiceOf(0xB000).left);
    EXPECT_FALSE(RockChoiceOf(0xA000).left);
}

TEST(RackingTest, LowerMarkFollowsRackingAndTransfer) {
    const int w = 464, h = 52;
    const struct {
        int racking;
        bool transfer;
        int offset;  // mark x minus the upper centre tick
    } cases[] = {
        {0xC003, false, -30},  // L3
        {0, true, 0},          // no racking, a transfer shown
        {0, false, -5},        // no racking, no transfer
        {0x8002, false, 20},   // R2
        {0x8200, false, 2},    // "+" position
        {0xC101, true, -10},   // "*" position: a = 5 whatever the transfer
    };
    for (const auto& c : cases) {
        const RackingRuler r = LayOutRackingRuler(w, h, c.racking, c.transfer);
        EXPECT_EQ(r.mark.x - r.CentreX(), c.offset) << std::hex << c.racking;
    }
}

TEST(RackingTest, RulerScalesAreLaidOutAroundTheMark) {
    const int w = 464, h = 52;
    const RackingRuler r = LayOutRackingRuler(w, h, 0xC003, false);
    EXPECT_EQ(r.x0, 72);
    ASSERT_EQ(r.upper.size(), 65u);
    EXPECT_EQ(r.upper[0].x, 72);
    EXPECT_EQ(r.upper[0].y1, 6);
    EXPECT_EQ(r.upper[1].y1, 10);
    EXPECT_EQ(r.upper[32].x, r.CentreX());
    EXPECT_EQ(r.upper[32].y1, 3);
    EXPECT_TRUE(r.upper[32].red);
    EXPECT_EQ(std::count_if(r.upper.begin(), r.upper.end(), [](const auto& t) { return t.red; }),
              1);
    EXPECT_EQ(r.mark.x, 202);
    EXPECT_EQ(r.mark.y0, 36);
    EXPECT_EQ(r.mark.y1, 48);

    // Right of the mark up to x0 + 325 (exclusive), first tick short; left down to x0.
    std::vector<int> right, rightEnds, left, leftEnds;
    for (const auto& t : r.lower) {
        EXPECT_EQ(t.y0, h - 16);
        (t.x > r.mark.x ? right : left).push_back(t.x);
        (t.x > r.mark.x ? rightEnds : leftEnds).push_back(t.y1);
    }
    ASSERT_EQ(right.size(), 38u);  // 207 ... 392
    EXPECT_EQ(right.front(), 207);
    EXPECT_EQ(right.back(), 392);
    EXPECT_EQ(rightEnds[0], h - 11);
    EXPECT_EQ(rightEnds[1], h - 7);
    ASSERT_EQ(left.size(), 26u);  // 197 ... 72
    EXPECT_EQ(left.front(), 197);
    EXPECT_EQ(left.back(), 72);
    EXPECT_EQ(leftEnds[0], h - 10);
    EXPECT_EQ(leftEnds[1], h - 7);
}

}  // namespace racking_test
