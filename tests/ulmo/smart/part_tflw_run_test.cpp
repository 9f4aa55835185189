// Partial jacquard runs through a whole compile of back end 2.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/smart/rebuild_fixture.h"
#include "ulmo/model/ccpl.h"

namespace zt_test {
namespace part_tflw_run_test {

constexpr int32_t kPartTflwSystem = static_cast<int32_t>(0x80000001u);
constexpr uint8_t kPartTflw = 70;
constexpr uint8_t kNeck = 159;

// Rows first..last become a run of partial jacquard with the backing type, the carriers
// sharing each row in equal sections.
void PartRun(TestPattern& p, int first, int last, uint8_t back, const std::vector<uint8_t>& carriers) {
    const int k = static_cast<int>(carriers.size());
    for (int r = first; r <= last; ++r) {
        for (int s = 0; s < k; ++s) {
            Fill(p, r, s * kWidth / k, (s + 1) * kWidth / k - 1, static_cast<uint8_t>(160 + carriers[static_cast<size_t>(s)]));
        }
        p.OptRow(r)[ZT_OPT::kKnitType] = kPartTflw;
        p.OptRow(r)[ZT_OPT::kStyle] = back;
        p.OptRow(r)[ZT_OPT::kGauze1] = 0;
    }
}


class PartTflwCompile : public Backend2Walks {
protected:
    // A compile of the design that a builder makes afresh over plain rows of carrier 1;
    // a design that ends on the right gets one more plain row. The pattern compiled last
    // stays in p.
    Compiled CompileHome(const std::function<void(TestPattern&)>& build, int height, int canvas,
                         std::unique_ptr<TestPattern>& p) {
        Compiled c;
        for (int rows = height; rows <= height + 1; ++rows) {
            p = std::make_unique<TestPattern>(kWidth, canvas);
            Plain(*p, rows, 0);
            build(*p);
            c = Compile(*p, rows, 2);
            if (c.messages.size() < 2 || c.messages[c.messages.size() - 2].first != ZT_ST_END_ON_RIGHT) break;
        }
        return c;
    }
};

TEST_F(PartTflwCompile, ARunOfEachBackingIsAnnouncedExpandedAndPasses) {
    // Rows 3 and 4 take carriers 2 and 3; row 1, the row i of the system, and the row
    // below it stay as they are but for row 1's holding stitches.
    for (const uint8_t back : {0, 1, 2, 3, 11, 13}) {
        SCOPED_TRACE(int(back));
        std::unique_ptr<TestPattern> made;
        const Compiled c = CompileHome([&](TestPattern& q) { PartRun(q, 3, 4, back, {2, 3}); }, 6, 80, made);
        TestPattern& p = *made;
        ASSERT_EQ(c.result & 1u, 1u) << Told(c);
        EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kPartTflwSystem));
        EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kPartTflwSystem));
        EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
        TestPattern plain(kWidth, 80);
        Plain(plain, 1, 0);
        for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(p.GetRow(plane, 0), plain.GetRow(plane, 0)) << plane;
        EXPECT_GT(Height(p), 6);
        for (int r = 0; r < Height(p); ++r) {
            EXPECT_NE(p.OptRow(r)[ZT_OPT::kKnitType], kPartTflw) << r;
            EXPECT_NE(p.OptRow(r)[ZT_OPT::kEndMark], 199) << r;
            EXPECT_NE(p.OptRow(r)[ZT_OPT::kEndMark], 200) << r;
        }
    }
}

TEST_F(PartTflwCompile, CarryOverTakeOutAndANeckMarkerPass) {
    const std::vector<std::pair<const char*, std::function<void(TestPattern&)>>> designs = {
        // Carrier 3 leaves the area after the first row.
        {"take-out",
         [](TestPattern& p) {
             PartRun(p, 2, 3, 1, {2, 3});
             Fill(p, 3, 0, kWidth - 1, 162);
         }},
        // The row after the run knits with carrier 2 again.
        {"carry-over",
         [](TestPattern& p) {
             PartRun(p, 2, 3, 1, {2, 3});
             p.OptRow(4)[ZT_OPT::kGauze1] = 2;
         }},
        {"neck marker",
         [](TestPattern& p) {
             PartRun(p, 2, 4, 1, {2, 3});
             Fill(p, 3, 4, 6, kNeck);
         }},
    };
    for (const auto& [name, build] : designs) {
        SCOPED_TRACE(name);
        std::unique_ptr<TestPattern> made;
        const Compiled c = CompileHome(build, 6, 80, made);
        ASSERT_EQ(c.result & 1u, 1u) << Told(c);
        EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kPartTflwSystem));
        for (int r = 0; r < Height(*made); ++r) EXPECT_NE(made->OptRow(r)[ZT_OPT::kKnitType], kPartTflw) << r;
    }
}

TEST_F(PartTflwCompile, ARunAfterARowWithoutACarrierIsRefused) {
    TestPattern p(kWidth, 80);
    Plain(p, 5, 0);
    PartRun(p, 3, 4, 1, {2, 3});
    p.OptRow(1)[ZT_OPT::kGauze1] = 0;
    const Compiled c = Compile(p, 5, 2);
    EXPECT_EQ(c.result & 1u, 0u);
    ASSERT_GE(c.messages.size(), 2u) << Told(c);
    EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_NO_KNIT_BEFORE_PART_TFLW, 2)) << Told(c);
    EXPECT_FALSE(Sent(c, ZT_ST_SMART_START, kPartTflwSystem));
    EXPECT_FALSE(c.filesLeft);
}

TEST_F(PartTflwCompile, ARunThatDoesNotFitTheCanvasStopsTheCompile) {
    TestPattern p(kWidth, 8);
    Plain(p, 5, 0);
    PartRun(p, 2, 3, 1, {2, 3});
    const Compiled c = Compile(p, 5, 2);
    EXPECT_EQ(c.result & 1u, 0u);
    ASSERT_GE(c.messages.size(), 2u) << Told(c);
    EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_BEYOND_HEIGHT, 0)) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kPartTflwSystem));
    EXPECT_FALSE(Sent(c, ZT_ST_SMART_END, kPartTflwSystem));
    EXPECT_FALSE(c.filesLeft);
}

TEST_F(PartTflwCompile, BothWalksAgreeOverPartialJacquardRuns) {
    // The run covers rows 2 to the last: with three rows it reaches the end row.
    std::vector<Design> designs;
    for (const uint8_t back : {0, 1, 2, 3, 11, 13}) {
        designs.push_back({"backing", [back](TestPattern& p, int rows) {
                               if (rows >= 3) PartRun(p, 2, rows - 1, back, {2, 3});
                           }});
    }
    designs.push_back({"take-out", [](TestPattern& p, int rows) {
                           if (rows < 4) return;
                           PartRun(p, 2, 3, 1, {2, 3});
                           Fill(p, 3, 0, kWidth - 1, 162);
                       }});
    canvas_ = 80;
    ExpectWalksAgree(designs);
}

}  // namespace part_tflw_run_test
}  // namespace zt_test
