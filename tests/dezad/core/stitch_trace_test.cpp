/*
 * Checks which cells a click on a stitch marks when its loop is followed through the passes that
 * knit, transfer or drop it. Each entry of the case table builds a small picture of needle rows
 * and passes, runs one click on a fresh trace and compares the marks, so a new situation needs
 * just a new entry; a separate test clicks on an empty picture. Passes count upwards from the
 * bottom of the view while mark rows count downwards from 1 at its top, so pass p lands in row
 * nRows - p.
 */
#include "dezad/core/stitch_trace.h"

#include <gtest/gtest.h>

#include <vector>

#include "buildup_fixtures.h"

namespace stitch_trace_test {

using dezad::TraceMark;
using dezad_test::Grid;
using dezad_test::MakePass;
using dezad_test::PassFields;

// Values of a mark's nBed. Click takes the clicked bed as a bool instead, true for the front.
constexpr int kFront = 1;
constexpr int kBack = 0;

// needle and pass count from 0, the columns and rows in marks from 1: needle 2 in pass 0 of two
// passes is expected at column 3, row 2.
struct Case {
    const char* name;
    std::vector<std::vector<uint8_t>> rows;  // needle rows, 8 needles each
    // Row numbers in a pass are 1-based into rows, so backRow = 3 picks the third needle row.
    std::vector<PassFields> passes;
    int needle, pass;
    bool front;
    // The first value shifts the columns: with {1, 0, 6}, needle 2 gets column 2 - 1 + 1 = 2 and
    // pass 0 gets row 6 - 0 = 6.
    dezad::TraceFrame frame;  // nRows 0: the passes fill the view exactly
    // Compared as a vector, so order counts: the case that traces both ways expects the clicked
    // cell, then the backward part, then the forward part.
    std::vector<TraceMark> marks;
};

// Value 1 on needle 2 alone, so a pass whose main list holds 1 works no other needle of this row.
// The rows below do the same for needles 3 to 5, to place a loop where a racked transfer lands it.
const std::vector<uint8_t> kAt2 = {0, 0, 1, 0, 0, 0, 0, 0};
const std::vector<uint8_t> kAt3 = {0, 0, 0, 1, 0, 0, 0, 0};
const std::vector<uint8_t> kAt4 = {0, 0, 0, 0, 1, 0, 0, 0};
const std::vector<uint8_t> kAt5 = {0, 0, 0, 0, 0, 1, 0, 0};

TEST(BuildupStitchTrace, Clicks) {
    // In these cases the racking group decides the side a transferred loop moves to and amount the
    // number of needles: 0x80 and 0xC0 go right, 0x90, 0xA0 and 0xE0 left. Group 0x90 with amount
    // 2 takes back needle 5 to front needle 3, which is column 4.
    const Case cases[] = {
        {"a front loop knitted over with yarn marks only the clicked cell",
         {kAt2},
         {{.frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3},
          {.frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3}},
         2, 0, true, {}, {{kFront, 3, 2}}},
        {"a front loop transferred right by group 0x80 and knitted on the back",
         {kAt2, kAt2, kAt4},
         {{.frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3},
          {.frontRow = 2, .frontAct = 2, .frontMain = {1}, .rock = 0x80, .amount = 2},
          {.backRow = 3, .backAct = 1, .backMain = {1}, .carrier = 3},
          {.backRow = 3, .backAct = 1, .backMain = {1}}},
         2, 0, true, {}, {{kFront, 3, 4}, {kBack, 5, 3}}},
        {"the same in a scrolled view",
         {kAt2, kAt2, kAt4},
         {{.frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3},
          {.frontRow = 2, .frontAct = 2, .frontMain = {1}, .rock = 0x80, .amount = 2},
          {.backRow = 3, .backAct = 1, .backMain = {1}, .carrier = 3}},
         2, 0, true, {1, 0, 6}, {{kFront, 2, 6}, {kBack, 4, 5}}},
        {"a back loop dropped by a pass without yarn is traced to the pass that knitted it",
         {kAt3, {1, 1, 1, 1, 1, 1, 1, 1}},
         {{.backRow = 1, .backAct = 1, .backMain = {1}, .carrier = 5},
          {.frontRow = 2, .frontAct = 1, .frontMain = {1}, .carrier = 5},
          {.backRow = 1, .backAct = 1, .backMain = {1}}},
         3, 2, false, {}, {{kBack, 4, 1}, {kBack, 4, 3}}},
        {"a click on the source of a transfer marks its target instead",
         {{0, 0, 0, 2, 0, 0, 0, 0}, kAt4},
         {{.backRow = 1, .backAct = 1, .backMain = {2}, .carrier = 4},
          {.backRow = 1, .backAct = 2, .backMain = {2}, .rock = 0xC0, .amount = 1},
          {.frontRow = 2, .frontAct = 1, .frontMain = {1}, .carrier = 4}},
         3, 1, false, {}, {{kFront, 5, 2}, {kBack, 4, 3}}},
        {"a needle the clicked bed does not work, with a loop transferred onto it, traces both ways",
         {kAt5, kAt3},
         {{.backRow = 1, .backAct = 1, .backMain = {1}, .carrier = 6},
          {.backRow = 1, .backAct = 2, .backMain = {1}, .rock = 0x90, .amount = 2},
          {.frontRow = 2, .frontAct = 1, .frontMain = {1}}},
         3, 1, true, {}, {{kFront, 4, 2}, {kBack, 6, 3}, {kFront, 4, 1}}},
        {"backward through the transfer that brought the loop",
         {kAt5, kAt3},
         {{.backRow = 1, .backAct = 1, .backMain = {1}, .carrier = 6},
          {.backRow = 1, .backAct = 2, .backMain = {1}, .rock = 0xA0, .amount = 2},
          {.frontRow = 2, .frontAct = 1, .frontMain = {1}}},
         3, 2, true, {}, {{kFront, 4, 1}, {kFront, 4, 2}, {kBack, 6, 3}}},
        {"front-to-back transfer of group 0xE0 lands left; backward from the back",
         {kAt5, kAt3},
         {{.frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 2},
          {.frontRow = 1, .frontAct = 2, .frontMain = {1}, .rock = 0xE0, .amount = 2},
          {.backRow = 2, .backAct = 1, .backMain = {1}}},
         3, 2, false, {}, {{kBack, 4, 1}, {kBack, 4, 2}, {kFront, 6, 3}}},
        {"a transfer without racking group leaves no mark but the trace goes on on the other bed",
         {kAt2, kAt2},
         {{.frontRow = 1, .frontAct = 1, .frontMain = {1}, .carrier = 3},
          {.frontRow = 2, .frontAct = 2, .frontMain = {1}, .rock = 0x40, .amount = 2},
          {.backRow = 2, .backAct = 1, .backMain = {1}}},
         2, 0, true, {}, {{kFront, 3, 3}, {kBack, 3, 1}}},
        {"a row without pass marks only the clicked cell",
         {kAt2},
         {{.frontRow = 1, .frontAct = 1, .frontMain = {1}}},
         2, 1, true, {0, 0, 2}, {{kFront, 3, 1}}},
    };
    for (const Case& c : cases) {
        dezad::BuildupPicture picture;
        picture.grid = Grid(8, c.rows);
        for (const PassFields& p : c.passes) picture.passes.push_back(MakePass(p));
        // Copied because the table entry is const. With nRows set to the pass count, the last pass
        // falls in row 1 and pass 0 in the bottom row.
        dezad::TraceFrame frame = c.frame;
        if (frame.nRows == 0) frame.nRows = static_cast<int>(c.passes.size());
        dezad::StitchTrace trace(picture, frame);
        EXPECT_EQ(trace.Click(c.needle, c.pass, c.front), c.marks) << c.name;
    }
}

TEST(BuildupStitchTrace, NothingLoadedMarksTheClickedCell) {
    const dezad::BuildupPicture picture;
    dezad::StitchTrace trace(picture, {0, 0, 10});
    // With no grid and no passes there is no loop to follow, yet the clicked cell must come back:
    // needle 4 gives column 5, pass 7 in a view of 10 rows gives row 10 - 7 = 3.
    EXPECT_EQ(trace.Click(4, 7, false), (std::vector<TraceMark>{{kBack, 5, 3}}));
}

}  // namespace stitch_trace_test

namespace dezad {
// For readable failures.
void PrintTo(const TraceMark& m, std::ostream* os) {
    *os << "{" << m.nBed << ", " << m.nColumn << ", " << m.nRow << "}";
}
}  // namespace dezad
