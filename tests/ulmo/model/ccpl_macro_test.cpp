// User-macro colours, the macro spread and the overlap rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

using ulmo::GetOptSrcLine;
using ulmo::SetOptSrcLine;

namespace ccpl_macro_test {

using zt_test::TestPattern;
using Bytes = std::vector<uint8_t>;

// Checks three jobs on pattern rows: finding user-macro colours, replacing a macro row by one row
// per macro step, and turning overlap codes into a plain row with transfer rows above it. The two
// expanding calls work in place on planes and option records, so the tests provide spare rows and
// also compare the rows around the expanded one. HasMacroColor returns a colour or a number of
// steps, depending on the overload. SpreadUnion returns 0 or a negative code, and GetOverlapData
// returns 1 after expanding, 0 when there is nothing to do and a negative code on failure.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// The parentheses matter: braces would build a vector of the two values instead of n copies of
// code.
Bytes Rep(uint8_t code, int n) { return Bytes(static_cast<size_t>(n), code); }

// Owns two zeroed macro tables with room for 64 macros of up to 64 steps. The first has 64 colour
// columns per macro, the second 48 option fields. A test writes only the steps it needs, and a
// step left at 0 counts as empty.
class MacroBlocks {
public:
    MacroBlocks() : macro1_(64 * 64 * 64, 0), macro2_(64 * 48 * 64, 0) {}
    // Returns step 0 of one colour column; the steps follow byte by byte. Codes 120 to 183 fill
    // the 64 columns, so code 125 of macro index 1 starts at (64 + 5) * 64 = 4416. A code outside
    // that range would land in another macro's columns or outside the table.
    uint8_t* Column(int index, int code) { return &macro1_[(index * 64 + code - 120) * 64]; }
    // Works like Column with 48 fields per macro: field 46 of macro index 3 starts at (144 + 46) *
    // 64 = 12160.
    uint8_t* Field(int index, int field) { return &macro2_[(index * 48 + field) * 64]; }
    const uint8_t* Block1() const { return macro1_.data(); }
    const uint8_t* Block2() const { return macro2_.data(); }

private:
    Bytes macro1_;
    Bytes macro2_;
};

// ---- HasMacroColor

TEST(CcplMacroColor, FirstMacroColourOfARange) {
    // Macro colours are 120 to 183 without 157. In rows of type 40 and 50 carrier colours are
    // passed over as well, so 130 150 137 gives 137 in type 50, while a jacquard row stops at 150.
    // The result is 0 when no colour is left.
    const struct {
        std::string name;
        Bytes row;
        uint8_t type;
        int expected;
    } cases[] = {
        {"161 in an inlay row (40)", {161}, 40, 0},
        {"161 in a plain row", {161}, 0, 161},
        {"carrier colours in a hanging-inlay row (50)", {130, 150, 137}, 50, 137},
        {"carrier colours in a jacquard row", {0, 150, 137}, 21, 150},
        {"157 is no macro colour", {157, 184, 119, 1}, 0, 0},
        {"120 and 183 are", {1, 120}, 0, 120},
        {"183", {1, 183}, 40, 183},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCPL::HasMacroColor(c.row.data(), 1, static_cast<int>(c.row.size()), c.type),
                  c.expected)
            << c.name;
    }
    // The range is 1-based and includes both ends. Starting at needle 2 skips the 120, which a
    // search from needle 1 would return.
    const Bytes row = {120, 1, 177};
    EXPECT_EQ(CCPL::HasMacroColor(row.data(), 2, 3, 0), 177);
}

TEST(CcplMacroColor, StepsNeededByTheRowsMacroColours) {
    MacroBlocks m;
    // The last non-zero step decides the length, and empty steps before it count: entries at 0 and
    // 4 make 5 steps.
    m.Column(0, 125)[0] = 1;
    m.Column(0, 125)[4] = 2;  // 5 steps
    m.Column(0, 170)[6] = 2;  // 7 steps
    m.Column(1, 125)[1] = 3;  // macro number 2: 2 steps
    m.Column(3, 125)[9] = 3;  // macro number 4: 10 steps, but it ends after step 2
    // The first mark in field 46 ends the macro. The one at step 2 limits it to 3 steps, so
    // neither the later mark nor the column entry at step 9 matters.
    m.Field(3, 46)[2] = 1;
    m.Field(3, 46)[5] = 1;
    // Macro numbers count from 1, and 0 also reads the first macro. Number 65 lies past the 64
    // macros and falls back to the first one, hence 5 steps again.
    const struct {
        std::string name;
        Bytes row;
        int macro;
        int expected;
    } cases[] = {
        {"largest step of one column", {1, 125}, 0, 5},
        {"largest over the row's columns", {125, 170, 1}, 0, 7},
        {"macro number 2 is macro index 1", {125}, 2, 2},
        {"macro number 65 reads macro 0", {125}, 65, 5},
        {"limited to the macro's length", {125}, 4, 3},
        {"no macro colour", {1, 2, 157}, 0, 0},
        {"every column empty", {126, 180}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCPL::HasMacroColor(c.row.data(), static_cast<int>(c.row.size()), c.macro,
                                      m.Block1(), m.Block2()),
                  c.expected)
            << c.name;
    }
}

// ---- SpreadUnion

TEST(CcplSpreadUnion, PatternWithoutMacroColoursOnlyClearsByte9AndEnds) {
    TestPattern p(4, 5);
    for (int r = 0; r < 3; ++r) {
        p.SetRow(0, r, {1, 2, static_cast<uint8_t>(r + 1), 0});
        p.SetRow(1, r, {7});
        p.OptRow(r)[9] = 5;
        p.OptRow(r)[59] = static_cast<uint8_t>(r + 1);
        SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 1));
    }
    // A mark on a row that is not the last must survive, whereas the last row gets its end mark
    // from the call.
    p.OptRow(0)[95] = 5;
    MacroBlocks m;
    // The arguments 5 and 3 are the rows available and the rows in use. No row grows here, so
    // source lines and the other option bytes must stay with their rows.
    EXPECT_EQ(CCPL::SpreadUnion(p.Planes(), 4, 5, p.Opt(), 132, 3, m.Block1(), m.Block2()), 0);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(p.GetRow(0, r), (Bytes{1, 2, static_cast<uint8_t>(r + 1), 0})) << r;
        EXPECT_EQ(p.GetRow(1, r), (Bytes{7, 0, 0, 0})) << r;
        EXPECT_EQ(p.OptRow(r)[9], 0) << r;
        EXPECT_EQ(p.OptRow(r)[59], r + 1) << r;
        EXPECT_EQ(GetOptSrcLine(p.OptRow(r)), r + 1) << r;
    }
    EXPECT_EQ(p.OptRow(0)[95], 5);
    EXPECT_EQ(p.OptRow(1)[95], 0);
    EXPECT_EQ(p.OptRow(2)[95], 1);
}

// Prepares three source rows in a buffer of eight. The middle row uses macro index 2, which has
// three steps, so the result needs 3 + 2 = 5 rows.
class CcplSpreadUnionRows : public testing::Test {
protected:
    CcplSpreadUnionRows() : p_(4, 8) {
        p_.SetRow(0, 0, {1, 1, 1, 1});
        p_.OptRow(0)[59] = 1;
        p_.OptRow(0)[95] = 5;

        p_.SetRow(0, 1, {1, 125, 170, 2});
        p_.SetRow(1, 1, {5, 5, 5, 5});
        p_.SetRow(2, 1, {9, 9, 9, 9});
        uint8_t* o = p_.OptRow(1);
        o[9] = 3;  // macro index 2
        o[59] = 1;
        o[24] = 10;
        o[35] = 11;
        o[65] = 2;
        o[95] = 6;
        SetOptSrcLine(o, 2);

        p_.SetRow(0, 2, {2, 2, 2, 2});
        p_.OptRow(2)[9] = 7;

        // Read together by step, the columns give 1 8, then 100 0, then 2 9 on needles 2 and 3.
        // The 0 in the second column does not shorten the macro, as the longest column counts.
        const uint8_t c125[] = {1, 100, 2};
        const uint8_t c170[] = {8, 0, 9};
        for (int s = 0; s < 3; ++s) {
            m_.Column(2, 125)[s] = c125[s];
            m_.Column(2, 170)[s] = c170[s];
        }
        m_.Field(2, 0)[1] = 1;   // byte 12, always written on later steps
        m_.Field(2, 4)[0] = 20;  // byte 24, written only when non-zero
        m_.Field(2, 4)[2] = 21;
        m_.Field(2, 22)[1] = 3;   // byte 59, always written on later steps
        m_.Field(2, 20)[2] = 77;  // byte 54
        m_.Field(2, 46)[0] = 9;   // byte 95: cleared in every step row anyway
    }
    TestPattern p_;
    MacroBlocks m_;
};

TEST_F(CcplSpreadUnionRows, AMacroRowBecomesItsSteps) {
    // Marks the rows behind the five result rows, so that a write past the result shows.
    for (int r = 5; r < 8; ++r) p_.SetRow(0, r, {44, 44, 44, 44});
    ASSERT_EQ(CCPL::SpreadUnion(p_.Planes(), 4, 8, p_.Opt(), 132, 3, m_.Block1(), m_.Block2()), 0);

    EXPECT_EQ(p_.GetRow(0, 0), (Bytes{1, 1, 1, 1}));
    EXPECT_EQ(p_.GetRow(0, 1), (Bytes{1, 1, 8, 2}));  // step 0 keeps the other needles
    EXPECT_EQ(p_.GetRow(0, 2), (Bytes{0, 100, 0, 0}));
    EXPECT_EQ(p_.GetRow(0, 3), (Bytes{0, 2, 9, 0}));
    EXPECT_EQ(p_.GetRow(0, 4), (Bytes{2, 2, 2, 2}));
    EXPECT_EQ(p_.GetRow(0, 5), (Bytes{44, 44, 44, 44}));  // beyond the result: untouched
    // Planes 1 and 2 only in the step-0 row.
    EXPECT_EQ(p_.GetRow(1, 1), (Bytes{5, 5, 5, 5}));
    EXPECT_EQ(p_.GetRow(2, 1), (Bytes{9, 9, 9, 9}));
    // Later steps knit with the macro's codes alone. They get no copy of planes 1 and 2, and their
    // needles outside the macro columns are 0.
    for (int r : {2, 3}) {
        EXPECT_EQ(p_.GetRow(1, r), Bytes(4, 0)) << r;
        EXPECT_EQ(p_.GetRow(2, r), Bytes(4, 0)) << r;
    }

    // Bytes 24 and 59 show the two kinds of field. Field values 20, 0, 21 give byte 24 as 20, 10,
    // 21, because a 0 keeps the source value 10. Field values 0, 3, 0 give byte 59 as 1, 3, 0:
    // step 0 keeps the source value, but a later step writes the 0 as well.
    const struct {
        int row;
        int byte;
        int value;
    } bytes[] = {
        // Step 0: the source record, byte 9 cleared, non-zero step-0 fields over it.
        {1, 9, 0},
        {1, 24, 20},
        {1, 35, 11},
        {1, 59, 1},
        {1, 12, 0},
        {1, 65, 2},
        {1, 95, 0},
        // Step 1: a copy without work bytes; always-fields written, 24 and 35 kept.
        {2, 9, 0},
        {2, 12, 1},
        {2, 24, 10},
        {2, 35, 11},
        {2, 59, 3},
        {2, 65, 0},
        {2, 54, 0},
        {2, 95, 0},
        // Step 2.
        {3, 12, 0},
        {3, 24, 21},
        {3, 59, 0},
        {3, 54, 77},
        {3, 95, 0},
        // Rows without macro colours: byte 9 cleared; the last row ends the piece.
        {0, 95, 5},
        {4, 9, 0},
        {4, 95, 1},
    };
    for (const auto& b : bytes) {
        EXPECT_EQ(p_.OptRow(b.row)[b.byte], b.value) << "row " << b.row << " byte " << b.byte;
    }
    for (int r : {1, 2, 3}) EXPECT_EQ(GetOptSrcLine(p_.OptRow(r)), 2) << r;
}

// Five rows are needed and four are offered. The call has to find this out before its first write,
// since moving rows in place could not be undone; the second call relies on the untouched pattern.
TEST_F(CcplSpreadUnionRows, TooFewRowsChangesNothing) {
    const std::vector<uint8_t> before0(p_.Plane(0), p_.Plane(0) + 4 * 8);
    const std::vector<uint8_t> beforeOpt(p_.Opt(), p_.Opt() + 132 * 8);
    EXPECT_EQ(CCPL::SpreadUnion(p_.Planes(), 4, 4, p_.Opt(), 132, 3, m_.Block1(), m_.Block2()),
              -110);
    EXPECT_EQ(std::vector<uint8_t>(p_.Plane(0), p_.Plane(0) + 4 * 8), before0);
    EXPECT_EQ(std::vector<uint8_t>(p_.Opt(), p_.Opt() + 132 * 8), beforeOpt);
    // Exactly enough rows succeed.
    EXPECT_EQ(CCPL::SpreadUnion(p_.Planes(), 4, 5, p_.Opt(), 132, 3, m_.Block1(), m_.Block2()), 0);
}

// Macro number 2 has no steps here, so the row is neither replaced nor dropped and keeps its 130.
// Byte 9 is cleared and the end mark set all the same.
TEST(CcplSpreadUnion, RowWhoseMacroColumnsAreEmptyIsKept) {
    TestPattern p(4, 2);
    p.SetRow(0, 0, {1, 130, 1, 1});
    p.OptRow(0)[9] = 2;
    MacroBlocks m;
    EXPECT_EQ(CCPL::SpreadUnion(p.Planes(), 4, 2, p.Opt(), 132, 1, m.Block1(), m.Block2()), 0);
    EXPECT_EQ(p.GetRow(0, 0), (Bytes{1, 130, 1, 1}));
    EXPECT_EQ(p.OptRow(0)[9], 0);
    EXPECT_EQ(p.OptRow(0)[95], 1);
}

// ---- GetOverlapData

// The row r of a test pattern and the rows above it after the expansion.
struct OverlapCase {
    std::string name;
    Bytes row;
    Bytes rowAfter;
    // Ordered from the bottom up: entry 0 is the row directly above the expanded one.
    std::vector<Bytes> inserted;
};

// Puts the case into row 1 between a row of 3s and a row of 2s. The 3s must stay, and the 2s must
// move up by the number of inserted rows. A failed ASSERT leaves only this function, so the caller
// goes on with the next case.
void CheckOverlap(const OverlapCase& c) {
    const int width = static_cast<int>(c.row.size());
    // Three source rows, the inserted rows and one spare row, which the call needs at the top to
    // accept the expansion.
    const int rows = static_cast<int>(c.inserted.size()) + 4;
    TestPattern p(width, rows);
    p.SetRow(0, 0, Rep(3, width));
    p.SetRow(0, 1, c.row);
    p.SetRow(0, 2, Rep(2, width));
    ASSERT_EQ(CCPL::GetOverlapData(p.Planes(), width, rows, p.Opt(), 1), 1) << c.name;
    EXPECT_EQ(p.GetRow(0, 0), Rep(3, width)) << c.name;
    EXPECT_EQ(p.GetRow(0, 1), c.rowAfter) << c.name;
    for (size_t k = 0; k < c.inserted.size(); ++k) {
        const int r = 2 + static_cast<int>(k);
        EXPECT_EQ(p.GetRow(0, r), c.inserted[k]) << c.name << ", inserted row " << k;
        EXPECT_EQ(p.GetRow(1, r), Bytes(width, 0)) << c.name;
        // Byte 12 marks an inserted row; the expanded row itself does not get this mark.
        EXPECT_EQ(p.OptRow(r)[12], 1) << c.name << ", inserted row " << k;
    }
    EXPECT_EQ(p.GetRow(0, 2 + static_cast<int>(c.inserted.size())), Rep(2, width)) << c.name;
}

// A block has n codes 101 or 103 and 2n codes 102 or 104, and gives n + 2 rows: one transfer of
// the neighbouring stitches, one row for each of the n needles, and one transfer back. For 102 102
// 101 on needles 3-5, n is 1: code 31 on needles 1-4, 110 on 5, then 51 on 2-4. Right-moving
// blocks mirror this.
TEST(CcplOverlap, BlocksExpandIntoTransferRows) {
    const OverlapCase cases[] = {
        {"102 102 101: three 8s and three rows",
         {1, 1, 102, 102, 101, 1, 1, 1},
         {1, 1, 8, 8, 8, 1, 1, 1},
         {{31, 31, 31, 31, 0, 0, 0, 0}, {0, 0, 0, 0, 110, 0, 0, 0}, {0, 51, 51, 51, 0, 0, 0, 0}}},
        {"left-moving, n = 2",
         {1, 102, 102, 102, 102, 101, 101, 1},
         {1, 8, 8, 8, 8, 8, 8, 1},
         {{32, 32, 32, 32, 32, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 41, 0},
          {0, 0, 0, 0, 0, 51, 0, 0},
          {0, 0, 52, 52, 52, 0, 0, 0}}},
        {"right-moving, n = 1",
         {1, 1, 103, 104, 104, 1, 1},
         {1, 1, 8, 8, 8, 1, 1},
         {{0, 0, 0, 21, 21, 21, 21}, {0, 0, 110, 0, 0, 0, 0}, {0, 0, 0, 41, 41, 41, 0}}},
        {"right-moving, n = 2",
         {1, 103, 103, 104, 104, 104, 104, 1},
         {1, 8, 8, 8, 8, 8, 8, 1},
         {{0, 0, 0, 22, 22, 22, 22, 22},
          {0, 51, 0, 0, 0, 0, 0, 0},
          {0, 0, 41, 0, 0, 0, 0, 0},
          {0, 0, 0, 42, 42, 42, 0, 0}}},
        {"two left-moving blocks: the right one first, then shifted by 2",
         {1, 102, 102, 101, 102, 102, 101, 1, 0, 0},
         {1, 8, 8, 8, 8, 8, 8, 1, 0, 0},
         {{31, 31, 31, 31, 31, 31, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 110, 0, 0, 0},
          {0, 51, 51, 51, 51, 51, 0, 0, 0, 0},
          {0, 0, 31, 31, 31, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 110, 0, 0, 0, 0},
          {0, 0, 0, 51, 51, 0, 0, 0, 0, 0}}},
        {"two right-moving blocks: the left one first, then shifted by -2",
         {1, 103, 104, 104, 1, 103, 104, 104, 1},
         {1, 8, 8, 8, 1, 8, 8, 8, 1},
         {{0, 0, 21, 21, 21, 21, 21, 21, 21},
          {0, 110, 0, 0, 0, 0, 0, 0, 0},
          {0, 0, 41, 41, 41, 41, 41, 41, 0},
          {0, 0, 0, 0, 21, 21, 21, 0, 0},
          {0, 0, 0, 110, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 41, 41, 0, 0, 0}}},
        {"left blocks before right blocks",
         {1, 102, 102, 101, 1, 103, 104, 104, 1},
         {1, 8, 8, 8, 1, 8, 8, 8, 1},
         {{31, 31, 31, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 110, 0, 0, 0, 0, 0},
          {0, 51, 51, 0, 0, 0, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 21, 21, 21},
          {0, 0, 0, 0, 0, 110, 0, 0, 0},
          {0, 0, 0, 0, 0, 0, 41, 41, 0}}},
    };
    for (const OverlapCase& c : cases) CheckOverlap(c);
}

// The transfer codes change to 199 and 219 here, where small blocks use 30 + n and 50 + n. With
// one row per 101 needle, the block needs 9 + 2 = 11 inserted rows.
TEST(CcplOverlap, LongBlocksUseTheWideRackingCodes) {
    // n = 9: 18 x 102, 9 x 101 at needles 2-28; L = 1.
    const Bytes row = Cat({{1}, Rep(102, 18), Rep(101, 9), {1}});
    std::vector<Bytes> inserted;
    inserted.push_back(Cat({Rep(199, 19), Rep(0, 10)}));  // needles 19 down to 1
    // The last digits follow the distance n - 1 - 2k without its sign: 8 6 4 2 0 2 4 6 8. The same
    // rule gives 41 and 51 for n = 2 and a single 110 for n = 1.
    const uint8_t rack[9] = {208, 46, 44, 42, 110, 52, 54, 56, 218};
    for (int k = 0; k < 9; ++k) {
        Bytes r(29, 0);
        // Needles count from 1 and the vector from 0, so needle 28 is index 27.
        r[28 - k - 1] = rack[k];  // needle 28 - k
        inserted.push_back(r);
    }
    inserted.push_back(Cat({Rep(0, 9), Rep(219, 10), Rep(0, 10)}));  // needles 19 down to 10
    CheckOverlap({"n = 9", row, Cat({{1}, Rep(8, 27), {1}}), inserted});
}

// Sets bytes with different fates: 54 and 62 are cleared in the inserted rows, 59 and the source
// line are copied, and the end mark 95 moves to the topmost row of the group.
TEST(CcplOverlap, InsertedRecordsAreCopiesOfTheRowsRecord) {
    TestPattern p(8, 8);
    p.SetRow(0, 1, {1, 1, 102, 102, 101, 1, 1, 1});
    uint8_t* o = p.OptRow(1);
    o[54] = 21;
    o[59] = 4;
    o[62] = 3;
    o[95] = 1;
    SetOptSrcLine(o, 2);
    // Gives the next pattern row a record of its own, which must be found three rows higher after
    // the expansion.
    p.OptRow(2)[59] = 5;
    SetOptSrcLine(p.OptRow(2), 3);

    ASSERT_EQ(CCPL::GetOverlapData(p.Planes(), 8, 8, p.Opt(), 1), 1);
    // The row itself keeps its record but hands its end mark to the top of the group.
    EXPECT_EQ(p.OptRow(1)[54], 21);
    EXPECT_EQ(p.OptRow(1)[62], 3);
    EXPECT_EQ(p.OptRow(1)[12], 0);
    EXPECT_EQ(p.OptRow(1)[95], 0);
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(p.OptRow(r)[12], 1) << r;
        EXPECT_EQ(p.OptRow(r)[54], 0) << r;
        EXPECT_EQ(p.OptRow(r)[62], 0) << r;
        EXPECT_EQ(p.OptRow(r)[59], 4) << r;
        EXPECT_EQ(GetOptSrcLine(p.OptRow(r)), 2) << r;
        // If the mark stayed on row 1 or were copied to rows 2 and 3, the piece would end before
        // its last transfer row.
        EXPECT_EQ(p.OptRow(r)[95], r == 4 ? 1 : 0) << r;
    }
    // The next pattern row moved up with its record.
    EXPECT_EQ(p.OptRow(5)[59], 5);
    EXPECT_EQ(GetOptSrcLine(p.OptRow(5)), 3);
}

// A valid row has twice as many 102 as 101 and twice as many 104 as 103 in each block, with 102
// before 101, 103 before 104, and left-moving blocks to the left of right-moving ones. One bad
// block rejects the whole row with -1, and 0 means that no overlap code was found.
TEST(CcplOverlap, InvalidBlocksChangeNothing) {
    const struct {
        std::string name;
        Bytes row;
        int expected;
    } cases[] = {
        {"no overlap code", {1, 2, 100, 105, 8}, 0},
        {"102 101", {1, 102, 101, 1}, -1},
        {"a lone 101", {1, 101, 1}, -1},
        {"104 before 103", {104, 103}, -1},
        {"a 103 block left of a 101 block", {103, 104, 104, 102, 102, 101}, -1},
        {"102s without 101s", {1, 102, 102, 1}, -1},
        {"four 102s, one 101", {102, 102, 102, 102, 101}, -1},
        {"two 102s, two 101s", {102, 102, 101, 101}, -1},
        {"103 104", {1, 103, 104, 1}, -1},
        {"three 104s for one 103", {103, 104, 104, 104}, -1},
        {"103 after 104s", {103, 104, 104, 103, 104, 104}, -1},
        {"103 without 104s at the row's end", {1, 103}, -1},
        {"a 102 block right of the first 103", {103, 104, 104, 1, 102, 102, 101}, -1},
        {"a lone 104", {1, 104}, -1},
    };
    for (const auto& c : cases) {
        const int width = static_cast<int>(c.row.size());
        // Twelve rows leave ample room, so the failures come from the codes and not from lack of
        // space, which has its own result.
        TestPattern p(width, 12);
        p.SetRow(0, 0, c.row);
        p.SetRow(0, 1, Rep(2, width));
        EXPECT_EQ(CCPL::GetOverlapData(p.Planes(), width, 12, p.Opt(), 0), c.expected) << c.name;
        EXPECT_EQ(p.GetRow(0, 0), c.row) << c.name;
        EXPECT_EQ(p.GetRow(0, 1), Rep(2, width)) << c.name;
    }
    // Adjacent left-moving blocks are valid.
    TestPattern p(6, 12);
    // Two complete blocks touch without a stitch between them. The change from 101 back to 102
    // starts the second block.
    p.SetRow(0, 0, {102, 102, 101, 102, 102, 101});
    EXPECT_EQ(CCPL::GetOverlapData(p.Planes(), 6, 12, p.Opt(), 0), 1);
}

// The result is -1, as for an invalid block, but here the 48 block needles have already become 8.
// A caller therefore cannot take -1 as proof that the row is unchanged.
TEST(CcplOverlap, BlockOfSixteenFailsAfterKnittingItPlain) {
    const Bytes row = Cat({{1}, Rep(102, 32), Rep(101, 16), {1}});
    // Thirty rows hold the 18 rows that n + 2 would give, so space is not the reason for the
    // failure.
    TestPattern p(50, 30);
    p.SetRow(0, 0, row);
    p.SetRow(0, 1, Rep(2, 50));
    EXPECT_EQ(CCPL::GetOverlapData(p.Planes(), 50, 30, p.Opt(), 0), -1);
    EXPECT_EQ(p.GetRow(0, 0), Cat({{1}, Rep(8, 48), {1}}));
    EXPECT_EQ(p.GetRow(0, 1), Rep(2, 50));  // no rows inserted
}

TEST(CcplOverlap, RowsThatDoNotFitFailWithoutChange) {
    const Bytes row = {1, 102, 102, 101, 1};
    TestPattern p(5, 5);
    p.SetRow(0, 1, row);
    // Row 1 and three inserted rows need one more row above them to stay inside.
    EXPECT_EQ(CCPL::GetOverlapData(p.Planes(), 5, 5, p.Opt(), 1), -2);
    EXPECT_EQ(p.GetRow(0, 1), row);
    // Row indexes run from 0 to 4, so 5 is out of range and counts as nothing to do rather than as
    // an error.
    EXPECT_EQ(CCPL::GetOverlapData(p.Planes(), 5, 5, p.Opt(), 5), 0);  // no such row
}

}  // namespace ccpl_macro_test
