// The carrier check of intarsia, V-neck, partial-jacquard and inlay rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/model/check_state_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/check_codes.h"
#include "ulmo/quor/quor.h"

namespace ccheck_yinta_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

// One pattern row of a case. RunCase copies codes to plane 0, line to plane 1 and the remaining
// fields to single bytes of the row's option record; a field left at 0 leaves that feature unset.
struct RowDef {
    uint8_t type = 0;
    uint8_t style = 0;
    Row codes;
    Row line;  // carrier line (plane 1)
    uint8_t tranFlag = 0;
    uint8_t first = 0;  // byte 59
    uint8_t wide = 0;   // byte 67
};

struct Case {
    std::string name;
    std::vector<RowDef> rows;
    int result;
    // The error record's nCode field carries the needle here, counted from 1, and stays 0 when the
    // fault concerns a whole row.
    int32_t column;  // error record afterwards (first field preset to 0)
    int32_t row;
};

RowDef Def(uint8_t type, uint8_t style, Row codes, Row line = {}, uint8_t tranFlag = 0,
           uint8_t first = 0, uint8_t wide = 0) {
    return RowDef{type, style, std::move(codes), std::move(line), tranFlag, first, wide};
}

const Row kPlain = {1, 1, 1, 1, 1, 1, 1, 1};

// Rows shorter than the pattern keep the zeros it starts with, so a case needs to list just its
// leading needles. The expected values in the case are not looked at here; the caller compares
// them.
int RunCase(const Case& c, TestPattern& p) {
    for (size_t r = 0; r < c.rows.size(); ++r) {
        const RowDef& s = c.rows[r];
        p.SetRow(0, static_cast<int>(r), s.codes);
        p.SetRow(1, static_cast<int>(r), s.line);
        uint8_t* opt = p.OptRow(static_cast<int>(r));
        opt[54] = s.type;
        opt[55] = s.style;
        opt[12] = s.tranFlag;
        opt[59] = s.first;
        opt[67] = s.wide;
    }
    return CCheck::CheckYinta(p.Planes(), p.Width(), p.Rows(), p.Opt(), 132,
                              zt_test::StandardActStep(), 0);
}

class YintaCheck : public zt_test::CheckStateTest {
protected:
    void Expect(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The error record is static and a passing check leaves it alone, so without this
            // reset a failure in one case would show up in the next.
            CQUOR::m_stError = {0, 0};
            TestPattern p(8, static_cast<int>(c.rows.size()));
            EXPECT_EQ(RunCase(c, p), c.result) << c.name;
            EXPECT_EQ(CQUOR::m_stError.nCode, c.column) << c.name;
            EXPECT_EQ(CQUOR::m_stError.nRow, c.row) << c.name;
        }
    }
};

TEST_F(YintaCheck, IntarsiaDrawnInTheCarrierLine) {
    const RowDef plain = Def(0, 0, kPlain);
    const auto intarsia = [](Row codes, Row line) {
        return Def(81, 2, std::move(codes), std::move(line));
    };
    // A carrier may knit one stretch per row. In {3, 3, 4, 4, 3} carrier 3 was left at needle 3,
    // so its return at needle 5 is the error; ending with 5 instead is accepted. The leading plain
    // row in the first two cases proves that the reported row is the failing one and not simply
    // the first.
    Expect({
        {"carrier comes back", {plain, intarsia({1, 1, 1, 1, 1}, {3, 3, 4, 4, 3})},
         ZT_CHK_GAUZE_REPEAT, 5, 2},
        {"new carrier", {plain, intarsia({1, 1, 1, 1, 1}, {3, 3, 4, 4, 5})}, 0, 0, 0},
        {"needle without carrier", {intarsia({1, 1, 1}, {3, 0, 3})}, ZT_CHK_INTASIA_GAUZE, 2, 1},
        {"carrier 17", {intarsia({1, 1}, {3, 17})}, ZT_CHK_INTASIA_GAUZE, 2, 1},
        // Needles that do not knit need no carrier and do not end a carrier's stretch.
        {"no stitch", {intarsia({1, 0, 15, 17, 100, 110, 120, 185}, {3, 0, 0, 0, 0, 0, 0, 0})},
         0, 0, 0},
        {"not knit 238-243", {intarsia({1, 238, 243, 1}, {3, 0, 0, 3})}, 0, 0, 0},
        {"knit 186", {intarsia({1, 186}, {3, 0})}, ZT_CHK_INTASIA_GAUZE, 2, 1},
        {"row's own carrier", {Def(81, 2, {1, 1}, {3, 4}, 0, 4, 0)},
         ZT_CHK_WIDE_GAUZE, 2, 1},
        {"row's wide carrier", {Def(81, 2, {1, 1}, {3, 4}, 0, 0, 3)},
         ZT_CHK_WIDE_GAUZE, 1, 1},
        // Code 20 knits and transfers: under the row's transfer flag it is passed over.
        {"transfer flag", {Def(81, 2, {1, 20, 1}, {3, 0, 3}, 1)}, 0, 0, 0},
        {"no transfer flag", {Def(81, 2, {1, 20, 1}, {3, 0, 3}, 0)},
         ZT_CHK_INTASIA_GAUZE, 2, 1},
        {"style 0 is not read", {Def(81, 0, {1, 1}, {0, 0})}, 0, 0, 0},
    });
}

TEST_F(YintaCheck, IntarsiaDrawnWithCarrierColours) {
    // With style 1 the carriers come from colours in the design itself, 163 for carrier 3 and 165
    // for carrier 5, and the carrier line stays empty. Without any such colour the error names the
    // first knitting needle: 2 in {0, 1, 1}, because needle 1 holds no stitch.
    Expect({
        {"carrier colours", {Def(81, 1, {163, 1, 0, 165, 1})}, 0, 0, 0},
        {"plain needles before the first colour", {Def(81, 1, {1, 1, 163})}, 0, 0, 0},
        {"no carrier colour", {Def(81, 1, {0, 1, 1})}, ZT_CHK_INTASIA_GAUZE, 2, 1},
    });
    // The check rewrites copies: the design keeps its carrier colours.
    TestPattern p(8, 1);
    // Just the rows matter in this case, since RunCase is called directly and the planes are
    // compared afterwards.
    Case c{"", {Def(81, 1, {163, 1, 165})}, 0, 0, 0};
    EXPECT_EQ(RunCase(c, p), 0);
    EXPECT_EQ(p.GetRow(0, 0), (Row{163, 1, 165, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.GetRow(1, 0), Row(8, 0));
}

TEST_F(YintaCheck, VNeckNeedsTwoSections) {
    // Sections are counted by carrier, not by gaps: 162, 165 and 167 make three although a single
    // gap divides the row. The count belongs to the row as a whole, hence column 0.
    Expect({
        {"two sides", {Def(91, 1, {162, 162, 0, 0, 165, 165})}, 0, 0, 0},
        {"three sections", {Def(91, 1, {162, 162, 165, 165, 0, 167})},
         ZT_CHK_NECK_GAUZE, 0, 1},
        {"one carrier", {Def(91, 1, {163, 1, 1, 1})}, ZT_CHK_NECK_GAUZE, 0, 1},
        {"empty row", {Def(91, 1, {})}, ZT_CHK_NECK_GAUZE, 0, 1},
    });
}

TEST_F(YintaCheck, PartialJacquard) {
    const RowDef plain = Def(0, 0, kPlain);
    const RowDef empty = Def(0, 0, {});
    const RowDef inlay = Def(40, 0, {163, 1, 1});
    const auto spread = [](Row codes) { return Def(70, 0, std::move(codes)); };
    // Carriers 3 and 5 overlap (3 spans 1-3): they start from two knitted rows.
    const Row overlap = {163, 165, 163};
    // Two carriers whose spans overlap need knitting in both rows before them, so {empty, plain}
    // fails where {plain, plain} passes. Spans that merely adjoin, as 163 and 165 at needles 1 and
    // 2, pass over empty rows, but the first two rows of a pattern still fail with two carriers. A
    // single carrier passes even in row 1. Directly after an inlay row, two front colours fail,
    // while a front and a back colour pass.
    Expect({
        {"both-bed colour", {spread({163, 123})}, ZT_CHK_TFLW_FULL_BED, 0, 1},
        {"one carrier", {spread({163, 8, 143})}, 0, 0, 0},
        {"plain knitting", {plain, plain, spread({163, 0, 165, 1, 8})},
         ZT_CHK_TFLW_PLAIN_KNIT, 4, 3},
        {"first row", {spread({163, 165})}, ZT_CHK_TFLW_NO_START, 0, 1},
        {"second row", {plain, spread({163, 165})}, ZT_CHK_TFLW_NO_START, 0, 2},
        {"no colour", {spread({0, 0})}, ZT_CHK_TFLW_NO_START, 0, 1},
        {"overlap over knitting", {plain, plain, spread(overlap)}, 0, 0, 0},
        {"overlap without knitting", {empty, plain, spread(overlap)}, ZT_CHK_TFLW_NO_START, 0, 3},
        {"no overlap", {empty, empty, spread({163, 165})}, 0, 0, 0},
        {"after inlay", {plain, inlay, spread({163, 165})}, ZT_CHK_TFLW_NO_START, 0, 3},
        {"after inlay, back colour", {plain, inlay, spread({163, 145})}, 0, 0, 0},
        {"after partial jacquard", {plain, spread({163}), spread({163, 165})}, 0, 0, 0},
        // Each row's own transfer flag decides whether code 20 knits.
        {"knit-transfer row, flag", {plain, Def(0, 0, {20, 20}, {}, 1), spread(overlap)},
         ZT_CHK_TFLW_NO_START, 0, 3},
        {"knit-transfer row", {plain, Def(0, 0, {20, 20}, {}, 0), spread(overlap)}, 0, 0, 0},
    });
}

TEST_F(YintaCheck, AutomaticInlay) {
    const auto inlay = [](Row codes) { return Def(40, 0, std::move(codes)); };
    // Colours are compared by carrier, not by bed: 163, 143, 123 and 243 all mean carrier 3. So
    // 163, 165, 123 repeats carrier 3 at needle 3, while 163, 1, 143 is one unbroken run.
    Expect({
        {"carrier back", {inlay({163, 165, 163})}, ZT_CHK_GAUZE_REPEAT, 3, 1},
        {"other bed", {inlay({163, 165, 123})}, ZT_CHK_GAUZE_REPEAT, 3, 1},
        {"runs", {inlay({163, 1, 143, 165, 165, 0, 166})}, 0, 0, 0},
        {"air layer", {inlay({163, 245, 243})}, ZT_CHK_GAUZE_REPEAT, 3, 1},
    });
}

TEST_F(YintaCheck, StopsAtTheFirstFailingRow) {
    // The second row would break a rule of its own, yet the record keeps row 1. The other case
    // puts the same codes under knit types 0 and 60, which this check passes over.
    Expect({
        {"first of two", {Def(40, 0, {163, 165, 163}), Def(70, 0, {123})},
         ZT_CHK_GAUZE_REPEAT, 3, 1},
        {"other knit types", {Def(0, 0, {163, 165, 163}), Def(60, 0, {123})}, 0, 0, 0},
    });
}

}  // namespace ccheck_yinta_test
