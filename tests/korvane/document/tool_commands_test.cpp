// The design's command hub: tools, the replace-colour, mask and copy-codes modes, what
// goes on to the views, and the enabling and ticks of the tool commands.

#include "korvane/document/tool_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace tool_commands_test {

// The views as a record of what the hub asked of them.
class RecordedViews : public ToolCommandViews {
public:
    // The answers come from the public fields below, which a test sets before it runs a command.
    int PatternLayer() const override { return layer; }
    bool PatternBoxValid() const override { return patternBox; }
    bool StripBoxValid() const override { return stripBox; }
    bool ShiftDown() const override { return shift; }
    void SendToPatternView(int command) override {
        // Each request is recorded as text in the order it came, so one comparison covers which
        // calls were made, with which command, and in what sequence.
        calls.push_back("pattern " + std::to_string(command));
    }
    void SendToStripView(int command) override {
        calls.push_back("strip " + std::to_string(command));
    }
    void SwitchLayer(int command) override { calls.push_back("layer " + std::to_string(command)); }
    void FlipPatternBlock(int command) override {
        calls.push_back("flip pattern " + std::to_string(command));
    }
    void EraseLayer(int command) override { calls.push_back("erase " + std::to_string(command)); }
    void EndShape() override { calls.push_back("end shape"); }
    void ResetCurvePoints() override { calls.push_back("reset curve"); }
    void ResetWand() override { calls.push_back("reset wand"); }
    void ShowColorSelection(bool show) override { calls.push_back(show ? "show colours" : "hide colours"); }
    void FlipStripBlock(int command) override {
        calls.push_back("flip strip " + std::to_string(command));
    }
    void ShowReplaceColorDlg(const std::array<uint8_t, 256>& present) override {
        // Kept apart from the call text, so the listed codes can be compared whole.
        shownCodes = present;
        calls.push_back("show replace");
    }
    void HideReplaceColorDlg() override { calls.push_back("hide replace"); }
    void RedrawAllViews() override { calls.push_back("redraw"); }
    void ForgetPendingActions() override { calls.push_back("forget"); }
    void DestroyTextEdit() override { calls.push_back("destroy text"); }

    int layer = 0;
    bool patternBox = false;
    bool stripBox = false;
    bool shift = false;
    std::vector<std::string> calls;
    std::array<uint8_t, 256> shownCodes{};
};

class ToolCommandsTest : public testing::Test {
protected:
    // Each test gets its own 5 by 3 design and empty record. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override { ASSERT_TRUE(doc.CreateCanvas(5, 3, 0)); }
    void Run(int command) { OnToolCommand(doc, views, command); }
    bool ReplaceMode() const { return (doc.GetModeBits() & kModeReplaceColor) != 0; }

    CKorvaneDoc doc;
    RecordedViews views;
};

TEST_F(ToolCommandsTest, ToolCommandsSelectTheirTool) {
    struct Case {
        int command;
        uint8_t tool;
    };
    const Case cases[] = {{32798, 0},  {32776, 1},  {32786, 3},  {32799, 14},
                          {32800, 16}, {32820, 24}, {32772, 28}, {32821, 31},
                          {32770, 32}, {32768, 34}, {32763, 37}, {32722, 38}};
    for (const Case& c : cases) EXPECT_EQ(ToolOfCommand(c.command), c.tool) << c.command;
    // These choose no tool and must give an empty result, not 0, because 0 is itself a tool
    // (command 32798).
    for (int command : {32765, 32766, 32771, 32780, 32784})
        EXPECT_EQ(ToolOfCommand(command), std::nullopt);

    Run(32787);
    EXPECT_EQ(doc.GetCurTool(), 4);
    // A new tool drops what the views hold of a pending action; the same tool does not.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"forget", "hide replace"}));
    views.calls.clear();
    // The repeat lacks "forget": choosing the current tool again must not throw away an action in
    // progress.
    Run(32787);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide replace"}));
}

TEST_F(ToolCommandsTest, ChoosingTheMagicWandAlwaysStartsANewRegion) {
    Run(32770);  // "魔术棒"
    EXPECT_EQ(doc.GetCurTool(), 32);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"forget", "hide replace", "reset wand"}));
    // Chosen again: a new region all the same, with nothing else to drop.
    views.calls.clear();
    // The wand is reset without the tool changing, so the reset can't depend on the "forget" that
    // only a new tool brings.
    Run(32770);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"hide replace", "reset wand"}));
    // Another tool does not ask for one.
    views.calls.clear();
    Run(32764);  // "旋转"
    EXPECT_EQ(std::count(views.calls.begin(), views.calls.end(), "reset wand"), 0);
}

TEST_F(ToolCommandsTest, DrawingToolsKeepTheReplaceModeOthersEndIt) {
    // A second bit is set beside the replace mode to show that ending the mode clears its own bit
    // alone.
    doc.SetModeBits(kModeSkipHidden | kModeReplaceColor);
    for (int command : {32786, 32793, 32769, 32768}) {  // "画点", "实心菱形", "画折线", "画曲线"
        Run(command);
        EXPECT_TRUE(ReplaceMode()) << command;
    }
    EXPECT_EQ(std::count(views.calls.begin(), views.calls.end(), "hide replace"), 0);
    // Pasting is not drawing, so the mode bit goes, the dialog is hidden and the other bit stays.
    Run(32776);  // "粘贴"
    EXPECT_EQ(doc.GetCurTool(), 1);
    EXPECT_EQ(doc.GetModeBits(), kModeSkipHidden);
    EXPECT_EQ(views.calls.back(), "hide replace");
}

TEST_F(ToolCommandsTest, ReplaceColourTogglesItsModeAndDialog) {
    // Codes go into plane 1 in its first row and in the last cell of its third row. The design is
    // 5 cells wide, so index 5 below is already past the row's end and 99 must not be listed.
    doc.GetPlane(1)[1] = 7;
    doc.GetPlane(1)[doc.GetRowStride() * 2 + 4] = 200;
    doc.GetPlane(1)[5] = 99;  // row padding, no cell
    // The codes are collected from the layer the views report, here 1.
    views.layer = 1;
    doc.SetCurTool(11);  // "填充"
    doc.SetModeBits(kModeSkipHidden | kModeMaskColor);

    // The mode comes on, replacing the mask mode. The fill tool does not go with it, so the tool
    // falls to 0.
    Run(32771);
    EXPECT_EQ(doc.GetModeBits(), kModeSkipHidden | kModeReplaceColor);
    EXPECT_EQ(doc.GetCurTool(), 0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"show replace"}));
    std::array<uint8_t, 256> expected{};
    // 0 is listed for the cells left empty, beside the two codes written.
    expected[0] = expected[7] = expected[200] = 1;
    EXPECT_EQ(views.shownCodes, expected);

    views.calls.clear();
    // The second run switches the mode off again but does not bring back the fill tool.
    Run(32771);
    EXPECT_EQ(doc.GetModeBits(), kModeSkipHidden);
    EXPECT_EQ(doc.GetCurTool(), 0);
    ASSERT_FALSE(views.calls.empty());
    EXPECT_EQ(views.calls.front(), "hide replace");

    // With a drawing tool the mode comes on and the tool stays.
    doc.SetCurTool(5);
    Run(32771);
    EXPECT_TRUE(ReplaceMode());
    EXPECT_EQ(doc.GetCurTool(), 5);
}

TEST_F(ToolCommandsTest, MaskColourTogglesBitOneAndEndsTheReplaceMode) {
    doc.SetCurTool(3);
    doc.SetModeBits(kModeSkipHidden | kModeReplaceColor);
    // Mask and replace modes exclude each other, so switching one on clears the other's bit, and
    // the skip-hidden bit stays through both runs.
    Run(32807);
    EXPECT_EQ(doc.GetModeBits(), kModeSkipHidden | kModeMaskColor);
    ASSERT_FALSE(views.calls.empty());
    EXPECT_EQ(views.calls.front(), "show colours");
    views.calls.clear();
    Run(32807);
    EXPECT_EQ(doc.GetModeBits(), kModeSkipHidden);
    ASSERT_FALSE(views.calls.empty());
    EXPECT_EQ(views.calls.front(), "hide colours");
}

TEST_F(ToolCommandsTest, ShapeToolsStartANewShapeEvenWhenAlreadyCurrent) {
    struct Case {
        int command;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {32821, {"end shape", "hide replace"}},                 // "行复制"
        {32769, {"end shape", "hide replace"}},                 // "画折线"
        {32768, {"end shape", "reset curve", "hide replace"}},  // "画曲线"
        {32787, {"hide replace"}},                              // "画线"
    };
    for (const Case& c : cases) {
        Run(c.command);  // the tool becomes current first
        // The first run may also record the change of tool. Clearing the list leaves only what a
        // repeated choice asks for: the shape tools still end the open shape, while the line tool
        // merely hides the dialog.
        views.calls.clear();
        Run(c.command);
        EXPECT_EQ(views.calls, c.calls) << c.command;
    }
}

TEST_F(ToolCommandsTest, LeavingTheTextToolDestroysItsBoxLastOtherCommandsKeepIt) {
    doc.SetCurTool(14);  // "文字"
    // Choosing the text tool again, redrawing, switching layer and a command for the pattern view
    // all leave the tool at 14, so the text box must stay.
    for (int command : {32799, 32784, 32817, 32775}) Run(command);
    EXPECT_EQ(std::count(views.calls.begin(), views.calls.end(), "destroy text"), 0);
    views.calls.clear();
    Run(32787);  // "画线"
    // The order matters to this check: the text box goes last, after the pending actions are
    // dropped and the dialog is hidden.
    EXPECT_EQ(views.calls, (std::vector<std::string>{"forget", "hide replace", "destroy text"}));
    views.calls.clear();
    Run(32799);
    // The tool changes here as a side effect of a mode command. The text box has to go on this
    // path too, or it would remain with no text tool behind it.
    Run(32771);  // "色置换" turns the text tool to 0 as well
    EXPECT_EQ(doc.GetCurTool(), 0);
    EXPECT_EQ(views.calls.back(), "destroy text");
}

TEST_F(ToolCommandsTest, CopyCodesModesToggle) {
    struct Case {
        int command;
        uint8_t mode;
    };
    // The cases run on from one another: the modes go 1, 0, 2, 1, 2, 0. Each command sets its own
    // mode, replacing the other's directly, and returns to 0 when its mode is already on.
    const Case cases[] = {{32815, 1}, {32815, 0}, {32814, 2}, {32815, 1}, {32814, 2}, {32814, 0}};
    for (const Case& c : cases) {
        Run(c.command);
        EXPECT_EQ(doc.GetCopyMode(), c.mode) << c.command;
    }
}

TEST_F(ToolCommandsTest, CommandsGoOnToTheirView) {
    struct Case {
        int command;
        // What a flip acts on: the strip block if the strip box is valid and either there is no
        // pattern box or shift is held; otherwise the pattern block if its box is valid. With
        // neither box nothing is flipped, even with shift.
        bool patternBox;
        bool stripBox;
        bool shift;
        std::string call;  // empty: nothing
    };
    const Case cases[] = {
        {32775, false, false, false, "pattern 32775"},
        {32777, false, false, false, "pattern 32777"},
        {32797, false, false, false, "pattern 32797"},
        {32811, false, false, false, "strip 32811"},
        {32812, false, false, false, "strip 32812"},
        {32778, false, false, false, ""},  // the strip view has no undo or redo of its own
        {32779, false, false, false, ""},
        {32816, false, false, false, "layer 32816"},
        {32818, false, false, false, "layer 32818"},
        {32784, false, false, false, "redraw"},
        {32809, false, true, false, "flip strip 32809"},
        {32810, true, true, true, "flip strip 32810"},
        {32810, true, true, false, "flip pattern 32810"},
        {32809, true, false, true, "flip pattern 32809"},
        {32809, false, false, true, ""},
        {32781, false, false, false, "erase 32781"},
        {32783, true, false, false, "erase 32783"},
    };
    for (const Case& c : cases) {
        // The views are shared by the cases, so the record is emptied and all three answers are
        // set anew each time.
        views.calls.clear();
        views.patternBox = c.patternBox;
        views.stripBox = c.stripBox;
        views.shift = c.shift;
        Run(c.command);
        // Tool 0 stays: every command ends with the replace-colour dialog hidden.
        std::vector<std::string> expected;
        // A case with no call still expects the closing "hide replace", which tells a command that
        // did nothing from one that never ran to its end.
        if (!c.call.empty()) expected.push_back(c.call);
        expected.push_back("hide replace");
        EXPECT_EQ(views.calls, expected) << c.command;
    }
    EXPECT_EQ(doc.GetShowStitch(), 0);
}

TEST_F(ToolCommandsTest, OnlyTheRangeBelongsToTheHub) {
    // The two ends of the range, 32763 and 32821, and two commands between them.
    for (int command : {32763, 32781, 32816, 32821})
        EXPECT_TRUE(IsToolHubCommand(command)) << command;
    // 32762 and 32822 lie just outside the ends. 32780 and 32806 lie between them and are still
    // refused, so a plain range check is not enough.
    for (int command : {32762, 32780, 32806, 32822})
        EXPECT_FALSE(IsToolHubCommand(command)) << command;
}

TEST_F(ToolCommandsTest, UpdateEnablesAndTicks) {
    ToolViewState state;
    // Holds the state by reference, so the changes made to it below count at the next call.
    const auto update = [&](int command) { return OnUpdateToolCommand(doc, state, command); };
    // A new design has nothing to undo or redo.
    ASSERT_TRUE(update(32720));
    EXPECT_FALSE(update(32720)->enable);
    EXPECT_FALSE(update(32721)->enable);
    {
        // The block ends the edit before the commands are asked again. The commit is what puts a
        // step in the ring and enables undo.
        DocEdit edit(doc, kUndoFlagPlane0);
        doc.GetPlane(0)[0] = 9;
        edit.Commit();
    }
    EXPECT_TRUE(update(32720)->enable);
    // With its one step undone, undo is disabled and redo takes its place.
    ASSERT_TRUE(OnUndo(doc));
    EXPECT_FALSE(update(32720)->enable);
    EXPECT_TRUE(update(32721)->enable);

    doc.SetCurTool(4);
    EXPECT_EQ(update(32787)->check, true);  // "画线", the current tool
    // The tick is optional: false means a switch that is off, while an empty value, as for 32765
    // below, means a command that is no switch.
    EXPECT_EQ(update(32786)->check, false);
    EXPECT_TRUE(update(32786)->enable);
    EXPECT_EQ(update(32776)->check, false);
    // Not ticked and not enabled are separate: the other tools above can be chosen without a
    // condition, while pasting waits for something to paste.
    EXPECT_FALSE(update(32776)->enable);  // an empty paste buffer
    state.pasteBlock = true;
    EXPECT_TRUE(update(32776)->enable);

    // One layer command is ticked at a time; layer 1 belongs to 32818.
    state.currentLayer = 1;
    EXPECT_EQ(update(32818)->check, true);
    EXPECT_EQ(update(32817)->check, false);
    EXPECT_EQ(update(32816)->check, false);

    EXPECT_FALSE(update(32775)->enable);
    EXPECT_FALSE(update(32809)->enable);
    EXPECT_FALSE(update(32811)->enable);
    state.stripBoxValid = true;
    // A strip box enables the flip and the strip's own command, but not 32775, which goes to the
    // pattern view.
    EXPECT_FALSE(update(32775)->enable);
    EXPECT_TRUE(update(32809)->enable);
    EXPECT_TRUE(update(32811)->enable);

    doc.SetCopyMode(1);
    // The two copy modes exclude each other, so only the command of mode 1 is ticked.
    EXPECT_EQ(update(32815)->check, true);
    EXPECT_EQ(update(32814)->check, false);
    EXPECT_EQ(update(32771)->check, false);
    EXPECT_EQ(update(32765)->check, std::nullopt);  // no switch, enabled
    EXPECT_TRUE(update(32765)->enable);
    // Left to their own handlers.
    for (int command : {32723, 32780, 32806}) EXPECT_EQ(update(command), std::nullopt) << command;
}

}  // namespace tool_commands_test
}  // namespace korvane
