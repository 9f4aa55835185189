// Macro rows: the variant a row takes, its runs, their modules and the rows inserted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ulmo/smart/macro_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/macro_expand.h"

namespace zt_test {
namespace macro_expand_test {

constexpr int kWidth = 12;

// Content rows of one variant value each, codes from column 1 on.
std::vector<MacroContent> Variants(const std::vector<uint8_t>& values, const std::vector<uint8_t>& codes) {
    std::vector<MacroContent> rows;
    for (size_t k = 0; k < values.size(); ++k) {
        std::vector<uint8_t> row(codes.size());
        for (size_t j = 0; j < codes.size(); ++j) row[j] = static_cast<uint8_t>(codes[j] + 10 * k);
        rows.push_back({values[k], 0, row});
    }
    return rows;
}

TEST(MacroVariant, SuccessiveRowsCycleThroughTheSegmentsOfTheFirstModule) {
    TestPattern src(kWidth, 40);
    // Segments 1, 2, 1 of a module whose colour row holds 130 and 131; a second module
    // with 131 and a third with 140 only.
    std::vector<tagSMALLPIC> modules = {
        AddMacroModule(src, 1, {130, 131}, Variants({1, 1, 2, 2, 1}, {1, 2})),
        AddMacroModule(src, 14, {131}, Variants({3, 4}, {1})),
        AddMacroModule(src, 24, {140}, Variants({5, 6}, {1})),
    };
    const MacroSource s = SourceOf(src);
    const std::vector<uint8_t> row = {0, 130, 130, 131, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<int> got;
    for (int k = 0; k < 5; ++k) got.push_back(SelectMacroVariant(s, row.data(), modules));
    EXPECT_EQ(got, (std::vector<int>{1, 2, 1, 1, 2}));
    EXPECT_EQ(modules[0].bVariant, 2);
    EXPECT_EQ(modules[1].bVariant, 1);  // moved five times over its two segments
    EXPECT_EQ(modules[2].bVariant, 0);  // shares no colour with the row

    // A row led by 131 is led by the first module holding 131; no macro colour moves nothing.
    const std::vector<uint8_t> led = {131, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(SelectMacroVariant(s, led.data(), modules), 1);
    EXPECT_EQ(SelectMacroVariant(s, led.data(), modules), 1);  // module 0 holds 131 too: it leads
    const std::vector<uint8_t> plain(kWidth, 1);
    EXPECT_EQ(SelectMacroVariant(s, plain.data(), modules), 0);
    EXPECT_EQ(modules[0].bVariant, 1);
}

TEST(MacroVariant, AModuleOfMoreThanSixtyFourSegmentsIsOutOfRange) {
    TestPattern src(kWidth, 80);
    std::vector<uint8_t> values;
    for (int k = 0; k < 65; ++k) values.push_back(static_cast<uint8_t>(1 + k % 2));
    std::vector<tagSMALLPIC> modules = {AddMacroModule(src, 1, {130}, Variants(values, {1}))};
    const std::vector<uint8_t> row = {130, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(SelectMacroVariant(SourceOf(src), row.data(), modules), kMacroOutOfRange);
    EXPECT_EQ(modules[0].bVariant, 0);
    // 64 segments still name their variants.
    src.OptRow(67)[ZT_OPT::kSmallPicCount] = 2;
    EXPECT_EQ(SelectMacroVariant(SourceOf(src), row.data(), modules), 1);
}

TEST(MacroRuns, ADifferentCodeEndsARunAndStartsTheNext) {
    const std::vector<uint8_t> row = {0, 130, 130, 131, 157, 1, 130, 130, 0, 161, 161, 161};
    const std::vector<MacroRun> runs = FindMacroRuns(row.data(), kWidth);
    ASSERT_EQ(runs.size(), 4u);
    const std::vector<std::vector<int>> want = {{130, 2, 3}, {131, 4, 4}, {130, 7, 8}, {161, 10, 12}};
    for (size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ((std::vector<int>{runs[k].code, runs[k].first, runs[k].last}), want[k]) << k;
    }
    EXPECT_TRUE(FindMacroRuns(std::vector<uint8_t>(kWidth, 157).data(), kWidth).empty());
}

TEST(MacroRuns, TheFirstModuleWithTheVariantAndTheColourGivesTheSource) {
    TestPattern src(kWidth, 40);
    const std::vector<tagSMALLPIC> modules = {
        AddMacroModule(src, 1, {130, 130, 0, 131}, Variants({2}, {1})),
        AddMacroModule(src, 10, {0, 130, 130, 130, 0, 130}, Variants({1}, {1})),
    };
    const auto match = [&](uint8_t code, uint8_t v) {
        std::vector<MacroRun> runs = {MacroRun{code, 3, 5}};
        const bool ok = MatchMacroRuns(SourceOf(src), runs, modules, v);
        return ok ? std::vector<int>{runs[0].module, runs[0].srcFirst, runs[0].srcLast} : std::vector<int>{};
    };
    EXPECT_EQ(match(130, 1), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(match(130, 2), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(match(131, 2), (std::vector<int>{0, 4, 4}));
    EXPECT_EQ(match(131, 1), std::vector<int>{});
    EXPECT_EQ(match(130, 3), std::vector<int>{});
}

// A design of `rows` canvas rows whose rows 0..3 are in use (end mark on row 3), each
// row's codes the row number + 1, and density byte 24 the row number + 1.
TestPattern Design(int rows) {
    TestPattern p(kWidth, rows);
    for (int r = 0; r < 4; ++r) {
        p.SetRow(0, r, std::vector<uint8_t>(kWidth, static_cast<uint8_t>(r + 1)));
        p.OptRow(r)[ZT_OPT::kKnitDumu] = static_cast<uint8_t>(r + 1);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
    }
    p.OptRow(3)[ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
    return p;
}

// The three planes and the records, one after the other.
std::vector<uint8_t> Bytes(TestPattern& p) {
    std::vector<uint8_t> out;
    for (int r = 0; r < p.Rows(); ++r) {
        for (int plane = 0; plane < 3; ++plane) {
            const std::vector<uint8_t> row = p.GetRow(plane, r);
            out.insert(out.end(), row.begin(), row.end());
        }
        out.insert(out.end(), p.OptRow(r), p.OptRow(r) + ZT_OPT::kSize);
    }
    return out;
}

std::vector<uint8_t> Needles(TestPattern& p, int row, int first, int last) {
    return std::vector<uint8_t>(p.Row(0, row) + first - 1, p.Row(0, row) + last);
}

class MacroExpand : public ::testing::Test {
protected:
    // Module A: 130 over three columns, variant 1 three rows high; module B: 131 over
    // three columns, variant 1 five rows high. Their rows carry densities 50 and 60.
    MacroExpand() : src_(kWidth, 40) {
        modules_.push_back(AddMacroModule(src_, 1, {130, 130, 130}, Variants({1, 1, 1}, {21, 22, 23})));
        modules_.push_back(AddMacroModule(src_, 12, {131, 131, 131}, Variants({1, 1, 1, 1, 1}, {41, 42, 43})));
        for (int r = 4; r <= 6; ++r) src_.OptRow(r - 1)[ZT_OPT::kKnitDumu] = 50;
        for (int r = 15; r <= 19; ++r) src_.OptRow(r - 1)[ZT_OPT::kKnitDumu] = 60;
    }
    int Expand(TestPattern& p, int row) {
        return ExpandMacroRow(p.Planes(), kWidth, p.Rows(), CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows()),
                              p.Opt(), ZT_OPT::kSize, SourceOf(src_), modules_, row);
    }

    TestPattern src_;
    std::vector<tagSMALLPIC> modules_;
};

TEST_F(MacroExpand, TwoModulesInsertTheirRowsInOrderAndBothDrawTheMacroRow) {
    TestPattern p = Design(16);
    p.SetRow(0, 1, {2, 130, 130, 130, 2, 131, 131, 131, 2});
    p.OptRow(1)[ZT_OPT::kSmallPicCount] = 1;
    ASSERT_EQ(Expand(p, 1), 0);
    // Row 1 holds the first rows of both; module A's next two rows above it, module B's
    // next four above those; the design's rows 2 and 3 moved up by six.
    EXPECT_EQ(Needles(p, 1, 1, 9), (std::vector<uint8_t>{2, 21, 22, 23, 2, 41, 42, 43, 2}));
    EXPECT_EQ(Needles(p, 2, 1, 9), (std::vector<uint8_t>{0, 31, 32, 33, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Needles(p, 3, 1, 9), (std::vector<uint8_t>{0, 41, 42, 43, 0, 0, 0, 0, 0}));
    for (int k = 1; k <= 4; ++k) {
        const auto c = [&](int j) { return static_cast<uint8_t>(41 + j + 10 * k); };
        EXPECT_EQ(Needles(p, 3 + k, 1, 9), (std::vector<uint8_t>{0, 0, 0, 0, 0, c(0), c(1), c(2), 0})) << k;
    }
    EXPECT_EQ(p.GetRow(0, 8), std::vector<uint8_t>(kWidth, 3));
    EXPECT_EQ(p.GetRow(0, 9), std::vector<uint8_t>(kWidth, 4));
    EXPECT_EQ(CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows()), 10);
    const std::vector<int> dumu = {1, 60, 50, 50, 60, 60, 60, 60, 3, 4};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(p.OptRow(r)[ZT_OPT::kKnitDumu], dumu[static_cast<size_t>(r)]) << r;
    // The inserted rows are the macro row's record, carrier and variant kept.
    for (int r = 2; r <= 7; ++r) {
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kGauze1], 1) << r;
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kSmallPicCount], 1) << r;
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kEndMark], 0) << r;
    }
}

TEST_F(MacroExpand, AVariantExpandsWithItsFirstSegmentOnly) {
    // Segments 1, 2, 1: variant 1 takes the first two rows, never the fifth.
    TestPattern src(kWidth, 40);
    const std::vector<tagSMALLPIC> modules = {
        AddMacroModule(src, 1, {130, 130}, Variants({1, 1, 2, 2, 1}, {1, 2}))};
    for (const uint8_t v : {1, 2}) {
        TestPattern p = Design(16);
        p.SetRow(0, 1, {130, 130});
        p.OptRow(1)[ZT_OPT::kSmallPicCount] = v;
        ASSERT_EQ(ExpandMacroRow(p.Planes(), kWidth, 16, 4, p.Opt(), ZT_OPT::kSize, SourceOf(src), modules, 1), 0);
        const int first = v == 1 ? 0 : 2;
        EXPECT_EQ(Needles(p, 1, 1, 2), (std::vector<uint8_t>{uint8_t(1 + 10 * first), uint8_t(2 + 10 * first)}));
        EXPECT_EQ(Needles(p, 2, 1, 2), (std::vector<uint8_t>{uint8_t(11 + 10 * first), uint8_t(12 + 10 * first)}));
        EXPECT_EQ(p.GetRow(0, 3), std::vector<uint8_t>(kWidth, 3));
    }
}

TEST_F(MacroExpand, ARowThatCannotBeExpandedIsLeftAsItWas) {
    struct Case {
        std::string name;
        std::vector<uint8_t> codes;
        uint8_t variant;
        int rows;  // canvas
        int result;
    };
    const std::vector<Case> cases = {
        {"a colour no module holds", {130, 161}, 1, 16, kMacroUndefined},
        {"a variant no module has", {130}, 2, 16, kMacroUndefined},
        // Module B needs four rows above row 1 and rows 2 and 3 must stay on the canvas.
        {"rows past the canvas", {131}, 1, 7, kMacroPastCanvas},
        {"just on the canvas", {131}, 1, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPattern p = Design(c.rows);
        p.SetRow(0, 1, c.codes);
        p.OptRow(1)[ZT_OPT::kSmallPicCount] = c.variant;
        const std::vector<uint8_t> before = Bytes(p);
        EXPECT_EQ(Expand(p, 1), c.result);
        if (c.result != 0) {
            EXPECT_EQ(Bytes(p), before);
        }
    }
}

TEST_F(MacroExpand, BlockStretchWithStepZeroIsOutOfRange) {
    TestPattern src(kWidth, 40);
    const std::vector<tagSMALLPIC> modules = {
        AddMacroModule(src, 1, {130, 130}, {{1, 10, {1, 2}}}, {1, 1}, {1, 1}, 100)};
    TestPattern p = Design(16);
    p.SetRow(0, 1, {130, 130, 130, 130});
    p.OptRow(1)[ZT_OPT::kSmallPicCount] = 1;
    EXPECT_EQ(ExpandMacroRow(p.Planes(), kWidth, 16, 4, p.Opt(), ZT_OPT::kSize, SourceOf(src), modules, 1),
              kMacroOutOfRange);
    EXPECT_EQ(Needles(p, 1, 1, 4), (std::vector<uint8_t>{130, 130, 130, 130}));
}

TEST(MacroBlockRows, TheRowsReservedAreTheHighestRowTheDrawingWrites) {
    // Column stretch over a unit of three columns climbing by 1: 9 needles reserve 2
    // rows, 10 needles 3; a run of module 1 counts only for module 1.
    TestPattern src(kWidth, 40);
    const tagSMALLPIC m = AddMacroModule(src, 1, {130, 130, 130}, {{1, 1, {1, 2, 3}}}, {1, 1, 1}, {1, 1, 1});
    std::vector<MacroRun> runs = {MacroRun{130, 1, 9, 0, 1, 3}, MacroRun{130, 1, 10, 0, 1, 3},
                                  MacroRun{130, 1, 12, 1, 1, 3}};
    std::vector<MacroPaint> plans(3);
    ASSERT_EQ(PlanMacroRun(SourceOf(src), runs[0], m, 1, plans[0]), 0);
    EXPECT_EQ(GetMacroBlockRows(runs, plans, 0), 2);
    ASSERT_EQ(PlanMacroRun(SourceOf(src), runs[1], m, 1, plans[1]), 0);
    ASSERT_EQ(PlanMacroRun(SourceOf(src), runs[2], m, 1, plans[2]), 0);
    EXPECT_EQ(GetMacroBlockRows(runs, plans, 0), 3);
    EXPECT_EQ(GetMacroBlockRows(runs, plans, 1), 3);
    EXPECT_EQ(GetMacroBlockRows(runs, plans, 2), 0);
}

}  // namespace macro_expand_test
}  // namespace zt_test
