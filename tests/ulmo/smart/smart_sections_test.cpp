#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ulmo/model/ccpl.h"
#include "ulmo/smart/inlay_sect.h"
#include "ulmo/smart/part_tflw_sect.h"
#include "ulmo/smart/tflw_all.h"

#include "tests/support/expect_sections.h"

namespace smart_sections_test {

using Row = std::vector<uint8_t>;

using zt_test::ExpectSections;

TEST(SmartSections, PartialJacquardSections) {
    struct Case {
        Row row;
        std::vector<tagSUOGU> expected;
    };
    const Case cases[] = {
        {{8, 8, 163, 163, 0, 8, 165, 8}, {{163, 1, 4, 0}, {165, 7, 8, 0}}},
        {{0, 143, 163, 0}, {{163, 2, 3, 2}}},
        // Carrier order, not the order met; a section spans other carriers' needles.
        {{0, 0, 1, 166, 162, 166, 0, 1, 0}, {{162, 5, 5, 0}, {166, 3, 8, 0}}},
        {{1, 0, 2}, {}},
        {{0, 0, 124, 241}, {}},  // only front and back colours count
    };
    for (const Case& c : cases) {
        std::vector<tagSUOGU> out = {{9, 9, 9, 9}};
        EXPECT_EQ(GetTflwGauzeSect(out, c.row.data(), static_cast<int>(c.row.size())),
                  static_cast<int>(c.expected.size()));
        ExpectSections(out, c.expected);
    }
}

TEST(InlaySections, CarrierOfEachNeedle) {
    struct Case {
        Row row;
        int from;
        std::vector<tagSUOGU> expected;
    };
    const Case cases[] = {
        {{0, 0, 161, 1, 1, 0, 1, 162, 1}, 1, {{1, 3, 5, 0}, {2, 7, 9, 0}}},
        // Plain stitches before the first carrier colour belong to its carrier.
        {{1, 1, 163, 1, 0, 0}, 1, {{3, 1, 4, 0}}},
        {{1, 0, 2, 0}, 1, {}},
        // The walk starts at the first stitch from `from`.
        {{162, 0, 16, 1, 164, 1}, 2, {{4, 4, 6, 0}}},
        // An empty needle with no carrier colour after it keeps the carrier.
        {{165, 0, 1, 1}, 1, {{5, 1, 4, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<tagSUOGU> out = {{9, 9, 9, 9}};
        EXPECT_EQ(GetInlayGauzeSect(out, c.row.data(), c.from, static_cast<int>(c.row.size()), 0),
                  static_cast<int>(c.expected.size()));
        ExpectSections(out, c.expected);
    }
}

TEST(InlaySections, OrderFollowsThePassDirection) {
    // Carrier 4 knits needles 1-2 and 7-8, carrier 2 needles 3-4, carrier 6 needle 5-6:
    // carrier 4's section spans the others.
    const Row row = {164, 1, 162, 1, 166, 1, 164, 1};
    std::vector<tagSUOGU> out;
    GetInlayGauzeSect(out, row.data(), 1, 8, 0);
    ExpectSections(out, {{4, 1, 8, 0}, {2, 3, 4, 0}, {6, 5, 6, 0}});
    GetInlayGauzeSect(out, row.data(), 1, 8, 1);
    ExpectSections(out, {{2, 3, 4, 0}, {6, 5, 6, 0}, {4, 1, 8, 0}});

    // By last needle: carrier 5 ends first although it is the higher carrier.
    const Row both = {165, 163, 0, 0};
    GetInlayGauzeSect(out, both.data(), 1, 4, 1);
    ExpectSections(out, {{5, 1, 1, 0}, {3, 2, 2, 0}});
}

class TflwAllMask : public ::testing::Test {
protected:
    void SetUp() override { std::memcpy(saved_, CCPL::m_nGauzePair, sizeof saved_); }
    void TearDown() override { std::memcpy(CCPL::m_nGauzePair, saved_, sizeof saved_); }
    uint8_t saved_[16] = {};
};

TEST_F(TflwAllMask, MainCarriersOfARun) {
    // Partners 1-5 and 2-6; carrier 7 names itself, carrier 8 nobody.
    std::memset(CCPL::m_nGauzePair, 0, 16);
    CCPL::m_nGauzePair[0] = 5;
    CCPL::m_nGauzePair[1] = 6;
    CCPL::m_nGauzePair[4] = 1;
    CCPL::m_nGauzePair[5] = 2;
    CCPL::m_nGauzePair[6] = 7;

    const int width = 5;  // stride 8
    const int rows = 5;
    std::vector<uint8_t> plane(8 * rows, 0);
    std::vector<uint8_t> opt(132 * rows, 0);
    const Row codes[rows] = {
        {161, 162, 0, 0, 0},      // row 1, knit type 59
        {165, 0, 166, 1, 0},      // row 2, 59
        {0, 0, 0, 167, 168},      // row 3, 59
        {0, 0, 0, 0, 0},          // row 4, plain
        {163, 0, 0, 0, 0},        // row 5, 59 (another run)
    };
    for (int r = 0; r < rows; ++r) {
        std::memcpy(plane.data() + r * 8, codes[r].data(), width);
        opt[r * 132 + 54] = r == 3 ? 0 : 59;
    }
    EXPECT_EQ(GetTflwAllGauzeMask(plane.data(), width, 1, rows, opt.data()), 0x00C3);
    EXPECT_EQ(GetTflwAllGauzeMask(plane.data(), width, 2, rows, opt.data()), 0x00F0);
    EXPECT_EQ(GetTflwAllGauzeMask(plane.data(), width, 4, rows, opt.data()), 0);
    EXPECT_EQ(GetTflwAllGauzeMask(plane.data(), width, 5, rows, opt.data()), 0x0004);
    EXPECT_EQ(GetTflwAllGauzeMask(plane.data(), width, 1, 1, opt.data()), 0x0003);
    EXPECT_EQ(GetTflwAllGauzeMask(plane.data(), width, 0, rows, opt.data()), 0);
}

}  // namespace smart_sections_test
