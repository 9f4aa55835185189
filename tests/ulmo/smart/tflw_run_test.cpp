// Normal jacquard runs through a whole compile of back end 2.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/compile_settings.h"
#include "ulmo/quor/compile_session.h"

namespace zt_test {
namespace tflw_run_test {

constexpr int32_t kTflwSystem = static_cast<int32_t>(0x80000003u);
constexpr uint8_t kAll = 59;
constexpr uint8_t kAuto = 60;
constexpr uint8_t kNeck = 159;

// Rows 1 to rows - 1 become a run of the knit type with the backing type, the carriers
// sharing each row in equal sections.
void JacquardRun(TestPattern& p, int rows, uint8_t type, uint8_t back, const std::vector<uint8_t>& carriers) {
    const int k = static_cast<int>(carriers.size());
    for (int r = 1; r < rows; ++r) {
        for (int s = 0; s < k; ++s) {
            Fill(p, r, s * kWidth / k, (s + 1) * kWidth / k - 1, static_cast<uint8_t>(160 + carriers[static_cast<size_t>(s)]));
        }
        p.OptRow(r)[ZT_OPT::kKnitType] = type;
        p.OptRow(r)[ZT_OPT::kStyle] = back;
        p.OptRow(r)[ZT_OPT::kGauze1] = 0;
    }
}


class TflwCompile : public Backend2Walks {};

TEST_F(TflwCompile, ARunIsAnnouncedExpandedAndPasses) {
    // One automatic row of carriers 2 and 3 after a plain row: one pass per carrier,
    // the lower first; the plain row after the run only moves up.
    TestPattern p(kWidth, 40);
    Plain(p, 3, 0);
    JacquardRun(p, 2, kAuto, 1, {2, 3});
    const std::vector<uint8_t> row0 = p.GetRow(0, 0), row2 = p.GetRow(0, 2);
    const Compiled c = Compile(p, 3, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kTflwSystem));
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kTflwSystem));
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
    ASSERT_EQ(Height(p), 4);
    EXPECT_EQ(p.GetRow(0, 0), row0);
    EXPECT_EQ(p.OptRow(1)[ZT_OPT::kGauze1], 2);
    EXPECT_EQ(p.OptRow(2)[ZT_OPT::kGauze1], 3);
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(p.OptRow(r)[ZT_OPT::kKnitType], 0) << r;
    EXPECT_EQ(p.GetRow(0, 3), row2);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(3)), 3);
}

TEST_F(TflwCompile, EveryRowOfAGlobalRunKnitsEveryMainCarrier) {
    // The second row shows carrier 2 only and still gets a pass of carrier 3.
    TestPattern p(kWidth, 40);
    Plain(p, 4, 0);
    JacquardRun(p, 3, kAll, 1, {2, 3});
    Fill(p, 2, 0, kWidth - 1, 162);
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    ASSERT_EQ(Height(p), 6);
    EXPECT_EQ(p.OptRow(3)[ZT_OPT::kGauze1], 2);
    EXPECT_EQ(p.OptRow(4)[ZT_OPT::kGauze1], 3);
}

TEST_F(TflwCompile, ACarrierMissingFromOneAutomaticRowKeepsItsPassForTheBacking) {
    // Row 2 shows carrier 2 only; rows 1 and 3 use 2 and 3. With a backing, carrier 3
    // goes on knitting row 2's back; without one it rests there.
    for (const auto& [back, height] : {std::pair{1, 8}, std::pair{0, 7}}) {
        SCOPED_TRACE(back);
        TestPattern p(kWidth, 40);
        Plain(p, 5, 0);
        JacquardRun(p, 4, kAuto, static_cast<uint8_t>(back), {2, 3});
        Fill(p, 2, 0, kWidth - 1, 162);
        const Compiled c = Compile(p, 5, 2);
        ASSERT_EQ(c.result & 1u, 1u) << Told(c);
        EXPECT_EQ(Height(p), height);
    }
}

TEST_F(TflwCompile, FarPartsAfterANeckKnitInTwoCarrierRows) {
    // The neck marker of row 1 splits row 2 into parts 13 needles apart, further than
    // the intarsia safety length: V-neck rows of sub-mode 2 knit both.
    prepare_ = [](CCompile2& e) { e.m_nVLen = 4; };
    TestPattern p(kWidth, 60);
    Plain(p, 4, 0);
    JacquardRun(p, 3, kAuto, 1, {2, 3});
    for (int r = 1; r <= 2; ++r) {
        Fill(p, r, 0, 3, 162);
        Fill(p, r, 4, 15, r == 1 ? kNeck : 0);
        Fill(p, r, 16, kWidth - 1, 163);
    }
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    bool twoCarriers = false;
    for (int r = 0; r < Height(p); ++r) {
        EXPECT_NE(p.OptRow(r)[ZT_OPT::kKnitType], kAuto) << r;
        twoCarriers |= p.OptRow(r)[ZT_OPT::kKnitType] == 91 && p.OptRow(r)[ZT_OPT::kStyle] == 2;
    }
    EXPECT_TRUE(twoCarriers);
}

TEST_F(TflwCompile, InShoeKnittingAModuleCodeOfARunTakesItsModule) {
    // Code 205 on needles 11 and 12 of an automatic row of carriers 2 and 3: each pass
    // keeps it, and the module puts its first row into the first pass, its second into
    // the second.
    ShoeModuleTable table;
    table[205].push_front({2, 2, {8, 8, 10, 10}});
    LibrarySettings shoe;
    shoe.shoeKnit = 1;
    shoe.shoeModules = &table;
    TestPattern p(kWidth, 40);
    Plain(p, 3, 0);
    JacquardRun(p, 2, kAuto, 1, {2, 3});
    Fill(p, 1, 10, 11, 205);
    const Compiled c = [&] {
        CCompileSession session(&recorder_, shoe);
        return Compile(p, 3, 2);
    }();
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    ASSERT_EQ(Height(p), 4);
    EXPECT_EQ(p.Row(0, 1)[10], 8);
    EXPECT_EQ(p.Row(0, 1)[11], 8);
    EXPECT_EQ(p.Row(0, 2)[10], 10);
    EXPECT_EQ(p.Row(0, 2)[11], 10);
}

TEST_F(TflwCompile, ARunThatDoesNotFitTheCanvasStopsTheCompile) {
    TestPattern p(kWidth, 5);
    Plain(p, 3, 0);
    JacquardRun(p, 3, kAuto, 1, {2, 3});
    const Compiled c = Compile(p, 3, 2);
    EXPECT_EQ(c.result & 1u, 0u);
    ASSERT_GE(c.messages.size(), 2u) << Told(c);
    EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_BEYOND_HEIGHT, 0)) << Told(c);
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
    EXPECT_FALSE(c.filesLeft);
}

// Backing types refused for the number of carriers: the row would leave too many back
// needles empty.
bool Refused(int carriers, int back) {
    if (carriers < 3 || carriers > 5) return false;
    return back == 4 || (back >= 5 && back <= 10) || (carriers > 3 && (back == 2 || back == 3));
}

TEST_F(TflwCompile, WalksAgreeOverRunsOfEveryBackingAndCarrierCount) {
    canvas_ = 80;
    std::vector<std::string> names;
    std::vector<Design> designs;
    names.reserve(16 * 6);
    // Each backing type and carrier count once, the knit types taking turns.
    for (uint8_t back = 0; back <= 15; ++back) {
        for (int n = 1; n <= 6; ++n) {
            const uint8_t type = (back + n) % 2 == 0 ? kAll : kAuto;
            std::vector<uint8_t> carriers;
            for (int k = 0; k < n; ++k) carriers.push_back(static_cast<uint8_t>(2 + k));
            const auto build = [=](TestPattern& p, int rows) { JacquardRun(p, rows, type, back, carriers); };
            names.push_back(std::to_string(type) + ", backing " + std::to_string(back) + ", " +
                            std::to_string(n) + " carriers");
            if (!Refused(n, back)) {
                designs.push_back({names.back().c_str(), build});
                continue;
            }
            // A refused backing names the run's first row (source line 2).
            SCOPED_TRACE(names.back());
            TestPattern p(kWidth, canvas_);
            Plain(p, 3, 0);
            build(p, 3);
            const Compiled c = Compile(p, 3, 2);
            EXPECT_EQ(c.result & 1u, 0u);
            ASSERT_GE(c.messages.size(), 2u);
            EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_TFLW_BACK_EMPTY, 2)) << Told(c);
            EXPECT_FALSE(c.filesLeft);
        }
    }
    ExpectWalksAgree(designs, {0});
}

}  // namespace tflw_run_test
}  // namespace zt_test
