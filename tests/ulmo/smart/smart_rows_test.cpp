/*
 * Checks helpers that search one row of colour codes or rewrite it in place. Rows are 0-based
 * vectors, while the ranges and sections passed to the helpers name needles from 1 and include
 * both ends. The rewriting helpers also take a second row, which receives a mark or the old code
 * for each changed needle and may be null. Most tests run a table of small rows and compare the
 * whole result, so a write to a wrong needle shows as well as a missing one.
 */
#include "ulmo/smart/smart_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace smart_rows_test {

using Row = std::vector<uint8_t>;

// Code 70 stands at needles 2 and 5. Range 5..5 shows that the last needle counts, and the
// reversed range 3..2 is empty and gives 0.
TEST(SmartRowsColor70, Find) {
    const Row row = {0, 70, 0, 161, 70};
    struct Case {
        int from, to, expected;
    };
    const Case cases[] = {{1, 5, 1}, {3, 4, 0}, {5, 5, 1}, {0, 1, 0}, {3, 2, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(HasColor70(row.data(), c.from, c.to), c.expected) << c.from << ".." << c.to;
    }
}

// Each 70 becomes 160 plus the carrier in force, which starts as the argument and changes at each
// carrier colour passed. In the first case needle 1 takes 162 from the argument 2, 163 then makes
// needle 3 163, and the back colour 145 makes needles 6 and 7 165. In the last case 241 replaces
// the argument 9 by carrier 1, and the 70s outside 2..3 stay.
TEST(SmartRowsColor70, FillTakesTheCarrierMetOnTheLeft) {
    struct Case {
        Row row;
        int from, to;
        uint8_t carrier;
        Row expected;
        Row marks;
    };
    const Case cases[] = {
        {{70, 163, 70, 0, 145, 70, 70}, 1, 7, 2,
         {162, 163, 163, 0, 145, 165, 165}, {110, 0, 110, 0, 0, 110, 110}},
        {{70, 70, 125}, 1, 3, 0, {160, 160, 125}, {110, 110, 0}},   // no carrier yet
        {{70, 70, 125}, 1, 3, 17, {160, 160, 125}, {110, 110, 0}},  // 17 is none
        {{70, 241, 70, 70}, 2, 3, 9, {70, 241, 161, 70}, {0, 0, 110, 0}},
    };
    for (const Case& c : cases) {
        Row row = c.row;
        Row marks(row.size(), 0);
        FillColor70Gauze(marks.data(), row.data(), c.from, c.to, c.carrier);
        EXPECT_EQ(row, c.expected);
        EXPECT_EQ(marks, c.marks);
        Row again = c.row;
        FillColor70Gauze(nullptr, again.data(), c.from, c.to, c.carrier);
        EXPECT_EQ(again, c.expected);
    }
}

// The second argument is how many needles to look at. Back colour 141 is passed over, and 177 and
// 160 lie just outside the front colours, so the last one in seven needles is 170.
TEST(SmartRowsFrontColours, FirstAndLast) {
    const Row row = {0, 141, 163, 1, 170, 177, 160};
    EXPECT_EQ(GetFirstFrntYarnColor(row.data(), 7), 163);
    EXPECT_EQ(GetLastFrntYarnColor(row.data(), 7), 170);
    EXPECT_EQ(GetLastFrntYarnColor(row.data(), 4), 163);
    EXPECT_EQ(GetLastFrntYarnColor(row.data(), 2), 0);
    EXPECT_EQ(GetFirstFrntYarnColor(row.data(), 2), 0);
}

struct GauzeColorCase {
    const char* what;
    Row row;
    Row expected;
};

TEST(SmartRowsSetRowGauzeColor, TransferCodesTakeCarrierColours) {
    const GauzeColorCase cases[] = {
        {"neither-way code: left colour 3 away beats right colour 2 away",
         {161, 0, 0, 20, 0, 162}, {161, 0, 0, 161, 0, 162}},
        {"left colour 4 away loses to right colour 2 away",
         {161, 0, 0, 0, 30, 0, 162}, {161, 0, 0, 0, 162, 0, 162}},
        {"only the colour on the left", {0, 142, 20, 0}, {0, 142, 142, 0}},
        {"one front colour: front codes take it, back ones 2, both-bed ones 10",
         {165, 20, 31, 0, 40, 68, 21, 165}, {165, 165, 165, 0, 2, 10, 165, 165}},
        {"left mover: nearest left colour moved to its bed",
         {142, 21, 0, 163, 164}, {142, 162, 0, 163, 164}},
        {"left mover without a colour on its left: the right one as it is",
         {21, 0, 143, 161, 162}, {143, 0, 143, 161, 162}},
        {"right mover: nearest right colour moved to its bed",
         {161, 0, 31, 123, 162}, {161, 0, 163, 123, 162}},
        {"right mover without a colour on its right: the left one as it is",
         {163, 161, 122, 31, 0}, {163, 161, 122, 122, 0}},
        {"a code already turned guides the next one",
         {161, 20, 20, 0, 0, 0, 0, 162}, {161, 161, 161, 0, 0, 0, 0, 162}},
        {"no carrier colour: front codes stay", {20, 0, 40, 1}, {20, 0, 2, 1}},
        {"air-layer colours have no other bed", {241, 21, 0, 161, 162},
         {241, 241, 0, 161, 162}},
        {"codes without a bed stay", {60, 70, 80, 90, 100, 110, 1}, {60, 70, 80, 90, 100, 110, 1}},
    };
    // The copy starts as zeros and must hold the old code of each needle that changed. What it
    // holds at unchanged needles is not checked here.
    for (const GauzeColorCase& c : cases) {
        Row row = c.row;
        Row copy(row.size(), 0);
        SetRowGauzeColor(copy.data(), row.data(), static_cast<int>(row.size()), nullptr);
        EXPECT_EQ(row, c.expected) << c.what;
        for (size_t n = 0; n < row.size(); ++n) {
            const bool moved = c.row[n] != c.expected[n];
            if (moved) {
                EXPECT_EQ(copy[n], c.row[n]) << c.what << " needle " << n + 1;
            }
        }
    }
}

TEST(SmartRowsSetRowGauzeColor, CarrierLessSectionsFirst) {
    // Sections of carriers 2 (needles 1-3), 5 (4-6, no carrier colour of its own) and
    // 3 (7-9). In the carrier-less section the transfer codes take carrier 5's colours
    // by bed; the last needle of the section before and the first of the section after
    // take their own carrier's.
    Row row = {162, 0, 20, 40, 31, 20, 21, 0, 163};
    Row copy(row.size(), 0);
    const std::vector<tagSUOGU> sections = {{2, 1, 3, 0}, {5, 4, 6, 0}, {3, 7, 9, 0}};
    SetRowGauzeColor(copy.data(), row.data(), 9, &sections);
    // Needle 7 holds left mover 21. The nearest colour on its left is carrier 5's at needle 6, yet
    // it becomes 163, because its own section's carrier is settled before the row rules run.
    EXPECT_EQ(row, (Row{162, 0, 162, 145, 165, 165, 163, 0, 163}));
    EXPECT_EQ(copy, (Row{0, 0, 20, 40, 31, 20, 21, 0, 0}));

    // A section holding a carrier colour is left to the row rules.
    Row row2 = {0, 40, 165, 20};
    SetSectTranColor(nullptr, row2.data(), 4, {{7, 1, 4, 0}});
    EXPECT_EQ(row2, (Row{0, 40, 165, 20}));
    // Needles outside the row are not written.
    Row row3 = {20, 20};
    // The first section runs to needle 5 of a two-needle row, so needle 2 alone turns to 164.
    // Needle 1 is in no section and keeps 20, and the second section lies wholly outside.
    SetSectTranColor(nullptr, row3.data(), 2, {{4, 2, 5, 0}, {6, 6, 8, 0}});
    EXPECT_EQ(row3, (Row{20, 164}));
}

}  // namespace smart_rows_test
