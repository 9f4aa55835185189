/*
 * Drives CPassWatch through scripted sequences of calls to see when it reports that a row no
 * longer gets anywhere. NewRow opens a row; around each call, Before records the state and Stalled
 * compares it with what the call left behind. A moved needle step or a new machine row counts as
 * progress, while turning the cam system and counting an empty pass does not. With two or three
 * systems, twice their number of idle calls in a row is allowed; a single system is allowed three.
 */
#include "ulmo/engine/pass_watch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pass_watch_test {

// One call of a row kind as the watch sees it.
struct Call {
    bool moveStep;   // a needle's step moves on
    bool newRow;     // a machine row is made
    bool turnPass;   // the cam system turns and an empty pass is counted
};

// The expected result holds for the last call only; a stall reported at an earlier one fails the
// case, so each limit is pinned from both sides.
struct Case {
    const char* what;
    uint8_t systems;
    std::vector<Call> calls;
    bool stalled;    // after the last call
};

std::vector<Call> Repeat(Call c, int n) { return std::vector<Call>(static_cast<size_t>(n), c); }

constexpr Call kTurnOnly{false, false, true};
constexpr Call kNothing{false, false, false};
constexpr Call kStep{true, false, false};
constexpr Call kRow{false, true, false};

std::vector<Call> Then(std::vector<Call> a, const std::vector<Call>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(PassWatch, StopsARowThatOnlyTurnsSystemsAfterOneFullCycle) {
    const Case cases[] = {
        {"two systems: a cycle of empty passes is allowed", 2, Repeat(kTurnOnly, 4), false},
        {"two systems: one empty pass past the cycle", 2, Repeat(kTurnOnly, 5), true},
        {"three systems: a cycle of empty passes is allowed", 3, Repeat(kTurnOnly, 6), false},
        {"three systems: one empty pass past the cycle", 3, Repeat(kTurnOnly, 7), true},
        {"one system keeps three idle calls", 1, Repeat(kTurnOnly, 3), false},
        {"one system: the fourth idle call", 1, Repeat(kTurnOnly, 4), true},
        {"calls that change nothing at all", 2, Repeat(kNothing, 5), true},
        {"a moved step starts the count again", 2, Then(Repeat(kTurnOnly, 4), Then({kStep}, Repeat(kTurnOnly, 4))), false},
        {"a new machine row starts the count again", 2, Then(Repeat(kTurnOnly, 4), Then({kRow}, Repeat(kTurnOnly, 4))), false},
        {"steps moving on every call", 3, Repeat(kStep, 40), false},
        {"machine rows on every call", 3, Repeat(kRow, 40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCompile e;
        // The number of systems sets the limit: 2 allows four idle calls and 3 allows six.
        e.m_nSysCams = c.systems;
        std::vector<uint8_t> steps(8, 0);
        CPassWatch watch;
        watch.NewRow();
        bool stalled = false;
        for (const Call& call : c.calls) {
            ASSERT_FALSE(stalled) << "the walk goes on after the watch stopped it";
            watch.Before(e, steps);
            if (call.moveStep) ++steps[3];
            if (call.newRow) ++e.m_nDatCount;
            if (call.turnPass) {
                // These three fields change on every empty pass, so a watch that took any change
                // of the engine for progress would never stop the row.
                ++e.m_nConCount;
                // Systems run from 1 up to the count and wrap: with two, 1 goes to 2 and 2 back to
                // 1.
                e.m_nCurSys = static_cast<uint8_t>(e.m_nCurSys % c.systems + 1);
                e.m_bDirection = e.m_bDirection == 0 ? 1 : 0;
            }
            stalled = watch.Stalled(e, steps);
        }
        EXPECT_EQ(stalled, c.stalled);
    }
}

TEST(PassWatch, ANewRowStartsWithNoIdleCalls) {
    CCompile e;
    e.m_nSysCams = 2;
    std::vector<uint8_t> steps(4, 0);
    CPassWatch watch;
    // Four idle calls use up the whole allowance of two systems without a stall.
    for (int k = 0; k < 4; ++k) {
        watch.Before(e, steps);
        ++e.m_nConCount;
        ASSERT_FALSE(watch.Stalled(e, steps));
    }
    watch.NewRow();
    watch.Before(e, steps);
    ++e.m_nConCount;
    // This would be the fifth idle call in a row and a stall, had NewRow not cleared the count.
    EXPECT_FALSE(watch.Stalled(e, steps));
}

}  // namespace pass_watch_test
