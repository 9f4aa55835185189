#include "stovik/core/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "stovik/core/row_locate.h"
#include "tests/stovik/core/control_line_bytes.h"

namespace statistics_test {

using stovik::CarrierStart;
using stovik_test::LineBytes;

// 200 lines; lines 7, 50 and 200 name no needle row, each of the others in one of its
// eight half-blocks.
std::vector<tagCNTLINE> ThreeEmptyOfTwoHundred() {
    std::vector<LineBytes> bytes(200, LineBytes{});
    for (int i = 0; i < 200; ++i) {
        const int line = i + 1;
        if (line == 7 || line == 50 || line == 200) continue;
        zt::PutU16LE(bytes[static_cast<size_t>(i)].data() + 10 * (i % 8), static_cast<uint16_t>(line));
    }
    return stovik_test::ToLines(bytes);
}

TEST(StatisticsTest, EmptyRowsAndTheirShare) {
    const std::vector<tagCNTLINE> lines = ThreeEmptyOfTwoHundred();
    EXPECT_EQ(stovik::CollectEmptyRows(lines), (std::vector<int>{7, 50, 200}));
    const std::array<std::string, 7> texts = stovik::StatisticsTexts(lines, 1, 100);
    EXPECT_EQ(texts[0], "200");
    EXPECT_EQ(texts[1], "3");
    EXPECT_EQ(texts[2], "1.50");
    EXPECT_EQ(texts[4], "0.50");  // 100 machine rows over 200 lines
    EXPECT_EQ(stovik::EfficiencyLabel(100, 200), "编织效率：0.5000");
    EXPECT_EQ(stovik::EfficiencyLabel(2, 3), "编织效率：0.6667");
}

TEST(StatisticsTest, NoLinesShowZeroEverywhere) {
    const std::array<std::string, 7> texts = stovik::StatisticsTexts({}, 1, 500);
    for (const std::string& t : texts) EXPECT_EQ(t, "0");
    EXPECT_EQ(stovik::EfficiencyLabel(500, 0), "编织效率：0.0000");
}

// Line bytes with carrier bytes (high, low) for a system.
void SetCarriers(LineBytes& line, int system, uint8_t high, uint8_t low) {
    line[static_cast<size_t>(80 + 3 * (system - 1))] = high;
    line[static_cast<size_t>(81 + 3 * (system - 1))] = low;
}

std::vector<tagCNTLINE> CarrierLines() {
    std::vector<LineBytes> bytes(5, LineBytes{});
    // Line 1 (odd, from the left): system 1 carries 1 and 8; the highest counts.
    SetCarriers(bytes[0], 1, 0x80, 0x81);
    // Line 2 (even): system 2 carries 10 in the sixteen-carrier form; system 3 carries 3.
    bytes[1][98] = 0xAA;
    SetCarriers(bytes[1], 2, 0x40, 0x00);
    SetCarriers(bytes[1], 3, 0x00, 0x20);
    // Line 3: a high byte outside the sixteen-carrier form is no carrier; 8 again.
    SetCarriers(bytes[2], 1, 0x80, 0x00);
    SetCarriers(bytes[2], 2, 0x00, 0x01);
    // Line 4 (even): system 4 carries 2; system 1 carries 5.
    SetCarriers(bytes[3], 4, 0x00, 0x40);
    SetCarriers(bytes[3], 1, 0x00, 0x08);
    // Line 5 (odd): system 3 brings 2 before anyone else on kind 3.
    SetCarriers(bytes[4], 3, 0x00, 0x40);
    SetCarriers(bytes[4], 2, 0x00, 0x40);
    return stovik_test::ToLines(bytes);
}

TEST(StatisticsTest, CarriersAreListedOnceWithTheSideOfTheirFirstLine) {
    const std::vector<tagCNTLINE> lines = CarrierLines();
    EXPECT_EQ(stovik::CollectCarrierStarts(lines, 1),
              (std::vector<CarrierStart>{{2, 0}, {5, 1}, {8, 0}, {10, 1}}));
    EXPECT_EQ(stovik::CollectCarrierStarts(lines, 3),
              (std::vector<CarrierStart>{{2, 0}, {3, 1}, {5, 1}, {8, 0}, {10, 1}}));
    EXPECT_EQ(stovik::CollectCarrierStarts(lines, 4),
              (std::vector<CarrierStart>{{2, 1}, {3, 1}, {5, 1}, {8, 0}, {10, 1}}));
    EXPECT_EQ(stovik::StatisticsTexts(lines, 4, 0)[3], "5");
}

TEST(StatisticsTest, CarriersNineToSixteenAreShownTwoHigher) {
    const int shown[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(stovik::ShownCarrierNumber(c), shown[c]) << c;
    EXPECT_EQ(stovik::CarrierSideText(0), "左边");
    EXPECT_EQ(stovik::CarrierSideText(1), "右边");
    EXPECT_EQ(stovik::CarrierSideText(2), "");
}

TEST(StatisticsTest, LargestRackingToEachSide) {
    struct Rack {
        uint8_t flags, amount;
    } const racks[] = {{0xC0, 3}, {0xC3, 0x45}, {0x80, 2}, {0xBF, 4}, {0x7F, 9}, {0x00, 8}};
    std::vector<LineBytes> bytes;
    for (const Rack& r : racks) {
        LineBytes line{};
        line[100] = r.flags;
        line[101] = r.amount;
        bytes.push_back(line);
    }
    const std::vector<tagCNTLINE> lines = stovik_test::ToLines(bytes);
    // 0x45 is 5 needles with the S mark; flags 0x7F count to neither side.
    EXPECT_EQ(stovik::GetMaxRackLeft(lines), 5);
    EXPECT_EQ(stovik::GetMaxRackRight(lines), 4);
    const std::array<std::string, 7> texts = stovik::StatisticsTexts(lines, 1, 0);
    EXPECT_EQ(texts[5], "5");
    EXPECT_EQ(texts[6], "4");
    EXPECT_EQ(stovik::GetMaxRackLeft({}), 0);
}

TEST(RowLocateTest, DigitsAppendToTheLeadingNumber) {
    struct Case {
        std::string field;
        int digit;
        std::string shown;
    } const cases[] = {
        {"", 1, "1"},     {"1", 2, "12"},      {"12", 3, "123"}, {"", 0, "0"},
        {"0", 5, "5"},    {"abc", 4, "4"},     {"7x", 1, "71"},  {"45", 0, "450"},
        // Past the largest int the number stops growing instead of wrapping round.
        {"2147483647", 9, "2147483647"},
        {"99999999999999999999", 1, "2147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(stovik::LocateDigit(c.field, c.digit), c.shown) << c.field;
}

TEST(RowLocateTest, OnlyALineOfTheProgramIsATarget) {
    struct Case {
        std::string field;
        int count;
        int target;
    } const cases[] = {
        {"12", 20, 12}, {"20", 20, 20}, {"1", 20, 1},  {"0", 20, 0},         {"21", 20, 0},
        {"", 20, 0},    {"x", 20, 0},   {"5", 0, 0},   {"-3", 20, 0},        {"4294967297", 20, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(stovik::LocateTarget(c.field, c.count), c.target) << c.field;
}

}  // namespace statistics_test
