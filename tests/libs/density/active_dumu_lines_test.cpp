/*
 * Checks the steps that turn .dst data into line ranges, on data held in memory.
 * GetSelectLineStart and GetDumuSectForLine find and decode one section, GetEachDumuMotorSect
 * picks the entries of one system, and SortDumuSect completes the ranges. Decoded entries carry
 * only a start, with wEnd at 0, until the sort fills in the missing bound.
 */
#include "libs/density/active_dumu.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace active_dumu_lines_test {

// A copy of DST_SECT's fields with a defaulted comparison, so that whole vectors can be compared
// in one EXPECT_EQ.
struct Bounds {
    uint8_t system;
    uint16_t start;
    uint16_t end;
    uint8_t dumu;
    bool operator==(const Bounds&) const = default;
};

std::vector<Bounds> AsBounds(const std::vector<DST_SECT>& sects) {
    std::vector<Bounds> out;
    for (const DST_SECT& s : sects) out.push_back({s.bSystem, s.wStart, s.wEnd, s.bDumu});
    return out;
}

// The bDumu values count up from 10 in the given order, so they show where each section went after
// sorting.
std::vector<DST_SECT> Starts(std::initializer_list<uint16_t> starts) {
    std::vector<DST_SECT> out;
    uint8_t dumu = 10;
    for (uint16_t s : starts) out.push_back(DST_SECT{2, s, 0, dumu++});
    return out;
}

TEST(DensityLines, SectLayout) {
    EXPECT_EQ(offsetof(DST_SECT, bSystem), 0u);
    EXPECT_EQ(offsetof(DST_SECT, wStart), 1u);
    EXPECT_EQ(offsetof(DST_SECT, wEnd), 3u);
    EXPECT_EQ(offsetof(DST_SECT, bDumu), 5u);
}

TEST(DensityLines, SortForward) {
    std::vector<DST_SECT> sects = Starts({1, 3, 8});
    // With direction 0 a section ends one before the next one starts, so 1, 3, 8 give 1-2, 3-7 and
    // 8-20; the last end is the argument.
    CActiveDumu::SortDumuSect(sects, 0, 20);
    EXPECT_EQ(AsBounds(sects), (std::vector<Bounds>{{2, 1, 2, 10}, {2, 3, 7, 11}, {2, 8, 20, 12}}));
}

TEST(DensityLines, SortReverse) {
    std::vector<DST_SECT> sects = Starts({12, 6, 2});
    // In reverse the given start becomes the end, and the sections come out in ascending order.
    // 12, 6, 2 give 1-2, 3-6 and 7-12, where the lowest start is the argument.
    CActiveDumu::SortDumuSect(sects, 1, 1);
    EXPECT_EQ(AsBounds(sects), (std::vector<Bounds>{{2, 1, 2, 12}, {2, 3, 6, 11}, {2, 7, 12, 10}}));
}

TEST(DensityLines, SortSingleAndEmpty) {
    std::vector<DST_SECT> forward = Starts({5});
    CActiveDumu::SortDumuSect(forward, 0, 9);
    EXPECT_EQ(AsBounds(forward), (std::vector<Bounds>{{2, 5, 9, 10}}));
    std::vector<DST_SECT> reverse = Starts({9});
    // Any direction other than 0 is meant to act as reverse; 0xFF stands in here for such a value
    // besides 1.
    CActiveDumu::SortDumuSect(reverse, 0xFF, 3);
    EXPECT_EQ(AsBounds(reverse), (std::vector<Bounds>{{2, 3, 9, 10}}));
    std::vector<DST_SECT> none;
    CActiveDumu::SortDumuSect(none, 1, 3);
    EXPECT_TRUE(none.empty());
}

TEST(DensityLines, MotorSectionsKeepOrder) {
    const std::vector<DST_SECT> in = {{0, 1, 0, 5}, {1, 2, 0, 6}, {0, 9, 0, 7}, {3, 4, 0, 8}};
    // The entry already in the output must disappear: the call replaces the contents.
    std::vector<DST_SECT> out = {{5, 5, 5, 5}};
    CActiveDumu::GetEachDumuMotorSect(out, in, 0);
    EXPECT_EQ(AsBounds(out), (std::vector<Bounds>{{0, 1, 0, 5}, {0, 9, 0, 7}}));
    CActiveDumu::GetEachDumuMotorSect(out, in, 4);
    EXPECT_TRUE(out.empty());
}

// Two sections: 1 entry, then 2 entries.
const std::vector<uint8_t> kData = {
    0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0, 0, 3, 40,
    0xFF, 0xFF, 0xFF, 0xFF, 9, 0, 0, 0, 1, 41, 2, 0, 0, 0, 1, 42,
};
const std::vector<std::pair<uint16_t, uint16_t>> kTable = {{7, 1}, {8, 2}};

TEST(DensityLines, SectionOffsets) {
    EXPECT_EQ(CActiveDumu::GetSelectLineStart(kTable, 0), 4);
    EXPECT_EQ(CActiveDumu::GetSelectLineStart(kTable, 1), 14);
    // Index 2 is one past the table and still gives the offset behind all sections and one more
    // marker. The result, 393228, needs more than 16 bits.
    const std::vector<std::pair<uint16_t, uint16_t>> big = {{0, 0xFFFF}, {0, 1}};
    EXPECT_EQ(CActiveDumu::GetSelectLineStart(big, 2), 4 + 6 * 0xFFFF + 4 + 6 + 4);
}

TEST(DensityLines, SectionsOfOneLine) {
    std::vector<DST_SECT> out;
    CActiveDumu::GetDumuSectForLine(out, kData, kTable, 0);
    EXPECT_EQ(AsBounds(out), (std::vector<Bounds>{{3, 0x1234, 0, 40}}));
    CActiveDumu::GetDumuSectForLine(out, kData, kTable, 1);
    EXPECT_EQ(AsBounds(out), (std::vector<Bounds>{{1, 9, 0, 41}, {1, 2, 0, 42}}));
}

TEST(DensityLines, SectionOutsideTableOrDataIsEmpty) {
    // Three entries from offset 14 would need 14 + 18 = 32 bytes, but kData has 26.
    const std::vector<std::pair<uint16_t, uint16_t>> tooLong = {{0, 1}, {0, 3}};
    struct Case {
        const char* what;
        const std::vector<std::pair<uint16_t, uint16_t>>* table;
        int index;
    };
    const Case cases[] = {
        {"negative index", &kTable, -1},
        {"index past the table", &kTable, 2},
        {"section runs past the data", &tooLong, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DST_SECT> out = {{1, 1, 1, 1}};
        CActiveDumu::GetDumuSectForLine(out, kData, *c.table, c.index);
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace active_dumu_lines_test
