/*
 * Drives TipArming through a fake host and checks when a tip appears, stays or goes. A test moves
 * the cursor and advances the clock; the arming sets timers in the host, Advance feeds them back
 * through OnTimer, and DisplayTip or HideWindow changes the visible flag the test reads. The host
 * and the arming call each other, so the fixture sets the host's pointers before a test makes its
 * first move.
 */
#include "libs/zttip/core/tip_arming.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tip_arming_test {

using namespace zttip;

// Windows are screen rectangles, the timers run on a fake clock, a shown tip paints at
// once and covers nothing.
class FakeHost : public ITipArmingHost {
public:
    struct Window {
        TipWindowId id;
        TipRect screen;
        bool enabled = true;
    };

    TipHit WindowAt(TipPoint p, bool includeDisabled) override {
        // The first match wins. Left and top are inside, right and bottom outside, so x = 300
        // belongs to window 2 and not to window 1. A disabled window that doesn't count is passed
        // over and the search goes on.
        for (const Window& w : windows) {
            if (p.x >= w.screen.left && p.x < w.screen.right && p.y >= w.screen.top && p.y < w.screen.bottom &&
                (w.enabled || includeDisabled)) {
                // The hit carries client coordinates: screen point {150, 160} in window 1 becomes
                // {50, 60}.
                return {w.id, {p.x - w.screen.left, p.y - w.screen.top}};
            }
        }
        return {};
    }
    TipPoint CursorPos() override { return cursor; }
    bool HasActiveWindow() override { return active; }
    bool IsTipVisible() override { return visible; }
    bool IsCursorOverTip() override { return overTip; }
    std::string ResolveText(const tagToolInfo& tool, TipPoint client) override {
        lastClient = client;
        // The text "EMPTY" stands for a tool whose text resolves to nothing, as "REFUSED" below
        // stands for one the policy turns down.
        return tool.text == "EMPTY" ? std::string() : tool.text;
    }
    bool MayArm(const tagToolInfo& tool) override { return tool.text != "REFUSED"; }
    // Setting a timer that already runs replaces its due time, counted from the present clock.
    void SetTimer(uint32_t id, uint32_t ms) override { timers[id] = now + ms; }
    void KillTimer(uint32_t id) override { timers.erase(id); }
    bool DisplayTip(TipPoint at) override {
        visible = true;
        shownAt = at;
        ++shows;
        // The paint is reported from inside DisplayTip, so the arming is entered again before its
        // own call returns; visible and shownAt must be set by then.
        arming->OnTipPainted();
        return true;
    }
    void HideWindow() override { visible = false; }

    // Advances the clock by ms, firing each due timer (periodically, like window timers).
    void Advance(uint32_t ms) {
        const uint64_t end = now + ms;
        for (;;) {
            auto due = timers.end();
            for (auto it = timers.begin(); it != timers.end(); ++it) {
                // Picks the earliest due timer. With equal times the strict comparison keeps the
                // one found first, which is the lower id because the map is sorted.
                if (it->second <= end && (due == timers.end() || it->second < due->second)) due = it;
            }
            if (due == timers.end()) break;
            now = due->second;
            const uint32_t id = due->first;
            // The next due time is stored before OnTimer runs, because the handler may kill this
            // timer. Storing it afterwards would write through an erased iterator.
            due->second = now + interval(id);
            arming->OnTimer(id);
        }
        // The clock ends at the full step even if the last timer fired earlier, so successive
        // calls add up exactly.
        now = end;
    }
    uint32_t interval(uint32_t id) { return id == kTipShowTimer ? tools->ShowDelay() : tools->HideDelay(); }

    std::vector<Window> windows;
    TipPoint cursor{-1, -1};
    bool active = true;
    bool visible = false;
    bool overTip = false;
    std::map<uint32_t, uint64_t> timers;
    uint64_t now = 0;
    TipPoint shownAt{-1, -1};
    TipPoint lastClient{-1, -1};
    int shows = 0;
    TipArming* arming = nullptr;
    TipTools* tools = nullptr;
};

class TipArmingTest : public ::testing::Test {
protected:
    TipArmingTest() {
        host.arming = &arming;
        host.tools = &tools;
        // Windows 1 and 2 share the edge x = 300; window 3 lies below window 1 and is disabled.
        host.windows = {{1, {100, 100, 300, 300}}, {2, {300, 100, 500, 300}}, {3, {100, 300, 300, 400}, false}};
        tools.AddTool({.window = 1, .text = "one"});
        tools.AddTool({.window = 2, .text = "two"});
        tools.AddTool({.window = 3, .text = "three"});
    }
    // The real cursor and the relayed move go together.
    void MoveTo(TipPoint p) {
        host.cursor = p;
        arming.OnMouseMove(p);
    }

    TipTools tools;
    FakeHost host;
    // Declared after tools and host, which it is given, so it is built after them and destroyed
    // before them.
    TipArming arming{tools, host};
};

TEST_F(TipArmingTest, RestingShowsAfterTheShowDelayAndHidesAfterTheHideDelay) {
    EXPECT_EQ(tools.HideDelay(), 5000u);
    MoveTo({150, 160});
    EXPECT_EQ(arming.PendingTool(), 0);
    EXPECT_EQ(host.lastClient, (TipPoint{50, 60}));
    // One millisecond short of the 100 ms show delay, so the next step of 1 hits the limit
    // exactly.
    host.Advance(99);
    EXPECT_FALSE(host.visible);
    host.Advance(1);
    ASSERT_TRUE(host.visible);
    EXPECT_EQ(host.shownAt, (TipPoint{150, 160}));
    EXPECT_EQ(arming.ShownTool(), 0);
    EXPECT_EQ(arming.PendingTool(), -1);
    EXPECT_EQ(arming.Current().text, "one");
    EXPECT_EQ(arming.Current().style, 0x27u);
    // The fake timers repeat, so the show timer has to be killed explicitly or it would fire
    // again.
    EXPECT_FALSE(host.timers.contains(kTipShowTimer));
    // The hide delay counts from the showing at 100, which makes it due at 5100; this step stops
    // at 5099.
    host.Advance(4999);
    EXPECT_TRUE(host.visible);
    host.Advance(1);
    EXPECT_FALSE(host.visible);
    EXPECT_TRUE(host.timers.empty());
    EXPECT_EQ(host.shows, 1);

    // Hidden, the shown tool stays: moving inside it brings nothing back (behaviour 0).
    MoveTo({151, 160});
    host.Advance(1000);
    EXPECT_FALSE(host.visible);
    EXPECT_EQ(host.shows, 1);
}

TEST_F(TipArmingTest, KeyOrClickHides) {
    MoveTo({150, 160});
    host.Advance(100);
    ASSERT_TRUE(host.visible);
    arming.OnPressed();
    EXPECT_FALSE(host.visible);
    EXPECT_TRUE(host.timers.empty());
}

TEST_F(TipArmingTest, ACursorThatMovedOnBeforeTheShowStepShowsNothing) {
    MoveTo({150, 160});
    host.cursor = {155, 160};  // the move is not relayed yet
    // The show step finds the cursor at 155 while the last relayed point has 150, so it drops the
    // tip and its timer instead of showing at a stale place.
    host.Advance(100);
    EXPECT_FALSE(host.visible);
    EXPECT_FALSE(host.timers.contains(kTipShowTimer));
}

TEST_F(TipArmingTest, TheSamePointIsIgnored) {
    MoveTo({150, 160});
    host.Advance(100);
    ASSERT_TRUE(host.visible);
    // With behaviour 0 a handled move inside the tool would hide the tip, so a tip that stays
    // proves the repeated point was dropped.
    MoveTo({150, 160});
    EXPECT_TRUE(host.visible);
    MoveTo({151, 160});  // moving inside the shown tool hides it (behaviour 0)
    EXPECT_FALSE(host.visible);
}

TEST_F(TipArmingTest, BehaviourOneArmsAgainSoTheTipFollowsTheRestingCursor) {
    tools.SetTipFlags(kTipFollowCursor, -1);
    MoveTo({150, 160});
    host.Advance(100);
    ASSERT_TRUE(host.visible);
    MoveTo({160, 170});
    EXPECT_FALSE(host.visible);
    // The move hid the tip and started a new show delay, so the second showing comes 100 ms later
    // at the new point.
    host.Advance(100);
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(host.shownAt, (TipPoint{160, 170}));
    EXPECT_EQ(host.shows, 2);
}

TEST_F(TipArmingTest, BehaviourFourKeepsTheTipInsideTheToolAndOverTheTip) {
    tools.SetTipFlags(kTipKeepWhileInside, 0);
    MoveTo({150, 160});
    host.Advance(100);
    ASSERT_TRUE(host.visible);
    MoveTo({160, 170});
    EXPECT_TRUE(host.visible);
    host.overTip = true;
    MoveTo({50, 50});  // no tool, over the tip
    EXPECT_TRUE(host.visible);
    host.overTip = false;
    // A different point is needed here, since repeating {50, 50} would be ignored as the same
    // point and leave the tip up.
    MoveTo({40, 50});
    EXPECT_FALSE(host.visible);
    EXPECT_EQ(arming.ShownTool(), -1);
}

TEST_F(TipArmingTest, AnotherToolArmsAtOnceWhileATipIsVisible) {
    MoveTo({150, 160});
    host.Advance(100);
    ASSERT_TRUE(host.visible);
    // The clock isn't advanced after this move, so the second showing has to happen within the
    // move itself; the count of 2 tells it from the first tip merely staying.
    MoveTo({350, 160});
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(arming.ShownTool(), 1);
    EXPECT_EQ(arming.Current().text, "two");
    EXPECT_EQ(host.shows, 2);
}

TEST_F(TipArmingTest, HideTimerKeepsATipUnderTheCursorWithBehaviourEightAndNotAtAllWithSixteen) {
    tools.SetTipFlags(kTipKeepUnderCursor, -1);
    MoveTo({150, 160});
    host.Advance(100);
    host.overTip = true;
    // Reaches 5100, where the hide timer fires but the cursor is over the tip. The timer has to
    // stay alive, as the next 5000 ms must hide the tip.
    host.Advance(5000);
    EXPECT_TRUE(host.visible);
    host.overTip = false;
    host.Advance(5000);
    EXPECT_FALSE(host.visible);

    tools.SetTipFlags(kTipNoHideTimer, -1);
    MoveTo({350, 160});
    host.Advance(100);
    ASSERT_TRUE(host.visible);
    EXPECT_FALSE(host.timers.contains(kTipHideTimer));
    host.Advance(60000);
    EXPECT_TRUE(host.visible);
}

TEST_F(TipArmingTest, NothingWithoutAnActiveWindowUnlessTheStyleAllowsIt) {
    host.active = false;
    MoveTo({150, 160});
    host.Advance(1000);
    EXPECT_FALSE(host.visible);
    // The last point is still the initial one: without an active window the move is dropped before
    // it is recorded.
    EXPECT_EQ(arming.LastPoint(), (TipPoint{-1, -1}));

    tools.ModifyStyles(kTipStyleShowInactive, 0, -1);
    MoveTo({151, 160});
    host.Advance(100);
    EXPECT_TRUE(host.visible);
}

TEST_F(TipArmingTest, EmptyTextOrARefusingPolicyArmsNothing) {
    // These take the places of the fixture's tools "one" and "two", having the same window and the
    // same empty rectangle, so the list still holds three tools.
    tools.AddTool({.window = 1, .text = "EMPTY"});
    tools.AddTool({.window = 2, .text = "REFUSED"});
    for (const TipPoint p : {TipPoint{150, 160}, TipPoint{350, 160}}) {
        MoveTo(p);
        EXPECT_EQ(arming.PendingTool(), -1);
        host.Advance(1000);
        EXPECT_FALSE(host.visible);
    }
    tagToolInfo record;
    // Index 0 fails because its text resolves to nothing, index 7 because it is outside the list.
    EXPECT_FALSE(arming.GetToolText(0, {1, 1}, record));
    EXPECT_FALSE(arming.GetToolText(7, {1, 1}, record));
}

TEST_F(TipArmingTest, DisabledChildrenCountOnlyWithTheStyle) {
    // This point lies in window 3 alone, so skipping disabled windows leaves no hit.
    MoveTo({150, 350});
    host.Advance(1000);
    EXPECT_FALSE(host.visible);
    tools.ModifyStyles(kTipStyleDisabledChildren, 0, -1);
    MoveTo({151, 350});
    host.Advance(100);
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(arming.Current().text, "three");
}

TEST_F(TipArmingTest, ForgettingToolsHidesAndClearsTheTip) {
    MoveTo({150, 160});
    EXPECT_EQ(arming.PendingTool(), 0);
    // The tools are forgotten while the show delay still runs; the long step after it shows that
    // no tip comes from the earlier move.
    arming.ForgetTools();
    EXPECT_EQ(arming.PendingTool(), -1);
    host.Advance(1000);
    EXPECT_FALSE(host.visible);
}

}  // namespace tip_arming_test
