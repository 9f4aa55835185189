/*
 * Checks the texts made from a single pass: the racking text, the tip for one needle on the front
 * or back, and the nine values of the info panel. A tip depends on several things in turn: the
 * pass must exist, both its rows must lie in the grid, and the needle's value there must appear in
 * one of the pass's lists. The action code then decides the wording, and the racking text
 * reappears inside transfer tips and as the sixth panel value.
 */
#include "dezad/core/pass_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildup_fixtures.h"

namespace pass_texts_test {

using dezad::tagPASSDATA;
using dezad_test::Grid;
using dezad_test::MakePass;

// A std::string, so that + can join it to the literals in the expected tips.
const std::string kSep = dezad::kTipSeparator;

TEST(BuildupPassTexts, RackingText) {
    struct Case {
        uint8_t rock, amount;
        const char* want;
    };
    // The low nibble of the amount is the number, and its upper bits 0x80 and 0x40 add M and S.
    // The low nibble of the rock byte picks the sign: 1 is *, 2 is +, 4 is - and 8 is #. So 0xC2
    // with 0x43 reads R, 3, +, S. In these cases L appears where 0x80 is set without 0x40.
    const Case cases[] = {{0x80, 0x00, "L0"},  {0x41, 0x85, "R5*M"}, {0xC2, 0x43, "R3+S"},
                          {0x80, 0x43, "L3S"}, {0x42, 0x02, "R2+"},  {0x84, 0x1F, "R15-"},
                          {0xE8, 0x27, "R7#"}, {0x00, 0x00, "R0"}};
    for (const Case& c : cases)
        EXPECT_EQ(dezad::RackingText(c.rock, c.amount), c.want)
            << int{c.rock} << "/" << int{c.amount};
}

TEST(BuildupPassTexts, StitchTips) {
    // Needle 0 has value 1, needle 1 value 2; row 1 front, row 2 back.
    dezad::BuildupPicture picture;
    // Passes name values and not needles: a list containing 1 acts on needle 0 in either row, and
    // value 0 never takes part.
    picture.grid = Grid(3, {{1, 2, 0}, {1, 2, 0}});

    tagPASSDATA frontKnit =
        MakePass({.backRow = 2, .frontRow = 1, .frontAct = 0x31, .frontMain = {1}, .carrier = 3});
    frontKnit.bFrontSecond[0] = 1;  // needle 0 also tucks: the knit is named
    frontKnit.bFrontSecond[1] = 2;  // needle 1 only tucks
    tagPASSDATA backTransfer = MakePass({.backRow = 2,
                                         .backAct = 0x32,
                                         .backMain = {1, 2},
                                         .frontRow = 1,
                                         .rock = 0xC2,
                                         .amount = 0x43});
    backTransfer.bBackSecond[0] = 2;  // needle 1 transfers and tucks: the tuck is named
    // Here the upper digit of the action decides how the second list is worded: 6 gives the thick
    // stitch, 7 in the next pass the second kind of tuck, and 3 above the plain tuck.
    tagPASSDATA backThick = MakePass({.backRow = 2, .backAct = 0x60, .frontRow = 1, .carrier = 9});
    backThick.bBackSecond[0] = 1;
    tagPASSDATA frontTuck2 =
        MakePass({.backRow = 2, .frontRow = 1, .frontAct = 0x70, .carrier = 9});
    frontTuck2.bFrontSecond[0] = 2;
    picture.passes = {
        frontKnit,
        MakePass({.backRow = 2, .backAct = 1, .backMain = {1}, .frontRow = 1}),  // drop
        backTransfer,
        backThick,
        frontTuck2,
        MakePass({.backRow = 0, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3}),
        MakePass({.backRow = 2,
                  .frontRow = 1,
                  .frontAct = 2,
                  .frontMain = {1},
                  .rock = 0x80,
                  .amount = 0x01}),
        MakePass({.backRow = 3, .frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3}),
    };

    struct Case {
        int pass, needle;
        bool front;
        std::string want;
    };
    // Each case gives the pass index, the needle, the side and the tip. Transfers add the racking
    // and knits and tucks the carrier, so needle 1 of pass 2, named as a tuck, shows carrier 0 and
    // not R3+S.
    const Case cases[] = {
        {0, 0, true, "动作：前编织" + kSep + "纱嘴: 3"},
        {0, 1, true, "动作：前吊目" + kSep + "纱嘴: 3"},
        {0, 0, false, ""},  // the back half of the same cell
        {0, 2, true, ""},   // a needle without value
        {1, 0, false, "动作：后落布"},
        {2, 0, false, "动作：后翻前" + kSep + "摇床: R3+S"},
        {2, 1, false, "动作：后吊目" + kSep + "纱嘴: 0"},
        {3, 0, false, "动作：后板粗目"},
        {4, 1, true, "动作：前板吊目二度" + kSep + "纱嘴: 9"},  // carriers keep their number
        {5, 0, true, ""},                                       // back row 0: not drawn
        {6, 0, true, "动作：前翻后" + kSep + "摇床: L1"},
        {7, 0, true, ""},  // a row beyond the grid is treated as row 0
        {8, 0, true, ""},  // beyond the pass list
        {0, 3, true, ""},  // beyond the width
        {0, -1, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dezad::StitchTip(picture, c.pass, c.needle, c.front), c.want)
            << c.pass << "/" << c.needle << "/" << c.front;
}

TEST(BuildupPassTexts, InfoValuesOfAPass) {
    tagPASSDATA p{};
    const uint8_t params[5] = {12, 3, 45, 6, 1};
    std::copy(std::begin(params), std::end(params), p.bParam);
    p.bRock = 0x41;
    p.bRockNum = 0x85;
    p.wEconomiser[0] = 300;
    // The largest 16-bit value must print as 65535 and not as -1.
    p.wEconomiser[1] = 65535;
    p.wEconomiser[2] = 2;
    EXPECT_EQ(dezad::PassInfoValues(p),
              (dezad::InfoValues{"12", "3", "45", "6", "1", "R5*M", "300", "65535", "2"}));
    // Cleared values are not those of an all-zero pass: the racking slot holds 0 here, where
    // RackingText would give R0.
    EXPECT_EQ(dezad::ClearedInfoValues(),
              (dezad::InfoValues{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

}  // namespace pass_texts_test
