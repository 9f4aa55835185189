#include "platform/ui/mfc/zt_timers.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "tests/support/gui_harness.h"

namespace zt_timers_test {

class Recorder : public zt::ui::ZtTimers {
public:
    void OnTimer(uint32_t id) override {
        fired.push_back({id, watch.Time()});
        if (id == killOnFire) KillTimer(id);
    }
    struct Fired {
        uint32_t id;
        long at;
    };
    std::vector<Fired> fired;
    uint32_t killOnFire = 0;
    wxStopWatch watch;
};

size_t Count(const Recorder& r, uint32_t id) {
    size_t n = 0;
    for (const auto& f : r.fired) n += f.id == id;
    return n;
}

TEST(ZtTimersTest, TimersFireRepeatedlyWithTheirIds) {
    Recorder r;
    r.SetTimer(256, 20);
    r.SetTimer(257, 30);
    EXPECT_TRUE(r.IsTimerRunning(256));
    EXPECT_EQ(r.GetTimerInterval(257), 30u);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return Count(r, 256) >= 3 && Count(r, 257) >= 2; }));
    EXPECT_TRUE(r.KillTimer(256));
    EXPECT_FALSE(r.KillTimer(256));  // not running any more
    EXPECT_FALSE(r.KillTimer(999));  // never set
    EXPECT_EQ(r.GetTimerInterval(256), 0u);
    EXPECT_EQ(r.GetTimerInterval(999), 0u);
    const size_t before = Count(r, 256);
    zt_test::PumpFor(100);
    EXPECT_EQ(Count(r, 256), before);
    EXPECT_GT(Count(r, 257), 2u);
}

TEST(ZtTimersTest, SettingAgainRestartsTheInterval) {
    Recorder r;
    r.SetTimer(1, 300);
    zt_test::PumpFor(200);
    r.watch.Start();
    r.SetTimer(1, 300);  // restarted: nothing at the old 300 ms mark
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !r.fired.empty(); }));
    EXPECT_GE(r.fired[0].at, 290);
    r.fired.clear();

    r.watch.Start();
    r.SetTimer(1, 20);  // a new interval takes effect at once
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !r.fired.empty(); }));
    EXPECT_LT(r.fired[0].at, 250);
}

TEST(ZtTimersTest, TimerMayKillItselfFromItsHandler) {
    Recorder r;
    r.killOnFire = 5;
    r.SetTimer(5, 10);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !r.fired.empty(); }));
    zt_test::PumpFor(80);
    EXPECT_EQ(Count(r, 5), 1u);
    EXPECT_FALSE(r.IsTimerRunning(5));
    r.SetTimer(5, 10);  // and can be set again afterwards
    EXPECT_TRUE(zt_test::PumpUntil([&] { return Count(r, 5) == 2; }));
}

// A long task that lets only paint through (yields for the UI category) runs no timer
// handler; each held timer fires once afterwards, unless it was killed meanwhile.
TEST(ZtTimersTest, APaintOnlyYieldHoldsTheTicksBack) {
    Recorder r;
    r.SetTimer(7, 5);
    r.SetTimer(8, 5);
    for (int i = 0; i < 3; ++i) {
        wxMilliSleep(20);
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
    }
    EXPECT_TRUE(r.fired.empty());
    r.KillTimer(8);
    r.SetTimer(7, 1000);
    ASSERT_TRUE(zt_test::PumpUntil([&] { return Count(r, 7) == 1; }, 500));
    zt_test::PumpFor(50);
    EXPECT_EQ(Count(r, 7), 1u);
    EXPECT_EQ(Count(r, 8), 0u);
}

}  // namespace zt_timers_test
