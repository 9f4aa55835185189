// What each drawing, block and placement tool leaves in a 40 x 30 design when it is
// driven as a hand drives it: the rubber shape or the carried block pulled far out and
// back before the last click, with the reference points, fixed sizes, hidden rows and
// symmetric drawing that carry a shape beyond its two cells. Each result is pinned by
// the plane's bytes (a hash), the count of cells that changed and the undo steps taken,
// as the tools gave them when every event was drawn over a copy of the whole layer.

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/module_file.h"
#include "korvane/document/module_transfer.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/text_font_file.h"
#include "tests/korvane/view/pattern_tool_window.h"

namespace korvane {
namespace tool_results_test {

// The pen's code. Reset() fills the design with 0 and 20 to 32 only, so a cell drawn with 5 always
// counts as changed.
constexpr uint8_t kCode = 5;

// Fixture that the table of cases drives from outside: Reset() gives each case the same design and
// settings, and the gesture then plays mouse and key events on the view. One window serves all the
// cases, so state that a gesture alters has to be restored by Reset() or by the gesture itself.
class ToolResultsTest : public korvane_test::PatternToolWindow {
public:
    ToolResultsTest() : PatternToolWindow({.rows = 30, .cols = 40}) {}

    void SetUp() override {
        // Letters small enough for the design.
        zt::LOGFONT font = SystemTextFont();
        // A negative height in a LOGFONT asks for a character height rather than a cell height.
        // The file is written before the base SetUp, so it is in place when the window comes up.
        font.lfHeight = -8;
        ASSERT_TRUE(WriteTextFont(program_ / "Src/zt.fnt", font));
        PatternToolWindow::SetUp();
        if (HasFatalFailure()) return;
        Doc().SetCellSize(10);
        document_->UpdateAllViews(nullptr);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        // Cell (40, 30) is the top right corner, since rows count upwards. If it is in sight at 10
        // pixels a cell, the far pulls in the gestures reach real cells.
        ASSERT_GT(Centre(40, 30).y, 0) << "the whole design is in sight";
        ASSERT_LT(Centre(40, 30).x, view_->GetClientSize().x) << "the whole design is in sight";
        frame_->GetColorToolBar()->SetCurCode(kCode);
        // Taken once, before any case alters the settings; Reset() and TearDown() both restore
        // from this copy.
        settings_ = TheToolSettings().draw;
    }
    // The tool settings live outside the fixture, so they are put back here for whatever test runs
    // next in the process.
    void TearDown() override {
        TheToolSettings().draw = settings_;
        PatternToolWindow::TearDown();
    }

    // Every cell a code of its own pattern, a few of them empty; no row hidden, no flags.
    void Reset() {
        // The previous case's action and box are dropped before the cells are rewritten, so that
        // nothing left pending can be written over the new pattern.
        SetTool(0);
        view_->CancelToolAction();
        view_->GetSelectBox().Reset();
        TheToolSettings().draw = settings_;
        // Clears just the symmetric drawing bit and leaves the other view flags as they are.
        frame_->ViewFlags() &= ~kViewMirrorDraw;
        Doc().SetHideFlag(0);
        // The edit names both layer 0 and the strip because the loop writes to both: the cells,
        // and the hidden-row byte of each row.
        DocEdit edit(Doc(), static_cast<uint8_t>(LayerUndoFlag(0) | kUndoFlagStrip));
        for (int r = 1; r <= 30; ++r) {
            Doc().GetOptData()[static_cast<size_t>(r - 1) * kStripStride + kHiddenRowByte] = 0;
            // Cell (1, 1) becomes 20 + 10 % 13 = 30, and (1, 8) becomes 0 because its sum is 9.
            // Neighbours in a row or a column differ, so a block put down one cell off gives a
            // different hash.
            for (int c = 1; c <= 40; ++c)
                Cell(c, r) = (c + r) % 9 == 0 ? 0 : static_cast<uint8_t>(20 + (c * 7 + r * 3) % 13);
        }
        edit.Commit();
    }
    // Writes the strip bytes directly, without a DocEdit, because gestures call it after the step
    // count has been read and it must not add a step of its own.
    void HideRows(int first, int last) {
        Doc().SetHideFlag(1);
        for (int r = first; r <= last; ++r)
            Doc().GetOptData()[static_cast<size_t>(r - 1) * kStripStride + kHiddenRowByte] = 1;
    }
    void DoubleClick(int column, int row) { zt_test::SendDoubleClick(view_, Centre(column, row)); }
    // Gives the gestures a path in the program folder, since program_ is not among the members
    // opened to them below.
    std::string InProgram(const std::string& name) const { return program_.Path() + "/" + name; }

    // The cases drive the fixture.
    using PatternToolWindow::Box;
    using PatternToolWindow::Click;
    using PatternToolWindow::DragTo;
    using PatternToolWindow::Press;
    using PatternToolWindow::Release;
    using PatternToolWindow::Doc;
    using PatternToolWindow::MoveTo;
    using PatternToolWindow::SetTool;
    using PatternToolWindow::frame_;
    using PatternToolWindow::keys_;
    using PatternToolWindow::view_;

    DrawSettings settings_;
};

// FNV-1a over the plane's bytes.
uint64_t Hash(const std::vector<uint8_t>& bytes) {
    // Every pinned hash depends on this seed and on the multiplier below, so changing either means
    // renewing the whole table. The product wraps modulo 2^64, which is well defined for unsigned
    // arithmetic.
    uint64_t h = 1469598103934665603ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// One row of the table. The gesture runs with its tool already chosen on a freshly reset design;
// hash covers the whole plane afterwards, changed counts the cells that differ from the reset
// design, and steps is the number of undo steps added.
struct Case {
    const char* name;
    int tool;
    std::function<void(ToolResultsTest&)> gesture;
    uint64_t hash;
    int changed;
    int steps;
};

// The long pulls before the last click matter: the rubber shape or carried block covers far cells
// and must leave no trace there. Many counts can be worked out by hand, which helps to tell an
// intended change from a stray cell.
std::vector<Case> Cases() {
    using T = ToolResultsTest;
    return {
        {"line", 4,
         [](T& t) {
             t.Click(5, 5);
             t.MoveTo(38, 28);
             t.MoveTo(10, 3);
             t.MoveTo(20, 12);
             // From column 5 to column 20 the line takes one cell per column, 16 in all; the pulls
             // to (38, 28) and (10, 3) add nothing.
             t.Click(20, 12);
         },
         0xcbb34362c47fb88cull, 16, 1},
        {"filled rectangle", 6,
         [](T& t) {
             t.Click(30, 25);
             t.MoveTo(2, 2);
             t.MoveTo(25, 20);
             // Columns 25 to 30 by rows 20 to 25 make 6 * 6 = 36 cells.
             t.Click(25, 20);
         },
         0xd3c021c49a04c482ull, 36, 1},
        {"ellipse about its centre", 7,
         [](T& t) {
             // The first click is the centre here. The 7 by 4 cells between the two clicks have an
             // outline of only 18, so the 28 changed cells show that the shape reaches out on the
             // other sides too.
             TheToolSettings().draw.g_nShapeBase = 3;
             t.Click(20, 15);
             t.MoveTo(35, 28);
             t.MoveTo(26, 18);
             t.Click(26, 18);
         },
         0xd2ff5dbcb43c8c1dull, 28, 1},
        {"filled ellipse of a fixed size", 8,
         [](T& t) {
             // With a fixed size the clicks no longer set the extent: they span 3 by 11 cells, 33
             // in all, while 51 cells of the 9 by 7 ellipse change.
             TheToolSettings().draw.g_bShapeSized = 1;
             TheToolSettings().draw.g_nShapeWidth = 9;
             TheToolSettings().draw.g_nShapeHeight = 7;
             t.Click(10, 10);
             t.MoveTo(20, 3);
             t.MoveTo(12, 20);
             t.Click(12, 20);
         },
         0x5ad8127aebebb844ull, 51, 1},
        {"diamond", 9,
         [](T& t) {
             t.Click(4, 26);
             t.MoveTo(36, 2);
             t.MoveTo(14, 16);
             t.Click(14, 16);
         },
         0x0ee6375dc038fd2bull, 20, 1},
        {"regular diamond about its centre", 9,
         [](T& t) {
             TheToolSettings().draw.g_nShapeBase = 3;
             t.keys_.shift = true;
             t.Click(20, 14);
             t.MoveTo(23, 26);
             t.MoveTo(24, 17);
             t.Click(24, 17);
             // Reset() does not touch the keys, so a Shift left down would carry over into the
             // following cases.
             t.keys_.shift = false;
         },
         0xc21782b3d018e3cfull, 12, 1},
        {"filled diamond of a fixed size", 10,
         [](T& t) {
             TheToolSettings().draw.g_bShapeSized = 1;
             TheToolSettings().draw.g_nShapeWidth = 12;
             TheToolSettings().draw.g_nShapeHeight = 12;
             TheToolSettings().draw.g_nShapeDeltaX = 2;
             TheToolSettings().draw.g_nShapeDeltaY = 2;
             t.Click(5, 5);
             t.MoveTo(25, 2);
             t.MoveTo(8, 12);
             t.Click(8, 12);
         },
         0x98a32267a60b8c5bull, 52, 1},
        {"line over hidden rows", 4,
         [](T& t) {
             t.HideRows(10, 12);
             t.Click(3, 8);
             t.MoveTo(30, 20);
             t.MoveTo(12, 10);
             t.Click(12, 10);
         },
         0xbd3c8dde97d43b5aull, 10, 1},
        {"rectangle drawn symmetrically", 5,
         [](T& t) {
             t.frame_->ViewFlags() |= kViewMirrorDraw;
             t.Click(3, 3);
             t.MoveTo(12, 25);
             t.MoveTo(8, 9);
             // The outline of 6 by 7 cells has 22 of them, and its mirror image doubles that to
             // 44.
             t.Click(8, 9);
         },
         0x5e68c86daa567e3eull, 44, 1},
        {"pencil", 3,
         [](T& t) {
             t.Press(2, 2);
             // The pencil writes along its whole path, so this far pull does stay: 29 cells out to
             // (30, 28), 26 back to (5, 20), less the shared corner, make 54.
             t.DragTo(30, 28);
             t.DragTo(5, 20);
             t.Release(5, 20);
         },
         0x80fa1c91effcf67dull, 54, 1},
        {"polyline", 33,
         [](T& t) {
             t.Click(3, 3);
             t.MoveTo(30, 25);
             t.MoveTo(20, 5);
             t.Click(20, 5);
             t.MoveTo(5, 28);
             t.MoveTo(35, 15);
             t.Click(35, 15);
             t.MoveTo(2, 10);
             // The double click places the last corner and ends the polyline. Its three legs of
             // 18, 16 and 34 cells share two corners, which leaves 66, all in one undo step.
             t.DoubleClick(2, 10);
         },
         0x972ae27e931add34ull, 66, 1},
        {"curve through two ends", 34,
         [](T& t) {
             t.Click(3, 5);
             t.MoveTo(35, 5);
             t.Click(35, 5);
             t.MoveTo(20, 28);
             t.MoveTo(18, 1);
             t.MoveTo(25, 15);
             // The first two clicks fix the ends and the third sets the bend, so the curve is
             // written only now.
             t.Click(25, 15);
         },
         0xf260f006b8ece967ull, 34, 1},
        {"text", 14,
         [](T& t) {
             t.Click(2, 20);
             t.MoveTo(30, 20);
             t.MoveTo(12, 20);
             t.Click(12, 20);
             // A failed ASSERT leaves just this gesture; the loop still checks the case and goes
             // on to the next.
             ASSERT_NE(t.view_->GetTextEdit(), nullptr);
             t.view_->GetTextEdit()->ChangeValue("II");
             t.view_->CommitText();
         },
         0x52db11d6dc611da0ull, 8, 1},
        {"region select drag", 2,
         [](T& t) {
             t.Box(5, 5, 14, 12);
             t.Click(8, 8);
             t.MoveTo(30, 25);
             t.MoveTo(2, 2);
             t.MoveTo(20, 15);
             // Grabbed at (8, 8) and dropped at (20, 15), the 10 by 8 block moves 12 columns and 7
             // rows. All 80 target cells change, empty ones included, and the source block stays.
             t.Click(20, 15);
         },
         0x7126341f90e1bea8ull, 80, 1},
        {"move over hidden rows", 22,
         [](T& t) {
             t.HideRows(18, 19);
             t.Box(5, 5, 14, 12);
             t.Click(8, 8);
             t.MoveTo(30, 27);
             t.MoveTo(12, 14);
             t.Click(12, 14);
         },
         0x29220d3b4326ddbaull, 132, 1},
        {"multi copy", 23,
         [](T& t) {
             t.Box(3, 3, 8, 7);
             t.Click(5, 5);
             t.MoveTo(30, 25);
             t.MoveTo(15, 5);
             t.Click(15, 5);
             // Stamps a second copy ten columns after the first, regardless of where the click
             // falls. Two copies of 6 by 5 cells make 60, each an undo step.
             t.Click(1, 1);
         },
         0xc25f29f07ceea420ull, 60, 2},
        {"paste over hidden rows", 1,
         [](T& t) {
             t.HideRows(15, 16);
             t.Doc().SetHideFlag(0);  // the paste skips them all the same
             t.Box(3, 3, 9, 8);
             zt_test::SendKey(t.view_, 'C', wxMOD_CONTROL);
             t.SetTool(1);
             t.Click(4, 4);
             t.MoveTo(30, 22);
             t.MoveTo(10, 12);
             t.Click(10, 12);
         },
         0x0ba651d87fbfefe5ull, 41, 1},
        {"module", 27,
         [](T& t) {
             // The values 1 to 12 do not occur in the reset design, so each of the 5 * 6 = 30
             // cells placed counts as changed.
             ModuleFile module{{3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {}};
             ASSERT_TRUE(WriteModuleFile(t.InProgram("blk.mdl"), module));
             const ModulePlacement placement{t.InProgram("blk.mdl"), 5, 6};
             AcceptModuleImport(t.Doc(), placement);
             t.view_->InsertModule(placement);
             t.Click(5, 5);
             t.MoveTo(34, 24);
             t.MoveTo(12, 14);
             t.Click(12, 14);
         },
         0x046a8aa308d287c7ull, 30, 1},
        {"line after a cut", 4,
         [](T& t) {
             t.Click(5, 5);
             t.MoveTo(38, 28);
             // The line begun above is still pending when the cut comes and must vanish. The box
             // holds 99 cells, 11 of them already empty, so the cut changes 88.
             t.Box(20, 20, 30, 28);
             zt_test::SendKey(t.view_, 'X', wxMOD_CONTROL);
             t.Click(10, 3);
             t.MoveTo(30, 24);
             // The second line has 22 cells: 17 outside the cut box, and one inside it, (30, 24),
             // that was empty before. With the 88 of the cut that gives 106, in two steps.
             t.Click(30, 24);
         },
         0x7d3c695f42513d78ull, 106, 2},
    };
}

TEST_F(ToolResultsTest, EachToolLeavesTheDesignItAlwaysLeft) {
    // Prints each result in the form the table uses, so that the pinned values can be renewed; the
    // checks below still run.
    const bool print = std::getenv("ZT_PRINT_TOOL_RESULTS") != nullptr;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Reset();
        const std::vector<uint8_t> before = Plane();
        // Read after Reset(), whose own edit would otherwise be counted as one of the case's
        // steps.
        const int steps = Steps();
        SetTool(c.tool);
        c.gesture(*this);
        // Ends whatever the tool still has pending, such as multi copy's readiness to stamp, so
        // the plane is read with no action under way.
        zt_test::SendKey(view_, WXK_ESCAPE);
        const std::vector<uint8_t> after = Plane();
        int changed = 0;
        // Compares the start with the end, so a cell written twice counts once and one rewritten
        // with its old value not at all.
        for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i] ? 1 : 0;
        if (print) std::printf("%s: 0x%016llxull, %d, %d\n", c.name, static_cast<unsigned long long>(Hash(after)),
                               changed, Steps() - steps);
        // These are EXPECTs so that one wrong tool does not keep the remaining cases from being
        // checked.
        EXPECT_EQ(Hash(after), c.hash);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(Steps() - steps, c.steps);
    }
}

}  // namespace tool_results_test
}  // namespace korvane
