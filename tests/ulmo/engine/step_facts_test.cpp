// The plain walk's kept step counts answer every row question exactly as a scan of
// the row does, while needles step on in any order.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"

namespace zt_test {
namespace step_facts_test {

// Colour codes that knit, tuck, transfer, rack, fake-transfer or do nothing.
constexpr uint8_t kCodes[] = {0, 1, 2, 3, 8, 11, 20, 51, 70, 88, 100, 157, 200, 252};

class StepFactsTest : public ::testing::Test {
protected:
    StepFactsTest() : actStep_(StandardActStep()) {}

    // The answers of the scanning questions, asked with the counts bound or not.
    std::vector<int> Answers(const uint8_t* row, const uint8_t* steps, int width) {
        std::vector<int> a;
        for (uint8_t skip : {0, 1}) a.push_back(e_.GetMinStep(row, steps, nullptr, skip));
        a.push_back(e_.IsFinished(row, steps, nullptr));
        a.push_back(e_.IsNextFanzhen(row, steps));
        e_.m_bRockPending = 1;
        a.push_back(e_.IsRockFinished(row, steps));
        e_.m_bRockPending = 0;
        for (int w : {width / 3, width}) a.push_back(e_.RowMaxCode(row, w));
        return a;
    }

    ScopedActStep actStep_;
    CCompile e_;
};

TEST_F(StepFactsTest, CountsFollowTheStepsAsAScanDoes) {
    constexpr int kWidth = 40;
    std::mt19937 rng(7);
    for (int trial = 0; trial < 50; ++trial) {
        std::vector<uint8_t> row(kWidth), steps(kWidth);
        for (auto& c : row) c = kCodes[rng() % std::size(kCodes)];
        for (auto& s : steps) s = static_cast<uint8_t>(1 + rng() % 4);
        e_.m_nWidth = kWidth;
        const CStepFactsScope bound(e_.m_stepFacts, row.data(), steps.data(), kWidth);
        for (int move = 0; move < 60; ++move) {
            const std::vector<int> kept = Answers(row.data(), steps.data(), kWidth);
            e_.m_stepFacts.Unbind();
            const std::vector<int> scanned = Answers(row.data(), steps.data(), kWidth);
            e_.m_stepFacts.Bind(row.data(), steps.data(), kWidth);
            ASSERT_EQ(kept, scanned) << "trial " << trial << ", move " << move;
            // Rebinding counted afresh; now change one needle the way the walk does.
            const int n = static_cast<int>(rng() % kWidth);
            const uint8_t before = steps[n];
            steps[n] = static_cast<uint8_t>(1 + rng() % 4);
            e_.m_stepFacts.Moved(n, before);
        }
    }
}

// Rows whose needles all stand at one step (as a row's walk mostly starts), and the
// same with only the last needle or only the first of a word one step on: the counts
// answer as a scan does, for widths inside one word and across several.
TEST_F(StepFactsTest, RowsWithEveryNeedleAtOneStepCountAsAScanDoes) {
    std::mt19937 rng(11);
    for (int width : {1, 5, 8, 13, 40}) {
        for (uint8_t step : {0, 1, 2, 3, 4}) {
            for (int odd : {-1, width - 1, width > 8 ? 8 : -1}) {
                std::vector<uint8_t> row(width), steps(width, step);
                for (auto& c : row) c = kCodes[rng() % std::size(kCodes)];
                if (odd >= 0) steps[odd] = static_cast<uint8_t>(step % 4 + 1);
                e_.m_nWidth = width;
                e_.m_stepFacts.Forget();
                std::vector<int> kept;
                {
                    const CStepFactsScope bound(e_.m_stepFacts, row.data(), steps.data(), width);
                    kept = Answers(row.data(), steps.data(), width);
                }
                EXPECT_EQ(kept, Answers(row.data(), steps.data(), width))
                    << "width " << width << ", step " << int{step} << ", odd needle " << odd;
            }
        }
    }
}

// The count adds a word of eight needles equal to the one before it at once: rows of a
// repeating pattern with one needle out of it anywhere, walked needle by needle to the
// end, answer as a scan does at every step, counts of transfers waiting included.
TEST_F(StepFactsTest, RepeatingRowsCountAsAScanDoes) {
    const auto tranAt = [](const uint8_t* row, const uint8_t* steps, int width, int step) {
        int count = 0;
        for (int n = 0; n < width; ++n) count += steps[n] == step && ulmo::IsTranAction(CCPL::m_bActStep[row[n]][step]);
        return count;
    };
    std::mt19937 rng(13);
    for (int width : {8, 9, 16, 23, 24, 64, 67, 200}) {
        for (int period : {1, 2, 4, 8}) {
            for (int odd : {-1, 0, 7, width / 2, width - 9, width - 1}) {
                if (odd >= width || (odd < 0 && odd != -1)) continue;
                std::vector<uint8_t> pattern(period), patternSteps(period);
                for (auto& c : pattern) c = kCodes[rng() % std::size(kCodes)];
                for (auto& st : patternSteps) st = static_cast<uint8_t>(1 + rng() % 3);
                if (rng() % 2 == 0) std::fill(patternSteps.begin(), patternSteps.end(), patternSteps[0]);
                std::vector<uint8_t> row(width), steps(width);
                for (int n = 0; n < width; ++n) {
                    row[n] = pattern[n % period];
                    steps[n] = patternSteps[n % period];
                }
                if (odd >= 0) row[odd] = kCodes[rng() % std::size(kCodes)];
                e_.m_nWidth = static_cast<int16_t>(width);
                e_.m_stepFacts.Forget();
                const CStepFactsScope bound(e_.m_stepFacts, row.data(), steps.data(), width);
                for (int n = 0;; ++n) {
                    std::vector<int> kept = Answers(row.data(), steps.data(), width);
                    for (int st = 1; st <= 3; ++st) kept.push_back(e_.m_stepFacts.For(row.data(), steps.data())->TranAt(st));
                    e_.m_stepFacts.Unbind();
                    std::vector<int> scanned = Answers(row.data(), steps.data(), width);
                    for (int st = 1; st <= 3; ++st) scanned.push_back(tranAt(row.data(), steps.data(), width, st));
                    ASSERT_EQ(kept, scanned) << "width " << width << ", period " << period << ", odd " << odd
                                             << ", moved " << n;
                    if (n == width) break;
                    e_.m_stepFacts.Bind(row.data(), steps.data(), width);
                    const uint8_t before = steps[n];
                    steps[n] = 4;
                    e_.m_stepFacts.Moved(n, before);
                }
            }
        }
    }
}

TEST_F(StepFactsTest, AnotherRowIsScanned) {
    std::vector<uint8_t> row(8, 1), other(8, 2), steps(8, 1);
    e_.m_nWidth = 8;
    const CStepFactsScope bound(e_.m_stepFacts, row.data(), steps.data(), 8);
    EXPECT_NE(e_.m_stepFacts.For(row.data(), steps.data()), nullptr);
    EXPECT_EQ(e_.m_stepFacts.For(other.data(), steps.data()), nullptr);
    EXPECT_EQ(e_.GetMinStep(other.data(), steps.data(), nullptr, 0),
              e_.GetMinStep(row.data(), steps.data(), nullptr, 0));
}

// A walk binds the same buffers again and again (the other side's walk of the row, the
// next row loaded into the same work rows): the count kept from the last Bind is taken
// only while the codes and steps are what it counted.
TEST_F(StepFactsTest, AKeptCountIsTakenOnlyForTheSameCodesAndSteps) {
    constexpr int kWidth = 24;
    struct Change {
        const char* what;
        int needle;
        uint8_t code;  // 0: the code stays
        uint8_t step;  // 0: the step stays
    };
    const Change kChanges[] = {
        {"nothing", 0, 0, 0},        {"a step", 5, 0, 3},          {"a code", 9, 51, 0},
        {"the last step", 23, 0, 4}, {"a code and step", 0, 88, 2},
    };
    std::mt19937 rng(11);
    for (const Change& change : kChanges) {
        std::vector<uint8_t> row(kWidth), steps(kWidth);
        for (auto& c : row) c = kCodes[rng() % std::size(kCodes)];
        for (auto& s : steps) s = static_cast<uint8_t>(1 + rng() % 3);
        const std::vector<uint8_t> start = steps;
        e_.m_nWidth = kWidth;
        {
            const CStepFactsScope walk(e_.m_stepFacts, row.data(), steps.data(), kWidth);
            // The walk moves needles on; the next walk starts from the start again.
            for (int n = 0; n < kWidth; n += 2) {
                const uint8_t before = steps[n];
                if (before < 4) ++steps[n];
                e_.m_stepFacts.Moved(n, before);
            }
        }
        steps = start;
        if (change.code != 0) row[change.needle] = change.code;
        if (change.step != 0) steps[change.needle] = change.step;
        const std::vector<int> scanned = Answers(row.data(), steps.data(), kWidth);
        const CStepFactsScope again(e_.m_stepFacts, row.data(), steps.data(), kWidth);
        EXPECT_EQ(Answers(row.data(), steps.data(), kWidth), scanned) << change.what;
    }
}

// A run of plain stitches (codes 0-3) moves on together and is reported once, counted
// by code and the step each needle left; a run of actions kept by RunStart across it
// is cut as needle-by-needle reports would cut it.
TEST_F(StepFactsTest, AStitchRunReportedAtOnceCountsAsAScanDoes) {
    constexpr int kWidth = 40;
    // Plain codes that knit at later steps too (the fixture puts the table back).
    CCPL::m_bActStep[2][2] = 1;
    CCPL::m_bActStep[3][2] = 2;
    CCPL::m_bActStep[3][3] = 1;
    std::mt19937 rng(5);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<uint8_t> row(kWidth), steps(kWidth);
        for (auto& c : row) c = kCodes[rng() % std::size(kCodes)];
        for (auto& s : steps) s = static_cast<uint8_t>(1 + rng() % 4);
        const int first = static_cast<int>(rng() % kWidth);
        const int last = std::min(kWidth - 1, first + static_cast<int>(rng() % 12));
        for (int n = first; n <= last; ++n) {
            row[n] = static_cast<uint8_t>(rng() % 4);
            steps[n] = static_cast<uint8_t>(1 + rng() % 3);
        }
        e_.m_nWidth = kWidth;
        const CStepFactsScope bound(e_.m_stepFacts, row.data(), steps.data(), kWidth);
        const int end = std::min(kWidth - 1, last + static_cast<int>(rng() % 3));
        const auto actionAt = [&](int n) { return ulmo::ActionAt(row[n], steps[n]); };
        if (trial % 2 == 0) e_.m_stepFacts.RunStart(end, actionAt(end));
        int left[4][4] = {};
        for (int n = first; n <= last; ++n) ++left[row[n]][steps[n]++];
        e_.m_stepFacts.MovedOn(first, last, left);

        const std::vector<int> kept = Answers(row.data(), steps.data(), kWidth);
        const int keptRun = e_.m_stepFacts.RunStart(end, actionAt(end));
        e_.m_stepFacts.Unbind();
        ASSERT_EQ(kept, Answers(row.data(), steps.data(), kWidth)) << "trial " << trial;
        e_.m_stepFacts.Bind(row.data(), steps.data(), kWidth);
        EXPECT_EQ(keptRun, e_.m_stepFacts.RunStart(end, actionAt(end))) << "trial " << trial;
    }
}

// A new run may give the codes other actions: it counts afresh.
TEST_F(StepFactsTest, ANewRunCountsAfresh) {
    std::vector<uint8_t> row(8, 1), steps(8, 1);
    e_.m_nWidth = 8;
    e_.m_stepFacts.Bind(row.data(), steps.data(), 8);
    e_.m_stepFacts.Unbind();
    CCPL::m_bActStep[1][1] = 0;  // the fixture puts the table back
    e_.m_stepFacts.Forget();
    const std::vector<int> scanned = Answers(row.data(), steps.data(), 8);
    e_.m_stepFacts.Bind(row.data(), steps.data(), 8);
    EXPECT_EQ(Answers(row.data(), steps.data(), 8), scanned);
    e_.m_stepFacts.Unbind();
}

}  // namespace step_facts_test
}  // namespace zt_test
