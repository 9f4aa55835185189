#include "libs/simpanel/core/row_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/win/byte_order.h"

namespace {

using namespace simpanel;

using Record = std::array<uint8_t, 128>;

// System 2's blocks: needle rows 21 (lower) and 22 (upper), action bytes `lower` and
// `upper`, every lamp of the lower first stage on.
Record SystemTwo(uint8_t lower, uint8_t upper) {
    Record r{};
    uint8_t* blocks = r.data() + kSystemBytes;
    zt::PutU16LE(blocks, 21);
    blocks[2] = lower;
    zt::PutU16LE(blocks + 3, 0xFFFF);
    zt::PutU16LE(blocks + kUpperBlock, 22);
    blocks[kUpperBlock + 2] = upper;
    return r;
}

TEST(RowReadingTest, EachFormShowsTheCodesAndLampsItHas) {
    const Record r = SystemTwo(11, 8);  // display codes 11 and 1
    const struct {
        RowForm form;
        int lowerCode;
        bool lowerKept;
        bool lampZero;
    } cases[] = {
        {RowForm{}, 11, false, true},     // the simulation: every code and lamp
        {RowForm{9, 1}, 4, true, false},  // the viewer: code 11 and lamp 0 are not its own
    };
    for (const auto& c : cases) {
        PanelColumn column;
        column.lower.code = 4;  // what the previous row showed
        ShowColumn(column, 2, r.data() + kSystemBytes, 0x8001, c.form);
        EXPECT_EQ(column.system, 2);
        EXPECT_EQ(column.bottomRow, 21u);
        EXPECT_EQ(column.topRow, 22u);
        EXPECT_EQ(column.lower.code, c.lowerCode);
        EXPECT_EQ(column.lower.keep, c.lowerKept);
        EXPECT_EQ(column.upper.code, 1);
        EXPECT_FALSE(column.upper.keep);
        EXPECT_EQ(column.lowerInner[0], c.lampZero);
        EXPECT_TRUE(column.lowerInner[15]);
        EXPECT_FALSE(column.upperInner[15]);
        std::array<bool, 16> carriers{};
        carriers[7] = true;  // bit 0: carrier 8
        carriers[8] = true;  // bit 15: carrier 9
        EXPECT_EQ(column.carriers, carriers);
    }
}

TEST(RowReadingTest, ActionBytesWithoutACodeKeepThePair) {
    for (const uint8_t action : {2, 3, 5, 9, 255}) {
        EXPECT_EQ(DisplayCode(action), -1) << int(action);
        PanelColumn column;
        column.upper.code = 6;
        ShowColumn(column, 2, SystemTwo(0, action).data() + kSystemBytes, 0, RowForm{});
        EXPECT_EQ(column.upper.code, 6) << int(action);
        EXPECT_TRUE(column.upper.keep) << int(action);
    }
}

TEST(RowReadingTest, SharedButtonsAndTheRepeatBlock) {
    Record r{};
    for (size_t at = 92; at < 122; ++at) r[at] = static_cast<uint8_t>(at);
    r[95] = 0xFF;
    r[96] = 0x85;
    r[100] = 0xC2;
    r[101] = 0x03;
    zt::PutU16LE(r.data() + 122, 300);
    zt::PutU16LE(r.data() + 124, 301);
    zt::PutU16LE(r.data() + 126, 2);
    PanelRow row;
    row.buttons.fill(-1);
    ShowSharedButtons(row, r.data());
    const std::pair<int, int> read[] = {
        {1501, 92},     {1502, 93},  {1503, 94},  {1504, 0x7F}, {1505, 0x05},
        {1507, 0xC203}, {1508, 107}, {1510, 97},  {1511, 120},  {1513, 102},
        {1515, 119},    {1517, 111}, {1519, 110},
    };
    for (const auto& [id, value] : read) EXPECT_EQ(row.Button(id), value) << id;
    // Each program reads the others its own way.
    for (const int id : {1506, 1509, 1512, 1514, 1516, 1518, 1520, 1521, 1522})
        EXPECT_EQ(row.Button(id), -1) << id;
    EXPECT_EQ(row.repeatFirst, 300u);
    EXPECT_EQ(row.repeatLast, 301u);
    EXPECT_EQ(row.repeatCount, 2u);
}

}  // namespace
