// Row rewrites of the surface repairs.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccheck.h"

namespace ccheck_repair_test {

using zt_test::TestPattern;
using Row = std::vector<uint8_t>;

std::string Str(const Row& row) {
    std::string s;
    for (uint8_t v : row) s += std::to_string(v) + " ";
    return s;
}

struct LineCase {
    Row codes;
    Row line;
    Row codesAfter;
    Row lineAfter;
};

TEST(VNeckRepair, CodesAndCarrierLine) {
    const LineCase cases[] = {
        // A needle between two needles of carrier 3 gets 3; the plain needles between
        // carrier 3 and carrier 5 keep 0.
        {{163, 1, 163, 1, 1, 165}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}, {3, 3, 3, 0, 0, 5}},
        {{163, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, {3, 3, 3, 3}},
        // Back and both-bed colours; the neck marker keeps no carrier.
        {{143, 159, 123}, {0, 0, 0}, {2, 159, 3}, {3, 0, 3}},
        // Four empty needles end a search; three do not.
        {{163, 1, 0, 0, 0, 0, 1, 165}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 1, 1},
         {3, 3, 0, 0, 0, 0, 5, 5}},
        {{163, 1, 0, 0, 0, 1, 165, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 1, 1, 0},
         {3, 0, 0, 0, 0, 0, 5, 0}},
        // A code moving to the left takes the carrier on its left, then the gap to it
        // is filled; one moving to the right takes the carrier on its right.
        {{163, 1, 1, 21, 1, 1, 165}, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 21, 1, 1, 1},
         {3, 3, 3, 3, 0, 0, 5}},
        {{163, 1, 1, 31, 1, 1, 165}, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 31, 1, 1, 1},
         {3, 0, 0, 5, 5, 5, 5}},
        {{163, 1, 1, 109, 1, 165}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 109, 1, 1}, {3, 3, 3, 3, 0, 5}},
        // The ends of the knitting take the outermost carriers of the carrier line; the
        // line is cleared outside the knitting and replaced where it holds above 16.
        {{0, 1, 1, 1, 1, 0}, {9, 20, 4, 0, 6, 9}, {0, 1, 1, 1, 1, 0}, {0, 4, 4, 0, 6, 0}},
        {{0, 1, 1, 1, 0}, {0, 0, 0, 0, 7}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}},
        // An empty row keeps no carrier.
        {{0, 0, 0}, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}},
        // The air-layer colours stay as they are.
        {{243, 1, 163}, {0, 0, 0}, {243, 1, 1}, {3, 3, 3}},
    };
    for (const LineCase& c : cases) {
        Row codes = c.codes;
        Row line = c.line;
        CCheck::ModifyVcllrLine(codes.data(), line.data(), static_cast<int>(codes.size()));
        EXPECT_EQ(codes, c.codesAfter) << Str(c.codes);
        EXPECT_EQ(line, c.lineAfter) << Str(c.codes);
    }
}

TEST(IntarsiaRepair, CodesAndCarrierLine) {
    const LineCase cases[] = {
        {{163, 1, 1, 0, 165, 1}, {0, 0, 0, 0, 0, 0}, {8, 1, 1, 0, 8, 1}, {3, 3, 3, 0, 5, 5}},
        // The span of carrier 3 closes over the empty needle.
        {{163, 1, 0, 1, 163, 145}, {0, 0, 0, 0, 0, 0}, {8, 1, 0, 1, 8, 9}, {3, 3, 3, 3, 3, 5}},
        // Needles before the first carrier colour take it.
        {{1, 2, 123}, {0, 0, 0}, {1, 2, 10}, {3, 3, 3}},
        // Empty needles keep their value; spans fill in ascending order of the values.
        {{165, 0, 163, 0, 165}, {0, 7, 0, 0, 0}, {8, 0, 8, 0, 8}, {5, 7, 3, 5, 5}},
        {{1, 1}, {4, 4}, {1, 1}, {0, 0}},
    };
    for (const LineCase& c : cases) {
        Row codes = c.codes;
        Row line = c.line;
        CCheck::ModifyYintaLine(codes.data(), line.data(), static_cast<int>(codes.size()));
        EXPECT_EQ(codes, c.codesAfter) << Str(c.codes);
        EXPECT_EQ(line, c.lineAfter) << Str(c.codes);
    }
}

TEST(YarnColorRepair, PlainCodesTakeTheCarrierInForce) {
    struct Case {
        Row row;
        int from;
        Row after;
    };
    const Case cases[] = {
        {{1, 2, 3, 163, 1, 2, 3, 145, 1, 8}, 1, {163, 143, 123, 163, 163, 143, 123, 145, 165, 8}},
        {{1, 2, 163, 3, 1, 145, 2}, 4, {1, 2, 163, 125, 165, 145, 145}},
        {{1, 243, 1, 2}, 1, {163, 243, 163, 143}},   // air-layer colours set the carrier
        {{1, 2, 3, 9}, 1, {1, 2, 3, 9}},             // no carrier colour: unchanged
        {{163, 1, 1}, 2, {163, 1, 1}},               // none from needle 2 on
    };
    for (const Case& c : cases) {
        Row row = c.row;
        CCheck::ModifyYarnColor(row.data(), c.from, static_cast<int>(row.size()));
        EXPECT_EQ(row, c.after) << Str(c.row);
    }
}

TEST(NormalKnitColorRepair, CarrierColoursBecomePlainCodes) {
    Row row = {163, 143, 123, 176, 156, 136, 243, 1, 160, 177, 140, 120, 157};
    CCheck::ModifyNormalKnitColor(row.data(), 1, static_cast<int>(row.size()));
    EXPECT_EQ(row, (Row{8, 9, 10, 8, 9, 10, 243, 1, 160, 177, 140, 120, 157}));

    row = {163, 143, 123, 163};
    CCheck::ModifyNormalKnitColor(row.data(), 2, 3);
    EXPECT_EQ(row, (Row{163, 9, 10, 163}));
}

TEST(SingleYarnRepair, RowsBecomePlainRowsOfOneCarrier) {
    TestPattern p(5, 4);
    for (int r = 0; r < 4; ++r) {
        p.SetRow(0, r, {163, 145, 1, 0, 121});
        uint8_t* opt = p.OptRow(r);
        opt[54] = 59;
        opt[55] = 3;
        for (int b : {59, 60, 61, 67, 68}) opt[b] = 9;
    }
    CCheck::SetSingleYarn(p.Plane(0), 5, p.Opt(), 2, 3, 4);
    for (int r : {1, 2}) {
        const uint8_t* opt = p.OptRow(r);
        EXPECT_EQ(p.GetRow(0, r), (Row{8, 9, 1, 0, 10}));
        EXPECT_EQ(opt[54], 0);
        EXPECT_EQ(opt[55], 3);
        EXPECT_EQ(opt[59], 4);
        EXPECT_EQ(opt[60], 0);
        EXPECT_EQ(opt[61], 9);
        EXPECT_EQ(opt[67], 9);
        EXPECT_EQ(opt[68], 0);
    }
    for (int r : {0, 3}) {
        EXPECT_EQ(p.GetRow(0, r), (Row{163, 145, 1, 0, 121}));
        EXPECT_EQ(p.OptRow(r)[54], 59);
        EXPECT_EQ(p.OptRow(r)[59], 9);
    }
}

}  // namespace ccheck_repair_test
