// The clean-up of empty pass rows after a partial jacquard: the run marks, the pairs
// of rows that only move a carrier, the merge of knit type 1 rows and the deletion.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/smart/ins_row_codes.h"
#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/pass_row_marks.h"

namespace zt_test {
namespace pass_row_marks_test {

using smart_test::Codes;
using smart_test::Fill;

constexpr int kWidth = 16;
constexpr int kCanvas = 10;

// Rows of plane-0 codes with their carriers (bytes 59 and 67) and knit types.
struct Rows {
    TestPattern p{kWidth, kCanvas};

    void Set(int r, const Codes& codes, int gauze, int wide = 0, int type = 0) {
        std::fill(p.Row(0, r), p.Row(0, r) + kWidth, uint8_t{0});
        for (const auto& [n, code] : codes) p.Row(0, r)[n - 1] = static_cast<uint8_t>(code);
        p.OptRow(r)[ZT_OPT::kGauze1] = static_cast<uint8_t>(gauze);
        p.OptRow(r)[ZT_OPT::kWideGauze1] = static_cast<uint8_t>(wide);
        p.OptRow(r)[ZT_OPT::kKnitType] = static_cast<uint8_t>(type);
    }
    void Mark(int r, uint8_t mark) { p.OptRow(r)[ZT_OPT::kEndMark] = mark; }
    Codes CodesAt(int r) {
        Codes out;
        for (int n = 1; n <= kWidth; ++n) {
            if (p.Row(0, r)[n - 1] != 0) out[n] = p.Row(0, r)[n - 1];
        }
        return out;
    }
    std::vector<int> Types(int rows) {
        std::vector<int> out;
        for (int r = 0; r < rows; ++r) out.push_back(Byte(p, r, ZT_OPT::kKnitType));
        return out;
    }
};

const Codes kMove = Fill({}, 5, 10, 186);  // a pass that only moves its carrier

TEST(PassRowMarks, TheRunMarksAreFoundAsOneBasedRows) {
    Rows rows;
    EXPECT_EQ(FindRowMark199(rows.p.Opt(), ZT_OPT::kSize, kCanvas), -1);
    EXPECT_EQ(FindRowMark200(rows.p.Opt(), ZT_OPT::kSize, kCanvas), -1);
    rows.Mark(2, 199);
    rows.Mark(4, 200);
    rows.Mark(6, 199);
    EXPECT_EQ(FindRowMark199(rows.p.Opt(), ZT_OPT::kSize, kCanvas), 3);
    EXPECT_EQ(FindRowMark200(rows.p.Opt(), ZT_OPT::kSize, kCanvas), 5);
    EXPECT_EQ(FindRowMark199(rows.p.Opt(), ZT_OPT::kSize, 2), -1);  // nothing past the canvas
}

TEST(MarkPassRowPairs, RowsOfTheSameCarriersThatSelectNothing) {
    struct Case {
        Codes upper;
        int wide;  // byte 67 of the upper row
        bool marked;
    };
    Codes stitch = kMove;
    stitch[7] = 8;
    const Case cases[] = {
        {kMove, 0, true},
        {Fill({}, 5, 11, 186), 0, true},             // one needle further right
        {Fill({}, 4, 10, 16), 0, true},              // or left, with 16
        {Fill({}, 5, 12, 186), 0, false},            // two needles
        {Fill({}, 6, 11, 186), 0, false},            // both sides differ
        {stitch, 0, false},                          // a stitch
        {kMove, 5, false},                           // carriers 3 and 5
    };
    for (const Case& c : cases) {
        Rows rows;
        rows.Set(1, kMove, 3);
        rows.Set(2, c.upper, 3, c.wide);
        MarkPassRowPairs(DesignOf(rows.p), 1, 4);
        const int type = c.marked ? 70 : 0;
        EXPECT_EQ(rows.Types(4), (std::vector<int>{0, type, type, 0}));
    }
}

// From the top: rows 3 and 2 pair, and row 1 is not compared with row 2 again.
TEST(MarkPassRowPairs, APairIsPassedOverWhole) {
    Rows rows;
    for (int r = 1; r <= 3; ++r) rows.Set(r, kMove, 3);
    MarkPassRowPairs(DesignOf(rows.p), 1, 5);
    EXPECT_EQ(rows.Types(5), (std::vector<int>{0, 0, 70, 70, 0}));
}

TEST(MarkGauzePassRows, PairsRowsOfTheSameCarriersOnly) {
    const uint8_t saved = CCPL::m_nYintaSafe;
    CCPL::m_nYintaSafe = 10;
    struct Case {
        Codes between;
        bool paired;
    };
    const Case cases[] = {
        {Fill({}, 4, 12, 186), true},
        {Fill({{15, 8}}, 4, 12, 186), false},  // a stitch within 10 needles of the probe (5)
        {Fill({{16, 8}}, 4, 12, 186), true},
    };
    for (const Case& c : cases) {
        Rows rows;
        rows.Set(1, kMove, 3, 5);
        rows.Set(2, c.between, 3);
        rows.Set(3, Fill({}, 5, 11, 186), 5, 3);
        MarkGauzePassRows(DesignOf(rows.p), 1, 5);
        const int type = c.paired ? 70 : 0;
        EXPECT_EQ(rows.Types(5), (std::vector<int>{0, type, 0, type, 0}));
    }
    CCPL::m_nYintaSafe = saved;
}

// Two rows that only move carrier 3 between the run marks.
Rows EmptyPair(bool start, bool end) {
    Rows rows;
    rows.Set(0, Fill({}, 1, 16, 8), 1);
    rows.Set(1, kMove, 3);
    rows.Set(2, kMove, 3);
    rows.Set(3, Fill({}, 1, 16, 8), 1);
    rows.Set(4, {{1, 8}}, 1);
    if (start) rows.Mark(0, 199);
    if (end) rows.Mark(3, 200);
    rows.Mark(4, 1);
    return rows;
}

TEST(DropEmptyPassRows, DeletesThePairsBetweenTheRunMarks) {
    Rows rows = EmptyPair(true, true);
    EXPECT_EQ(DropEmptyPassRows(DesignOf(rows.p)), 0);
    EXPECT_EQ(Height(rows.p), 3);
    EXPECT_EQ(Byte(rows.p, 1, ZT_OPT::kEndMark), 200);
    EXPECT_EQ(rows.CodesAt(1), Fill({}, 1, 16, 8));
    EXPECT_EQ(rows.CodesAt(2), (Codes{{1, 8}}));
    for (int r = 3; r < kCanvas; ++r) EXPECT_TRUE(rows.CodesAt(r).empty()) << r;
}

TEST(DropEmptyPassRows, WithoutBothMarksThePairPassIsSkipped) {
    struct Case {
        bool start, end;
        int result;
    };
    for (const Case c : {Case{true, false, 0}, Case{false, true, -2}, Case{false, false, -2}}) {
        Rows rows = EmptyPair(c.start, c.end);
        TestPattern before = rows.p;
        EXPECT_EQ(DropEmptyPassRows(DesignOf(rows.p)), c.result);
        for (int r = 0; r < kCanvas; ++r) {
            EXPECT_EQ(rows.p.GetRow(0, r), before.GetRow(0, r)) << r;
            EXPECT_EQ(Byte(rows.p, r, ZT_OPT::kKnitType), 0) << r;
        }
    }
}

// A row of knit type 1 (row 1) merges its 16s with the next row of its carrier that
// is not of knit type 70 (row `partner`).
TEST(DropEmptyPassRows, AKnitType1RowMergesWithItsPartner) {
    struct Case {
        Codes row, partner, between;
        Codes rowAfter, partnerAfter;
        bool pair;
    };
    const Codes some = {{2, 8}, {3, 16}, {4, 16}, {5, 16}, {6, 16}};
    const Case cases[] = {
        // Over a stitch the 16 becomes 186, else both needles are cleared.
        {some, {{3, 8}, {4, 8}, {7, 186}}, {}, {{2, 8}, {3, 186}, {4, 186}}, {{3, 8}, {4, 8}, {7, 186}}, false},
        // Emptied rows keep their codes, and the two then select nothing over one extent.
        {Fill({}, 3, 6, 16), Fill({}, 3, 6, 186), {}, Fill({}, 3, 6, 16), Fill({}, 3, 6, 186), true},
        {Fill({{6, 186}}, 3, 5, 16), Fill({}, 3, 6, 186), {}, {{6, 186}}, {{6, 186}}, true},
        // Rows between must select nothing or only transfer to the front within five
        // needles of the row's extent.
        {Fill({{6, 186}}, 3, 5, 16), Fill({}, 3, 6, 186), {{11, 8}}, {{6, 186}}, {{6, 186}}, false},
        {Fill({{6, 186}}, 3, 5, 16), Fill({}, 3, 6, 186), {{12, 8}, {4, 110}}, {{6, 186}}, {{6, 186}}, true},
    };
    for (const Case& c : cases) {
        Rows rows;
        rows.Set(1, c.row, 2, 0, 1);
        rows.Set(2, Fill({}, 1, 16, 8), 2, 0, 70);  // passed over
        rows.Set(3, c.between, 4);
        rows.Set(4, c.partner, 2);
        EXPECT_EQ(DropEmptyPassRows(DesignOf(rows.p)), -2);
        EXPECT_EQ(rows.CodesAt(1), c.rowAfter);
        EXPECT_EQ(rows.CodesAt(4), c.partnerAfter);
        const int type = c.pair ? 70 : 0;
        EXPECT_EQ(rows.Types(5), (std::vector<int>{0, type, 70, 0, type}));
    }
}

// Without a later row of its carrier the row keeps its codes; nothing past the
// canvas is read.
TEST(DropEmptyPassRows, AKnitType1RowWithoutPartner) {
    Rows rows;
    rows.Set(kCanvas - 1, Fill({}, 3, 6, 16), 2, 0, 1);
    rows.Set(kCanvas - 3, Fill({}, 3, 6, 16), 5, 0, 1);
    rows.Set(kCanvas - 2, Fill({}, 3, 6, 186), 2);
    EXPECT_EQ(DropEmptyPassRows(DesignOf(rows.p)), -2);
    EXPECT_EQ(rows.CodesAt(kCanvas - 1), Fill({}, 3, 6, 16));
    EXPECT_EQ(rows.CodesAt(kCanvas - 3), Fill({}, 3, 6, 16));
    EXPECT_EQ(Byte(rows.p, kCanvas - 1, ZT_OPT::kKnitType), 0);
    EXPECT_EQ(Byte(rows.p, kCanvas - 3, ZT_OPT::kKnitType), 0);
}

}  // namespace pass_row_marks_test
}  // namespace zt_test
