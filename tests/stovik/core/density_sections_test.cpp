#include "stovik/core/density_sections.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/stovik/core/control_line_bytes.h"

namespace density_sections_test {

using stovik::DensityInputs;
using stovik::DensityRange;
using stovik_test::LineBytes;

struct Entry {
    uint16_t needle;
    uint8_t slot;
    uint8_t density;
};

// The data part of a .dst: per section the marker and its 6-byte entries.
std::vector<uint8_t> DstData(const std::vector<std::vector<Entry>>& sections) {
    std::vector<uint8_t> data;
    for (const auto& section : sections) {
        data.insert(data.end(), {0xFF, 0xFF, 0xFF, 0xFF});
        for (const Entry& e : section) {
            data.insert(data.end(), {static_cast<uint8_t>(e.needle & 0xFF), static_cast<uint8_t>(e.needle >> 8),
                                     0, 0, e.slot, e.density});
        }
    }
    return data;
}

// Ten needles × three rows: row 1 holds needles 3-8, row 2 needles 2-9, row 3 nothing.
std::vector<uint8_t> NeedleRows() {
    std::vector<uint8_t> rows(30, 0);
    for (int n = 3; n <= 8; ++n) rows[static_cast<size_t>(n - 1)] = 1;
    for (int n = 2; n <= 9; ++n) rows[static_cast<size_t>(10 + n - 1)] = 2;
    return rows;
}

// Line 1 names row 1 in half-block 0, nothing in 2, row 2 in 4; line 2 names row 2 in
// half-block 0, row 1 in 1 and row 7, past the needle rows, in 2.
std::vector<tagCNTLINE> Lines() {
    std::vector<LineBytes> bytes(2, LineBytes{});
    zt::PutU16LE(bytes[0].data() + 0, 1);
    zt::PutU16LE(bytes[0].data() + 40, 2);
    zt::PutU16LE(bytes[1].data() + 0, 2);
    zt::PutU16LE(bytes[1].data() + 10, 1);
    zt::PutU16LE(bytes[1].data() + 20, 7);
    return stovik_test::ToLines(bytes);
}

class DensitySectionsTest : public ::testing::Test {
protected:
    DensitySectionsTest()
        : m_data(DstData({
              // Line 1, odd: ranges run from the left, each ending before the next.
              {{3, 0, 40}, {5, 0, 41}, {4, 1, 99}, {3, 2, 50}, {2, 4, 60}},
              // Line 2, even: recorded from the right, only the second slot of system 1.
              {{9, 1, 30}, {6, 1, 31}, {5, 2, 70}},
              {{4, 0, 10}},  // line 0
              {{4, 0, 11}},  // line 9, past the two lines
          })),
          m_table{{1, 5}, {2, 3}, {0, 1}, {9, 1}},
          m_lines(Lines()),
          m_rows(NeedleRows()) {
        m_in.hasData = true;
        m_in.data = m_data;
        m_in.sections = m_table;
        m_in.lines = m_lines;
        m_in.rows = stovik::NeedleRowsView{m_rows, 10, 3};
    }

    std::vector<uint8_t> m_data;
    std::vector<std::pair<uint16_t, uint16_t>> m_table;
    std::vector<tagCNTLINE> m_lines;
    std::vector<uint8_t> m_rows;
    DensityInputs m_in;
};

TEST_F(DensitySectionsTest, RowListNamesTheLineOfEverySection) {
    EXPECT_EQ(stovik::DensitySectionLines(m_in), (std::vector<uint16_t>{1, 2, 0, 9}));
    m_in.hasData = false;
    EXPECT_TRUE(stovik::DensitySectionLines(m_in).empty());
    EXPECT_TRUE(stovik::ListDensitySection(m_in, 0).empty());
}

TEST_F(DensitySectionsTest, FirstSlotHidesTheSecondAndNumbersRunAcrossSystems) {
    const std::vector<DensityRange> expected{
        {1, 1, 3, 4, 40},
        {2, 1, 5, 8, 41},  // to the last needle of row 1
        {3, 2, 3, 8, 50},  // half-block 2 names no row: the position found before
        {4, 3, 2, 9, 60},  // to the last needle of row 2
    };
    EXPECT_EQ(stovik::ListDensitySection(m_in, 0), expected);
    EXPECT_EQ(stovik::ListDensitySection(m_in, 0), expected);  // a second click, the same
}

TEST_F(DensitySectionsTest, SecondSlotAloneIsShownUnderItsSystem) {
    EXPECT_EQ(stovik::ListDensitySection(m_in, 1), (std::vector<DensityRange>{
                                                       {1, 1, 3, 6, 31},  // from the first needle of row 1
                                                       {2, 1, 7, 9, 30},
                                                       {3, 2, 3, 5, 70},  // row 7 counts as none
                                                   }));
}

TEST_F(DensitySectionsTest, LineZeroOrPastTheLinesNamesNoMachineRow) {
    EXPECT_EQ(stovik::ListDensitySection(m_in, 2), (std::vector<DensityRange>{{1, 1, 0, 4, 10}}));
    EXPECT_EQ(stovik::ListDensitySection(m_in, 3), (std::vector<DensityRange>{{1, 1, 4, 0, 11}}));
}

TEST_F(DensitySectionsTest, IndexOutsideTheSectionsListsNothing) {
    EXPECT_TRUE(stovik::ListDensitySection(m_in, -1).empty());
    EXPECT_TRUE(stovik::ListDensitySection(m_in, 4).empty());
    // A table longer than the data it describes lists nothing for the missing section.
    m_table.push_back({1, 3});
    m_in.sections = m_table;
    EXPECT_TRUE(stovik::ListDensitySection(m_in, 4).empty());
}

}  // namespace density_sections_test
