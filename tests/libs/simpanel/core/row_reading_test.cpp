#include "libs/simpanel/core/row_reading.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/win/byte_order.h"

namespace row_reading_test {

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
    // Each field's byte, and what its button shows of it.
    const struct {
        size_t at;
        uint8_t byte;
        int id;
        int shown;
    } fields[] = {
        {92, 7, 1501, 7},    {93, 8, 1502, 8},  {94, 9, 1503, 9},    {95, 0xFF, 1504, 0x7F},
        {96, 0x85, 1505, 5}, {107, 3, 1508, 3}, {97, 4, 1510, 4},    {120, 6, 1511, 6},
        {102, 2, 1513, 2},   {119, 1, 1515, 1}, {111, 10, 1517, 10}, {110, 11, 1519, 11},
    };
    Record r{};
    for (const auto& f : fields) r[f.at] = f.byte;
    r[100] = 0xC2;  // the racking word, high byte first
    r[101] = 0x03;
    zt::PutU16LE(r.data() + 122, 300);
    zt::PutU16LE(r.data() + 124, 301);
    zt::PutU16LE(r.data() + 126, 2);

    PanelRow row;
    row.buttons.fill(-1);
    ShowSharedButtons(row, r.data());
    for (const auto& f : fields) EXPECT_EQ(row.Button(f.id), f.shown) << f.id;
    EXPECT_EQ(row.Button(1507), 0xC203);
    // Each program reads the others its own way.
    for (const int id : {1506, 1509, 1512, 1514, 1516, 1518, 1520, 1521, 1522})
        EXPECT_EQ(row.Button(id), -1) << id;
    EXPECT_EQ(row.repeatFirst, 300u);
    EXPECT_EQ(row.repeatLast, 301u);
    EXPECT_EQ(row.repeatCount, 2u);
}

}  // namespace row_reading_test
