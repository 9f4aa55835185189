// Directions of expanded rows carried back to their source rows.

#include <gtest/gtest.h>

#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

using ulmo::SetOptSrcLine;

namespace ccpl_gauze_drt_spread_test {

using zt_test::TestPattern;

struct ExpandedRow {
    uint16_t source;  // 1-based source row, 0 none
    uint8_t gauze;    // byte 59
    uint8_t drt;      // byte 65
};

// Source rows: 1 plain, 2 partial jacquard whose first carrier colour is carrier 5,
// 3 plain with the end mark, 4 beyond the end. Every byte 65 starts at 9.
std::vector<uint8_t> CarryBack(const std::vector<ExpandedRow>& expanded) {
    const int rows = static_cast<int>(expanded.size());
    TestPattern src(4, rows);
    TestPattern exp(4, rows);
    for (int r = 0; r < rows; ++r) src.OptRow(r)[ZT_OPT::kGauzeDrt] = 9;
    src.OptRow(1)[ZT_OPT::kKnitType] = ZtKnit::kTflwSpread;
    src.SetRow(0, 1, {8, 165, 8, 163});
    src.OptRow(2)[ZT_OPT::kEndMark] = ZT_OPT::kEndPiece;
    for (int r = 0; r < rows; ++r) {
        SetOptSrcLine(exp.OptRow(r), expanded[r].source);
        exp.OptRow(r)[ZT_OPT::kGauze1] = expanded[r].gauze;
        exp.OptRow(r)[ZT_OPT::kGauzeDrt] = expanded[r].drt;
    }
    CCPL::GetGauzeDrtFromSpread(src.Planes(), 4, rows, src.Opt(), exp.Opt(), ZT_OPT::kSize);
    std::vector<uint8_t> drt;
    for (int r = 0; r < 4; ++r) drt.push_back(src.OptRow(r)[ZT_OPT::kGauzeDrt]);
    return drt;
}

TEST(CCPLGauzeDrtFromSpread, FirstDirectedRowOfEachSourceRowGivesItsDirection) {
    EXPECT_EQ(CarryBack({{1, 0, 0},
                         {1, 0, 2},
                         {2, 3, 1},  // another carrier of the partial jacquard
                         {2, 5, 2},
                         {3, 0, 0},
                         {0, 0, 1}}),
              (std::vector<uint8_t>{2, 2, 0, 9}));
}

TEST(CCPLGauzeDrtFromSpread, RowOfALaterSourceRowEndsTheScan) {
    EXPECT_EQ(CarryBack({{1, 0, 0},
                         {2, 5, 0},
                         {1, 0, 2},  // not reached
                         {3, 0, 1},
                         {0, 0, 0},
                         {0, 0, 0}}),
              (std::vector<uint8_t>{0, 0, 1, 9}));
}

TEST(CCPLGauzeDrtFromSpread, WithoutAnEndRowNothingChanges) {
    TestPattern src(4, 2);
    TestPattern exp(4, 2);
    for (int r = 0; r < 2; ++r) {
        src.OptRow(r)[ZT_OPT::kGauzeDrt] = 9;
        SetOptSrcLine(exp.OptRow(r), static_cast<uint16_t>(r + 1));
        exp.OptRow(r)[ZT_OPT::kGauzeDrt] = 1;
    }
    CCPL::GetGauzeDrtFromSpread(src.Planes(), 4, 2, src.Opt(), exp.Opt(), ZT_OPT::kSize);
    EXPECT_EQ(src.OptRow(0)[ZT_OPT::kGauzeDrt], 9);
    EXPECT_EQ(src.OptRow(1)[ZT_OPT::kGauzeDrt], 9);
}

}  // namespace ccpl_gauze_drt_spread_test
