// Racked transfer rows under the direction rule that names the second cam system, on
// back end 1's one-system machine, where every pass has its one system: the compile
// ends with both files, as back end 2 cannot place the same rows.

#include <gtest/gtest.h>

#include <string>

#include "platform/win/byte_order.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/backend1/backend1_fixture.h"
#include "tests/ulmo/pass_bound.h"
#include "ulmo/model/status_codes.h"

namespace zt_test {
namespace backend1_racked_rows_test {

constexpr int kWidth = 20;
constexpr int kRows = 4;
constexpr uint8_t kFront = 1;
constexpr uint8_t kBack = 2;
constexpr uint8_t kKnitThenToBack = 20;
constexpr uint8_t kToBack = 100;
constexpr uint8_t kToFront = 110;

void Fill(TestPattern& p, int row, int from, int to, uint8_t code) {
    for (int n = from; n <= to; ++n) p.Row(0, row)[n] = code;
}

// Front knitting with carrier 1 under rule 12, the design's codes over it, rows 0 and 2
// racked two needles to the left.
void Build(TestPattern& p, bool transferRows) {
    for (int r = 0; r < kRows; ++r) {
        Fill(p, r, 0, kWidth - 1, kFront);
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
        p.OptRow(r)[ZT_OPT::kSystemSelect] = 12;
        p.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
        if (transferRows) {
            Fill(p, r, 4, 7, r % 2 == 0 ? kToBack : kToFront);
        } else {
            Fill(p, r, 0, 9, r % 2 == 0 ? kKnitThenToBack : kBack);
            if (r % 2 == 1 && r + 1 < kRows) Fill(p, r, 0, 3, kToFront);
        }
    }
    for (const int r : {0, 2}) {
        p.OptRow(r)[ZT_OPT::kRockDrt] = 1;
        p.OptRow(r)[ZT_OPT::kRockNum] = 2;
    }
    p.OptRow(kRows - 1)[ZT_OPT::kEndMark] = 1;
}

class RackedRows : public Backend1Fixture {
protected:
    RackedRows() : Backend1Fixture(kWidth, kRows) {}

    tagUlmoRetMask Compile(CCompile1& e, TestPattern& p, const std::string& base) {
        e.m_nWidth = kWidth;
        e.m_nHeight = kRows;
        e.m_nSysCams = 1;
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        return e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, kRows, base);
    }
};

TEST_F(RackedRows, CompileUnderTheRuleOfTheSecondSystem) {
    struct Case {
        const char* name;
        bool transferRows;
        int datRows;
    };
    const Case cases[] = {{"transfer rows", true, 8}, {"knitting with transfers", false, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(CompileEndsWithinPasses<CCompile1>(1000, [&](CCompile1& e) {
            TestPattern p(kWidth, kRows);
            Build(p, k.transferRows);
            TempFolder folder;
            Compile(e, p, folder / "piece");
        }));
        TestPattern p(kWidth, kRows);
        Build(p, k.transferRows);
        TempFolder folder;
        CCompile1 e;
        EXPECT_EQ(Compile(e, p, folder / "piece") & 1u, 1u) << ::testing::PrintToString(Statuses());
        EXPECT_EQ(Statuses().back(), ZT_ST_PASSED);
        const auto dat = ReadAll(folder / "piece.dat");
        ASSERT_TRUE(dat.has_value());
        EXPECT_EQ(zt::GetU16LE(dat->data() + 2), k.datRows);
        EXPECT_TRUE(ReadAll(folder / "piece.con").has_value());
    }
}

}  // namespace backend1_racked_rows_test
}  // namespace zt_test
