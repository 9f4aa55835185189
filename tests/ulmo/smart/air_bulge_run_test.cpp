// Air-layer bulge runs through a whole compile of back end 2.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ulmo/backend2/walks_fixture.h"
#include "ulmo/model/ccpl.h"

namespace zt_test {
namespace air_bulge_run_test {

// The top bit is set, so as a signed 32-bit message value this is negative, -2147483642.
constexpr int32_t kAirBulgeSystem = static_cast<int32_t>(0x80000006u);
constexpr uint8_t kBulge = 76;

// Rows first..last become bulge rows with byte 55 = total, the carriers sharing each row
// in equal sections in their front colours, the last one in its air-layer colour when
// mixed.
void BulgeRun(TestPattern& p, int first, int last, uint8_t total, const std::vector<uint8_t>& carriers,
              bool mixed = false) {
    // Integer division puts each section's end right before the next one's start, so k sections
    // cover the row without gaps. Carrier 2 is drawn as 160 + 2 = 162, and a mixed last carrier 3
    // as 240 + 3 = 243.
    const int k = static_cast<int>(carriers.size());
    for (int r = first; r <= last; ++r) {
        for (int s = 0; s < k; ++s) {
            const uint8_t c = carriers[static_cast<size_t>(s)];
            Fill(p, r, s * kWidth / k, (s + 1) * kWidth / k - 1, static_cast<uint8_t>(mixed && s + 1 == k ? 240 + c : 160 + c));
        }
        p.OptRow(r)[ZT_OPT::kKnitType] = kBulge;
        p.OptRow(r)[ZT_OPT::kStyle] = total;
        // No single carrier belongs to the row; its carriers are read from the colours.
        p.OptRow(r)[ZT_OPT::kGauze1] = 0;
    }
}

// Gives the design rows in use, which a compile can change, as opposed to the number of canvas
// rows.
int Height(TestPattern& p) { return CCPL::GetHeight(p.Opt(), ZT_OPT::kSize, p.Rows()); }

class AirBulgeCompile : public Backend2Walks {};

// Bulge rows 1 and 2, with a back pass of carrier 4, must be replaced by plain passes of carriers
// 2 to 4, while the rows around them keep their codes.
TEST_F(AirBulgeCompile, ARunIsAnnouncedExpandedAndPasses) {
    TestPattern p(kWidth, 60);
    Plain(p, 4, 0);
    BulgeRun(p, 1, 2, 3, {2, 3});
    p.OptRow(2)[ZT_OPT::kYarnGroup] = 4;
    // Copied first, because the compile rewrites the pattern in place.
    const std::vector<uint8_t> row3 = p.GetRow(0, 3);
    std::vector<std::vector<uint8_t>> row0;
    for (int plane = 0; plane < 3; ++plane) row0.push_back(p.GetRow(plane, 0));
    const Compiled c = Compile(p, 4, 2);
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kAirBulgeSystem));
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kAirBulgeSystem));
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
    // Row 0 is compiled before the run: it stays as it was.
    for (int plane = 0; plane < 3; ++plane) EXPECT_EQ(p.GetRow(plane, 0), row0[static_cast<size_t>(plane)]) << plane;
    const int height = Height(p);
    ASSERT_GT(height, 5);
    for (int r = 1; r < height - 1; ++r) {
        EXPECT_EQ(p.OptRow(r)[ZT_OPT::kKnitType], 0) << r;
        EXPECT_GE(p.OptRow(r)[ZT_OPT::kGauze1], 2) << r;
        EXPECT_LE(p.OptRow(r)[ZT_OPT::kGauze1], 4) << r;
        // Source lines count from 1, so passes made from rows 1 and 2 carry 2 or 3.
        const int src = ulmo::GetOptSrcLine(p.OptRow(r));
        EXPECT_TRUE(src == 2 || src == 3) << r;
    }
    EXPECT_EQ(p.GetRow(0, height - 1), row3);
    EXPECT_EQ(ulmo::GetOptSrcLine(p.OptRow(height - 1)), 4);
}

TEST_F(AirBulgeCompile, ARowThePassesCannotKnitWholeStopsTheCompileAtItsRow) {
    const std::vector<std::pair<const char*, uint8_t>> cases = {{"both-bed colour", 123}, {"no carrier", 8}};
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        TestPattern p(kWidth, 60);
        Plain(p, 5, 0);
        BulgeRun(p, 1, 3, 1, {2});
        Fill(p, 2, 0, 3, code);
        // Covers the rest of the row too: a carrier colour left in it would take these stitches
        // into its section.
        if (code == 8) Fill(p, 2, 4, kWidth - 1, 8);
        const Compiled c = Compile(p, 5, 2);
        EXPECT_EQ(c.result & 1u, 0u);
        ASSERT_GE(c.messages.size(), 2u) << Told(c);
        // The message counts rows from 1, so the stop at row 2 is told as 3.
        EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_KNIT_TYPE_ERROR, 3)) << Told(c);
        EXPECT_FALSE(Sent(c, ZT_ST_SMART_END, kAirBulgeSystem));
        EXPECT_FALSE(c.filesLeft);
    }
}

// Eight canvas rows cannot hold the passes of this run, so the start message goes out but the end
// message does not, and the height error comes with the value 0.
TEST_F(AirBulgeCompile, ARunThatDoesNotFitTheCanvasStopsTheCompile) {
    TestPattern p(kWidth, 8);
    Plain(p, 4, 0);
    BulgeRun(p, 1, 2, 3, {2, 3});
    const Compiled c = Compile(p, 4, 2);
    EXPECT_EQ(c.result & 1u, 0u);
    ASSERT_GE(c.messages.size(), 2u) << Told(c);
    EXPECT_EQ(c.messages[c.messages.size() - 2], std::make_pair(ZT_ST_BEYOND_HEIGHT, 0)) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kAirBulgeSystem));
    EXPECT_FALSE(Sent(c, ZT_ST_SMART_END, kAirBulgeSystem));
    EXPECT_FALSE(c.filesLeft);
}

TEST_F(AirBulgeCompile, BothWalksAgreeOverBulgeRuns) {
    // A run from row 1 to the last reaches the design's end row. (Two carriers side by
    // side over more rows may leave one inside a row with too few passes to split.)
    std::vector<Design> designs;
    // The total is captured by value, since the designs run after the loop variable is gone.
    for (const uint8_t total : {1, 2, 3}) {
        designs.push_back({"one carrier", [total](TestPattern& p, int rows) { BulgeRun(p, 1, rows - 1, total, {2}); }});
    }
    designs.push_back({"mixed", [](TestPattern& p, int rows) { BulgeRun(p, 1, rows - 1, 2, {2}, true); }});
    designs.push_back({"two carriers", [](TestPattern& p, int rows) { BulgeRun(p, 1, 1, 4, {2, 3}); }});
    designs.push_back({"front and mixed", [](TestPattern& p, int rows) { BulgeRun(p, 1, 1, 3, {2, 3}, true); }});
    designs.push_back({"back and tuck", [](TestPattern& p, int rows) {
                           BulgeRun(p, 1, rows - 1, 1, {2});
                           p.OptRow(1)[ZT_OPT::kYarnGroup] = 4;
                           p.OptRow(1)[ZT_OPT::kWideGauze1] = 5;
                       }});
    designs.push_back({"run before a plain row", [](TestPattern& p, int rows) {
                           // With fewer than 3 rows there is no room for a run between row 0 and
                           // the plain last row, so the design stays plain.
                           if (rows >= 3) BulgeRun(p, 1, rows - 2, 4, {2, 3});
                       }});
    // Set before the walks are compared, because the passes need more canvas than the design rows
    // they replace.
    canvas_ = 80;
    ExpectWalksAgree(designs);
}

}  // namespace air_bulge_run_test
}  // namespace zt_test
