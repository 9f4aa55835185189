// The pattern checks run in the compile front end's order over one design, and the
// checks that read only the function-strip rows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/model/check_state_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/check_codes.h"
#include "ulmo/quor/quor.h"

namespace ccheck_checks_test {

using zt_test::TestPattern;

constexpr int kWidth = 12;
constexpr int kRows = 12;

// A design of 12 rows that passes every check: plain rows of carrier 1, a V-neck row
// (3), an intarsia row drawn in the carrier line (4), a three-colour jacquard row (5)
// and a global jacquard run split by a neck (6-7); row 12 is the end row.
struct Design {
    TestPattern pattern{kWidth, kRows};
    // Holds 32 groups of 32 records with three bytes each: colour, carrier and second carrier.
    std::vector<uint8_t> yarns = std::vector<uint8_t>(32 * 32 * 3, 0);

    // Makes all rows plain knitting rows with carrier 1 first, then gives rows 3 to 7 their
    // special types. Those keep carrier 1 in byte 59, because Row changes only the type, the style
    // and the drawing.
    Design() {
        for (int r = 0; r < kRows; ++r) {
            pattern.SetRow(0, r, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
            Opt(r + 1)[59] = 1;
        }
        Opt(kRows)[95] = 1;
        Row(3, 91, 1, {163, 1, 1, 0, 0, 0, 0, 0, 1, 1, 165});
        Row(4, 81, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        // SetRow counts rows from 0, so index 3 is row 4. Each carrier forms one unbroken run; a
        // carrier that returns after another one would fail CheckYinta.
        pattern.SetRow(1, 3, {3, 3, 3, 4, 4, 4, 5, 5, 5, 5});
        Row(5, 31, 1, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2});
        Opt(5)[56] = 2;
        // Type 31 needs three different colours in its group, which these three records supply
        // exactly.
        SetGroup(2, {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}});
        // The 161 part lies left of the 162 part in both rows. CheckAutoTflw fails when the sides
        // are swapped.
        Row(6, 59, 0, {161, 161, 161, 0, 0, 0, 0, 162, 162, 162, 0, 0});
        Row(7, 59, 0, {161, 161, 161, 0, 0, 0, 0, 162, 162, 162, 0, 0});
    }

    // Rows are counted from 1 here, to match the row numbers that the checks report.
    uint8_t* Opt(int row) { return pattern.OptRow(row - 1); }
    void Row(int row, uint8_t type, uint8_t style, const std::vector<uint8_t>& codes) {
        Opt(row)[54] = type;
        Opt(row)[55] = style;
        pattern.SetRow(0, row - 1, codes);
    }
    // Group numbers start at 1, so group 2 begins at byte 96. Only the listed records are written;
    // records beyond them keep their earlier values.
    void SetGroup(int group, const std::vector<tagYARNINFO>& records) {
        for (size_t i = 0; i < records.size(); ++i) {
            uint8_t* rec = &yarns[((group - 1) * 32 + i) * 3];
            rec[0] = records[i].bColor;
            rec[1] = records[i].bGauze;
            rec[2] = records[i].bGauze2;
        }
    }
};

// The checks report in two ways. Some return a ZT_CHK code and may put the row in the error
// record, while others return the row number as the result and leave the record at zero. Both are
// kept here so that a test can tell them apart.
struct Failure {
    int step;  // 1-based position of the failing check in the order; 0 none
    int result;
    int32_t code;  // CQUOR::m_stError afterwards
    int32_t row;
};

bool operator==(const Failure& a, const Failure& b) {
    return a.step == b.step && a.result == b.result && a.code == b.code && a.row == b.row;
}
// GoogleTest uses this to print both sides when an EXPECT_EQ on a Failure does not hold.
std::ostream& operator<<(std::ostream& os, const Failure& f) {
    return os << "{step " << f.step << ", result " << f.result << ", error " << f.code << "/"
              << f.row << "}";
}

// The checks as the compile front end runs them, for a controller type with the full
// check of its modes (or without, varnMode false), a machine that is not of kind 2
// and one cam system.
Failure RunChecks(Design& d, bool varnMode = true) {
    // Clears the shared error record, so that the code and row returned below belong to this run.
    CQUOR::m_stError = {0, 0};
    TestPattern& p = d.pattern;
    const auto& table = zt_test::StandardActStep();
    uint16_t mask = 0;
    // The position in this list is the step number expected by the tests, so inserting or moving a
    // check shifts those numbers. A mode check that is switched off stays in the list and returns
    // 0, which keeps the later steps in place.
    const std::vector<std::function<int()>> checks = {
        [&] { return CCheck::CheckCtrl214(p.Opt(), 132, kRows); },
        [&] { return CCheck::CheckEndKnit(p.Opt(), 132, kRows); },
        [&] { return varnMode ? CCheck::CheckVarnMode(p.Opt(), 132, kRows) : 0; },
        [&] { return CCheck::CheckYinta(p.Planes(), kWidth, kRows, p.Opt(), 132, table, 0); },
        [&] { return CCheck::CheckYarnGroup(p.Opt(), 132, kRows, d.yarns.data()); },
        [&] { return CCheck::CheckAutoTflw(p.Plane(0), kWidth, kRows, mask, p.Opt()); },
        [&] { return CCheck::HasTflwSpread(p.Opt(), 132, kRows); },
        [&] { return CCheck::HasIntasiaDot(p.Opt(), 132, kRows); },
        [&] {
            // This check also writes: it clears carrier bytes in rows without knitting. The checks
            // after it therefore see the edited rows, and a fault meant for them has to sit in a
            // knitting row.
            return CCheck::CheckNormalYarn(p.Plane(0), kWidth, p.Opt(), 132, kRows, 0, table,
                                           nullptr, nullptr);
        },
        [&] { return CCheck::CheckExtYarn(p.Opt(), 132, kRows); },
        [&] { return CCheck::IsNullCol(p.Opt(), 132, kRows, 61); },
        [&] { return CCheck::IsNullCol(p.Opt(), 132, kRows, 62); },
    };
    // Stops at the first nonzero result, so later checks do not run and cannot overwrite the error
    // record.
    for (size_t i = 0; i < checks.size(); ++i) {
        if (const int result = checks[i]()) {
            return {static_cast<int>(i) + 1, result, CQUOR::m_stError.nCode,
                    CQUOR::m_stError.nRow};
        }
    }
    // The record is returned on success too, so a check that passes but leaves an error behind is
    // noticed.
    return {0, 0, CQUOR::m_stError.nCode, CQUOR::m_stError.nRow};
}

// Plants one error in a fresh design; the name is only shown when an expectation fails.
struct Fault {
    std::string name;
    std::function<void(Design&)> plant;
    Failure expected;
};

// One fault per check, each failing only its own check among the checks before it.
const std::vector<Fault>& OrderedFaults() {
    // The entries must stay in step order, since one test plants an entry together with all those
    // after it. Steps 8 and 12 have no entry; intarsia dots are stopped at step 3 while the mode
    // check is on. In the last entry, byte 60 is what IsNullCol calls column 61, as it counts from
    // 1.
    static const std::vector<Fault> faults = {
        {"knit type 1", [](Design& d) { d.Opt(2)[54] = 1; }, {1, ZT_CHK_KNIT_TYPE, 0, 2}},
        {"type 60 in the last row", [](Design& d) { d.Opt(12)[54] = 60; },
         {2, ZT_CHK_END_KNIT, 0, 0}},
        {"two-carrier neck", [](Design& d) { d.Opt(3)[55] = 2; },
         {3, ZT_CHK_NECK_TWO_GAUZE, 0, 3}},
        {"intarsia carrier back", [](Design& d) {
             // Carrier 3 comes back after carrier 4 has started, which breaks the one-run rule.
             d.pattern.SetRow(1, 3, {3, 3, 4, 4, 3, 5, 5, 5, 5, 5});
         },
         {4, ZT_CHK_GAUZE_REPEAT, 5, 4}},
        {"yarn group of two colours", [](Design& d) {
             // Colour 17 is out of range and the second 2 is a duplicate, so only colours 1 and 2
             // count and the three-colour row 5 fails.
             d.SetGroup(2, {{1, 2, 0}, {2, 3, 0}, {17, 4, 0}, {2, 5, 0}});
         },
         {5, 5, 0, 0}},
        {"jacquard sides crossing", [](Design& d) {
             // Index 6 is row 7. Its 162 part now lies left of the 161 part, while row 6 keeps the
             // right order.
             d.pattern.SetRow(0, 6, {162, 162, 161, 161, 1, 1, 1, 1, 1, 1, 0, 0});
         },
         {6, 7, 0, 0}},
        {"partial jacquard", [](Design& d) { d.Row(8, 70, 0, {163, 163, 1, 1}); },
         {7, 8, 0, 0}},
        {"plain row without carrier", [](Design& d) { d.Opt(9)[59] = 0; }, {9, 9, 0, 0}},
        {"wide carrier 17", [](Design& d) { d.Opt(10)[67] = 17; }, {10, 10, 0, 0}},
        {"second system carrier", [](Design& d) { d.Opt(11)[60] = 2; }, {11, 11, 0, 0}},
    };
    return faults;
}

class CheckOrder : public zt_test::CheckStateTest {};

TEST_F(CheckOrder, CleanDesignPassesEveryCheck) {
    Design d;
    EXPECT_EQ(RunChecks(d), (Failure{0, 0, 0, 0}));
    // Runs on the same design again, so it also shows that any edits made by the first run do not
    // cause a failure.
    EXPECT_EQ(RunChecks(d, false), (Failure{0, 0, 0, 0}));
}

TEST_F(CheckOrder, EachFaultAloneFailsItsCheck) {
    for (const Fault& fault : OrderedFaults()) {
        // A new design for each fault keeps the earlier faults, and any bytes cleared by the
        // checks, out of this run.
        Design d;
        fault.plant(d);
        EXPECT_EQ(RunChecks(d), fault.expected) << fault.name;
    }
}

TEST_F(CheckOrder, FaultsAreFoundInTheOrderOfTheChecks) {
    const auto& faults = OrderedFaults();
    // Planting faults i..end: the first failure is always fault i.
    for (size_t i = 0; i < faults.size(); ++i) {
        Design d;
        // Planting several faults together works because each one changes a different row or the
        // yarn group. A new fault needs a place of its own, or it could hide another.
        for (size_t j = i; j < faults.size(); ++j) faults[j].plant(d);
        EXPECT_EQ(RunChecks(d), faults[i].expected) << faults[i].name;
    }
}

// Type 71 is caught by two checks. The mode check reports it first at step 3 with the row in the
// error record; without that check it reaches HasIntasiaDot at step 8, which returns row 2 as its
// result.
TEST_F(CheckOrder, IntarsiaDotsWithoutTheModeCheck) {
    Design d;
    d.Row(2, 71, 0, {163, 1, 165});
    EXPECT_EQ(RunChecks(d), (Failure{3, ZT_CHK_DOT_INTASIA, 0, 2}));
    EXPECT_EQ(RunChecks(d, false), (Failure{8, 2, 0, 0}));
}

// Option rows of 132 bytes for the checks that read nothing else.
struct OptRows {
    std::vector<uint8_t> bytes;
    explicit OptRows(int rows) : bytes(static_cast<size_t>(rows) * 132, 0) {}
    // Rows are counted from 1, as in the checks' reports, so row 0 is not a valid index.
    uint8_t* operator[](int row) { return &bytes[static_cast<size_t>(row - 1) * 132]; }
    uint8_t* data() { return bytes.data(); }
};

class KnitTypeCheck : public zt_test::CheckStateTest {};

TEST_F(KnitTypeCheck, TypesStylesGroupsAndWideCarriers) {
    struct Case {
        uint8_t type, style, group, wide1, wide2;
        int result;
        int32_t code;  // first field of the error record (preset to 777)
    };
    // Jacquard types need a group from 1 to 32 and a permitted style: type 21 fails with styles 0
    // and 23, and also with groups 0 and 33. For type 60, styles 12 and 13 accept wide carriers up
    // to 16, whereas styles 0 and 14 accept none.
    const Case cases[] = {
        {1, 0, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {8, 0, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {171, 0, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},   // 17 colours: no jacquard type
        {2, 1, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {2, 0, 0, 0, 0, 0, 777},
        {81, 0, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {81, 2, 0, 0, 0, 0, 777},
        {91, 3, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {91, 1, 0, 0, 0, 0, 777},
        {21, 0, 1, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {21, 23, 1, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {21, 22, 33, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {21, 22, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {162, 1, 32, 0, 0, 0, 777},
        {71, 9, 0, 0, 0, 0, 777},
        {60, 5, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {60, 10, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {60, 16, 0, 0, 0, ZT_CHK_KNIT_TYPE, 777},
        {60, 11, 0, 0, 0, 0, 777},
        {60, 12, 0, 17, 0, ZT_CHK_WIDE_GAUZE, 68},
        {60, 12, 0, 17, 17, ZT_CHK_WIDE_GAUZE, 68},   // byte 67 is tested first
        {60, 13, 0, 16, 3, 0, 777},
        {60, 13, 0, 0, 17, ZT_CHK_WIDE_GAUZE, 69},
        {60, 0, 0, 0, 3, ZT_CHK_WIDE_GAUZE, 69},
        {60, 14, 0, 1, 0, ZT_CHK_WIDE_GAUZE, 68},
        {60, 4, 0, 0, 0, 0, 777},
    };
    for (const Case& c : cases) {
        OptRows rows(3);
        rows[2][54] = c.type;
        rows[2][55] = c.style;
        rows[2][56] = c.group;
        rows[2][67] = c.wide1;
        rows[2][68] = c.wide2;
        // The value 777 shows which failures write the code field. A wrong type leaves it alone,
        // and a wrong wide carrier stores the byte number counted from 1, so byte 67 gives 68.
        CQUOR::m_stError = {777, 0};
        const std::string name = std::to_string(c.type) + "/" + std::to_string(c.style);
        EXPECT_EQ(CCheck::CheckCtrl214(rows.data(), 132, 3), c.result) << name;
        EXPECT_EQ(CQUOR::m_stError.nCode, c.code) << name;
        // Only row 2 is filled in, so any failure must name it, and a pass must leave the row at
        // 0.
        EXPECT_EQ(CQUOR::m_stError.nRow, c.result != 0 ? 2 : 0) << name;
    }
}

TEST_F(KnitTypeCheck, StopsAtTheFirstFailingRow) {
    OptRows rows(4);
    rows[2][54] = 60;
    rows[2][68] = 1;
    // Row 3 would give a different code, ZT_CHK_KNIT_TYPE, so the result below proves that row 2
    // was reported first.
    rows[3][54] = 1;
    EXPECT_EQ(CCheck::CheckCtrl214(rows.data(), 132, 4), ZT_CHK_WIDE_GAUZE);
    EXPECT_EQ(CQUOR::m_stError.nRow, 2);
    // Rows beyond the row count are not read.
    EXPECT_EQ(CCheck::CheckCtrl214(rows.data(), 132, 1), 0);
}

TEST(EndKnitCheck, LastTwoRows) {
    struct Case {
        std::vector<uint8_t> types;
        int result;
    };
    // Types 50, 60 and 70 are refused in the last two rows, while 59 and 40 are accepted. {70, 0,
    // 0} passes because its 70 is in the third row from the end, and a single row counts as the
    // last one.
    const Case cases[] = {
        {{70}, ZT_CHK_END_KNIT},
        {{70, 0, 0}, 0},
        {{0, 50, 0}, ZT_CHK_END_KNIT},
        {{0, 0, 60}, ZT_CHK_END_KNIT},
        {{60, 0}, ZT_CHK_END_KNIT},
        {{0, 59, 40}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.types.size());
        // The extra row gives the type 70 below a place beyond the count, and provides a real row
        // even when the case has none.
        OptRows rows(n + 1);
        for (int r = 0; r < n; ++r) rows[r + 1][54] = c.types[r];
        rows[n + 1][54] = 70;  // beyond the row count
        EXPECT_EQ(CCheck::CheckEndKnit(rows.data(), 132, n), c.result) << n << " rows";
    }
}

class VarnModeCheck : public zt_test::CheckStateTest {};

// Both faults are searched for in one pass over the rows, so the earlier row wins whatever its
// kind: row 3 with type 71 hides the two-carrier neck in row 4 until it is cleared. Row 2 passes,
// since a neck of style 1 is allowed.
TEST_F(VarnModeCheck, WhicheverComesFirst) {
    OptRows rows(4);
    rows[2][54] = 91;
    rows[2][55] = 1;
    rows[3][54] = 71;
    rows[4][54] = 91;
    rows[4][55] = 2;
    EXPECT_EQ(CCheck::CheckVarnMode(rows.data(), 132, 4), ZT_CHK_DOT_INTASIA);
    EXPECT_EQ(CQUOR::m_stError.nRow, 3);
    rows[3][54] = 0;
    EXPECT_EQ(CCheck::CheckVarnMode(rows.data(), 132, 4), ZT_CHK_NECK_TWO_GAUZE);
    EXPECT_EQ(CQUOR::m_stError.nRow, 4);
    EXPECT_EQ(CCheck::CheckVarnMode(rows.data(), 132, 3), 0);
}

TEST(YarnGroupCheck, ColoursOfTheGroup) {
    struct Case {
        uint8_t type;
        uint8_t group;
        std::vector<tagYARNINFO> records;
        int result;
    };
    // The type sets how many colours are needed: 31 needs three and 21 needs two. Colours 1, 2, 17
    // and 2 count as two, so the same records fail for type 31 and pass for type 21. A failure
    // returns the row, here 2.
    const Case cases[] = {
        {31, 1, {{1, 1, 0}, {2, 2, 0}, {17, 3, 0}, {2, 4, 0}}, 2},  // two colours counted
        {21, 1, {{1, 1, 0}, {2, 2, 0}, {17, 3, 0}, {2, 4, 0}}, 0},
        {31, 1, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, 0},
        {21, 1, {{1, 1, 0}, {2, 0, 0}}, 2},                         // a record without carrier
        {21, 0, {{1, 1, 0}, {2, 2, 0}}, 2},                         // no group
        {21, 33, {{1, 1, 0}, {2, 2, 0}}, 2},
        {40, 1, {}, 0},                                              // not a jacquard row
    };
    for (const Case& c : cases) {
        OptRows rows(3);
        rows[2][54] = c.type;
        rows[2][56] = c.group;
        // The records go into group 1 whatever group the row names, so groups 0 and 33 fail
        // because of their number. Group 33 would start just past the end of this table, so it has
        // to be refused before it is read.
        std::vector<uint8_t> yarns(32 * 32 * 3, 0);
        for (size_t i = 0; i < c.records.size(); ++i) {
            yarns[i * 3] = c.records[i].bColor;
            yarns[i * 3 + 1] = c.records[i].bGauze;
            yarns[i * 3 + 2] = c.records[i].bGauze2;
        }
        EXPECT_EQ(CCheck::CheckYarnGroup(rows.data(), 132, 3, yarns.data()), c.result)
            << static_cast<int>(c.type) << " group " << static_cast<int>(c.group);
    }
    OptRows rows(2);
    rows[2][54] = 21;
    rows[2][56] = 1;
    // Without a yarn table a jacquard row cannot be confirmed, so it is reported as failing.
    EXPECT_EQ(CCheck::CheckYarnGroup(rows.data(), 132, 2, nullptr), 2);
}

class NormalYarnCheck : public zt_test::CheckStateTest {};

TEST_F(NormalYarnCheck, CarriersOfKnittingPlainRows) {
    struct Case {
        uint8_t type;
        uint8_t first;   // byte 59
        uint8_t second;  // byte 60
        uint8_t flag;
        int result;
    };
    // With the flag set, a carrier in byte 60 is enough on its own; with the flag at 0, byte 59
    // must hold one. A carrier of 17 in byte 60 fails under the flag even though byte 59 is valid.
    const Case cases[] = {
        {0, 0, 4, 1, 0},
        {0, 0, 4, 0, 2},
        {0, 3, 0, 0, 0},
        {0, 0, 0, 1, 2},
        {0, 17, 0, 0, 2},
        {0, 3, 17, 1, 2},
        {81, 0, 0, 0, 0},  // only plain rows need a carrier
    };
    for (const Case& c : cases) {
        TestPattern p(4, 3);
        // Only the middle row knits. The other two have no carrier either, and they pass because
        // rows without stitches need none.
        p.SetRow(0, 1, {1, 1, 1, 1});
        p.OptRow(1)[54] = c.type;
        p.OptRow(1)[59] = c.first;
        p.OptRow(1)[60] = c.second;
        EXPECT_EQ(CCheck::CheckNormalYarn(p.Plane(0), 4, p.Opt(), 132, 3, c.flag,
                                          zt_test::StandardActStep(), nullptr, nullptr),
                  c.result)
            << static_cast<int>(c.first) << "/" << static_cast<int>(c.second) << " flag "
            << static_cast<int>(c.flag);
        // This check reports through its return value alone, so the error record stays untouched.
        EXPECT_EQ(CQUOR::m_stError.nRow, 0);
    }
}

TEST_F(NormalYarnCheck, ClearsCarriersOfRowsWithoutKnittingUpToTheFailure) {
    TestPattern p(4, 3);
    for (int r = 0; r < 3; ++r) {
        // Gives the five bytes different valid carriers, 4, 5, 6, 12 and 13, so that a cleared
        // byte can be told from one that was kept.
        for (int b : {59, 60, 61, 67, 68}) p.OptRow(r)[b] = static_cast<uint8_t>(b - 55);
    }
    p.SetRow(0, 0, {0, 15, 120, 0});  // no stitch
    p.SetRow(0, 1, {1, 1, 0, 0});
    p.OptRow(1)[59] = 0;              // fails: knitting without a carrier
    EXPECT_EQ(CCheck::CheckNormalYarn(p.Plane(0), 4, p.Opt(), 132, 3, 0,
                                      zt_test::StandardActStep(), nullptr, nullptr),
              2);
    const uint8_t* cleared = p.OptRow(0);
    EXPECT_EQ(cleared[59], 0);
    EXPECT_EQ(cleared[60], 0);
    EXPECT_EQ(cleared[61], 6);  // the third carrier stays
    EXPECT_EQ(cleared[67], 0);
    EXPECT_EQ(cleared[68], 0);
    // Row 3 has no stitches, so its carriers would be cleared too if the check went on after the
    // failure in row 2.
    EXPECT_EQ(p.OptRow(2)[59], 4);  // row 3, after the failure, is not touched
}

TEST(ExtYarnCheck, WideCarriersAbove16) {
    OptRows rows(4);
    // 16 is the highest wide carrier accepted, in either byte.
    rows[2][67] = 16;
    rows[2][68] = 16;
    rows[3][68] = 17;
    rows[4][67] = 200;
    // Rows 3 and 4 both fail, and the first of them is returned. With a count of 2 neither is
    // reached.
    EXPECT_EQ(CCheck::CheckExtYarn(rows.data(), 132, 4), 3);
    EXPECT_EQ(CCheck::CheckExtYarn(rows.data(), 132, 2), 0);
}

TEST(PatternChecks, RecordsTooNarrowForAnOptionRow) {
    OptRows rows(2);
    rows[1][54] = 1;
    EXPECT_EQ(CCheck::CheckCtrl214(rows.data(), 132, 2), ZT_CHK_KNIT_TYPE);
    // A record of 64 bytes cannot hold the bytes that an option row needs. The check then returns
    // 0 without finding the fault in row 1, as it does for a null table, so 0 here means that
    // nothing was examined.
    EXPECT_EQ(CCheck::CheckCtrl214(rows.data(), 64, 2), 0);
    EXPECT_EQ(CCheck::CheckCtrl214(nullptr, 132, 2), 0);
    EXPECT_EQ(CCheck::CheckExtYarn(nullptr, 132, 2), 0);
}

}  // namespace ccheck_checks_test
