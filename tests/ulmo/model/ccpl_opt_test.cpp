// Option rows and the row-level functions of the colour-code model.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace ccpl_opt_test {

using zt_test::TestPattern;
using Bytes = std::vector<uint8_t>;
using OptBytes = std::map<int, uint8_t>;

// Carrier c takes bit c - 1, so Mask({3, 5}) is 0x14 and carrier 16 is the top bit, 0x8000. Pass 1
// to 16 only: the cast would cut off 17, and 0 would shift by a negative count.
uint16_t Mask(std::initializer_list<int> carriers) {
    uint16_t mask = 0;
    for (int c : carriers) mask |= static_cast<uint16_t>(1u << (c - 1));
    return mask;
}

void SetOpt(uint8_t* opt, const OptBytes& bytes) {
    for (const auto& [byte, value] : bytes) opt[byte] = value;
}

// ---- CopyOpt

TEST(CcplCopyOpt, ClearsExactlyThePerRowWorkBytes) {
    uint8_t src[132];
    // The values run from 1 to 132, so none is 0 and no two are equal. A cleared byte can't pass
    // for a copied one, and a copy from a wrong offset shows up.
    for (int i = 0; i < 132; ++i) src[i] = static_cast<uint8_t>(i + 1);
    uint8_t des[132];
    CCPL::CopyOpt(des, src, 132);

    const std::vector<int> cleared = {3,  9,  13, 18, 19, 54,  55,  56,  62,
                                      65, 75, 76, 77, 95, 112, 119, 122, 125};
    for (int i = 0; i < 132; ++i) {
        const bool clear = std::find(cleared.begin(), cleared.end(), i) != cleared.end();
        EXPECT_EQ(des[i], clear ? 0 : src[i]) << "byte " << i;
    }
    // Carriers, wide carriers, densities and the source row stay as they were.
    for (int i : {59, 60, 61, 67, 68, 69, 24, 25, 88, 89}) EXPECT_EQ(des[i], i + 1);
}

// With a length of 60, bytes 54 to 56 are still cleared, but the work bytes from 62 up lie outside
// the copy. They must keep their old content, so clearing has to respect the length just as
// copying does.
TEST(CcplCopyOpt, ShortLengthWritesNothingBeyondIt) {
    uint8_t src[132];
    std::memset(src, 0x11, sizeof src);
    uint8_t des[132];
    std::memset(des, 0xEE, sizeof des);
    CCPL::CopyOpt(des, src, 60);
    const std::vector<int> cleared = {3, 9, 13, 18, 19, 54, 55, 56};
    for (int i = 0; i < 60; ++i) {
        const bool clear = std::find(cleared.begin(), cleared.end(), i) != cleared.end();
        EXPECT_EQ(des[i], clear ? 0 : 0x11) << "byte " << i;
    }
    for (int i = 60; i < 132; ++i) EXPECT_EQ(des[i], 0xEE) << "byte " << i;
}

// ---- GetHeight and GetMastEnd

struct EndCase {
    std::string name;
    Bytes marks;  // byte 95 of rows 1..n
    int height;
};

TEST(CcplGetHeight, ReturnsTheEndRowNotACount) {
    // The end marks are 1, 10, 16 and 19. With 19 on row 4 and 10 on row 5 the answer is 4, so the
    // order of the rows decides, not the value of the mark.
    const EndCase cases[] = {
        {"end mark 1 on row 3", {0, 0, 1, 0, 0}, 3},
        {"combined mark 16 only", {0, 16, 0}, 2},
        {"marks 10 and 19 count", {0, 0, 0, 19, 10}, 4},
        {"the first end row wins", {0, 1, 1}, 2},
        {"4 (body end) is no end row", {4, 0, 4}, -1},
        {"2, 3, 5, 6 and 20 are no end rows", {2, 3, 5, 6, 20}, -1},
        {"no mark at all", {0, 0}, -1},
    };
    for (const EndCase& c : cases) {
        TestPattern p(4, static_cast<int>(c.marks.size()));
        for (size_t r = 0; r < c.marks.size(); ++r) p.OptRow(static_cast<int>(r))[95] = c.marks[r];
        EXPECT_EQ(CCPL::GetHeight(p.Opt(), 132, p.Rows()), c.height) << c.name;
        // A record width of 130 is rounded up to the 132-byte stride.
        EXPECT_EQ(CCPL::GetHeight(p.Opt(), 130, p.Rows()), c.height) << c.name;
    }
}

TEST(CcplGetHeight, CountLimitsTheRowsRead) {
    TestPattern p(4, 5);
    p.OptRow(4)[95] = 1;
    EXPECT_EQ(CCPL::GetHeight(p.Opt(), 132, 4), -1);
    EXPECT_EQ(CCPL::GetHeight(p.Opt(), 132, 5), 5);
}

// Body ends (4) stand on rows 2 and 5, and the 1 on row 4 must not be taken for one: from row 3
// the search passes it and returns 5. Finding nothing gives 0 here, where GetHeight gives -1.
TEST(CcplGetMastEnd, FindsBodyEndFromTheFirstRow) {
    TestPattern p(4, 6);
    p.OptRow(1)[95] = 4;
    p.OptRow(3)[95] = 1;
    p.OptRow(4)[95] = 4;
    const struct {
        int first;
        // Last row to look at, not a number of rows: {3, 4, 0} examines rows 3 and 4 and so misses
        // the mark on row 5.
        int count;
        int expected;
    } cases[] = {{1, 6, 2}, {0, 6, 2}, {2, 6, 2}, {3, 6, 5}, {6, 6, 0}, {3, 4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CCPL::GetMastEnd(p.Opt(), 132, c.first, c.count), c.expected)
            << "first " << c.first << " count " << c.count;
    }
}

// ---- GetFirstGauzeOfCloth

struct OptRowsCase {
    std::string name;
    std::vector<OptBytes> rows;
    uint8_t expected;
};

// A plain row offers byte 59, then byte 60, if the value is 1 to 16. With 17 and 0 in row 1, and 0
// and 16 in row 2, the first row has nothing usable and the answer is 16. If no row qualifies the
// result is 1, which looks the same as a carrier 1 that was found.
TEST(CcplGetFirstGauzeOfCloth, CarrierOfTheFirstPlainRow) {
    const OptRowsCase cases[] = {
        {"no plain rows", {{{54, 59}, {59, 3}}, {{54, 81}, {60, 4}}}, 1},
        {"no rows", {}, 1},
        {"byte 59 first", {{{59, 5}, {60, 6}}}, 5},
        {"byte 60 when 59 is none", {{{59, 0}, {60, 6}}}, 6},
        {"jacquard rows passed over", {{{54, 21}, {59, 2}}, {{59, 7}}}, 7},
        {"rows without a carrier 1-16 passed over", {{{59, 17}, {60, 0}}, {{59, 0}, {60, 16}}}, 16},
        {"knit type 1 is plain", {{{54, 1}, {59, 9}}}, 9},
    };
    for (const OptRowsCase& c : cases) {
        TestPattern p(4, static_cast<int>(c.rows.size()));
        for (size_t r = 0; r < c.rows.size(); ++r) SetOpt(p.OptRow(static_cast<int>(r)), c.rows[r]);
        EXPECT_EQ(CCPL::GetFirstGauzeOfCloth(p.Opt(), p.Rows()), c.expected) << c.name;
    }
}

// ---- GetNextValidGauze

struct ValidRow {
    OptBytes opt;
    Bytes plane0;
    Bytes plane1;
};

struct NextValidCase {
    std::string name;
    std::vector<ValidRow> rows;
    // `from` and `to` bound the needles, `first` is the row to start on; all three count from 1.
    int from, to, first;
    uint8_t expected;
};

// A plain row answers with byte 59 alone. The jacquard and air-layer rows here answer with a
// carrier colour of plane 0, or failing that with the first value 1 to 16 of plane 1. A row
// without a valid carrier hands over to the next: 0 in row 1 leads to 163 in row 2, hence 3. If
// every row fails, the last row's value comes back, so a result such as 17 is no usable carrier.
TEST(CcplGetNextValidGauze, FirstCarrierFromTheRowOn) {
    const NextValidCase cases[] = {
        {"plain row without carrier, then a jacquard row's carrier colour",
         {{{{59, 0}}, {}, {}}, {{{54, 59}}, {1, 1, 163}, {}}},
         1,
         8,
         1,
         3},
        {"no carrier colour: the structure plane's first 1-16",
         {{{{54, 59}}, {1, 1}, {0, 20, 6}}},
         1,
         8,
         1,
         6},
        {"carrier colours outside from..to are not seen",
         {{{{54, 59}}, {163, 0, 0, 165}, {}}},
         2,
         8,
         1,
         5},
        {"air-layer colour", {{{{54, 76}}, {243}, {}}}, 1, 8, 1, 3},
        {"plain row gives byte 59", {{{{59, 4}}, {161}, {}}}, 1, 8, 1, 4},
        {"knit type 1 is a plain row", {{{{54, 1}, {59, 9}}, {161}, {}}}, 1, 8, 1, 9},
        {"starts at the given row", {{{{59, 4}}, {}, {}}, {{{59, 5}}, {}, {}}}, 1, 8, 2, 5},
        {"nothing valid: the last row's value",
         {{{{59, 0}}, {}, {}}, {{{59, 17}}, {}, {}}},
         1,
         8,
         1,
         17},
        {"no row examined", {{{{59, 4}}, {}, {}}}, 1, 8, 2, 0},
    };
    for (const NextValidCase& c : cases) {
        TestPattern p(8, static_cast<int>(c.rows.size()));
        for (size_t r = 0; r < c.rows.size(); ++r) {
            SetOpt(p.OptRow(static_cast<int>(r)), c.rows[r].opt);
            p.SetRow(0, static_cast<int>(r), c.rows[r].plane0);
            p.SetRow(1, static_cast<int>(r), c.rows[r].plane1);
        }
        EXPECT_EQ(CCPL::GetNextValidGauze(p.Planes(), p.Width(), c.from, c.to, c.first, p.Rows(),
                                          p.Opt()),
                  c.expected)
            << c.name;
    }
}

// ---- GetGauzeUsed

struct UsedCase {
    std::string name;
    OptBytes opt;
    Bytes plane0;
    Bytes plane1;
    uint16_t expected;
};

// Holds a yarn table of 32 groups with 32 three-byte records each. Group 1 names carriers 2 and 4
// and group 2 only carrier 9, so the resulting mask shows which group was read.
class CcplGetGauzeUsed : public testing::Test {
protected:
    CcplGetGauzeUsed() : yarn_(32 * 32 * 3, 0) {
        SetYarn(1, 0, 1, 2, 4);
        SetYarn(2, 0, 1, 9, 0);
    }
    void SetYarn(int group, int record, uint8_t colour, uint8_t carrier, uint8_t second) {
        // Groups count from 1 and records from 0: group 2, record 0 starts at (1 * 32 + 0) * 3 =
        // 96.
        uint8_t* r = yarn_.data() + ((group - 1) * 32 + record) * 3;
        r[0] = colour;
        r[1] = carrier;
        r[2] = second;
    }
    Bytes yarn_;
};

// Many cases also plant carriers where their knit type must not look. Type 71 has 7 in byte 59 and
// 161 in plane 0, yet only the structure values 3 and 5 count. Type 70 leaves out the both-bed
// colour 123, which type 81 with style 1 takes as carrier 3.
TEST_F(CcplGetGauzeUsed, CarriersByKnitType) {
    // The meaning of an option byte depends on the knit type in byte 54: byte 56 is a yarn group
    // in a jacquard row, but a carrier in a type 76 row, where 10 adds carrier 10.
    const UsedCase cases[] = {
        {"71: structure values 1-16", {{54, 71}, {59, 7}}, {161}, {3, 3, 0, 17, 5}, Mask({3, 5})},
        {"jacquard, yarn group 0 reads group 1", {{54, 21}, {56, 0}}, {}, {}, Mask({2, 4})},
        {"jacquard, yarn group 2", {{54, 162}, {56, 2}}, {}, {}, Mask({9})},
        {"91: structure values and bytes 59, 67",
         {{54, 91}, {59, 1}, {67, 2}, {60, 3}},
         {},
         {6, 6, 0, 7},
         Mask({1, 2, 6, 7})},
        {"81 style 1: carrier colours of plane 0",
         {{54, 81}, {55, 1}},
         {161, 142, 123, 5, 241},
         {9},
         Mask({1, 2, 3})},
        {"81 style 2: plane 1, plain values too",
         {{54, 81}, {55, 2}},
         {162},
         {4, 161, 0, 20},
         Mask({1, 4})},
        {"70: front and back carrier colours", {{54, 70}}, {161, 142, 123, 245}, {}, Mask({1, 2})},
        {"59: carrier colours and bytes 67, 68",
         {{54, 59}, {59, 3}, {67, 7}, {68, 8}},
         {161, 245},
         {},
         Mask({1, 5, 7, 8})},
        {"60 likewise", {{54, 60}, {69, 3}, {68, 8}}, {164}, {}, Mask({4, 8})},
        {"40: carrier colours only", {{54, 40}, {59, 9}}, {163, 244}, {}, Mask({3, 4})},
        {"50 likewise", {{54, 50}}, {130}, {}, Mask({10})},
        {"77 likewise", {{54, 77}, {67, 2}}, {150}, {}, Mask({10})},
        {"76: carrier colours and bytes 67, 56",
         {{54, 76}, {59, 2}, {67, 6}, {56, 10}},
         {241},
         {},
         Mask({1, 6, 10})},
        {"plain: bytes 59-61 and 67-69",
         {{59, 1}, {60, 2}, {61, 3}, {67, 4}, {68, 5}, {69, 6}},
         {170},
         {},
         Mask({1, 2, 3, 4, 5, 6})},
        {"knit type 1 is plain", {{54, 1}, {59, 11}}, {}, {}, Mask({11})},
        {"values above 16 add nothing", {{59, 17}, {60, 255}}, {}, {}, 0},
        {"yarn-knot carrier in any row", {{54, 70}, {62, 12}}, {}, {}, Mask({12})},
    };
    for (const UsedCase& c : cases) {
        TestPattern p(8, 1);
        SetOpt(p.OptRow(0), c.opt);
        p.SetRow(0, 0, c.plane0);
        p.SetRow(1, 0, c.plane1);
        EXPECT_EQ(CCPL::GetGauzeUsed(p.Planes(), p.Width(), 1, p.Opt(), 132, yarn_.data()),
                  c.expected)
            << c.name;
    }
}

TEST_F(CcplGetGauzeUsed, UnitesTheRowsUpToTheHeight) {
    TestPattern p(8, 3);
    SetOpt(p.OptRow(0), {{59, 1}});
    SetOpt(p.OptRow(1), {{54, 40}});
    p.SetRow(0, 1, {0, 165});
    SetOpt(p.OptRow(2), {{59, 16}});
    EXPECT_EQ(CCPL::GetGauzeUsed(p.Planes(), 8, 2, p.Opt(), 132, yarn_.data()), Mask({1, 5}));
    EXPECT_EQ(CCPL::GetGauzeUsed(p.Planes(), 8, 3, p.Opt(), 132, yarn_.data()), Mask({1, 5, 16}));
}

// ---- HasKnitInLine

struct KnitCase {
    std::string name;
    Bytes row;
    uint8_t type;
    uint8_t macro;   // option byte 9
    uint8_t cancel;  // option byte 12
    int expected;
};

// Two macro tables, all 0 except for the steps the cases need. Per macro, the first has 64 steps
// for each of 64 colour codes and the second 64 steps for each of 48 fields.
class CcplHasKnitInLine : public testing::Test {
protected:
    CcplHasKnitInLine() : macro1_(64 * 64 * 64, 0), macro2_(64 * 48 * 64, 0) {
        Column(0, 161)[3] = 1;    // knits at step 3
        Column(0, 130)[0] = 100;  // only codes a macro column skips
        Column(0, 130)[1] = 121;
        Column(0, 130)[2] = 243;
        Column(0, 137)[0] = 20;  // knit and transfer at step 0
        Column(0, 138)[2] = 20;  // ... at step 2, where macro 0 cancels
        Field(0, 0)[2] = 1;
        // Column 139 stays empty in macro 0, so this code knits with macro number 2 but not with 0
        // or 65.
        Column(1, 139)[2] = 20;  // macro 1 does not cancel at step 2
        Column(0, 140)[1] = 70;  // transfer first, then knit
        Column(0, 178)[1] = 20;  // knit and transfer at step 1, not cancelled by the macro
    }
    // Codes 120 to 183 map to columns 0 to 63: code 161 of macro 0 starts at (161 - 120) * 64 =
    // 2624. Code 184 would land in the next macro's first column.
    uint8_t* Column(int macro, int code) { return &macro1_[(macro * 64 + code - 120) * 64]; }
    uint8_t* Field(int macro, int field) { return &macro2_[(macro * 48 + field) * 64]; }

    int Run(const KnitCase& c) {
        uint8_t opt[132] = {};
        opt[54] = c.type;
        opt[9] = c.macro;
        opt[12] = c.cancel;
        return CCPL::HasKnitInLine(c.row.data(), static_cast<int>(c.row.size()), opt,
                                   macro1_.data(), macro2_.data(), zt_test::StandardActStep());
    }

    Bytes macro1_;
    Bytes macro2_;
};

TEST_F(CcplHasKnitInLine, Cases) {
    // The cancel flag removes a knit-and-transfer stitch but not one that transfers first: 20
    // gives 0 and 70 still gives 1. For a macro code the row's flag covers step 0 only, and the
    // macro's own field covers its steps. So 137 is cancelled by the row, 138 at step 2 by the
    // macro, and 178 at step 1 by neither. With 182 and cancel 5 the result is 0 although the next
    // needle holds a knitting 1.
    const KnitCase cases[] = {
        {"only 241 in a plain row", {241}, 0, 0, 0, 0},
        {"only 241 in an air-layer row", {241}, 76, 0, 0, 1},
        {"codes that never knit", {0, 15, 17, 100, 110, 157, 184, 185, 238, 239, 240}, 0, 0, 0, 0},
        {"front knit", {0, 1}, 0, 0, 0, 1},
        {"back tuck", {5}, 0, 0, 0, 1},
        {"knit and transfer", {20}, 0, 0, 0, 1},
        {"knit and transfer, cancel knitting set", {20}, 0, 0, 1, 0},
        {"knit and transfer, cancel knitting 3", {20}, 0, 0, 3, 0},
        {"transfer first then knit counts although cancelled", {70}, 0, 0, 1, 1},
        {"a non-knitting first action still counts", {235}, 0, 0, 1, 1},
        {"carrier colour in an inlay row", {161}, 40, 0, 0, 1},
        {"carrier colour in a V-neck row", {142}, 91, 0, 0, 1},
        {"carrier colour in a plain row follows its macro column", {161}, 0, 0, 0, 1},
        {"empty macro column", {162}, 0, 0, 0, 0},
        {"user colour in an inlay row follows its column", {120}, 40, 0, 0, 0},
        {"column of skipped codes", {130}, 0, 0, 0, 0},
        {"column knit-and-transfer at step 0", {137}, 0, 0, 0, 1},
        {"... cancelled by the row at step 0", {137}, 0, 0, 1, 0},
        {"... cancelled by the macro at step 2", {138}, 0, 0, 0, 0},
        {"macro number 2 selects macro 1", {139}, 0, 2, 0, 1},
        {"macro number 0 selects macro 0", {139}, 0, 0, 0, 0},
        {"macro number 65 selects macro 0", {139}, 0, 65, 0, 0},
        {"column whose code transfers first", {140}, 0, 0, 1, 1},
        {"the row's cancel flag acts on step 0 only", {178}, 0, 0, 1, 1},
        {"182 with cancel 4-14 ends the test", {182, 1}, 0, 0, 5, 0},
        {"183 with cancel 14 ends the test", {183, 1}, 0, 0, 14, 0},
        {"182 without cancel", {182, 1}, 0, 0, 0, 1},
        {"182 with cancel 15", {182, 1}, 0, 0, 15, 1},
        {"182 in a jacquard row with cancel 5", {182, 1}, 59, 0, 5, 1},
    };
    for (const KnitCase& c : cases) EXPECT_EQ(Run(c), c.expected) << c.name;
}

// ---- GetAutoTranData

TEST(CcplGetAutoTranData, TransfersWhereTheLoopBedChanges) {
    // A write needs loops on different beds: 1 then 2 gives 100, 2 then 1 gives 110. Code 3 loops
    // on both beds, so the next row decides. Where the next row uses both beds (3, 121) or has no
    // loop (0, 241), the needle is left alone.
    const struct {
        uint8_t code;
        uint8_t next;
        uint8_t written;  // 0: the needle is left as it was
    } cases[] = {
        {1, 2, 100},   {2, 1, 110},  {3, 1, 110},  {3, 2, 100},   {1, 1, 0},     {2, 2, 0},
        {3, 3, 0},     {1, 3, 0},    {2, 3, 0},    {1, 141, 100}, {2, 161, 110}, {3, 161, 110},
        {3, 142, 100}, {2, 121, 0},  {1, 0, 0},    {3, 0, 0},     {1, 241, 0},   {2, 255, 0},
        {0, 2, 0},     {21, 1, 110}, {70, 2, 100}, {8, 2, 0},
    };
    // The cases form one row, a needle each. The return value therefore tells only that something
    // was written, and the needles are checked one by one below.
    const int width = static_cast<int>(std::size(cases));
    Bytes row, next, out(width, 7);
    for (const auto& c : cases) {
        row.push_back(c.code);
        next.push_back(c.next);
    }
    EXPECT_EQ(CCPL::GetAutoTranData(out.data(), row.data(), next.data(), width,
                                    zt_test::StandardActStep()),
              1);
    for (int i = 0; i < width; ++i) {
        const uint8_t expected = cases[i].written != 0 ? cases[i].written : 7;
        EXPECT_EQ(out[i], expected)
            << "code " << int(cases[i].code) << " then " << int(cases[i].next);
    }
}

TEST(CcplGetAutoTranData, AirLayerColoursReadTheEmptyRecord249) {
    // In a table where 245 had a bed of its own, the next row's 245 still reads 249.
    zt_test::ActStepTable table;
    std::memcpy(table, zt_test::StandardActStep(), sizeof table);
    table[245][4] = 2;
    table[249][4] = 0;
    // Both needles knit 1. The first meets 245 and must stay 0 although 245's own record was given
    // a bed; the second meets 2 and gets 100, which shows that transfers do work with the altered
    // table.
    const Bytes row = {1, 1};
    const Bytes next = {245, 2};
    Bytes out(2, 0);
    EXPECT_EQ(CCPL::GetAutoTranData(out.data(), row.data(), next.data(), 2, table), 1);
    EXPECT_EQ(out, (Bytes{0, 100}));
}

// None of the needles has a reason to transfer: the bed stays the same (1 then 1, 1 then 161) or
// the next needle is empty (2 then 0, 3 then 0).
TEST(CcplGetAutoTranData, NothingWrittenReturnsZero) {
    const Bytes row = {1, 2, 3, 1};
    const Bytes next = {1, 0, 0, 161};
    Bytes out(4, 0);
    EXPECT_EQ(
        CCPL::GetAutoTranData(out.data(), row.data(), next.data(), 4, zt_test::StandardActStep()),
        0);
    EXPECT_EQ(out, Bytes(4, 0));
}

// ---- GetTflwNeckGauzeMask

TEST(CcplGetTflwNeckGauzeMask, MarksRowsWhoseNeckPartsShareNoCarrier) {
    TestPattern p(16, 6);
    // Row 1: carrier 1 left of the gap, 3 right of it.
    p.SetRow(0, 0, {161, 1, 1, 1, 0, 0, 0, 0, 163, 1, 1, 1});
    // Row 2: both parts knit carrier 1.
    p.SetRow(0, 1, {161, 1, 0, 0, 0, 0, 161, 1});
    // Row 3: the first gap's parts share carrier 1, the second gap's do not.
    p.SetRow(0, 2, {161, 1, 0, 0, 0, 0, 161, 1, 0, 0, 0, 0, 164, 1});
    // Row 4: a gap of three needles is no neck.
    p.SetRow(0, 3, {162, 1, 0, 0, 0, 165, 1});
    // Row 5: a plain row with a neck is not examined.
    p.SetRow(0, 4, {166, 1, 0, 0, 0, 0, 167, 1});
    // Row 6: no-selection codes count as no stitch inside the gap.
    p.SetRow(0, 5, {168, 1, 0, 16, 186, 235, 169, 1});
    for (int r : {0, 1, 3, 5}) p.OptRow(r)[54] = 59;
    p.OptRow(2)[54] = 60;

    uint8_t marks[6] = {};
    // The result packs the right parts into the low 16 bits and the left parts into the high 16.
    // Rows 1, 3 and 6 give {3, 4, 9} = 0x010C and {1, 8} = 0x0081, together 0x0081010C. Row 3
    // counts through its second gap alone.
    const uint32_t mask = CCPL::GetTflwNeckGauzeMask(p.Plane(0), 16, 1, 6, p.Opt(), marks);
    EXPECT_EQ(Bytes(marks, marks + 6), (Bytes{1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(mask & 0xFFFF, Mask({3, 4, 9}));  // right parts
    EXPECT_EQ(mask >> 16, Mask({1, 8}));        // left parts

    // Only the rows first..count are examined.
    uint8_t some[6] = {};
    // Of rows 2 to 5 only row 3 qualifies, giving 0x00010008. The cast comes before the shift
    // because a left carrier 16 would overflow a signed int. Marks go by the pattern's row, so row
    // 3 sets index 2 even when the search starts at row 2.
    EXPECT_EQ(CCPL::GetTflwNeckGauzeMask(p.Plane(0), 16, 2, 5, p.Opt(), some),
              Mask({4}) | (static_cast<uint32_t>(Mask({1})) << 16));
    EXPECT_EQ(Bytes(some, some + 6), (Bytes{0, 0, 1, 0, 0, 0}));
}

// ---- HasColorInCol

TEST(CcplHasColorInCol, LooksAtOneColumnOfTheGivenRows) {
    TestPattern p(5, 3);
    p.SetRow(0, 0, {9, 0, 0, 0, 4});
    p.SetRow(0, 1, {0, 7, 0, 0, 0});
    p.SetRow(0, 2, {0, 0, 0, 0, 9});
    // `count` is the last row and `column` counts from 1. The case {1, 3, 6, 0, 0} looks for code
    // 0 just past a width of 5: without a column check, row 1's sixth cell would be row 2's first,
    // which is 0 and would match.
    const struct {
        int first, count, column;
        uint8_t code;
        int expected;
    } cases[] = {
        {1, 3, 2, 7, 1}, {1, 3, 1, 9, 1}, {2, 3, 1, 9, 0}, {1, 3, 5, 9, 1},
        {1, 2, 5, 9, 0}, {1, 3, 3, 7, 0}, {1, 3, 0, 9, 0}, {1, 3, 6, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCPL::HasColorInCol(p.Plane(0), 5, c.first, c.count, c.column, c.code),
                  c.expected)
            << "rows " << c.first << ".." << c.count << " column " << c.column;
    }
}

}  // namespace ccpl_opt_test
