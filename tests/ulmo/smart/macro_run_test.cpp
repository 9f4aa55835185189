// Macro rows through a whole compile of back end 2: the needle walk draws the next row
// from its module before the row is compiled, and the control walk meets the result.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/smart/macro_fixture.h"
#include "ulmo/model/ccpl.h"

namespace zt_test {
namespace macro_run_test {

constexpr int kMacroCanvas = 40;
constexpr int kModuleRow = 1;  // the source pattern holds the modules alone
constexpr uint8_t kMacroB = 131;
constexpr uint8_t kStairs = 132;

class MacroCompile : public Backend2Walks {
protected:
    // Module 130: variant 1 knits the back bed, then the front, over four columns;
    // variant 2 one front row. Module 131: three rows of front knitting over two columns.
    // Module 132: one row climbing a unit of two columns by one row per repeat.
    MacroCompile() : src_(kWidth, kMacroCanvas) {
        const std::vector<uint8_t> back(4, kBack), front(4, kFront);
        modules_.push_back(AddMacroModule(src_, kModuleRow, std::vector<uint8_t>(4, kMacroColour),
                                          {{1, 0, back}, {1, 0, front}, {2, 0, front}}));
        modules_.push_back(AddMacroModule(src_, modules_.back().nLastRow + 3, {kMacroB, kMacroB},
                                          {{1, 0, {kFront, kFront}}, {1, 0, {kFront, kFront}}, {1, 0, {kFront, kFront}}}));
        modules_.push_back(AddMacroModule(src_, modules_.back().nLastRow + 3, {kStairs, kStairs},
                                          {{1, 1, {kFront, kFront}}}, {1, 1}, {1, 1}));
        for (int r = kModuleRow; r <= kMacroCanvas; ++r) src_.OptRow(r - 1)[ZT_OPT::kGauze1] = 1;
        session_.SetSourceData(src_.Plane(0), src_.Opt());
        prepare_ = [this](CCompile2& e) { e.m_pMacroModule = &modules_; };
        canvas_ = kMacroCanvas;
    }

    // A compile of `height` plain rows with the builder's changes; a design that ends on
    // the right gets one more plain row.
    Compiled CompileHome(const std::function<void(TestPattern&)>& build, int height, TestPattern& p) {
        Compiled c;
        for (int rows = height; rows <= height + 1; ++rows) {
            p = TestPattern(kWidth, kMacroCanvas);
            Plain(p, rows, 0);
            build(p);
            c = Compile(p, rows, 2);
            if (c.messages.size() < 2 || c.messages[c.messages.size() - 2].first != ZT_ST_END_ON_RIGHT) break;
        }
        return c;
    }

    TestPattern src_;
    std::vector<tagSMALLPIC> modules_;
};

void MacroAt(TestPattern& p, int row, int from, int to, uint8_t code) { Fill(p, row, from, to, code); }

TEST_F(MacroCompile, TheNextRowIsDrawnFromItsModuleAndTheCompilePasses) {
    TestPattern p(kWidth, kMacroCanvas);
    const Compiled c = CompileHome([](TestPattern& q) { MacroAt(q, 2, 4, 7, kMacroColour); }, 4, p);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
    // The row took the module's first segment value; one row was inserted above it.
    EXPECT_EQ(p.OptRow(2)[ZT_OPT::kSmallPicCount], 1);
    std::vector<uint8_t> row2(kWidth, kFront), row3(kWidth, 0);
    for (int n = 4; n <= 7; ++n) {
        row2[n] = kBack;
        row3[n] = kFront;
    }
    EXPECT_EQ(p.GetRow(0, 2), row2);
    EXPECT_EQ(p.GetRow(0, 3), row3);
    EXPECT_EQ(p.GetRow(0, 4), std::vector<uint8_t>(kWidth, kFront));
    EXPECT_EQ(p.OptRow(3)[ZT_OPT::kGauze1], 1);
    EXPECT_GE(CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, kMacroCanvas), 5);
    // Rows below the macro row are as they were.
    for (int r = 0; r < 2; ++r) EXPECT_EQ(p.GetRow(0, r), std::vector<uint8_t>(kWidth, kFront)) << r;
}

TEST_F(MacroCompile, TwoCompilesOfAMacroDesignWriteTheSameFiles) {
    const auto build = [](TestPattern& q) {
        MacroAt(q, 1, 4, 7, kMacroColour);
        MacroAt(q, 3, 4, 7, kMacroColour);
    };
    TestPattern first(kWidth, kMacroCanvas), second(kWidth, kMacroCanvas);
    const Compiled a = CompileHome(build, 5, first);
    ASSERT_EQ(a.result & 1u, 1u) << Told(a);
    // Variants 1 and 2 in turn: the cursor stands on variant 1 again, so put it elsewhere.
    EXPECT_EQ(first.OptRow(1)[ZT_OPT::kSmallPicCount], 1);
    EXPECT_EQ(first.OptRow(4)[ZT_OPT::kSmallPicCount], 2);
    modules_[0].bVariant = 1;
    const Compiled b = CompileHome(build, 5, second);
    ASSERT_EQ(b.result & 1u, 1u) << Told(b);
    EXPECT_FALSE(a.dat.empty());
    EXPECT_EQ(a.dat, b.dat);
    EXPECT_EQ(a.con, b.con);
}

TEST_F(MacroCompile, EachStopNamesItsStatusAndRow) {
    struct Stop {
        std::string name;
        std::function<void(TestPattern&)> build;
        int32_t status;
        int32_t value;
    };
    const std::vector<Stop> stops = {
        // A carrier colour counts as a macro colour in a plain row of a design with modules.
        {"carrier colour in a plain row", [](TestPattern& q) { MacroAt(q, 2, 0, 3, 161); }, ZT_ST_CODE_UNDEFINED, 3},
        {"a variant no module has",
         [](TestPattern& q) {
             MacroAt(q, 1, 4, 7, kMacroColour);
             q.OptRow(1)[ZT_OPT::kSmallPicCount] = 7;
         },
         ZT_ST_CODE_UNDEFINED, 2},
        // Module 131 needs two rows above row 2, the canvas has none to spare.
        {"rows past the canvas",
         [](TestPattern& q) {
             MacroAt(q, 2, 0, 1, kMacroB);
             for (int r = 3; r < kMacroCanvas - 1; ++r) {
                 Fill(q, r, 0, kWidth - 1, kFront);
                 q.OptRow(r)[ZT_OPT::kGauze1] = 1;
             }
             q.OptRow(kMacroCanvas - 2)[ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
         },
         ZT_ST_BEYOND_HEIGHT, 0},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        TestPattern p(kWidth, kMacroCanvas);
        Plain(p, 4, 0);
        s.build(p);
        const int height = CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, kMacroCanvas);
        const Compiled c = Compile(p, height > 0 ? height : 4, 2);
        EXPECT_EQ(c.result & 1u, 0u);
        ASSERT_GE(c.messages.size(), 2u);
        EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(s.status, s.value)) << Told(c);
        EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
        EXPECT_FALSE(c.filesLeft);
    }
}

TEST_F(MacroCompile, ModulesThatCannotBeDrawnStopWithTheMacroRow) {
    // Block stretching with step 0, and a module of 65 segments choosing a variant.
    TestPattern src(kWidth, 90);
    std::vector<MacroContent> many;
    for (int k = 0; k < 65; ++k) many.push_back({static_cast<uint8_t>(1 + k % 2), 0, {kFront}});
    const std::vector<std::vector<tagSMALLPIC>> cases = {
        {AddMacroModule(src, 1, {kMacroColour, kMacroColour}, {{1, 10, {kFront, kFront}}}, {1, 1}, {1, 1}, 100)},
        {AddMacroModule(src, 10, {kMacroColour}, many)},
    };
    session_.SetSourceData(src.Plane(0), src.Opt());
    for (const std::vector<tagSMALLPIC>& modules : cases) {
        modules_ = modules;
        TestPattern p(kWidth, 90);
        Plain(p, 4, 0);
        MacroAt(p, 2, 4, 7, kMacroColour);
        const Compiled c = Compile(p, 4, 2);
        ASSERT_GE(c.messages.size(), 2u);
        EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_MACRO_OUT_OF_RANGE, 3)) << Told(c);
        EXPECT_FALSE(c.filesLeft);
    }
}

TEST_F(MacroCompile, ACarrierColourThatAModuleDefinesIsDrawn) {
    TestPattern src(kWidth, kMacroCanvas);
    modules_ = {AddMacroModule(src, 1, {161, 161, 161, 161}, {{1, 0, {kBack, kBack, kBack, kBack}}})};
    session_.SetSourceData(src.Plane(0), src.Opt());
    TestPattern p(kWidth, kMacroCanvas);
    const Compiled c = CompileHome([](TestPattern& q) { MacroAt(q, 2, 0, 3, 161); }, 4, p);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_EQ(std::vector<uint8_t>(p.Row(0, 2), p.Row(0, 2) + 5), (std::vector<uint8_t>{kBack, kBack, kBack, kBack, kFront}));
}

TEST_F(MacroCompile, TheFirstRowIsNeverExpanded) {
    TestPattern p(kWidth, kMacroCanvas);
    const Compiled c = CompileHome([](TestPattern& q) { MacroAt(q, 0, 0, 3, 161); }, 3, p);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_EQ(p.GetRow(0, 0)[0], 161);
    EXPECT_EQ(p.OptRow(0)[ZT_OPT::kSmallPicCount], 0);
}

TEST_F(MacroCompile, BothWalksAgreeOverMacroDesigns) {
    const std::vector<Design> designs = {
        {"macro last row", [](TestPattern& p, int rows) { MacroAt(p, rows - 1, 4, 7, kMacroColour); }},
        {"macro rows", [](TestPattern& p, int rows) {
             for (int r = 1; r < rows; ++r) MacroAt(p, r, 4, 7, kMacroColour);
         }},
        {"two modules", [](TestPattern& p, int rows) {
             MacroAt(p, 1, 2, 5, kMacroColour);
             MacroAt(p, 1, 10, 11, kMacroB);
         }},
        {"stairs", [](TestPattern& p, int rows) { MacroAt(p, rows - 1, 0, 9, kStairs); }},
    };
    ExpectWalksAgree(designs, {0, 1, 12});
}

}  // namespace macro_run_test
}  // namespace zt_test
