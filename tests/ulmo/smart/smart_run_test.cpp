// Neck openings and bind-offs through a whole compile of back end 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/smart/random_design.h"

namespace zt_test {
namespace smart_run_test {

// These numbers come as the second value of the start and end messages. That value is a signed
// 32-bit one, so the constants are cast to compare equal with the top bit set.
constexpr int32_t kNeckSystem = static_cast<int32_t>(0x80000004u);
constexpr int32_t kTrocarSystem = static_cast<int32_t>(0x80000005u);
constexpr int kNeckBlock = 24;  // rows the neck of a plain row adds
constexpr int kRows = 4;

// Each test marks row 1 or more of a plain design, compiles it and judges the messages and the
// files. The canvas is the number of rows the planes have room for, so canvas less kRows is what
// the inserted rows may use.
class SmartRun : public Backend2Walks {
protected:
    // Four plain rows of carrier 1; row 1 holds the structure.
    static TestPattern Design(int canvas) {
        TestPattern p(kWidth, canvas);
        Plain(p, kRows, 0);
        return p;
    }
    // The design as mark() leaves it, compiled on two systems.
    Compiled CompileMarked(int canvas, const std::function<void(TestPattern&)>& mark) {
        TestPattern p = Design(canvas);
        // The marks go in after the plain rows are laid, so they replace plain stitches.
        mark(p);
        return Compile(p, kRows, 2);
    }
    // The walks agree: the .dat holds the rows the needle walk reports, and the control
    // walk's records name every one of them and no other.
    static void ExpectFilesAgree(const Compiled& c) {
        const int datRows = c.DatRows();
        EXPECT_GT(datRows, 0);
        // The .dat is a 4-byte head followed by kWidth bytes for each row.
        EXPECT_EQ(c.dat.size(), 4u + static_cast<size_t>(datRows) * kWidth);
        EXPECT_EQ(c.Reported(109), datRows);
        EXPECT_EQ(c.Reported(110), c.Records());
        // Comparing sets catches both errors: a row that no record names, and a name outside
        // 1..datRows. A row named by several records is fine.
        std::set<int> named, all;
        for (int k = 0; k < c.Records(); ++k) named.merge(c.Named(k));
        for (int line = 1; line <= datRows; ++line) all.insert(line);
        EXPECT_EQ(named, all);
    }
};

TEST_F(SmartRun, NeckRowOpensAndPasses) {
    const Compiled c = CompileMarked(40, [](TestPattern& p) { Fill(p, 1, 7, 11, 159); });
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kNeckSystem));
    EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kNeckSystem));
    EXPECT_FALSE(Sent(c, ZT_ST_SMART_START, kTrocarSystem));
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
    ExpectFilesAgree(c);
}

TEST_F(SmartRun, EachNeckRowGetsItsOwnBlock) {
    // Two blocks of 24 rows on top of the 4 design rows make 52, which the canvas of 60 can hold.
    const Compiled c = CompileMarked(60, [](TestPattern& p) {
        Fill(p, 1, 7, 11, 159);
        Fill(p, 2, 5, 13, 159);
    });
    ASSERT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_EQ(std::count(c.messages.begin(), c.messages.end(), std::make_pair(ZT_ST_SMART_START, kNeckSystem)), 2);
    ExpectFilesAgree(c);
}

TEST_F(SmartRun, BindOffRowsPass) {
    struct Case {
        const char* name;
        int from, to;  // 0-based needles of the run in row 1
    };
    // Both runs touch an edge of the row, as a bind-off run has to. The run in the middle of a row
    // is covered by SmartStop below.
    const Case cases[] = {{"left run", 0, 4}, {"right run", kWidth - 4, kWidth - 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Compiled c = CompileMarked(30, [&](TestPattern& p) { Fill(p, 1, k.from, k.to, 158); });
        ASSERT_EQ(c.result & 1u, 1u) << Told(c);
        EXPECT_TRUE(Sent(c, ZT_ST_SMART_START, kTrocarSystem));
        EXPECT_TRUE(Sent(c, ZT_ST_SMART_END, kTrocarSystem));
        ExpectFilesAgree(c);
    }
}

TEST_F(SmartRun, NeckBlockMayFillTheCanvasExactly) {
    // 4 design rows and 24 added ones need exactly 28. The limit is inclusive, and the same design
    // on 27 rows stops in the SmartStop test below.
    const Compiled c = CompileMarked(kRows + kNeckBlock, [](TestPattern& p) { Fill(p, 1, 7, 11, 159); });
    EXPECT_EQ(c.result & 1u, 1u) << Told(c);
    EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
}

// A stopped run leaves the files of an earlier run as they were.
struct StoppedRun {
    std::vector<std::pair<int32_t, int32_t>> tail;  // the last two messages
    tagUlmoRetMask result = 0;
    bool oldFilesWhole = false;
};

// Compiles by driving CCompile2 directly, since the old files must be in the folder before the run
// and be looked at after it.
class SmartStop : public SmartRun {
protected:
    StoppedRun CompileOver(TestPattern& p) {
        // Row r gets source line r + 11, so a message that carries a source line cannot be
        // mistaken for one with a row index.
        for (int r = 0; r < p.Rows(); ++r) ulmo::SetOptSrcLine(p.OptRow(r), static_cast<uint16_t>(r + 11));
        // The end mark closes the design at its fourth row; the canvas rows above it are free
        // room.
        p.OptRow(kRows - 1)[ZT_OPT::kEndMark] = 1;
        TempFolder folder;
        const std::string base = folder / "piece";
        const std::vector<uint8_t> oldDat = {1, 2, 3}, oldCon = {4, 5};
        EXPECT_TRUE(zt::WriteFileAtomic(base + ".dat", oldDat));
        EXPECT_TRUE(zt::WriteFileAtomic(base + ".con", oldCon));
        CCompile2 e;
        e.m_nWidth = kWidth;
        e.m_nHeight = kRows;
        e.m_nSysCams = 2;
        // Messages of an earlier compile would otherwise mix with this run's.
        recorder_.sent.clear();
        uint8_t* planes[3] = {p.Plane(0), p.Plane(1), p.Plane(2)};
        StoppedRun out;
        out.result = e.Execute(planes, p.Opt(), kWidth, ZT_OPT::kSize, p.Rows(), base);
        const auto messages = ulmo_test::CompileMessages(recorder_);
        // With fewer than two messages the tail stays empty, and the comparison in the test fails
        // instead of reading before the start.
        if (messages.size() >= 2) out.tail.assign(messages.end() - 2, messages.end());
        // Whole means that both files keep their bytes and that the folder holds exactly these two
        // entries, so a leftover temporary file fails the test too.
        out.oldFilesWhole = zt_test::ReadAll(base + ".dat") == oldDat &&
                            zt_test::ReadAll(base + ".con") == oldCon &&
                            std::distance(std::filesystem::directory_iterator(folder.Path()),
                                          std::filesystem::directory_iterator()) == 2;
        return out;
    }
};

TEST_F(SmartStop, NeckBlockOneRowPastTheCanvasStops) {
    TestPattern p = Design(kRows + kNeckBlock - 1);
    Fill(p, 1, 7, 11, 159);
    const StoppedRun run = CompileOver(p);
    EXPECT_EQ(run.result, 0u);
    EXPECT_EQ(run.tail, (std::vector<std::pair<int32_t, int32_t>>{{ZT_ST_BEYOND_HEIGHT, 0}, {ZT_ST_STOPPED, 0}}));
    EXPECT_TRUE(run.oldFilesWhole);
}

TEST_F(SmartStop, BindOffRunInTheMiddleOfARowStopsAtItsRow) {
    TestPattern p = Design(30);
    Fill(p, 1, 8, 10, 158);
    const StoppedRun run = CompileOver(p);
    EXPECT_EQ(run.result, 0u);
    // The error carries 12, the source line of row 1 (1 + 11).
    EXPECT_EQ(run.tail, (std::vector<std::pair<int32_t, int32_t>>{{ZT_ST_KNIT_TYPE_ERROR, 12}, {ZT_ST_STOPPED, 0}}));
    EXPECT_TRUE(run.oldFilesWhole);
}

// Random rows may ask for something the compile refuses, so either ending is accepted, but a pass
// must end with the passed message and a stop must leave no files. The seed is fixed, and all
// designs draw from one generator, so changing what one design draws changes those after it.
TEST_F(SmartRun, EveryCompileEndsPassedOrStopped) {
    Rng rng{std::mt19937(3804)};
    for (int design = 0; design < 80; ++design) {
        SCOPED_TRACE(design);
        const int height = rng.In(1, 5);
        TestPattern p(kWidth, height + rng.In(0, 40));
        Plain(p, height, 0);
        RandomRows(rng, p, height);
        const Compiled c = Compile(p, height, static_cast<uint8_t>(rng.In(2, 3)));
        // back() on an empty list is undefined, hence the assert first.
        ASSERT_FALSE(c.messages.empty());
        if ((c.result & 1u) != 0) {
            EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_PASSED, 0));
        } else {
            EXPECT_EQ(c.messages.back(), std::make_pair(ZT_ST_STOPPED, 0));
            EXPECT_FALSE(c.filesLeft);
        }
    }
}

}  // namespace smart_run_test
}  // namespace zt_test
