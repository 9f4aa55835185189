#include "libs/density/active_dumu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace active_dumu_sect_test {

struct Entry {
    uint16_t needle;
    uint8_t slot;
    uint8_t code;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> Entries(const tagCNTLIST& node) {
    std::vector<Entry> out;
    for (const tagDUMUENTRY& e : node.vDumu) {
        EXPECT_EQ(e.wZero, 0);
        out.push_back({e.wNeedle, e.bSlot, e.bDumu});
    }
    return out;
}

struct OneSystemCase {
    const char* what;
    std::vector<uint8_t> dumu;
    std::vector<uint8_t> needles;
    uint8_t direction;
    std::vector<Entry> expected;
};

TEST(DensitySections, OneSystem) {
    const std::vector<uint8_t> full(7, 1);
    const OneSystemCase cases[] = {
        {"an empty needle ends the scan, left to right", {3, 3, 5, 5, 5, 0, 7}, full, 0,
         {{1, 4, 3}, {3, 4, 5}}},
        {"an empty needle ends the scan, right to left", {3, 3, 5, 5, 5, 0, 7}, full, 1,
         {{7, 4, 7}}},
        {"right to left records each run's right end", {3, 3, 5, 5, 5, 9, 7}, full, 2,
         {{7, 4, 7}, {6, 4, 9}, {5, 4, 5}, {2, 4, 3}}},
        {"needle row narrower than the density row, left to right",
         {2, 2, 2, 4, 4, 4, 4}, {0, 0, 1, 1, 1, 0, 0}, 0, {{3, 4, 2}, {4, 4, 4}}},
        {"needle row narrower than the density row, right to left",
         {2, 2, 2, 4, 4, 4, 4}, {0, 0, 1, 1, 1, 0, 0}, 1, {{5, 4, 4}, {3, 4, 2}}},
        {"density row narrower than the needle row", {0, 6, 6, 0, 0, 0, 0}, full, 0, {{2, 4, 6}}},
        {"an empty needle row gives nothing left to right", {2, 2, 2, 2, 2, 2, 2},
         std::vector<uint8_t>(7, 0), 0, {}},
        {"right to left an empty needle row keeps the density row's limits",
         {2, 2, 2, 2, 2, 2, 8}, std::vector<uint8_t>(7, 0), 1, {{7, 4, 8}, {6, 4, 2}}},
        {"rows that do not overlap give nothing", {5, 5, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 0}, 0,
         {}},
        {"an empty density row gives nothing", std::vector<uint8_t>(7, 0), full, 1, {}},
    };
    for (const OneSystemCase& c : cases) {
        SCOPED_TRACE(c.what);
        tagCNTLIST node;
        CActiveDumu::GetDumuSect(&node, c.dumu.data(), 7, c.direction, 4, c.needles.data());
        EXPECT_EQ(Entries(node), c.expected);
    }
}

TEST(DensitySections, EntriesAreAppended) {
    tagCNTLIST node;
    node.vDumu.push_back({99, 0, 0, 1});
    const std::vector<uint8_t> dumu = {4, 4, 0};
    const std::vector<uint8_t> needles = {1, 1, 1};
    CActiveDumu::GetDumuSect(&node, dumu.data(), 3, 0, 3, needles.data());
    EXPECT_EQ(Entries(node), (std::vector<Entry>{{99, 0, 1}, {1, 3, 4}}));
}

// The run of a needle as the two finders see it.
struct RunCase {
    uint16_t pos;
    uint16_t bound;
    uint16_t start;  // GetThisDumuStart(row, pos, bound)
    uint16_t end;    // GetThisDumuEnd(row, pos, bound)
};

void ExpectRuns(const uint8_t* row, std::span<const RunCase> cases) {
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(CActiveDumu::GetThisDumuStart(row, c.pos, c.bound), c.start);
        EXPECT_EQ(CActiveDumu::GetThisDumuEnd(row, c.pos, c.bound), c.end);
    }
}

TEST(DensitySections, RunFinders) {
    const uint8_t row[] = {3, 3, 5, 5, 5, 0, 7};
    const RunCase cases[] = {
        {5, 1, 3, 0},  // start runs left to the run's first needle; 5 is above the upper bound
        {3, 7, 0, 5},  // 3 is below the lower bound; end of the run 3-5
        {4, 4, 4, 4},  // both stop at the bound
        {1, 7, 0, 2},
        {2, 1, 1, 0},
        {6, 1, 0, 0},  // an empty needle
        {7, 7, 7, 7},
        {0, 0, 0, 0},  // position 0 is not a needle
    };
    ExpectRuns(row, cases);
}

// Runs longer than a word, bounds inside them: the ends are the same as needle by needle.
TEST(DensitySections, RunFindersOverLongRuns) {
    std::vector<uint8_t> row(30, 0);
    std::fill(row.begin(), row.begin() + 3, 2);       // needles 1-3
    std::fill(row.begin() + 3, row.begin() + 23, 6);  // needles 4-23
    const RunCase cases[] = {
        {4, 30, 0, 23},   // the whole run to its last needle; 4 is below the lower bound
        {23, 1, 4, 0},    // back to its first needle; 23 is above the upper bound
        {20, 0, 4, 0},
        {5, 12, 0, 12},   // the end stops at the bound
        {23, 10, 10, 0},  // and so does the start
        {3, 3, 3, 3},
        {2, 30, 0, 3},
    };
    ExpectRuns(row.data(), cases);
}

// A record whose six slots are given as {.dat line, command}.
tagCNTLIST NodeWithSlots(const uint16_t (&slots)[6][2]) {
    tagCNTLIST node;
    for (int k = 0; k < 6; ++k) {
        node.bRecord[10 * k] = static_cast<uint8_t>(slots[k][0]);
        node.bRecord[10 * k + 1] = static_cast<uint8_t>(slots[k][0] >> 8);
        node.bRecord[10 * k + 2] = static_cast<uint8_t>(slots[k][1]);
    }
    return node;
}

TEST(DensitySections, ControlLinePicksRowsBySlot) {
    // Width 5: density-plane rows are 8 bytes apart.
    const std::vector<uint8_t> plane = {
        1, 1, 2, 2, 2, 0, 0, 0,  // row 0
        0, 0, 0, 0, 0, 0, 0, 0,  // row 1: empty
        3, 3, 3, 4, 4, 0, 0, 0,  // row 2
    };
    const std::vector<uint8_t> needleRows = {
        1, 1, 1, 1, 1,  // .dat line 1
        0, 1, 1, 1, 1,  // .dat line 2
    };
    const uint16_t slots[6][2] = {
        {1, 7},   // slot 0, row 0, line 1
        {1, 9},   // command without a density
        {2, 25},  // slot 2: row 1 is empty
        {2, 16},  // slot 3: row 1 is empty
        {2, 13},  // slot 4, row 2, line 2
        {1, 22},  // slot 5, row 2, line 1
    };
    tagCNTLIST node = NodeWithSlots(slots);
    CActiveDumu::GetDumuSect(&node, plane, 5, 0, 1, 2, 5, 0, needleRows);
    EXPECT_EQ(Entries(node), (std::vector<Entry>{
                                 {1, 0, 1}, {3, 0, 2},          // slot 0
                                 {2, 4, 3}, {4, 4, 4},          // slot 4 from needle 2
                                 {1, 5, 3}, {4, 5, 4},          // slot 5
                             }));

    tagCNTLIST back = NodeWithSlots(slots);
    CActiveDumu::GetDumuSect(&back, plane, 5, 2, 1, 0, 5, 1, needleRows);
    EXPECT_EQ(Entries(back), (std::vector<Entry>{
                                 {5, 0, 4}, {3, 0, 3},
                                 {5, 4, 2}, {2, 4, 1},
                                 {5, 5, 2}, {2, 5, 1},
                             }));
}

TEST(DensitySections, EveryDensityCommandCounts) {
    const std::vector<uint8_t> plane = {6, 0, 0, 0};
    const std::vector<uint8_t> needleRows = {1};
    for (int command = 0; command < 256; ++command) {
        const uint16_t slots[6][2] = {{1, static_cast<uint16_t>(command)}};
        tagCNTLIST node = NodeWithSlots(slots);
        CActiveDumu::GetDumuSect(&node, plane, 1, 0, 0, 0, 1, 0, needleRows);
        const bool density = command == 7 || command == 8 || command == 10 || command == 11 ||
                             command == 12 || command == 13 || command == 16 || command == 22 ||
                             command == 24 || command == 25;
        EXPECT_EQ(node.vDumu.size(), density ? 1u : 0u) << "command " << command;
    }
}

TEST(DensitySections, RowsOutsideTheirBuffersGiveNothing) {
    const std::vector<uint8_t> plane = {5, 5, 5, 0, 5, 5, 5, 0};  // width 3, two rows
    const std::vector<uint8_t> needleRows = {1, 1, 1, 1, 1, 1};   // two .dat lines
    struct Case {
        const char* what;
        uint16_t line;
        uint16_t dumuRow;
        uint16_t needleCount;
        size_t entries;
    };
    const Case cases[] = {
        {"inside", 2, 1, 3, 1},
        {".dat line 0", 0, 0, 3, 0},
        {".dat line past the table", 3, 0, 3, 0},
        {"density row past the plane", 1, 2, 3, 0},
        {"needle count past the last density row", 1, 1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint16_t slots[6][2] = {{c.line, 8}};
        tagCNTLIST node = NodeWithSlots(slots);
        CActiveDumu::GetDumuSect(&node, plane, 3, c.dumuRow, 0, 0, c.needleCount, 0, needleRows);
        EXPECT_EQ(node.vDumu.size(), c.entries);
    }
}

}  // namespace active_dumu_sect_test
