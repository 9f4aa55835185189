// The whole-design surface repair, row by row by knit type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ulmo/model/check_state_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"

namespace ccheck_surface_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

class SurfaceRepair : public zt_test::CheckStateTest {
protected:
    void Make(int width, int rows) { p_ = std::make_unique<TestPattern>(width, rows); }
    TestPattern& P() { return *p_; }
    uint8_t* Opt(int row) { return p_->OptRow(row - 1); }
    // Row `row` (1-based): knit type, style and plane-0 codes.
    void Set(int row, uint8_t type, uint8_t style, const Row& codes) {
        Opt(row)[54] = type;
        Opt(row)[55] = style;
        p_->SetRow(0, row - 1, codes);
    }
    Row Codes(int row) { return p_->GetRow(0, row - 1); }
    Row Line(int row) { return p_->GetRow(1, row - 1); }
    Row Dumu(int row) { return p_->GetRow(2, row - 1); }
    void Repair() { CCheck::ModifySurface(p_->Planes(), p_->Width(), p_->Rows(), p_->Opt(), 132); }

    std::unique_ptr<TestPattern> p_;
};

TEST_F(SurfaceRepair, VNeckRow) {
    Make(6, 1);
    Set(1, 91, 1, {163, 1, 163, 1, 1, 165});
    Repair();
    EXPECT_EQ(Codes(1), (Row{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Line(1), (Row{3, 3, 3, 0, 0, 5}));
    EXPECT_EQ(Opt(1)[54], 91);
}

TEST_F(SurfaceRepair, PartialJacquardOfOneCarrier) {
    Make(4, 2);
    Set(1, 70, 3, {163, 1, 143, 0});
    Set(2, 70, 3, {163, 165, 0, 0});
    for (int r : {1, 2}) {
        Opt(r)[24] = 12;
        for (int b : {59, 60, 61}) Opt(r)[b] = 9;
    }
    CCPL::m_nEnableYarnDumu = 1;
    CCPL::m_nYarnDumu[2] = 77;
    CCPL::m_nYarnDumu[4] = 55;
    Repair();
    EXPECT_EQ(Codes(1), (Row{8, 1, 9, 0}));
    EXPECT_EQ(Opt(1)[54], 0);
    EXPECT_EQ(Opt(1)[55], 0);
    EXPECT_EQ(Opt(1)[59], 3);
    EXPECT_EQ(Opt(1)[60], 0);
    EXPECT_EQ(Opt(1)[61], 0);
    EXPECT_EQ(Opt(1)[24], 77);
    // Several carriers: only the carrier bytes are cleared.
    EXPECT_EQ(Codes(2), (Row{163, 165, 0, 0}));
    EXPECT_EQ(Opt(2)[54], 70);
    EXPECT_EQ(Opt(2)[55], 3);
    EXPECT_EQ(Opt(2)[59], 0);
    EXPECT_EQ(Opt(2)[24], 12);
}

TEST_F(SurfaceRepair, YarnDensityOffLeavesTheDensity) {
    Make(4, 1);
    Set(1, 70, 0, {163, 1});
    Opt(1)[24] = 12;
    CCPL::m_nYarnDumu[2] = 77;
    Repair();
    EXPECT_EQ(Opt(1)[59], 3);
    EXPECT_EQ(Opt(1)[24], 12);
}

TEST_F(SurfaceRepair, IntarsiaRows) {
    Make(7, 2);
    Set(1, 81, 2, {1, 1, 1, 1, 1, 1, 1});
    P().SetRow(1, 0, {3, 0, 3, 0, 5, 0, 5});
    // Intarsia dots: carrier colours become plain codes; carrier-line gaps take the
    // carrier in force, drawn carriers stay.
    Set(2, 71, 0, {163, 1, 0, 145, 1, 123});
    P().SetRow(1, 1, {0, 0, 0, 7, 0, 0});
    Repair();
    EXPECT_EQ(Codes(1), (Row{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Line(1), (Row{3, 3, 3, 0, 5, 5, 5}));
    EXPECT_EQ(Codes(2), (Row{8, 1, 0, 9, 1, 10, 0}));
    EXPECT_EQ(Line(2), (Row{3, 3, 0, 7, 5, 3, 0}));
}

TEST_F(SurfaceRepair, JacquardLayoutTwoThinsEarlierCells) {
    struct Case {
        uint8_t firstType;
        uint8_t style;
        Row firstAfter;  // the back cells of row 1 after a front row of type 21 follows
    };
    const Case cases[] = {
        {21, 8, {2, 40, 9, 40, 2, 40, 9, 40}},     // odd needles (0-based)
        {21, 9, {2, 40, 40, 2, 40, 40, 9, 40}},    // not a multiple of 3
        {21, 10, {2, 40, 40, 40, 2, 40, 40, 40}},  // not a multiple of 4
        {31, 8, {2, 40, 9, 40, 2, 40, 9, 40}},     // cells of a type-31 row are remembered
        {21, 1, {2, 2, 9, 2, 2, 2, 9, 2}},
    };
    for (const Case& c : cases) {
        Make(8, 3);
        Set(1, c.firstType, c.style, {2, 2, 9, 2, 2, 2, 9, 2});
        Set(2, 21, c.style, {1, 8, 1, 8, 1, 8, 1, 8});
        Set(3, 21, c.style, {2, 2, 2, 2, 2, 2, 2, 2});
        for (int r : {1, 2, 3}) Opt(r)[57] = 2;
        Repair();
        const std::string name = std::to_string(c.firstType) + "/" + std::to_string(c.style);
        EXPECT_EQ(Codes(1), c.firstAfter) << name;
        // Row 3's back cells rewrite the front cells of row 2 by the same rule.
        Row second = {1, 8, 1, 8, 1, 8, 1, 8};
        for (size_t i = 0; i < second.size(); ++i) {
            if (c.firstAfter[i] == 40) second[i] = 20;
        }
        EXPECT_EQ(Codes(2), second) << name;
        EXPECT_EQ(Codes(3), Row(8, 2)) << name;
    }
}

TEST_F(SurfaceRepair, JacquardOfAnotherTypeRewritesNothing) {
    Make(4, 2);
    Set(1, 21, 8, {2, 2, 2, 2});
    Set(2, 31, 8, {1, 1, 1, 1});
    Opt(1)[57] = 2;
    Opt(2)[57] = 2;
    Opt(2)[56] = 1;
    // The carrier line is cleared outside the row's codes.
    P().SetRow(1, 1, {4, 4, 4, 4});
    P().SetRow(0, 1, {0, 1, 1, 0});
    Repair();
    EXPECT_EQ(Codes(1), (Row{2, 2, 2, 2}));
    EXPECT_EQ(Line(2), (Row{0, 4, 4, 0}));
}

TEST_F(SurfaceRepair, AutomaticJacquardOfOneCarrier) {
    struct Case {
        std::string name;
        Row before, row, after;
        bool plain;  // the middle row becomes a plain row of carrier 4
    };
    const Row multi = {163, 165, 163, 165};
    const Row single = {164, 1, 144, 1};
    const Case cases[] = {
        {"between two multi-carrier rows", multi, single, multi, false},
        {"after a multi-carrier row", multi, single, single, true},
        {"before a multi-carrier row", single, single, multi, true},
        {"alone", single, single, single, true},
    };
    for (const Case& c : cases) {
        Make(4, 3);
        Set(1, 60, 0, c.before);
        Set(2, 60, 0, c.row);
        Set(3, 60, 0, c.after);
        Opt(2)[60] = 9;
        Repair();
        EXPECT_EQ(Opt(2)[54], c.plain ? 0 : 60) << c.name;
        EXPECT_EQ(Opt(2)[59], c.plain ? 4 : 0) << c.name;
        EXPECT_EQ(Opt(2)[60], 0) << c.name;
        EXPECT_EQ(Codes(2), c.plain ? (Row{8, 1, 9, 1}) : single) << c.name;
    }
}

TEST_F(SurfaceRepair, AutomaticJacquardSplitByANeck) {
    Make(12, 3);
    // Row 1 finds the neck at needle 4 (its first empty needle).
    Set(1, 60, 0, {163, 163, 163, 0, 0, 0, 0, 165, 165, 165});
    Opt(1)[24] = 140;
    // Row 2: only the right side knits, with carrier 5.
    Set(2, 60, 0, {0, 0, 0, 0, 0, 0, 0, 165, 1, 165});
    // Row 3: both sides, a neck marker on the right; density outside 131-198.
    Set(3, 60, 0, {163, 143, 0, 0, 0, 0, 0, 159, 165, 165});
    Opt(3)[24] = 30;
    for (int r : {1, 2, 3}) {
        for (int b : {59, 60, 61}) Opt(r)[b] = 9;
    }
    Repair();
    EXPECT_EQ(Opt(1)[54], 91);
    EXPECT_EQ(Opt(1)[55], 1);
    EXPECT_EQ(Codes(1), (Row{8, 8, 8, 0, 0, 0, 0, 8, 8, 8, 0, 0}));
    EXPECT_EQ(Line(1), (Row{3, 3, 3, 0, 0, 0, 0, 5, 5, 5, 0, 0}));
    EXPECT_EQ(Opt(1)[59], 0);

    EXPECT_EQ(Opt(2)[54], 0);
    EXPECT_EQ(Opt(2)[59], 5);
    EXPECT_EQ(Codes(2), (Row{0, 0, 0, 0, 0, 0, 0, 8, 1, 8, 0, 0}));

    EXPECT_EQ(Opt(3)[54], 91);
    EXPECT_EQ(Opt(3)[55], 2);
    EXPECT_EQ(Codes(3), (Row{8, 9, 0, 0, 0, 0, 0, 159, 8, 8, 0, 0}));
    EXPECT_EQ(Line(3), (Row{3, 3, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0}));
}

TEST_F(SurfaceRepair, AutomaticJacquardSideWithoutColoursTakesTheNextRowsCarrier) {
    Make(12, 3);
    Set(1, 60, 0, {163, 163, 163, 0, 0, 0, 0, 165, 165, 165});
    Set(2, 60, 0, {163, 163, 163, 0, 0, 0, 0, 1, 1, 1});
    Set(3, 0, 0, {1, 1});
    Opt(3)[59] = 6;
    Repair();
    EXPECT_EQ(Opt(2)[54], 91);
    EXPECT_EQ(Line(2), (Row{3, 3, 3, 0, 0, 0, 0, 6, 6, 6, 0, 0}));
}

TEST_F(SurfaceRepair, PlainRowForgetsTheNeck) {
    // Row 3 splits at its first gap (needle 2) unless the neck of row 1 is still
    // known; then the search starts at needle 4 and finds the gap at needle 8.
    const Row third = {163, 0, 0, 0, 0, 163, 163, 0, 0, 0, 0, 165};
    const Row first = {163, 163, 163, 0, 0, 0, 0, 165, 165, 165};
    for (uint8_t middle : {0, 59}) {
        Make(12, 3);
        Set(1, 60, 0, first);
        Set(2, middle, 0, {1, 1});
        Opt(2)[59] = 1;
        if (middle == 59) P().SetRow(0, 1, {163, 165});
        Set(3, 60, 0, third);
        Repair();
        EXPECT_EQ(Opt(3)[54], middle == 0 ? 60 : 91) << static_cast<int>(middle);
    }
}

TEST_F(SurfaceRepair, GlobalJacquardRunsOfOneCarrier) {
    Make(4, 7);
    CCPL::m_nGauzePair[0] = 2;  // carrier 2 is carrier 1's partner
    // Run 1 (rows 1-2): carrier 3 only. Run 2 (rows 4-5): carriers 1 and 3.
    // Run 3 (row 7): carrier 1 and its partner 2.
    Set(1, 59, 0, {163, 1, 143, 0});
    Set(2, 59, 0, {163, 163, 0, 0});
    Set(3, 0, 0, {1, 1});
    Opt(3)[59] = 3;
    Set(4, 59, 0, {161, 163, 0, 0});
    Set(5, 59, 0, {161, 161, 0, 0});
    Set(6, 0, 0, {1, 1});
    Opt(6)[59] = 3;
    Set(7, 59, 0, {161, 162, 0, 0});
    for (int r = 1; r <= 7; ++r) Opt(r)[60] = 9;
    Repair();
    EXPECT_EQ(Codes(1), (Row{8, 1, 9, 0}));
    EXPECT_EQ(Codes(2), (Row{8, 8, 0, 0}));
    for (int r : {1, 2}) {
        EXPECT_EQ(Opt(r)[54], 0) << r;
        EXPECT_EQ(Opt(r)[59], 3) << r;
        EXPECT_EQ(Opt(r)[60], 0) << r;
    }
    // A later run is judged by its own carriers.
    for (int r : {4, 5}) {
        EXPECT_EQ(Opt(r)[54], 59) << r;
        EXPECT_EQ(Opt(r)[59], 0) << r;
        EXPECT_EQ(Opt(r)[60], 0) << r;
    }
    EXPECT_EQ(Codes(4), (Row{161, 163, 0, 0}));
    EXPECT_EQ(Opt(7)[54], 0);
    EXPECT_EQ(Opt(7)[59], 1);
    EXPECT_EQ(Codes(7), (Row{8, 8, 0, 0}));
}

TEST_F(SurfaceRepair, AutomaticInlay) {
    Make(6, 3);
    Set(1, 40, 0, {0, 163, 1, 143, 0, 0});
    Set(2, 40, 0, {163, 1, 165, 2, 3});
    Set(3, 40, 0, {1, 2});
    Repair();
    EXPECT_EQ(Codes(1), (Row{0, 8, 1, 9, 0, 0}));
    EXPECT_EQ(Opt(1)[54], 0);
    EXPECT_EQ(Opt(1)[59], 3);
    EXPECT_EQ(Codes(2), (Row{163, 163, 165, 145, 125, 0}));
    EXPECT_EQ(Opt(2)[54], 40);
    // Without carrier colours the row is left as it is.
    EXPECT_EQ(Codes(3), (Row{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(Opt(3)[54], 40);
}

TEST_F(SurfaceRepair, DensityCellsOfEachRow) {
    Make(8, 3);
    Set(1, 0, 0, {0, 1, 1, 16, 1, 1, 0, 0});
    P().SetRow(2, 0, {9, 0, 0, 0, 5, 0, 0, 9});
    Opt(1)[24] = 21;
    // No density cell among the stitches: nothing is filled.
    Set(2, 0, 0, {0, 1, 1, 1, 0, 0, 0, 0});
    P().SetRow(2, 1, {4, 0, 0, 0, 0, 0, 0, 0});
    Opt(2)[24] = 21;
    Repair();
    EXPECT_EQ(Dumu(1), (Row{9, 21, 21, 21, 5, 21, 0, 9}));
    EXPECT_EQ(Dumu(2), (Row{4, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SurfaceRepair, RowsAfterTheEndRowStay) {
    Make(4, 3);
    Set(1, 70, 0, {163, 1});
    Set(2, 0, 0, {1, 1});
    Opt(2)[95] = 1;
    Set(3, 70, 0, {163, 1});
    Opt(3)[59] = 9;
    Repair();
    EXPECT_EQ(Opt(1)[54], 0);
    EXPECT_EQ(Opt(3)[54], 70);
    EXPECT_EQ(Opt(3)[59], 9);
    EXPECT_EQ(Codes(3), (Row{163, 1, 0, 0}));
}

TEST_F(SurfaceRepair, RefusesOtherRecordWidths) {
    Make(4, 1);
    Set(1, 70, 0, {163, 1});
    CCheck::ModifySurface(P().Planes(), 4, 1, P().Opt(), 128);
    EXPECT_EQ(Opt(1)[54], 70);
    EXPECT_EQ(Codes(1), (Row{163, 1, 0, 0}));
}

}  // namespace ccheck_surface_test
