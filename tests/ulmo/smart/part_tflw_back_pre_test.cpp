#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/smart/ins_rows.h"
#include "ulmo/smart/part_tflw_back_pre.h"

namespace part_tflw_back_pre_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

constexpr int kWidth = 16;
constexpr int kRows = 8;
constexpr uint8_t B = 9;
constexpr uint8_t F = 8;
constexpr uint8_t T = 4;    // front tuck
constexpr uint8_t N = 186;
constexpr uint8_t M = 255;

// Row 0 knits 8 on every needle; the back bed starts being used two rows above it.
struct PreBack {
    TestPattern p{kWidth, kRows};
    SmartContext s;

    explicit PreBack(int backType) {
        s.m_pInsRows.resize(kRows);
        s.m_nBackType = backType;
        p.SetRow(0, 0, Row(kWidth, F));
    }
    // Backing marks on 1-based needles from..to of plane-1 row r.
    void Mark(int r, int from, int to) {
        for (int n = from; n <= to; ++n) p.Row(1, r)[n - 1] = M;
    }
    void Add(int endRow = 4, int first = 1) { AddPreBackStitches(s, p.Planes(), kWidth, kRows, first, endRow); }
};

// Row of 8 with the codes from 1-based needle `from` on.
Row Knit(int from, const Row& codes) {
    Row r(kWidth, F);
    for (size_t i = 0; i < codes.size(); ++i) r[from - 1 + i] = codes[i];
    return r;
}

Row Marked(int from, int to) {
    Row r(kWidth, 0);
    for (int n = from; n <= to; ++n) r[n - 1] = M;
    return r;
}

TEST(AddPreBackStitches, ShortRunsGetNoHoldingStitches) {
    struct Case {
        int from;
        int to;
        Row row0;
    };
    const Case cases[] = {
        {3, 4, Row(kWidth, F)},            // two needles from an odd needle
        {2, 4, Row(kWidth, F)},            // three from an even one
        {3, 5, Knit(3, {B, T, B})},
        {2, 5, Knit(2, {N, B, T, B})},
    };
    for (const Case& c : cases) {
        PreBack b(0);
        b.Mark(2, c.from, c.to);
        b.Add();
        EXPECT_EQ(b.p.GetRow(0, 0), c.row0) << c.from << ".." << c.to;
        const bool written = c.row0 != Row(kWidth, F);
        EXPECT_EQ(b.p.GetRow(1, 0), written ? Marked(c.from, c.to) : Row(kWidth, 0)) << c.from;
        EXPECT_EQ(b.p.GetRow(1, 2), Row(kWidth, 0)) << "the marks above are consumed";
    }
}

TEST(AddPreBackStitches, HoldingStitchesByBackingType) {
    struct Case {
        int type;
        Row stitches;  // needles 1..7
    };
    const Case cases[] = {
        {0, {B, T, B, T, B, T, B}},
        {2, {B, T, N, B, T, N, B}},
        {3, {B, N, T, N, B, N, N}},
        {1, {10, 10, 10, 10, 10, 10, 10}},
        {11, {10, 10, 10, 10, 10, 10, 10}},
        {13, {10, 10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        PreBack b(c.type);
        b.p.SetRow(0, 0, Row(kWidth, 0));
        b.s.m_pInsRows[0].push_back(NewInsRow(kWidth));
        b.s.m_pInsRows[0][0].row.assign(kWidth, F);
        b.Mark(2, 1, 7);
        b.Add();
        EXPECT_EQ(b.s.m_pInsRows[0][0].row, Knit(1, c.stitches)) << c.type;
        EXPECT_EQ(b.p.GetRow(0, 0), Row(kWidth, 0)) << "a row with passes keeps its plane row";
        EXPECT_EQ(b.p.GetRow(1, 0), Marked(1, 7)) << c.type;
    }
}

TEST(AddPreBackStitches, OtherBackingTypesWriteAndMarkNothing) {
    PreBack b(5);
    b.Mark(2, 1, 7);
    b.Add();
    EXPECT_EQ(b.p.GetRow(0, 0), Row(kWidth, F));
    EXPECT_EQ(b.p.GetRow(1, 0), Row(kWidth, 0));
}

// A run still open at the last needle is closed there; type 0 copies into a plain row
// only between odd needles of its knitted extent.
TEST(AddPreBackStitches, ARunOpenAtTheLastNeedleIsClosedThere) {
    PreBack b(0);
    b.Mark(2, 13, 16);
    b.Add();
    EXPECT_EQ(b.p.GetRow(0, 0), Knit(13, {B, T, B, F}));
    EXPECT_EQ(b.p.GetRow(1, 0), Marked(13, 16));
}

// Where the back bed is already used one row lower, no run starts; the back stitches
// of passes count like marks.
TEST(AddPreBackStitches, OnlyWhereTheBackBedStartsBeingUsed) {
    PreBack b(0);
    b.p.SetRow(0, 1, Row(kWidth, F));
    tagINSROW pass = NewInsRow(kWidth);
    for (int n = 3; n <= 7; ++n) pass.row[n - 1] = B;
    b.s.m_pInsRows[2].push_back(pass);
    b.Mark(3, 3, 9);
    b.Add(5);
    EXPECT_EQ(b.p.GetRow(0, 0), Knit(3, {B, T, B, T, B}));
    // Row 3 adds back stitches only on needles 8 and 9: too short a run.
    EXPECT_EQ(b.p.GetRow(0, 1), Row(kWidth, F));
    EXPECT_EQ(b.p.GetRow(1, 3), Row(kWidth, 0));
}

// Three needles under three carrier colours whose middle one differs from both sides
// leave the middle needle without a tuck.
TEST(AddPreBackStitches, ALoneMiddleColourGetsNoTuck) {
    PreBack b(0);
    b.p.SetRow(0, 0, Knit(3, {161, 162, 161}));
    b.Mark(2, 3, 5);
    b.Add();
    EXPECT_EQ(b.p.GetRow(0, 0), Knit(3, {B, 162, B}));

    PreBack same(0);
    same.p.SetRow(0, 0, Knit(3, {161, 161, 162}));
    same.Mark(2, 3, 5);
    same.Add();
    EXPECT_EQ(same.p.GetRow(0, 0), Knit(3, {B, T, B}));
}

// An end row past the canvas stops at the canvas' last row; rows without lists take
// their stitches into the plane row.
TEST(AddPreBackStitches, AnEndRowPastTheCanvasStopsAtItsLastRow) {
    PreBack b(2);
    b.s.m_pInsRows.clear();
    b.p.SetRow(0, kRows - 3, Row(kWidth, F));
    b.Mark(kRows - 1, 1, 4);
    b.Add(kRows + 5);
    EXPECT_EQ(b.p.GetRow(0, kRows - 3), Knit(1, {B, T, N, B}));
    EXPECT_EQ(b.p.GetRow(1, kRows - 1), Row(kWidth, 0));
}

TEST(GetPassBedFlags, FrontInTheLowNibbleBackInTheHigh) {
    InsRowList passes(2, NewInsRow(4));
    passes[0].row = {F, B, 0, 10};
    passes[1].row = {B, B, F, 0};
    uint8_t flags[4] = {};
    GetPassBedFlags(flags, passes, 4);
    EXPECT_EQ(Row(flags, flags + 4), (Row{0x11, 0x10, 0x01, 0}));
}

TEST(MergePreBackStitches, OnlyFrontStitchesTakeTheHoldingStitch) {
    InsRowList passes(1, NewInsRow(5));
    passes[0].row = {F, B, F, 0, F};
    const uint8_t stitches[5] = {B, T, 0, T, N};
    MergePreBackStitches(passes, stitches, 5);
    EXPECT_EQ(passes[0].row, (Row{B, B, F, 0, N}));
}

TEST(AddPreBackStitches, RowsBelowTheFirstAreLeftAlone) {
    // From row 2 on only the back bed used from row 3 on is looked at: row 2's use gets
    // no holding stitches in row 0.
    PreBack b(0);
    b.Mark(2, 3, 5);
    b.Add(4, 2);
    EXPECT_EQ(b.p.GetRow(0, 0), Row(kWidth, F));
    EXPECT_EQ(b.p.GetRow(1, 0), Row(kWidth, 0));
}

}  // namespace part_tflw_back_pre_test
