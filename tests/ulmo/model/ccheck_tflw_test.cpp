// The carrier check of global jacquard runs (knit type 59).

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/model/check_state_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/quor/quor.h"

namespace ccheck_tflw_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

// Carrier 1 left and carrier 2 right of a neck gap of four needles.
const Row kNeckRow = {161, 161, 161, 0, 0, 0, 0, 162, 162, 162, 0, 0};

class AutoTflwCheck : public zt_test::CheckStateTest {
protected:
    TestPattern p{12, 6};
    void Row59(int row, const Row& codes) {
        p.OptRow(row - 1)[54] = 59;
        p.SetRow(0, row - 1, Row(12, 0));
        p.SetRow(0, row - 1, codes);
    }
    int Check(uint16_t& mask) { return CCheck::CheckAutoTflw(p.Plane(0), 12, 6, mask, p.Opt()); }
};

TEST_F(AutoTflwCheck, SidesOfTheNeckMustNotCross) {
    Row59(2, kNeckRow);
    Row59(3, {161, 161, 161, 1, 1, 1, 162, 162, 162});     // carrier 1 ends before 2 starts
    Row59(4, {162, 162, 161, 161, 1, 1, 1, 1, 1, 1});       // carrier 1 right of carrier 2
    Row59(5, {161, 162});
    uint16_t mask = 0x8000;  // never cleared
    EXPECT_EQ(Check(mask), 4);
    EXPECT_EQ(mask, 0x8003);
    EXPECT_EQ(CQUOR::m_stError.nCode, 0);
    EXPECT_EQ(CQUOR::m_stError.nRow, 0);

    Row59(4, {161, 161, 1, 1, 162});
    mask = 0;
    EXPECT_EQ(Check(mask), 0);
}

TEST_F(AutoTflwCheck, PartnersOfOneSideOnly) {
    CCPL::m_nGauzePair[0] = 5;   // carrier 1 with 5
    CCPL::m_nGauzePair[1] = 6;   // carrier 2 with 6
    CCPL::m_nGauzePair[2] = 7;   // carrier 3 with 7
    Row59(1, kNeckRow);           // neck row: its carriers are not gathered here
    Row59(2, {161, 161, 1, 1, 1, 1, 162});  // both sides: no partners
    uint16_t mask = 0;
    EXPECT_EQ(Check(mask), 0);
    EXPECT_EQ(mask, 0x0003);

    Row59(2, {161, 161, 1, 1, 1, 1});      // left side only: carrier 1 and partner 5
    mask = 0;
    EXPECT_EQ(Check(mask), 0);
    EXPECT_EQ(mask, 0x0011);

    Row59(2, {163, 163});                  // carrier of neither side
    mask = 0;
    EXPECT_EQ(Check(mask), 0);
    EXPECT_EQ(mask, 0x0004);
}

TEST_F(AutoTflwCheck, MarksTheRowBeforeARunWithColouredSource) {
    // Source pattern of 6 rows: row 3 holds a carrier colour, row 4 none.
    TestPattern source(12, 6);
    source.SetRow(0, 2, {1, 1, 163, 1});
    source.SetRow(0, 3, {1, 1, 1, 1});
    session_.SetSourceData(source.Plane(0), nullptr);

    p.OptRow(0)[88] = 0;
    p.OptRow(0)[89] = 3;      // row 1 came from source row 3
    p.OptRow(0)[131] = 0x10;
    Row59(2, {161, 1, 1});
    p.OptRow(3)[88] = 0;
    p.OptRow(3)[89] = 4;      // row 4 came from source row 4
    Row59(5, {161, 1, 1});
    Row59(6, {161, 1, 1});
    uint16_t mask = 0;
    EXPECT_EQ(Check(mask), 0);
    EXPECT_EQ(p.OptRow(0)[131], 0x11);
    EXPECT_EQ(p.OptRow(3)[131], 0);
    EXPECT_EQ(p.OptRow(1)[131], 0);  // nothing inside a run

    // A run starting at row 1 has no row before it.
    TestPattern first(12, 2);
    first.OptRow(0)[54] = 59;
    first.SetRow(0, 0, {161});
    mask = 0;
    EXPECT_EQ(CCheck::CheckAutoTflw(first.Plane(0), 12, 2, mask, first.Opt()), 0);
    EXPECT_EQ(mask, 0x0001);
}

}  // namespace ccheck_tflw_test
