// The pattern view's dispatch of presses, moves, releases and double clicks by tool,
// the tools 0, 37 and 41, the blink of timer 4096, Escape, the colour keys and the
// erase command, under Xvfb in the main frame with one 30 x 20 design.

#include <gtest/gtest.h>
#include <wx/settings.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/controls/color_num_list.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/view/core/code_blink.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/text_font_file.h"
#include "korvane/view/bit_map.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/layer_tab_dlg.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mailbox_source.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace korvane_view_input_test {

using zt_test::PumpUntil;

// As a std::pair a cell compares with == and gtest prints both of its numbers when a check fails.
std::pair<int, int> Pair(zt::POINT p) { return {p.x, p.y}; }

// Gives the tests the pattern view, page view 4, and its document on top of the laid-out frame.
// Helpers that write cells, the tool or the box go straight to the state, so only the event a test
// sends exercises the view's dispatch.
class PatternViewInputTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        document_ = dynamic_cast<CKorvaneDocument*>(view_->GetDocument());
        ASSERT_NE(document_, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        // A repaint settles the scroll targets that Centre reads.
        document_->UpdateAllViews(nullptr);
    }

    CKorvaneDoc& Doc() { return document_->Doc(); }
    // Column and row count from 1, the plane from 0: Cell(3, 2) is index stride + 2 of plane 0.
    // The reference writes straight into the plane and adds no undo step, so tests can prepare
    // cells and still expect an undo count of 0. Nothing checks the range.
    uint8_t& Cell(int column, int row, int plane = 0) {
        return Doc().GetPlane(plane)[(row - 1) * Doc().GetRowStride() + column - 1];
    }
    // The client pixel at the middle of a cell.
    wxPoint Centre(int column, int row) const {
        // Row 1 is the bottom row, so y counts down from the design's height. With 20 rows, cells
        // of 20 pixels and no scroll, cell (1, 1) gives (10, 390) and cell (1, 20) gives (10, 10).
        // A cell scrolled out of sight gives a point outside the client area.
        const int s = view_->GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        return wxPoint((column - 1) * s - scroll.x + s / 2, (view_->Doc().GetHeight() - row) * s - scroll.y + s / 2);
    }
    void SetTool(int tool) { Doc().SetCurTool(static_cast<uint8_t>(tool)); }
    // Both corners belong to the box, so Box(2, 1, 3, 2) holds four cells and Box(4, 4, 4, 4) just
    // one.
    void Box(int x1, int y1, int x2, int y2) {
        view_->GetSelectBox().SetStartPoint(x1, y1);
        view_->GetSelectBox().SetEndPoint(x2, y2);
    }
    // A command as the document's hub hands it to the view.
    void SendToWindow(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(view_);
        // ProcessEventLocally does not pass an unhandled event on to the parent windows, so an
        // effect seen afterwards comes from the view's own handlers.
        view_->GetEventHandler()->ProcessEventLocally(event);
    }
    uint32_t Phase() const { return CodeBlinkPhase(view_->State().blinkWord); }

    // Both pointers are borrowed from the page and must not be used once the base TearDown has
    // closed the frame.
    CKorvaneView* view_ = nullptr;
    CKorvaneDocument* document_ = nullptr;
};

TEST_F(PatternViewInputTest, AMoveInsideTheSameCellCallsNoHandler) {
    std::vector<zt::POINT> moves;
    // Takes the place of tool 1's move handler, so each entry in the list is one call by the
    // dispatcher.
    ASSERT_TRUE(view_->Tools().Set(1, ToolEvent::kMove, [&](const ToolEventArgs& args) { moves.push_back(args.cell); }));
    SetTool(1);
    const int s = view_->GetCellSize();
    // The moves one pixel off the centre must stay in the cell. At size 4 the centre is offset 2,
    // and 1 and 3 still lie within 0 to 3.
    ASSERT_GE(s, 4);
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(3, 4));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(3, 4) + wxPoint(1, 1));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(3, 4) - wxPoint(1, 1));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(4, 4));
    // Four moves were sent but only two entered a new cell.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(Pair(moves[0]), std::pair(3, 4));
    EXPECT_EQ(Pair(moves[1]), std::pair(4, 4));
    EXPECT_EQ(Pair(view_->State().currentCell), std::pair(4, 4));
}

TEST_F(PatternViewInputTest, Tool41MarksCodes100To253AndTheirBlinkAlternatesEachTick) {
    // The codes on either side of both limits: 99 and 254 must stay unmarked, 100 and 253 must be
    // marked.
    const std::array<uint8_t, 4> codes{99, 100, 253, 254};
    for (int i = 0; i < 4; ++i) Cell(i + 1, 1) = codes[static_cast<size_t>(i)];
    SetTool(41);
    for (int i = 0; i < 4; ++i) zt_test::SendClick(view_, Centre(i + 1, 1));
    std::array<uint8_t, 256> expected{};
    expected[100] = 255;
    expected[253] = 255;
    // The whole table is compared, so a mark on any other code fails too.
    EXPECT_EQ(Doc().ShoeDumuTable(), expected);
    EXPECT_TRUE(Doc().IsModified());
    // Marking a code modifies the document without adding an undo step.
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 0);
    EXPECT_EQ(Phase(), 2u);
    EXPECT_TRUE(view_->IsTimerRunning(kBlinkTimer));
    // Each tick of the one-second timer turns the phase.
    ASSERT_TRUE(PumpUntil([&] { return Phase() == 1; }, 2500));
    // Coming back to 2 after 1 shows that the phase alternates instead of counting on.
    ASSERT_TRUE(PumpUntil([&] { return Phase() == 2; }, 2500));
}

TEST_F(PatternViewInputTest, Tool37WithABoxListsOnlyTheBoxsCodes) {
    // Every column holds its own number as code, so a code in the dialog's list tells which column
    // it came from.
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 20; ++r) Cell(c, r) = static_cast<uint8_t>(c);
    // No column number reaches 77, so this code can only come from the box. Its rows then hold 2,
    // 3 and 77, 3, which gives the sorted list 2, 3, 77 without the duplicate 3.
    Cell(2, 2) = 77;
    Box(2, 1, 3, 2);
    SetTool(37);
    // The click lies outside the box, and its code 10 must not appear in the list.
    zt_test::SendClick(view_, Centre(10, 10));
    CReplaceColorDlg* dialog = document_->GetReplaceColorDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->GetSources(), (std::vector<uint8_t>{2, 3, 77}));

    // The dialog's OK reaches the view: the box's codes are replaced, the rest stays.
    const std::vector<uint8_t> from{3}, to{9};
    // The pair takes non-const pointers into the two vectors, which must therefore live until the
    // message has been handled.
    CReplaceColorDlg::CodePair lists{const_cast<uint8_t*>(from.data()), const_cast<uint8_t*>(to.data())};
    // The 1 matches the one entry in each list. The cells are checked right after the call, with
    // no events pumped in between.
    zt::SendTo(view_, CReplaceColorDlg::kResultMessage, 1, reinterpret_cast<zt::LPARAM>(&lists));
    EXPECT_EQ(Cell(3, 1), 9);
    EXPECT_EQ(Cell(3, 2), 9);
    // Row 3 is just above the box, so its 3 stays.
    EXPECT_EQ(Cell(3, 3), 3);
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 1);
}

TEST_F(PatternViewInputTest, Tool0TogglesTheClickedCodeInTheShownColourStack) {
    Cell(5, 5) = 42;
    SetTool(0);
    zt_test::SendClick(view_, Centre(5, 5));  // no colour stack shown: nothing
    view_->ShowColorStackDlg();
    // The code is added here only if the earlier click left nothing behind, since a second toggle
    // would have removed it.
    zt_test::SendClick(view_, Centre(5, 5));
    EXPECT_EQ(view_->GetColorStackDlg()->GetList()->GetCodes(), (std::vector<uint8_t>{42}));
    zt_test::SendClick(view_, Centre(5, 5));
    EXPECT_TRUE(view_->GetColorStackDlg()->GetList()->GetCodes().empty());
}

TEST_F(PatternViewInputTest, F5AndF6StepTheColourCodeRoundTheEnds) {
    CColorToolBar* bar = frame_->GetColorToolBar();
    ASSERT_NE(bar, nullptr);
    bar->SetCurCode(0);
    // F5 steps down and F6 up, with 0 and 255 as neighbours: 0, 255, 0, 1.
    zt_test::SendKey(view_, WXK_F5);
    EXPECT_EQ(bar->GetCurCode(), 255);
    zt_test::SendKey(view_, WXK_F6);
    EXPECT_EQ(bar->GetCurCode(), 0);
    zt_test::SendKey(view_, WXK_F6);
    EXPECT_EQ(bar->GetCurCode(), 1);
}

TEST_F(PatternViewInputTest, EraseAllZeroesTheLayerWithoutABoxDeleteNeedsOne) {
    // This command makes layer 1 current, so the erasing below must act on plane 1 and leave plane
    // 0 alone.
    view_->SwitchLayer(32818);
    for (int c = 1; c <= 30; ++c) Cell(c, 7, 1) = 5;
    Cell(3, 3, 0) = 8;
    ASSERT_FALSE(view_->GetSelectBox().IsValid());
    zt_test::SendKey(view_, WXK_DELETE);
    EXPECT_EQ(Cell(1, 7, 1), 5);
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 0);

    // Without a box the command clears the whole layer, and all 30 cells make a single undo step.
    view_->EraseLayer(32783);
    for (int c = 1; c <= 30; ++c) EXPECT_EQ(Cell(c, 7, 1), 0) << c;
    EXPECT_EQ(Cell(3, 3, 0), 8);  // another layer
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 1);

    Cell(4, 4, 1) = 6;
    Cell(5, 4, 1) = 6;
    // A box of one cell is valid. The equal code beside it shows that Delete stops at the box's
    // edge.
    Box(4, 4, 4, 4);
    zt_test::SendKey(view_, WXK_DELETE);
    EXPECT_EQ(Cell(4, 4, 1), 0);
    EXPECT_EQ(Cell(5, 4, 1), 6);
}

TEST_F(PatternViewInputTest, EscapeDuringAPendingActionDropsItAndClearsTheBox) {
    // A stand-in box tool: the press boxes a cell and leaves the action pending.
    ASSERT_TRUE(view_->Tools().Set(2, ToolEvent::kPress, [&](const ToolEventArgs& args) {
        Box(args.cell.x, args.cell.y, args.cell.x + 2, args.cell.y);
        view_->BeginToolAction();
    }));
    SetTool(2);
    zt_test::SendClick(view_, Centre(6, 6));
    // The action is still pending after the click, which is the state Escape has to end.
    ASSERT_FALSE(view_->State().idle);
    ASSERT_TRUE(view_->GetSelectBox().IsValid());
    zt_test::SendKey(view_, WXK_ESCAPE);
    EXPECT_TRUE(view_->State().idle);
    EXPECT_FALSE(view_->GetSelectBox().IsValid());
    // The dropped action must not leave an undo step.
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 0);
}

TEST_F(PatternViewInputTest, ThePointToolsReleaseCommitsTheWorkingCopyAsOneStep) {
    // This press only begins the action and writes no cell, so the step counted below comes from
    // the release alone, even though the layer did not change.
    ASSERT_TRUE(view_->Tools().Set(3, ToolEvent::kPress, [&](const ToolEventArgs&) { view_->BeginToolAction(); }));
    SetTool(3);
    zt_test::SendMouse(view_, wxEVT_LEFT_DOWN, Centre(2, 2));
    EXPECT_FALSE(view_->State().idle);
    zt_test::SendMouse(view_, wxEVT_LEFT_UP, Centre(2, 2));
    EXPECT_TRUE(view_->State().idle);
    EXPECT_EQ(Doc().UndoRing().GetUndoCount(), 1);
    EXPECT_TRUE(Doc().IsModified());
}

// A point stroke through the cells' centres: press at the first, moves with the button held,
// release at the last.
void Stroke(CKorvaneView* view, const std::vector<wxPoint>& at) {
    zt_test::SendMouse(view, wxEVT_LEFT_DOWN, at.front());
    for (size_t i = 1; i < at.size(); ++i) {
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(at[i]);
        // A synthetic event carries no button state of its own; without this flag the move would
        // look like one with no button held.
        move.SetLeftDown(true);
        move.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(move);
    }
    zt_test::SendMouse(view, wxEVT_LEFT_UP, at.back());
}

TEST_F(PatternViewInputTest, EachPointStrokeStartsFromTheLayerAsItNowIs) {
    SetTool(3);
    ASSERT_NE(frame_->GetColorToolBar(), nullptr);
    frame_->GetColorToolBar()->SetCurCode(7);
    const uint8_t code = document_->GetCurColorCode();
    ASSERT_EQ(code, 7);
    // The second stroke's cells span (2, 2)-(4, 4) without touching (3, 3): a stale copy of
    // the layer would bring back there what the first stroke left before it was undone or
    // what the other layer holds.
    Stroke(view_, {Centre(3, 3)});
    ASSERT_EQ(Cell(3, 3), code);
    ASSERT_TRUE(OnUndo(Doc()));
    // The path runs up column 2 and then along row 4, so (3, 3) lies inside the stroke's bounding
    // rectangle but not on the stroke.
    Stroke(view_, {Centre(2, 2), Centre(2, 4), Centre(4, 4)});
    EXPECT_EQ(Cell(2, 2), code);
    EXPECT_EQ(Cell(4, 4), code);
    EXPECT_EQ(Cell(3, 3), 0);

    // A stroke right after another keeps both, and one undo takes only the last.
    Stroke(view_, {Centre(9, 6)});
    EXPECT_EQ(Cell(9, 6), code);
    EXPECT_EQ(Cell(2, 2), code);
    ASSERT_TRUE(OnUndo(Doc()));
    EXPECT_EQ(Cell(9, 6), 0);
    EXPECT_EQ(Cell(2, 2), code);

    // Layer 1 after a stroke on layer 0.
    Stroke(view_, {Centre(13, 3)});
    zt_test::SendKey(view_, WXK_F3);
    ASSERT_EQ(view_->State().currentLayer, 1);
    // The same corner moved ten columns right, now around (13, 3), which is set on layer 0 and
    // must stay empty on layer 1.
    Stroke(view_, {Centre(12, 2), Centre(12, 4), Centre(14, 4)});
    EXPECT_EQ(Cell(12, 2, 1), code);
    EXPECT_EQ(Cell(13, 3, 1), 0);
    EXPECT_EQ(Cell(13, 3, 0), code);
}

TEST_F(PatternViewInputTest, TheChosenTextFontIsKeptInZtFnt) {
    zt::ui::ScriptedDialogs dialogs;
    const std::string path = program_ / "Src/zt.fnt";
    // The answer has to be queued before the command opens the dialog. A cancelled choice must
    // neither create the file nor change the height of 16.
    dialogs.AnswerFont({wxID_CANCEL, {}, {}});
    SendToWindow(32797);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(view_->GetTextFontRecord().lfHeight, 16);

    wxFont chosen = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    chosen.SetPixelSize(wxSize(0, 30));
    chosen.SetWeight(wxFONTWEIGHT_BOLD);
    chosen.SetStyle(wxFONTSTYLE_ITALIC);
    dialogs.AnswerFont({wxID_OK, chosen, {}});
    SendToWindow(32797);
    ASSERT_EQ(dialogs.fontRequests.size(), 2u);
    // The size of a LOGFONT with 8-bit characters: five 4-byte numbers, eight single bytes and a
    // 32-byte face name, 20 + 8 + 32.
    EXPECT_EQ(std::filesystem::file_size(path), 60u);
    const std::optional<zt::LOGFONT> stored = ReadTextFont(path);
    ASSERT_TRUE(stored);
    // A negative lfHeight gives the character height in pixels, so the 30 pixels chosen are stored
    // as -30.
    EXPECT_EQ(stored->lfHeight, -30);
    EXPECT_EQ(stored->lfWeight, 700);
    EXPECT_EQ(stored->lfItalic, 1);
    // The file and the view's record in memory must agree in every byte, not just in the fields
    // checked above.
    EXPECT_EQ(std::memcmp(&*stored, &view_->GetTextFontRecord(), 60), 0);
    EXPECT_GT(view_->GetTextHeight(), 20);
}

// Puts a font file in the program folder before the frame exists, so that the view finds it when
// it is made.
class PatternViewStoredFontTest : public PatternViewInputTest {
protected:
    void SetUp() override {
        zt::LOGFONT font = SystemTextFont();
        font.lfHeight = -40;
        // Must come before the base SetUp, which creates the view; written later, the file would
        // not affect the font the view starts with.
        ASSERT_TRUE(WriteTextFont(program_ / "Src/zt.fnt", font));
        PatternViewInputTest::SetUp();
    }
};

TEST_F(PatternViewStoredFontTest, TheViewStartsWithTheStoredFont) {
    EXPECT_EQ(view_->GetTextFontRecord().lfHeight, -40);
    EXPECT_GT(view_->GetTextHeight(), 30);
}

TEST_F(PatternViewInputTest, F3CyclesTheLayersAndTheTabFollows) {
    const auto* pane = dynamic_cast<CBitMap*>(page_->GetView(6));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->GetLayerTabDlg(), nullptr);
    const COwnerTabCtrl* tabs = pane->GetLayerTabDlg()->GetTabCtrl();
    // Starting from layer 0, three presses pass through the other two layers and return to 0.
    for (int expected : {1, 2, 0}) {
        zt_test::SendKey(view_, WXK_F3);
        EXPECT_EQ(view_->GetCurLayer(), expected);
        EXPECT_EQ(tabs->GetCurSel(), expected);
    }
}

// Listens under the two mailbox names and writes each message received as one line of text: name,
// dwData, cbData and, for a two-byte payload, its value.
class PatternViewCourseTest : public PatternViewInputTest {
protected:
    void SetUp() override {
        PatternViewInputTest::SetUp();
        for (size_t i = 0; i < sources_.size(); ++i) {
            ASSERT_TRUE(sources_[i].Listen(kNames[i]));
            ASSERT_TRUE(sources_[i].Start([this, i](const zt::COPYDATASTRUCT& message) -> zt::LRESULT {
                const auto* bytes = static_cast<const uint8_t*>(message.lpData);
                // The payload is read low byte first, so the bytes 3 and 2 give 3 + 2 * 256 = 515.
                // A payload of another size leaves the last field empty.
                received_.push_back(std::string(kNames[i]) + " " + std::to_string(message.dwData) + " " +
                                    std::to_string(message.cbData) + " " +
                                    (message.cbData == 2 ? std::to_string(bytes[0] | bytes[1] << 8) : ""));
                // A non-zero result marks a WM_COPYDATA message as processed.
                return 1;
            }));
        }
    }
    void TearDown() override {
        // The handlers write into this object, so listening ends before the frame is taken down.
        for (auto& source : sources_) source.Close();
        PatternViewInputTest::TearDown();
    }

    static constexpr const char* kNames[] = {"CZTKnitTip", "CZTBuildupTip"};
    // The mailboxes of each test are its own.
    zt_test::TempFolder runtime_;
    // Declared after runtime_, whose path it needs, and set during construction, so it is in place
    // before SetUp opens the mailboxes.
    zt_test::ScopedEnv runtimeEnv_{"XDG_RUNTIME_DIR", runtime_.Path()};
    std::array<zt::ui::MailboxSource, 2> sources_;
    std::vector<std::string> received_;
};

TEST_F(PatternViewCourseTest, Tool0DoubleClickSendsTheRowsControlLineToBothSimulations) {
    // Row r reads entry r - 1: row 3 has 0x0203, which is 515, row 2 has 0, and row 4 lies past
    // the end.
    Doc().LineTable() = {1, 0, 0x0203};
    SetTool(0);
    zt_test::SendDoubleClick(view_, Centre(4, 3));
    EXPECT_EQ(received_, (std::vector<std::string>{"CZTKnitTip 3 2 515", "CZTBuildupTip 3 2 515"}));

    received_.clear();
    zt_test::SendDoubleClick(view_, Centre(4, 2));  // entry 0
    zt_test::SendDoubleClick(view_, Centre(4, 4));  // beyond the table
    SetTool(11);
    zt_test::SendDoubleClick(view_, Centre(4, 3));  // another tool
    // Gives a message sent by mistake time to arrive before the list is checked for being empty.
    zt_test::PumpFor(100);
    EXPECT_TRUE(received_.empty());
}

}  // namespace korvane_view_input_test
}  // namespace korvane
