// The shaping records as stored, and the row arithmetic over a row list.

#include "korvane/document/shape_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace korvane {
namespace shape_records_test {

template <typename Record, size_t N>
Record FromBytes(const std::array<uint8_t, N>& bytes) {
    static_assert(sizeof(Record) == N);
    Record r;
    std::memcpy(&r, bytes.data(), N);
    return r;
}

tagSHAPEROW Step(float turns, char op, uint8_t repeat = 1, uint8_t rowsPerTurn = 2) {
    tagSHAPEROW s;
    s.turns = turns;
    s.op = static_cast<uint8_t>(op);
    s.repeat = repeat;
    s.rowsPerTurn = rowsPerTurn;
    return s;
}

TEST(ShapeRecords, ShapeRowReadsItsStoredBytes) {
    // 1.5 turns, '-', needles 0x1DC (byte 5 low, bits 5-6 of byte 12; bits 0-4 there are
    // not part of the count), 2 rows per turn, repeat 3, economiser 4, narrowing 2,
    // steal 1, colour 7, speed 8, flags 0x0090, height -2.
    const tagSHAPEROW r = FromBytes<tagSHAPEROW>(std::array<uint8_t, 20>{
        0x00, 0x00, 0xC0, 0x3F, '-', 0xDC, 2, 3, 4, 2, 1, 7, 0x3F, 0, 8, 0, 0x90, 0x00, 0xFE, 0xFF});
    EXPECT_EQ(r.turns, 1.5F);
    EXPECT_EQ(r.op, '-');
    EXPECT_EQ(GetRowNeedles(&r), 0x1DC);
    EXPECT_EQ(r.rowsPerTurn, 2);
    EXPECT_EQ(r.repeat, 3);
    EXPECT_EQ(r.economiser, 4);
    EXPECT_EQ(r.narrowing, 2);
    EXPECT_EQ(r.steal, 1);
    EXPECT_EQ(r.colour, 7);
    EXPECT_EQ(r.speed, 8);
    EXPECT_EQ(r.flags, 0x0090);
    EXPECT_EQ(r.height, -2);
    EXPECT_EQ(GetRowNeedles(nullptr), 0);
}

TEST(ShapeRecords, BindOffReadsItsStoredBytes) {
    // Column 0x0102, row -2, 6 needles, 2 systems, carriers 0x3203, carrier lock 1, a
    // padding byte and a needle total of 8.
    const tagBINDOFF r = FromBytes<tagBINDOFF>(
        std::array<uint8_t, 12>{0x02, 0x01, 0xFE, 0xFF, 6, 2, 0x03, 0x32, 1, 0xAA, 8, 0});
    EXPECT_EQ(r.column, 0x0102);
    EXPECT_EQ(r.row, -2);
    EXPECT_EQ(r.needles, 6);
    EXPECT_EQ(r.systems, 2);
    EXPECT_EQ(r.carriers, 0x3203);
    EXPECT_EQ(r.carrierLock, 1);
    EXPECT_EQ(r.needleTotal, 8);
    // A side without a bind-off.
    const tagBINDOFF none;
    EXPECT_EQ(none.column, -1);
    EXPECT_EQ(none.row, -1);
}

TEST(ShapeRecords, ShapeInfoReadsItsStoredBytes) {
    std::array<uint8_t, 36> bytes{};
    for (int field = 0; field < 12; ++field) bytes[field * 2] = static_cast<uint8_t>(field + 1);
    bytes[22] = 0xFF;  // split rows -1 (0xFFFF)
    bytes[23] = 0xFF;
    for (int i = 24; i < 30; ++i) bytes[i] = static_cast<uint8_t>(i);
    bytes[32] = 0x03;
    bytes[35] = 0x80;
    const tagSHAPEINFO info = FromBytes<tagSHAPEINFO>(bytes);
    EXPECT_EQ(info.width, 1);
    EXPECT_EQ(info.bodyRows, 2);
    EXPECT_EQ(info.baseWidth, 3);
    EXPECT_EQ(info.neckRow, 4);
    EXPECT_EQ(info.offset, 5);
    EXPECT_EQ(info.neckMode, 6);
    EXPECT_EQ(info.startWidth, 7);
    EXPECT_EQ(info.ribRows, 8);
    EXPECT_EQ(info.tailMaxWidth, 9);
    EXPECT_EQ(info.tailRows, 10);
    EXPECT_EQ(info.leftExtension, 11);
    EXPECT_EQ(info.splitRows, -1);
    EXPECT_EQ(info.knitType, 24);
    EXPECT_EQ(info.tailMode, 25);
    EXPECT_EQ(info.leftStartKind, 26);
    EXPECT_EQ(info.leftStartNeedles, 27);
    EXPECT_EQ(info.rightStartKind, 28);
    EXPECT_EQ(info.rightStartNeedles, 29);
    EXPECT_EQ(info.flags, 0x80000003u);
    EXPECT_NE(info.flags & kShapeInfoSplit, 0u);
    EXPECT_NE(info.flags & kShapeInfoCentreNeedle, 0u);
}

TEST(ShapeRecords, ShapeCheckIsThirteenIntsInOrder) {
    std::array<uint8_t, 52> bytes{};
    for (int field = 0; field < 13; ++field) bytes[field * 4] = static_cast<uint8_t>(field + 1);
    bytes[51] = 0xFF;  // the last one negative
    const tagSHAPECHECK check = FromBytes<tagSHAPECHECK>(bytes);
    EXPECT_EQ(check.totalRows, 1);
    EXPECT_EQ(check.leftShoulder, 4);
    EXPECT_EQ(check.rightShoulder, 5);
    EXPECT_EQ(check.topWidth, 7);
    EXPECT_EQ(check.rightRowsBelowArmhole, 12);
    EXPECT_EQ(check.rightRowsAboveArmhole, static_cast<int32_t>(0xFF00000D));
}

TEST(ShapeRecords, NeedleCountTakesBitsFiveToSevenOfByteTwelve) {
    struct Case {
        uint8_t low, high;
        int needles;
    };
    for (const Case& c : {Case{0xDC, 0x20, 476}, Case{0xFF, 0x1F, 255}, Case{0x00, 0x60, 768},
                          Case{0x01, 0x80, 1025}}) {
        tagSHAPEROW r;
        r.needlesLow = c.low;
        r.needlesHigh = c.high;
        EXPECT_EQ(GetRowNeedles(&r), c.needles) << int(c.low) << " " << int(c.high);
    }
}

TEST(ShapeRecords, TableRowsCountsStepsUpToTheLastIndex) {
    tagSHAPEROW halfTurn = Step(3, '0', 2);
    halfTurn.flags = 0x0020;  // first repetition half a turn more: 7 + 6 rows
    tagSHAPEROW fullTurn = Step(3, '0', 2);
    fullTurn.flags = 0x0010;  // one turn more: 8 + 6 rows
    const ShapeRowList list = {
        Step(4, 'W'),          // header: no rows
        Step(1, 'W', 2),       // 4
        Step(2, 'P', 3),       // counted once: 4
        Step(1.5F, '-', 2),    // 3 × 2
        halfTurn,              // 13
        Step(1, 'L', 5, 3),    // once: 3
        fullTurn,              // 14
    };
    struct Case {
        int last;
        int rows;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 4}, Case{2, 8}, Case{3, 14},
                          Case{4, 27}, Case{5, 30}, Case{6, 44}, Case{40, 44}}) {
        EXPECT_EQ(GetTableRows(list, c.last), c.rows) << "last " << c.last;
    }
    EXPECT_EQ(GetTableRows({}, 5), 0);
}

TEST(ShapeRecords, TableRowsWrapAtSixteenBits) {
    // 255 rows per turn × 64.5 turns = 16447 rows, three times, and one more: past 32767.
    const ShapeRowList list = {Step(64.5F, '0', 3, 255), Step(0.5F, '0', 1, 2)};
    EXPECT_EQ(GetTableRows(list, 1), static_cast<int16_t>(static_cast<uint16_t>(3 * 16447 + 1)));
}

TEST(ShapeRecords, StepRowsTruncatesAndStaysDefined) {
    EXPECT_EQ(StepRows(Step(1.5F, '0', 1, 3)), 4);
    EXPECT_EQ(StepRows(Step(-1.5F, '0', 1, 3)), -4);
    EXPECT_EQ(StepRows(Step(std::numeric_limits<float>::quiet_NaN(), '0')), 0);
    EXPECT_EQ(StepRows(Step(std::numeric_limits<float>::infinity(), '0')), 32767);
}

TEST(ShapeRecords, NeighbourTests) {
    const ShapeRowList list = {Step(1, '+'), Step(0, 'B'), Step(0, '0'), Step(2, '0'),
                               Step(1, 'G'), Step(1, '0'), Step(0, '-'), Step(1, '0')};
    // Step 3 looks past the empty steps to the widening; step 5 has a shoulder before it.
    EXPECT_TRUE(IsPrevWiden(3, list));
    EXPECT_FALSE(IsPrevNarrow(3, list));
    EXPECT_FALSE(IsPrevWiden(2, list));  // no turns
    EXPECT_TRUE(IsPrevShoulder(5, list));
    EXPECT_FALSE(IsPrevShoulder(0, list));
    // Step 7: the '-' without turns is nearest for the widening test (a letter), but the
    // narrowing test looks for turns and finds the plain step 5.
    EXPECT_FALSE(IsPrevWiden(7, list));
    EXPECT_FALSE(IsPrevNarrow(7, list));
    const ShapeRowList narrow = {Step(1, 'F'), Step(0, 'B'), Step(1, '0')};
    EXPECT_TRUE(IsPrevNarrow(2, narrow));
    EXPECT_FALSE(IsPrevWiden(0, narrow));
}

}  // namespace shape_records_test
}  // namespace korvane
