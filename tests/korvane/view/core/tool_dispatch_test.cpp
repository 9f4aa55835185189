// The tool table as the pattern view's dispatch: which events reach which tools.

#include "korvane/view/core/tool_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace tool_dispatch_test {

// Tests tool dispatch in two layers. ToolHasEvent is asked directly for sampled tools, then for
// the move event over the whole tool range. After that a ToolDispatch is filled with recording
// handlers and given events, and both its returned flags and the log shared by the handlers are
// compared. Set has to come before Dispatch, since an event without a stored handler returns
// false.
TEST(ToolDispatchTest, TheToolTableGivesEachToolItsEvents) {
    struct Case {
        int tool;
        bool press, move, release, doubleClick;
    };
    // 255 and -1 are here because the lookup must also answer false for such numbers, not only for
    // the tools in use.
    const Case cases[] = {
        {0, true, false, false, true},   {1, true, true, false, false},  {3, true, true, true, false},
        {11, true, false, false, false}, {15, false, false, false, false}, {16, true, false, false, true},
        {21, true, false, false, true},  {28, true, false, false, false}, {33, true, true, false, true},
        {34, true, true, false, true},   {37, true, false, false, false}, {40, true, true, false, false},
        {41, true, false, false, false}, {42, false, false, false, false}, {255, false, false, false, false},
        {-1, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        EXPECT_EQ(ToolHasEvent(c.tool, ToolEvent::kPress), c.press);
        EXPECT_EQ(ToolHasEvent(c.tool, ToolEvent::kMove), c.move);
        EXPECT_EQ(ToolHasEvent(c.tool, ToolEvent::kRelease), c.release);
        EXPECT_EQ(ToolHasEvent(c.tool, ToolEvent::kDoubleClick), c.doubleClick);
    }
    // Moves reach exactly the tools 1-40 but the one-click tools.
    for (int tool = 0; tool < kToolCount; ++tool) {
        // Tool 19 lies in 16 to 21, so no move is expected; 31 is in neither range and must have
        // one. Tools 0 and 41 fail the 1 to 40 bound instead.
        const bool oneClick = tool == 11 || tool == 15 || (tool >= 16 && tool <= 21) || (tool >= 28 && tool <= 30) ||
                              tool == 37;
        EXPECT_EQ(ToolHasEvent(tool, ToolEvent::kMove), tool >= 1 && tool <= 40 && !oneClick) << tool;
    }
}

TEST(ToolDispatchTest, AHandlerRunsOnlyForItsToolAndAnEventTheToolHas) {
    ToolDispatch dispatch;
    std::vector<std::string> calls;
    // Handlers append to the one log by reference and keep only the name's pointer, which suffices
    // for string literals.
    const auto record = [&](const char* name) {
        return [&calls, name](const ToolEventArgs& args) {
            calls.push_back(std::string(name) + " " + std::to_string(args.cell.x) + "," + std::to_string(args.cell.y) +
                            " x" + std::to_string(args.repeat));
        };
    };
    EXPECT_TRUE(dispatch.Set(41, ToolEvent::kPress, record("mark")));
    EXPECT_TRUE(dispatch.Set(20, ToolEvent::kPress, record("insert")));
    // Tools 0 and 41 have no move, 15 nothing: such handlers are kept out.
    EXPECT_FALSE(dispatch.Set(0, ToolEvent::kMove, record("never")));
    EXPECT_FALSE(dispatch.Set(41, ToolEvent::kMove, record("never")));
    EXPECT_FALSE(dispatch.Set(15, ToolEvent::kPress, record("never")));
    EXPECT_FALSE(dispatch.Set(42, ToolEvent::kPress, record("never")));

    EXPECT_TRUE(dispatch.Dispatch(41, ToolEvent::kPress, ToolEventArgs{{3, 4}, {50, 60}}));
    // The third value is the repeat count. The press above leaves it out and is logged as x1, this
    // one as x5.
    EXPECT_TRUE(dispatch.Dispatch(20, ToolEvent::kPress, ToolEventArgs{{1, 2}, {0, 0}, 5}));
    EXPECT_FALSE(dispatch.Dispatch(41, ToolEvent::kMove, ToolEventArgs{}));
    EXPECT_FALSE(dispatch.Dispatch(0, ToolEvent::kMove, ToolEventArgs{}));
    // A tool whose handler is not plugged in yet.
    EXPECT_FALSE(dispatch.Dispatch(3, ToolEvent::kPress, ToolEventArgs{}));
    EXPECT_FALSE(dispatch.Dispatch(99, ToolEvent::kPress, ToolEventArgs{}));
    EXPECT_EQ(calls, (std::vector<std::string>{"mark 3,4 x1", "insert 1,2 x5"}));
}

}  // namespace tool_dispatch_test
}  // namespace korvane
