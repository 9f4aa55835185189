// The arithmetic of shaping tables and row lists: heights, widths, step positions and
// the row list built from a table.

#include "korvane/shaping/shape_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "korvane/shaping/row_list.h"

namespace korvane {
namespace shape_tables_test {

tagSHAPEROW Step(float turns, char op, int needles = 0, int repeat = 1, int rowsPerTurn = 2) {
    tagSHAPEROW s;
    s.turns = turns;
    s.op = static_cast<uint8_t>(op);
    SetRowNeedles(&s, needles);
    s.repeat = static_cast<uint8_t>(repeat);
    s.rowsPerTurn = static_cast<uint8_t>(rowsPerTurn);
    return s;
}

tagSHAPEROW With(tagSHAPEROW s, uint16_t flags, int economiser = 0) {
    s.flags = flags;
    s.economiser = static_cast<uint8_t>(economiser);
    return s;
}

ShapeTable Table(std::initializer_list<tagSHAPEROW> steps) {
    ShapeTable t{};
    size_t i = 0;
    for (const tagSHAPEROW& s : steps) t[i++] = s;
    return t;
}

TEST(ShapeTables, SetRowNeedlesKeepsBitsEightAndNine) {
    struct Case {
        int count;
        uint8_t highBefore, low, highAfter;
        int readBack;
    };
    // Bits 0-4 of byte 12 stay, bit 7 is cleared, bits 10 and up are lost.
    for (const Case& c : {Case{1500, 0x00, 0xDC, 0x20, 476}, Case{1500, 0x9F, 0xDC, 0x3F, 476},
                          Case{1023, 0x00, 0xFF, 0x60, 1023}, Case{256, 0xE0, 0x00, 0x20, 256},
                          Case{7, 0x60, 0x07, 0x00, 7}}) {
        tagSHAPEROW s;
        s.needlesHigh = c.highBefore;
        EXPECT_EQ(SetRowNeedles(&s, c.count), &s);
        EXPECT_EQ(s.needlesLow, c.low) << c.count;
        EXPECT_EQ(s.needlesHigh, c.highAfter) << c.count;
        EXPECT_EQ(GetRowNeedles(&s), c.readBack) << c.count;
    }
    EXPECT_EQ(SetRowNeedles(nullptr, 5), nullptr);
}

TEST(ShapeTables, WidthFunctions) {
    struct Case {
        const char* what;
        ShapeRowList list;
        int maxNarrowing, netChange, needleTotal;
    };
    const Case cases[] = {
        {"empty", {}, 0, 0, 0},
        // The running sum goes to -15, then -7: never inwards.
        {"widen then narrow", {Step(1, '+', 5, 3), Step(1, '-', 4, 2)}, 0, 7, 23},
        // A bind-off reaches needles × repeat but changes the width once.
        {"flat bind-off", {Step(1, 'P', 6, 3)}, 18, -6, 18},
        {"mixed",
         {Step(1, '-', 3, 2), Step(1, '+', 2), Step(1, 'G', 4), Step(1, 'L', 5, 2), Step(0, 'B', 9),
          Step(1, 'F', 1, 2)},
         20, -15, 33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetMaxNarrowing(c.list), c.maxNarrowing) << c.what;
        EXPECT_EQ(GetNetWidthChange(c.list), c.netChange) << c.what;
        EXPECT_EQ(GetListNeedleTotal(c.list), c.needleTotal) << c.what;
    }
}

TEST(ShapeTables, TableHeight) {
    tagSHAPEROW half = Step(3, '0', 0, 2);
    half.flags = 0x0020;  // first repetition half a turn longer: 7 + 6
    tagSHAPEROW whole = Step(3, '0', 0, 2);
    whole.flags = 0x0010;  // one turn longer: 8 + 6
    // A group of two steps knitted three times; the first gives back the repetition
    // merged into the step below it: 2×2 + 2 once, then twice (2×3 + 2) more.
    const ShapeTable group = Table({Step(1, '-', 2, 2), With(Step(1, '-', 2, 2), kShapeRowMovedRepeat, 3),
                                    With(Step(1, '+', 1), 0, 3), Step(1, '0')});
    struct Case {
        const char* what;
        ShapeTable table;
        int last, rows;
    };
    const Case cases[] = {
        {"empty", ShapeTable{}, 49, 0},
        {"first W only", Table({Step(4, 'W'), Step(1, 'W')}), 0, 0},
        {"second W counts", Table({Step(4, 'W'), Step(1, 'W')}), 1, 2},
        {"P once", Table({Step(2, 'P', 3, 3)}), 49, 4},
        {"half turn", Table({half}), 0, 13},
        {"whole turn", Table({whole}), 0, 14},
        {"group", group, 49, 4 + 6 + 16 + 2},
        {"last past the end", group, 99, 28},
        {"last below 0", group, -3, 4},
        {"group not closed yet", group, 1, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(GetTableHeight(c.table, c.last), c.rows) << c.what;
}

TEST(ShapeTables, RowListHasTheTablesHeight) {
    const ShapeTable table = Table({Step(8, '-', 2), With(Step(1, '-', 2, 0), kShapeRowMovedRepeat, 3),
                                    With(Step(1, '+', 1), 0, 3), Step(1, 'F', 3, 2), Step(2, '0')});
    ShapeRowList list;
    // The group gives five steps, the split narrowing four, the 45 empty steps stay.
    EXPECT_EQ(BuildRowList(list, table), 1 + 5 + 4 + 1 + 45);
    EXPECT_EQ(GetTableRows(list, 55), GetTableHeight(table, 49));
    EXPECT_EQ(GetTableRows(list, 55), 16 + (2 + 2 + 2 + 2 + 2) + 4 + 4);
}

TEST(ShapeTables, BuildRowListSplitsNarrowingsAndUnrollsGroups) {
    tagSHAPEROW split = Step(2, 'F', 3, 2);
    split.narrowing = 3;
    split.steal = 2;
    tagSHAPEROW pair = Step(1, 'F', 2);
    pair.narrowing = 3;
    pair.steal = 2;
    const ShapeTable table = Table({split, pair, Step(0.5F, 'F', 3), Step(1, 'F', 5)});
    ShapeRowList list;
    ASSERT_EQ(BuildRowList(list, table, 4), 8);
    struct Expect {
        float turns;
        char op;
        int needles, narrowing, steal;
    };
    const Expect expected[] = {{1.5F, '-', 1, 1, 0}, {0.5F, '-', 2, 2, 1}, {1.5F, '-', 1, 1, 0},
                               {0.5F, '-', 2, 2, 1}, {0.5F, '-', 1, 1, 0}, {0.5F, '-', 1, 1, 0},
                               {0.5F, 'F', 3, 0, 0}, {1, 'F', 5, 0, 0}};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].turns, expected[i].turns) << i;
        EXPECT_EQ(list[i].op, expected[i].op) << i;
        EXPECT_EQ(GetRowNeedles(&list[i]), expected[i].needles) << i;
        EXPECT_EQ(list[i].narrowing, expected[i].narrowing) << i;
        EXPECT_EQ(list[i].steal, expected[i].steal) << i;
        EXPECT_EQ(list[i].repeat, 1) << i;
        EXPECT_EQ(list[i].economiser, 1) << i;
    }

    // A group of value 3 is written three times; its first step, whose only repetition
    // went into the step below, is left out the first time and gets it back later.
    const ShapeTable grouped = Table({Step(8, '-', 2), With(Step(1, '-', 2, 0), kShapeRowMovedRepeat, 3),
                                      With(Step(1, '+', 1), 0, 3), Step(1, 'L', 4)});
    ASSERT_EQ(BuildRowList(list, grouped, 4), 7);
    const char ops[] = {'-', '+', '-', '+', '-', '+', 'L'};
    const int repeats[] = {1, 1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].op, ops[i]) << i;
        EXPECT_EQ(list[i].repeat, repeats[i]) << i;
        EXPECT_EQ(list[i].flags & kShapeRowMovedRepeat, 0) << i;
        EXPECT_EQ(list[i].economiser, 1) << i;
    }
    // A first step that keeps a repetition is written every time, bit 7 given back later.
    const ShapeTable kept = Table({With(Step(1, '-', 2, 2), kShapeRowMovedRepeat, 2), With(Step(1, '0'), 0, 2)});
    ASSERT_EQ(BuildRowList(list, kept, 2), 4);
    EXPECT_EQ(list[0].repeat, 2);
    EXPECT_EQ(list[0].flags & kShapeRowMovedRepeat, kShapeRowMovedRepeat);
    EXPECT_EQ(list[2].repeat, 3);
    EXPECT_EQ(list[2].flags & kShapeRowMovedRepeat, 0);
    EXPECT_EQ(BuildRowList(list, kept, 0), 0);
}

TEST(ShapeTables, EdgeStartKind) {
    struct Case {
        const char* what;
        ShapeTable table;
        int kind, needles;
    };
    const Case cases[] = {
        {"empty", ShapeTable{}, 0, 0},
        {"inner add", Table({Step(0, 'N', 3)}), 1, 3},
        {"quick narrowing then inner add", Table({Step(0.2F, '-', 2), Step(0, '0'), Step(1, 'N', 1)}), 3, 2},
        {"quick narrowing alone", Table({Step(0.2F, '-', 2)}), 2, 2},
        {"quick narrowing then widening", Table({Step(0, '0'), Step(0.2F, '-', 4), Step(1, '+', 1)}), 2, 4},
        {"slow narrowing", Table({Step(0.5F, '-', 2), Step(0, 'N', 1)}), 0, 2},
        {"plain first", Table({Step(1, '0'), Step(0, 'N', 1)}), 0, 0},
    };
    for (const Case& c : cases) {
        uint8_t needles = 99;
        EXPECT_EQ(GetEdgeStartKind(c.table, &needles), c.kind) << c.what;
        EXPECT_EQ(needles, c.needles) << c.what;
        EXPECT_EQ(GetEdgeStartKind(c.table), c.kind) << c.what;
    }
}

TEST(ShapeTables, RowsWhereStepsHappen) {
    // Rows a step: 4, 2 (×3), 2 (×2), 1 (×2), 2, 3 (×2), 2, 2.
    const ShapeRowList list = {Step(2, '0'),         Step(1, 'P', 4, 3), Step(1, 'K', 0, 2),
                               Step(0.5F, 'D', 0, 2), Step(1, 'T'),       Step(1.5F, 'G', 3, 2),
                               Step(1, 'G', 2),       Step(1, '0')};
    EXPECT_EQ(GetHangLineRow(list), 4 + 6 + 4 + 2);
    EXPECT_EQ(GetEdgePullStartRow(list), 4 + 6 + 2);
    EXPECT_EQ(GetEdgePullStopRow(list), 4 + 6 + 4 + 2 + 2);
    EXPECT_EQ(GetFirstShoulderEndRow(list), 4 + 2 + 4 + 2 + 2 + 3);
    EXPECT_EQ(GetShoulderRow(list), 4 + 2 + 4 + 2 + 2 + 3);
    ShapeRowList noRepeat = list;
    noRepeat[2].repeat = 0;
    EXPECT_EQ(GetEdgePullStartRow(noRepeat), 4 + 6);

    // Two shoulder blocks: the first ends a repetition at 4, the top one at 12.
    ShapeRowList blocks = {Step(1, '0'), Step(1, 'G', 2, 2), Step(1, '-', 1), Step(2, 'G', 2),
                           Step(1, 'G', 1), Step(1, '0')};
    EXPECT_EQ(GetFirstShoulderEndRow(blocks), 4);
    EXPECT_EQ(GetShoulderRow(blocks), 12);
    blocks[5].flags = kShapeRowShoulderMark;
    EXPECT_EQ(GetShoulderRow(blocks), -1);
    EXPECT_EQ(GetShoulderRow({Step(1, 'G', 2), Step(1, 'G', 2), Step(1, '0')}), -1);

    const ShapeRowList plain = {Step(1, '0'), Step(1, '-', 2)};
    for (int16_t missing : {GetHangLineRow(plain), GetEdgePullStartRow(plain), GetEdgePullStopRow(plain),
                            GetFirstShoulderEndRow(plain), GetShoulderRow(plain)}) {
        EXPECT_EQ(missing, -1);
    }
}

TEST(ShapeTables, LeadingRuns) {
    // The first outer add is a header; 1.5 turns × 2 rows × 3 = 9, then 0.75 is cut away.
    const ShapeRowList outer = {Step(4, 'W', 6), Step(1.5F, 'W', 2, 3), Step(0.25F, 'W', 3, 1, 3),
                                Step(1, '+', 4), Step(1, 'W', 5)};
    EXPECT_EQ(GetOuterAddRows(outer), 9);
    EXPECT_EQ(GetOuterAddNeedlesAfter(outer, 0), 2 * 3 + 3);
    EXPECT_EQ(GetOuterAddNeedlesAfter(outer, 1), 3);
    EXPECT_EQ(GetOuterAddNeedlesAfter(outer, 2), 0);
    EXPECT_EQ(GetOuterAddNeedlesAfter(outer, 3), 5);
    EXPECT_EQ(GetInnerAddRows({Step(1, 'N', 1, 2), Step(0.5F, 'N', 1), Step(1, '-', 1)}), 5);
    const ShapeRowList shoulder = {Step(1, 'G', 3), Step(0.5F, 'G', 2, 2), Step(1, '0'), Step(1, 'G', 9)};
    EXPECT_EQ(GetShoulderRows(shoulder), 4);
    EXPECT_EQ(GetShoulderNeedles(shoulder), 7);
    EXPECT_EQ(GetShoulderRows({Step(1, '0'), Step(1, 'G', 3)}), 0);
}

TEST(ShapeTables, BindOffRowsAndNeedles) {
    // 'W' header; 4 rows; a narrowing with its moved repetition given back: 2×(3+1) − 2;
    // a flat bind-off without needles counts on; the first with needles ends the count.
    ShapeTable table = Table({Step(3, 'W'), Step(2, '0'), With(Step(1, '-', 1, 3), kShapeRowMovedRepeat),
                              Step(1, 'P', 0, 2), Step(1, 'P', 5, 3), Step(2, 'L', 4, 2), Step(1, 'L', 6)});
    EXPECT_EQ(GetFlatBindOffRow(table), 4 + 6 + 2 + 2);
    EXPECT_EQ(GetFinalBindOffRow(table), 4 + 6 + 2 + 2 + 4);
    EXPECT_EQ(GetFlatBindOffNeedles(table), 0);  // the first 'P' step, needles or not
    EXPECT_EQ(GetFinalBindOffNeedles(table), 4);
    // In a group of 2 the narrowing is knitted 2 + 1 times: 2×4×3 − 2.
    table[2].economiser = 2;
    EXPECT_EQ(GetFlatBindOffRow(table), 4 + 22 + 2 + 2);
    const ShapeTable none = Table({Step(1, '-', 2), Step(1, 'P', 0)});
    EXPECT_EQ(GetFlatBindOffRow(none), -1);
    EXPECT_EQ(GetFinalBindOffRow(none), -1);
    EXPECT_EQ(GetFinalBindOffNeedles(none), 0);
}

TEST(ShapeTables, StepsAtTheFilesLimitsKeepTheirSumsDefined) {
    // A damaged file's steps as the reader lets them through: 10000 turns at 6 rows, 255
    // repeats, one group of 255 with every repetition moved. Every step alone nears the
    // range of an int; two of them pass it.
    ShapeTable table{};
    for (tagSHAPEROW& s : table) s = With(Step(10000, '-', 1, 255, 6), kShapeRowMovedRepeat, 255);
    table[49] = With(Step(10000, 'P', 3, 255, 6), kShapeRowMovedRepeat, 255);
    EXPECT_EQ(GetFlatBindOffRow(table), INT16_MAX);
    table[49].op = 'L';
    EXPECT_EQ(GetFinalBindOffRow(table), INT16_MAX);
    // The height wraps at 16 bits, as every stored height does: 49 steps of 255 × 32767
    // rows, the bind-off's 32767 once, and the group's 254 more knittings of 256 × 32767
    // rows a step.
    const int64_t rows = int64_t{32767} * (49 * 255 + 1 + 50 * 254 * 256);
    EXPECT_EQ(GetTableHeight(table, 49), static_cast<int16_t>(static_cast<uint16_t>(rows)));
}

TEST(ShapeTables, StepNeedlesAtRowCountsFromTheTop) {
    // From the top: 4 (5 needles), 5 (2 needles), 7 and 9 (3 needles, the first step).
    const ShapeRowList list = {Step(1, '-', 3, 2, 3), Step(0.5F, '-', 2), Step(2, '-', 5)};
    struct Case {
        int row, needles, first;
    };
    for (const Case& c : {Case{4, 5, 0}, Case{5, 2, 0}, Case{7, 3, 1}, Case{9, 3, 1}, Case{6, 0, 0},
                          Case{0, 0, 0}, Case{11, 0, 0}}) {
        int first = 0;
        EXPECT_EQ(GetStepNeedlesAtRow(list, c.row, &first), c.needles) << c.row;
        EXPECT_EQ(first, c.first) << c.row;
    }
    EXPECT_EQ(GetStepNeedlesAtRow(list, 9), 3);
}

TEST(ShapeTables, NeckTopWidth) {
    // Left: 6 narrowed, the edge mark ignored, 2 widened; right: the plain step with
    // needles ignored, 6 bound off, a hang line with turns neither.
    const ShapeRowPair vneck = {
        ShapeRowList{Step(1, '-', 2, 3), Step(0, 'B', 5), Step(0, '+', 1, 2)},
        ShapeRowList{Step(0, '0', 4), Step(0, 'P', 3, 2), Step(1, 'D', 7), Step(0, 'G', 0)}};
    for (int mode : {0, 3, 9, 18}) EXPECT_EQ(GetNeckTopWidth(vneck, mode, 4), 14) << mode;
    for (int mode : {1, 2, 11}) EXPECT_EQ(GetNeckTopWidth(vneck, mode, 4), 0) << mode;
    EXPECT_EQ(GetNeckTopWidth(ShapeRowPair{}, 3, 7), 7);
}

TEST(ShapeTables, EdgePairRowsAndNeighbours) {
    EXPECT_EQ(GetEdgePairRows({ShapeRowList{Step(3, '0')}, ShapeRowList{Step(1, '0'), Step(4, '-', 1)}}), 10);
    EXPECT_EQ(GetEdgePairRows({ShapeRowList{Step(3, '0')}, ShapeRowList{}}), 6);
    EXPECT_EQ(GetEdgePairRows(ShapeRowPair{}), 0);

    const ShapeRowList list = {Step(1, 'W'), Step(1, 'W'), Step(1, '+'), Step(1, '0')};
    EXPECT_FALSE(IsPrevOuterAdd(1, list));  // the step before is the header
    EXPECT_TRUE(IsPrevOuterAdd(2, list));
    EXPECT_FALSE(IsPrevOuterAdd(3, list));
    EXPECT_FALSE(IsPrevOuterAdd(9, list));
}

TEST(ShapeTables, AddTopRowKnitsOneRowOfTheTopStepsKnitting) {
    for (int unit = 1; unit <= 6; ++unit) {
        tagSHAPEROW top = With(Step(2, '0', 0, 2, unit), kShapeRowShoulderMark, 3);
        top.colour = 7;
        top.speed = 5;
        // A mark without turns above the knitting stays; the empty step above it takes the row.
        ShapeTable table = Table({Step(3, '-', 2, 1, unit), top, Step(0, 'B', 0, 1, unit), Step(0, '0', 0, 1, unit)});
        const int16_t height = GetTableHeight(table, 49);
        ASSERT_TRUE(AddTopRow(table)) << unit;
        EXPECT_EQ(GetTableHeight(table, 49), height + 1) << unit;
        EXPECT_EQ(table[2].op, 'B');
        const tagSHAPEROW& row = table[3];
        EXPECT_EQ(row.op, '0');
        EXPECT_EQ(row.repeat, 1);
        EXPECT_EQ(row.colour, 7);
        EXPECT_EQ(row.speed, 5);
        EXPECT_EQ(row.economiser, 0);
        EXPECT_EQ(row.flags, 0);
    }
    // Plain knitting done once at the top knits a row longer, even with no step free.
    for (int unit = 1; unit <= 6; ++unit) {
        ShapeTable full{};
        full.fill(Step(1.5F, '0', 0, 1, unit));
        const int16_t height = GetTableHeight(full, 49);
        ASSERT_TRUE(AddTopRow(full)) << unit;
        EXPECT_EQ(GetTableHeight(full, 49), height + 1) << unit;
        EXPECT_EQ(StepRows(full[49]), StepRows(full[48]) + 1) << unit;
    }
    ShapeTable none{};
    EXPECT_FALSE(AddTopRow(none));
    // Repeated plain knitting at the top with no step free: no room for one row.
    ShapeTable full{};
    full.fill(Step(1, '0', 0, 2));
    const ShapeTable before = full;
    EXPECT_FALSE(AddTopRow(full));
    EXPECT_EQ(std::memcmp(&before, &full, sizeof full), 0);
}

TEST(ShapeTables, PadTableRowsFillsTheHighestEmptyStep) {
    ShapeTable table = Table({Step(1, '-', 1), Step(0, '0', 0, 2, 3), Step(0, '0', 0, 3), Step(0, 'L', 3)});
    PadTableRows(table, 3, 7);
    EXPECT_EQ(table[2].turns, 3.5F);
    EXPECT_EQ(table[2].repeat, 1);
    EXPECT_EQ(table[2].rowsPerTurn, 2);
    EXPECT_EQ(table[1].turns, 0.0F);
    PadTableRows(table, 3, 4);  // step 2 has turns now: step 1
    EXPECT_EQ(table[1].turns, 2.0F);
    EXPECT_EQ(table[1].repeat, 1);
    EXPECT_EQ(table[1].rowsPerTurn, 3);
    const ShapeTable before = table;
    PadTableRows(table, 3, 5);  // no empty step left below 3
    EXPECT_EQ(std::memcmp(&before, &table, sizeof table), 0);
    PadTableRows(table, 50, 6);
    EXPECT_EQ(table[49].turns, 3.0F);
}

// Padded rows knit in the colour and density of the step below the padding, skipping the
// empty steps between.
TEST(ShapeTables, PaddedRowsKnitLikeTheRowsBelow) {
    ShapeTable table{};
    table[0] = Step(10, '0');
    table[0].colour = 1;
    table[0].speed = 9;
    table[1] = Step(2, '-', 1);
    table[1].colour = 3;
    table[1].speed = 12;
    PadTableRows(table, 50, 8);
    EXPECT_EQ(table[49].turns, 4.0F);
    EXPECT_EQ(table[49].colour, 3);
    EXPECT_EQ(table[49].speed, 12);
    EXPECT_EQ(table[2].colour, 0);
}

TEST(ShapeTables, NoVNeckShaping) {
    std::array<ShapeTable, 2> vneck{};
    EXPECT_TRUE(HasNoVNeckShaping(vneck[0], vneck[1]));
    vneck[0][3] = Step(1, 'G', 2);
    EXPECT_TRUE(HasNoVNeckShaping(vneck[0], vneck[1]));
    vneck[1][49] = Step(0, 'B');
    EXPECT_FALSE(HasNoVNeckShaping(vneck[0], vneck[1]));
    EXPECT_FALSE(HasNoVNeckShaping(vneck[1], ShapeTable{}));
}

}  // namespace shape_tables_test
}  // namespace korvane
