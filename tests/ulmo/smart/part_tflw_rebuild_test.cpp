// The partial jacquard rebuild: the backing marks, the order of a row's generated rows,
// the dig rows and split passes of the backing sections, plain copies and the canvas.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/ulmo/smart/ins_row_codes.h"
#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/part_tflw_back_marks.h"
#include "ulmo/smart/part_tflw_rebuild.h"

namespace zt_test {
namespace part_tflw_rebuild_test {

using smart_test::Codes;
using smart_test::Fill;
using Row = std::vector<uint8_t>;

constexpr int kWidth = 20;
constexpr uint8_t kDig = 77;  // the dig density in the tests

// Plane-0 codes of row r as a needle -> code map.
Codes PlaneCodes(TestPattern& p, int plane, int r) {
    Codes out;
    for (int n = 1; n <= p.Width(); ++n) {
        if (p.Row(plane, r)[n - 1] != 0) out[n] = p.Row(plane, r)[n - 1];
    }
    return out;
}

Row Record(TestPattern& p, int r) { return Row(p.OptRow(r), p.OptRow(r) + ZT_OPT::kSize); }

// The bytes of the knitting density group (24, 35, 39, 43, 47).
std::vector<int> KnitDumu(TestPattern& p, int r) {
    std::vector<int> out;
    for (int b : {ZT_OPT::kKnitDumu, ZT_OPT::kKnitSpeed, ZT_OPT::kKnitLabu, ZT_OPT::kKnitHighRoll,
                  ZT_OPT::kKnitKaihe}) {
        out.push_back(Byte(p, r, b));
    }
    return out;
}

std::vector<int> DigDumu() { return std::vector<int>(5, kDig); }
// Only byte 24 set.
std::vector<int> OwnDumu(int dumu) { return {dumu, 0, 0, 0, 0}; }

tagINSROW Ins(const Codes& codes, uint8_t carrier = 0, uint8_t side = 0) {
    tagINSROW row = NewInsRow(kWidth);
    for (const auto& [n, code] : codes) row.row[static_cast<size_t>(n - 1)] = static_cast<uint8_t>(code);
    row.bGauze = carrier;
    row.bSide = side;
    return row;
}

// A design of `rows` plain rows with the lists of the canvas, the dig density set.
struct Rebuild {
    Rebuild(int rows, int canvas) : p(RebuildDesign(kWidth, std::vector<uint8_t>(static_cast<size_t>(rows), 0), canvas)) {
        for (auto* lists : {&s.m_pInsRows, &s.m_pInsRows2, &s.m_pDropRows, &s.m_pGauzeRows}) {
            lists->resize(static_cast<size_t>(canvas));
        }
        s.m_pMarkRows.resize(static_cast<size_t>(canvas));
        CCPL::m_stDumu.bDig = kDig;
    }
    ~Rebuild() { CCPL::m_stDumu.bDig = savedDig; }
    Rebuild(const Rebuild&) = delete;
    Rebuild& operator=(const Rebuild&) = delete;

    // Row r knits 8 on every needle, its backing marks stand on first..last and its
    // pass runs to the left (byte 65 = 2) or to the right.
    void Backing(int r, int first, int last, bool left) {
        std::fill(p.Row(0, r), p.Row(0, r) + kWidth, uint8_t{8});
        for (int n = first; n <= last; ++n) p.Row(1, r)[n - 1] = 255;
        p.OptRow(r)[ZT_OPT::kGauzeDrt] = left ? 2 : 1;
    }
    int Run(int endRow) { return RebuildPartTflw(s, DesignOf(p), endRow, 4, 0); }

    TestPattern p;
    tagINSROWS s;
    uint8_t savedDig = CCPL::m_stDumu.bDig;
};

TEST(PartTflwBackMarks, RunsOfTheBackingMark) {
    const Row marks = {0, 255, 255, 0, 0, 255, 7, 255};
    EXPECT_EQ(GetFirstBackMark(marks.data(), 8), 2);
    EXPECT_EQ(GetLastBackMark(marks.data(), 8), 8);
    std::vector<tagSUOGU> sects = {{9, 1, 1, 0}};  // the runs are appended
    ASSERT_EQ(GetBackMarkSects(sects, marks.data(), 8), 3);
    ASSERT_EQ(sects.size(), 4u);
    const int expected[][2] = {{2, 3}, {6, 6}, {8, 8}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sects[k + 1].bValue, 0);
        EXPECT_EQ(sects[k + 1].nStart, expected[k][0]);
        EXPECT_EQ(sects[k + 1].nEnd, expected[k][1]);
    }
    Row cleared = marks;
    ClearBackMarks(cleared.data(), 3, 7);
    EXPECT_EQ(cleared, (Row{0, 255, 0, 0, 0, 0, 7, 255}));

    const Row none(8, 0);
    EXPECT_EQ(GetFirstBackMark(none.data(), 8), 0);
    EXPECT_EQ(GetLastBackMark(none.data(), 8), 0);
    EXPECT_EQ(GetBackMarkSects(sects, none.data(), 8), 0);
}

TEST(PartTflwRebuild, RowsWithoutListsOrMarksStayAsTheyAre) {
    Rebuild r(3, 8);
    r.s.m_pInsRows[2] = {Ins({{2, 161}}, 1)};
    TestPattern before = r.p;
    ASSERT_EQ(r.Run(3), 0);
    EXPECT_EQ(Height(r.p), 4);
    const int from[] = {0, 1, -1, 2};  // source row of each row, -1 for the pass
    for (int row = 0; row < 4; ++row) {
        if (from[row] < 0) continue;
        for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(r.p.GetRow(plane, row), before.GetRow(plane, from[row]));
        EXPECT_EQ(Record(r.p, row), Record(before, from[row])) << row;
    }
    EXPECT_EQ(PlaneCodes(r.p, 0, 2), (Codes{{2, 161}}));
}

// Bottom to top: the passes, the row, its transfer row, each drop row twice, its mark
// row and its neck rows.
TEST(PartTflwRebuild, TheRowsOfASourceRowInKnittingOrder) {
    Rebuild r(3, 16);
    r.p.OptRow(1)[ZT_OPT::kGauze1] = 6;
    r.p.OptRow(1)[ZT_OPT::kCancelKnit] = 3;
    r.s.m_pInsRows[1] = {Ins({{2, 161}}, 1, 1), Ins({{2, 162}}, 2, 2)};
    r.s.m_pInsRows2[1] = {Ins({{3, 110}})};
    r.s.m_pDropRows[1] = {Ins({{4, 17}, {5, 17}})};
    tagINSROW mark = Ins({{6, 30}}, 5);
    r.s.m_pMarkRows[1] = mark;
    tagINSROW neck = Ins({{7, 8}}, 4);
    neck.bDumu = 41;
    neck.bDumu2 = 42;
    r.s.m_pGauzeRows[1] = {neck, Ins({{7, 15}})};
    ASSERT_EQ(r.Run(3), 0);
    EXPECT_EQ(Height(r.p), 11);

    const Codes rows[] = {{{1, 10}}, {{2, 161}}, {{2, 162}}, {{1, 11}}, {{3, 110}}, {{4, 17}, {5, 17}},
                          {{4, 17}, {5, 17}}, {{6, 30}}, {{7, 8}}, {{7, 15}}, {{1, 12}}};
    for (int row = 0; row < 11; ++row) {
        EXPECT_EQ(PlaneCodes(r.p, 0, row), rows[row]) << row;
        EXPECT_EQ(ulmo::GetOptSrcLine(r.p.OptRow(row)), row == 0 ? 1 : row == 10 ? 3 : 2) << row;
    }
    struct Bytes {
        int gauze, cancel, tag, type;  // bytes 59, 12, 13, 54
    };
    const Bytes bytes[] = {
        {0, 3, 0, 0},    // the row itself
        {0, 0, 255, 0},  // transfer row
        {0, 0, 254, 0},  // lower drop row
        {0, 0, 0, 0},    // upper drop row
        {5, 1, 255, 0},  // mark row of knit type 0
        {4, 3, 0, 0},    // neck rows
        {0, 3, 0, 0},
    };
    for (int k = 0; k < 7; ++k) {
        const int row = 3 + k;
        EXPECT_EQ(Byte(r.p, row, ZT_OPT::kGauze1), k == 0 ? 6 : bytes[k].gauze) << row;
        EXPECT_EQ(Byte(r.p, row, ZT_OPT::kCancelKnit), bytes[k].cancel) << row;
        EXPECT_EQ(Byte(r.p, row, ZT_OPT::kCamSlot), bytes[k].tag) << row;
        EXPECT_EQ(Byte(r.p, row, ZT_OPT::kKnitType), bytes[k].type) << row;
    }
    EXPECT_EQ(KnitDumu(r.p, 8), (std::vector<int>{41, 42, 42, 42, 42}));
    EXPECT_EQ(KnitDumu(r.p, 9), OwnDumu(33));
    // The two drop rows are the same row.
    for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(r.p.GetRow(plane, 5), r.p.GetRow(plane, 6));
    EXPECT_TRUE(r.s.m_pInsRows[1].empty());
    EXPECT_TRUE(r.s.m_pDropRows[1].empty());
    EXPECT_TRUE(r.s.m_pInsRows2[1].empty());
    EXPECT_TRUE(r.s.m_pGauzeRows[1].empty());
    EXPECT_FALSE(r.s.m_pMarkRows[1].has_value());
}

TEST(PartTflwRebuild, AMarkRowWithAKnitTypeKeepsItsCancelByte) {
    Rebuild r(2, 8);
    tagINSROW mark = Ins({{6, 30}}, 5);
    mark.bKnitType = 60;
    r.s.m_pMarkRows[0] = mark;
    ASSERT_EQ(r.Run(2), 0);
    EXPECT_EQ(Byte(r.p, 1, ZT_OPT::kKnitType), 60);
    EXPECT_EQ(Byte(r.p, 1, ZT_OPT::kCancelKnit), 0);
    EXPECT_EQ(Byte(r.p, 1, ZT_OPT::kCamSlot), 0);
}

// Rows generated after the end row lie past the design's end, which stays on its row.
TEST(PartTflwRebuild, TheEndMarkStaysOnItsRow) {
    Rebuild r(2, 8);
    r.s.m_pMarkRows[1] = Ins({{6, 30}});
    r.s.m_pInsRows[1] = {Ins({{2, 161}}, 1)};
    ASSERT_EQ(r.Run(2), 0);
    EXPECT_EQ(Height(r.p), 3);
    EXPECT_EQ(Byte(r.p, 2, ZT_OPT::kEndMark), 1);
    EXPECT_EQ(Byte(r.p, 3, ZT_OPT::kEndMark), 0);
    EXPECT_EQ(PlaneCodes(r.p, 0, 3), (Codes{{6, 30}}));
}

// A plain row with backing sections and no passes knits each section in rows of its
// own, from the side its pass starts.
TEST(PartTflwRebuild, DigRowsKnitTheBackingSectionsApart) {
    const Codes all = Fill({}, 1, kWidth, 8);
    struct Case {
        bool left;
        std::vector<std::pair<int, int>> sects;
        std::vector<Codes> rows;  // the dig rows and the row itself, bottom to top
        int dense;                // index of the first row at the dig density (every 4th)
    };
    const Case cases[] = {
        // s = 10 becomes 11; the row runs rightwards.
        {false, {{10, 15}},
         {Fill({}, 1, 10, 8), {{10, 186}}, Fill({{10, 186}}, 11, 15, 8), {{15, 186}},
          Fill({{15, 186}}, 16, 20, 8)},
         2},
        {true, {{10, 15}},
         {Fill({}, 16, 20, 8), {{16, 186}}, Fill({{16, 186}}, 11, 15, 8), {{11, 186}},
          Fill({{11, 186}}, 1, 10, 8)},
         2},
        // The last section goes first; the next one takes its rows from the first dig row.
        {false, {{3, 5}, {10, 15}},
         {Fill({}, 1, 2, 8), {{2, 186}}, Fill({{2, 186}}, 3, 5, 8), {{5, 186}}, Fill({{5, 186}}, 6, 10, 8),
          {{10, 186}}, Fill({{10, 186}}, 11, 15, 8), {{15, 186}}, Fill({{15, 186}}, 16, 20, 8)},
         2},
        // An even end becomes odd: 16 gives 15.
        {true, {{4, 8}, {12, 16}},
         {Fill({}, 16, 20, 8), {{16, 186}}, Fill({{16, 186}}, 13, 15, 8), {{13, 186}}, Fill({{13, 186}}, 8, 12, 8),
          {{8, 186}}, Fill({{8, 186}}, 5, 7, 8), {{5, 186}}, Fill({{5, 186}}, 1, 4, 8)},
         2},
    };
    for (const Case& c : cases) {
        Rebuild r(3, 16);
        r.p.OptRow(1)[ZT_OPT::kGauze1] = 3;
        std::fill(r.p.Row(0, 1), r.p.Row(0, 1) + kWidth, uint8_t{8});
        for (const auto& [first, last] : c.sects) {
            for (int n = first; n <= last; ++n) r.p.Row(1, 1)[n - 1] = 255;
        }
        r.p.OptRow(1)[ZT_OPT::kGauzeDrt] = c.left ? 2 : 1;
        const Row source = Record(r.p, 1);
        ASSERT_EQ(r.Run(3), 0);
        const int count = static_cast<int>(c.rows.size());
        ASSERT_EQ(Height(r.p), 2 + count);
        for (int k = 0; k < count; ++k) {
            const int row = 1 + k;
            const bool self = k == count - 1;
            EXPECT_EQ(PlaneCodes(r.p, 0, row), c.rows[k]) << c.left << " row " << row;
            EXPECT_EQ(PlaneCodes(r.p, 1, row), (self ? Codes{{1, 21}} : Codes{})) << row;
            EXPECT_EQ(PlaneCodes(r.p, 2, row), (self ? Codes{{1, 31}} : Codes{})) << row;
            if (self) {
                EXPECT_EQ(Record(r.p, row), source);
                continue;
            }
            const bool dense = k % 4 == c.dense;
            EXPECT_EQ(KnitDumu(r.p, row), dense ? DigDumu() : OwnDumu(33)) << row;
            EXPECT_EQ(Byte(r.p, row, ZT_OPT::kGauze1), 3) << row;
            EXPECT_EQ(Byte(r.p, row, ZT_OPT::kGauzeDrt), 0) << row;
        }
        EXPECT_EQ(PlaneCodes(r.p, 0, 1 + count), (Codes{{1, 12}}));
    }
}

// A pass with a front stitch next to a backing section is split around it; one
// without is copied with 9 for 2.
TEST(PartTflwRebuild, PassesNextToABackingSectionAreSplit) {
    const uint8_t savedEnable = CCPL::m_nEnableYarnDumu;
    const uint8_t savedYarn = CCPL::m_nYarnDumu[2];
    CCPL::m_nEnableYarnDumu = 1;
    CCPL::m_nYarnDumu[2] = 55;
    struct Split {
        Codes codes;
        int side;   // byte 65
        bool dig;   // at the dig density, else carrier 3's own density
    };
    struct Case {
        bool left;
        Codes pass;
        std::vector<Split> rows;  // bottom to top, the plain copy last
    };
    const Codes wide = Fill(Fill(Fill({}, 1, 20, 8), 3, 3, 2), 15, 15, 2);
    const Case cases[] = {
        // Leftwards: the part right of the section first, as it reaches past e + 1.
        {true, wide,
         {{Fill(Fill({{12, 186}}, 13, 20, 8), 15, 15, 2), 2, false},
          {{{12, 186}}, 1, false},
          {Fill({}, 8, 12, 8), 2, true},
          {{{8, 186}}, 1, false},
          {Fill(Fill({{8, 186}}, 1, 7, 8), 3, 3, 2), 2, false}}},
        // Rightwards from needle 7: nothing before s - 1, so no first part.
        {false, Fill(Fill({}, 7, 20, 8), 15, 15, 2),
         {{Fill({}, 7, 12, 8), 2, true},
          {{{12, 186}}, 1, false},
          {Fill(Fill({{12, 186}}, 13, 20, 8), 15, 15, 2), 2, false}}},
    };
    for (const Case& c : cases) {
        Rebuild r(2, 16);
        r.Backing(1, 8, 12, c.left);
        r.s.m_pInsRows[1] = {Ins(c.pass, 3, 2), Ins({{3, 2}, {7, 9}, {12, 4}}, 3, 2)};
        ASSERT_EQ(r.Run(2), 0);
        const int count = static_cast<int>(c.rows.size());
        ASSERT_EQ(Height(r.p), 3 + count);
        for (int k = 0; k < count; ++k) {
            const int row = 1 + k;
            EXPECT_EQ(PlaneCodes(r.p, 0, row), c.rows[k].codes) << c.left << " row " << row;
            EXPECT_EQ(Byte(r.p, row, ZT_OPT::kGauze1), 3) << row;
            EXPECT_EQ(Byte(r.p, row, ZT_OPT::kGauzeDrt), c.rows[k].side) << row;
            EXPECT_EQ(Byte(r.p, row, ZT_OPT::kKnitType), 0) << row;
            EXPECT_EQ(KnitDumu(r.p, row), c.rows[k].dig ? DigDumu() : OwnDumu(55))
                << row;
        }
        // The second pass has no 8 next to the section: a plain copy, 2 knitted as 9.
        EXPECT_EQ(PlaneCodes(r.p, 0, 1 + count), (Codes{{3, 9}, {7, 9}, {12, 4}}));
        EXPECT_EQ(KnitDumu(r.p, 1 + count), OwnDumu(55));
        // The row itself follows without its marks.
        EXPECT_EQ(PlaneCodes(r.p, 1, 2 + count), (Codes{{1, 21}}));
    }
    CCPL::m_nEnableYarnDumu = savedEnable;
    CCPL::m_nYarnDumu[2] = savedYarn;
}

TEST(PartTflwRebuild, TheRecordOfAPlainCopy) {
    struct Case {
        uint8_t dumu, dumu2, type, tag, flag, yarn;
        int b24, b35, b54, b12, b13;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 33, 0, 0, 0, 0},      // the row's own density
        {0, 0, 0, 0, 0, 55, 55, 0, 0, 0, 0},     // the carrier's density
        {44, 45, 1, 'B', 0, 55, 44, 45, 1, 0, 'B'},
        {0, 0, 0, 'B', 1, 0, 33, 0, 0, 1, 255},  // a kept-code pass
    };
    const uint8_t savedEnable = CCPL::m_nEnableYarnDumu;
    const uint8_t savedYarn = CCPL::m_nYarnDumu[6];
    CCPL::m_nEnableYarnDumu = 1;
    for (const Case& c : cases) {
        CCPL::m_nYarnDumu[6] = c.yarn;
        Rebuild r(2, 8);
        uint8_t* rec = r.p.OptRow(0);
        rec[ZT_OPT::kGauze2] = rec[ZT_OPT::kWideGauze2] = 9;
        rec[ZT_OPT::kCancelKnit] = 0;
        tagINSROW pass = Ins({{2, 2}}, 7, 2);
        pass.wGauze2 = 0x0308;
        pass.bDumu = c.dumu;
        pass.bDumu2 = c.dumu2;
        pass.bKnitType = c.type;
        pass.bTag = c.tag;
        pass.bFlag = c.flag;
        r.s.m_pInsRows[0] = {pass};
        ASSERT_EQ(r.Run(2), 0);
        EXPECT_EQ(PlaneCodes(r.p, 0, 0), (Codes{{2, 9}}));
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kGauze1), 7);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kWideGauze1), 8);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kGauze2), 0);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kWideGauze2), 0);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kGauzeDrt), 2);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kKnitDumu), c.b24);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kKnitSpeed), c.b35);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kKnitKaihe), c.b35);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kKnitType), c.b54);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kCancelKnit), c.b12);
        EXPECT_EQ(Byte(r.p, 0, ZT_OPT::kCamSlot), c.b13);
        EXPECT_EQ(ulmo::GetOptSrcLine(r.p.OptRow(0)), 1);
    }
    CCPL::m_nEnableYarnDumu = savedEnable;
    CCPL::m_nYarnDumu[6] = savedYarn;
}

// The rebuilt design must leave the last canvas row free, and a drop pair four rows
// below its upper one; -110 leaves the design as it was and sends no progress.
TEST(PartTflwRebuild, TheCanvasLimit) {
    struct Case {
        int rows, passes, drops, canvas, result;
    };
    const Case cases[] = {
        {2, 3, 0, 6, 0},   // 5 rows of 6
        {2, 3, 0, 5, -110},
        {2, 0, 1, 6, 0},   // the pair's upper row has 4 positions below it
        {2, 0, 1, 5, -110},
    };
    for (const Case& c : cases) {
        Rebuild r(c.rows, c.canvas);
        for (int k = 0; k < c.passes; ++k) r.s.m_pInsRows[0].push_back(Ins({{2, 161}}, 1));
        if (c.drops != 0) r.s.m_pDropRows[0] = {Ins({{2, 17}})};
        if (c.passes != 0) r.p.Row(1, 0)[5] = 255;  // kept on -110
        TestPattern before = r.p;
        int result = 0;
        const std::vector<int64_t> progress = ProgressOf([&] { return r.Run(c.rows); }, result);
        ASSERT_EQ(result, c.result) << c.canvas;
        if (result == 0) {
            EXPECT_EQ(Height(r.p), c.rows + c.passes + 2 * c.drops);
            EXPECT_EQ(progress.size(), static_cast<size_t>(c.rows));
            continue;
        }
        EXPECT_TRUE(progress.empty());
        for (int plane = 0; plane < 3; ++plane) {
            for (int row = 0; row < c.canvas; ++row) EXPECT_EQ(r.p.GetRow(plane, row), before.GetRow(plane, row));
        }
        for (int row = 0; row < c.canvas; ++row) EXPECT_EQ(Record(r.p, row), Record(before, row));
        EXPECT_EQ(r.s.m_pInsRows[0].size(), static_cast<size_t>(c.passes));
    }
}

TEST(PartTflwRebuild, PassesGetTheirTuckPoints) {
    Rebuild r(2, 8);
    // Carrier 1 knits needles 1-3 and 18-20 and floats over 4-17.
    r.s.m_pInsRows[1] = {Ins(Fill(Fill(Fill({}, 1, 3, 8), 4, 17, 16), 18, 20, 8), 1, 1)};
    ASSERT_EQ(r.Run(2), 0);
    EXPECT_EQ(PlaneCodes(r.p, 0, 1),
              Fill(Fill(Fill(Fill(Fill(Fill({}, 1, 3, 8), 4, 17, 16), 18, 20, 8), 6, 6, 4), 10, 10, 4), 14, 14, 4));
}

}  // namespace part_tflw_rebuild_test
}  // namespace zt_test
