/*
 * Checks that an option record's source row is written and read in one byte order by separate
 * accessors, and runs every byte value through two classifiers, so a wrongly accepted value fails
 * too.
 */
#include "ulmo/model/zt_opt.h"

#include <gtest/gtest.h>

#include <set>

#include "ulmo/model/ccheck.h"

using ulmo::GetOptSrcLine;
using ulmo::IsEndRowMark;
using ulmo::SetOptSrcLine;

namespace zt_opt_test {

TEST(ZtOpt, SourceRowIsBigEndianInBytes88And89) {
    ZT_OPT rows[2] = {};
    SetOptSrcLine(rows[1].bData, 0x0102);
    EXPECT_EQ(rows[1].bData[88], 0x01);
    EXPECT_EQ(rows[1].bData[89], 0x02);

    rows[0].bData[88] = 0x12;
    rows[0].bData[89] = 0x34;
    EXPECT_EQ(GetOptSrcLine(rows[0].bData), 0x1234);
    // The compiler's own row lookup reads the same bytes.
    const uint8_t* records = rows[0].bData;
    // The row argument counts from 1: row 1 is rows[0], and row 2 starts kSize bytes later at
    // rows[1], still holding 0x0102 from the setter.
    EXPECT_EQ(CCheck::GetSrcLine(records, ZT_OPT::kSize, 1), 0x1234);
    EXPECT_EQ(CCheck::GetSrcLine(records, ZT_OPT::kSize, 2), 0x0102);
}

TEST(ZtOpt, JacquardKnitTypesAreTheFifteenColourCounts) {
    const std::set<int> jacquard = {21,  31,  41,  51,  61,  72,  82, 92,
                                    102, 112, 122, 132, 142, 152, 162};
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int type = 0; type < 256; ++type) {
        EXPECT_EQ(ZtKnit::IsJacquard(static_cast<uint8_t>(type)), jacquard.count(type) == 1)
            << "knit type " << type;
    }
}

TEST(ZtOpt, EndRowMarksAreOneAndTenToNineteen) {
    for (int mark = 0; mark < 256; ++mark) {
        const bool end = mark == 1 || (mark >= 10 && mark <= 19);
        EXPECT_EQ(IsEndRowMark(static_cast<uint8_t>(mark)), end) << "mark " << mark;
    }
}

}  // namespace zt_opt_test
