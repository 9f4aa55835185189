// The pattern view's drawing tools under Xvfb in the main frame with one 20 x 10 design:
// what a tool draws shows in the view's picture and lands in the design at the commit,
// one undo step each.

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_label_list.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/view/core/text_font_file.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/render_text_mask.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace view_drawing_tools_test {

using zt_test::PumpUntil;

// Drives the pattern view with mouse and key events and compares two results: the bytes of the
// design's plane and the pixels of the last frame shown. The fixture prepares an empty design with
// kCode as the current colour, and its helpers turn 1-based cells into plane bytes or client
// pixels. A test picks a tool by command, sends presses and moves, then checks cells and undo
// count. Plane bytes are mostly read straight after a sent event, while pictures and window
// removal are awaited with PumpUntil.
constexpr uint8_t kCode = 5;

class DrawingToolsInView : public korvane_test::FrameWithDesign {
protected:
    // With unequal sides, a mix-up of rows and columns shows as a failure.
    DrawingToolsInView() : FrameWithDesign({.rows = 10, .cols = 20}) {}

    void SetUp() override {
        // A text font small enough for its letters to fit the ten rows.
        zt::LOGFONT font = SystemTextFont();
        font.lfHeight = -8;
        // The font has to be on disk before FrameWithDesign::SetUp brings up the frame.
        ASSERT_TRUE(WriteTextFont(program_ / "Src/zt.fnt", font));
        FrameWithDesign::SetUp();
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        document_ = dynamic_cast<CKorvaneDocument*>(view_->GetDocument());
        ASSERT_NE(document_, nullptr);
        ASSERT_EQ(Doc().GetWidth(), 20);
        ASSERT_EQ(Doc().GetHeight(), 10);
        // Shown reads pixels from the last frame, so a frame as wide as the client area must exist
        // before a test compares colours.
        ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
        document_->UpdateAllViews(nullptr);
        ASSERT_NE(frame_->GetColorToolBar(), nullptr);
        frame_->GetColorToolBar()->SetCurCode(kCode);
    }

    CKorvaneDoc& Doc() { return document_->Doc(); }
    // Rows lie one stride apart with row 1 first, so cell (5, 4) is byte 3 * stride + 4.
    uint8_t Cell(int column, int row) { return Doc().GetPlane(0)[(row - 1) * Doc().GetRowStride() + column - 1]; }
    // Copies whole rows including any padding, so a comparison with zeros also catches writes past
    // the last column.
    std::vector<uint8_t> Plane() { return {Doc().GetPlane(0), Doc().GetPlane(0) + Doc().GetPlaneSize()}; }
    int Steps() { return Doc().UndoRing().GetUndoCount(); }
    // The client pixel at the middle of a cell.
    wxPoint Centre(int column, int row) const {
        const int s = view_->GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        // Row 1 is at the bottom of the picture, hence height minus row. With cell size 8, no
        // scroll and ten rows, cell (3, 4) gives x = 16 + 4 = 20 and y = 48 + 4 = 52.
        return wxPoint((column - 1) * s - scroll.x + s / 2, (view_->Doc().GetHeight() - row) * s - scroll.y + s / 2);
    }
    // A pixel of the cell in the picture last shown, off the cross-hair through the
    // pointer's cell centre.
    uint32_t Shown(int column, int row) const {
        // At cell size 8 this probes 2 pixels in from the cell's left and top edges. It needs a
        // size of at least 4, as the quarter is 0 below that.
        const int quarter = view_->GetCellSize() / 4;
        const wxPoint at = Centre(column, row) - wxPoint(quarter, quarter);
        return view_->LastFrame().At(at.x, at.y);
    }
    // Two presses of the text tool, its frame from one cell to another.
    wxTextCtrl* OpenTextBox(int fromColumn, int toColumn, int row) {
        document_->DoToolCommand(32799);  // "文字"
        zt_test::SendClick(view_, Centre(fromColumn, row));
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(toColumn, row));
        zt_test::SendClick(view_, Centre(toColumn, row));
        // Null if no box opened, so callers assert on it before use.
        return view_->GetTextEdit();
    }

    CKorvaneView* view_ = nullptr;
    CKorvaneDocument* document_ = nullptr;
};

TEST_F(DrawingToolsInView, TwoLineClicksChangeThePictureAndTheDesignAndCtrlZRestoresBoth) {
    document_->DoToolCommand(32787);  // "画线"
    ASSERT_EQ(Doc().GetCurTool(), 4);
    // Taken before the first press, as the colour of an empty cell to compare with later.
    const uint32_t empty = Shown(5, 4);
    zt_test::SendClick(view_, Centre(3, 4));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(8, 4));
    // The pending line shows before anything is stored.
    EXPECT_TRUE(PumpUntil([&] { return Shown(5, 4) != empty; }));
    EXPECT_EQ(Cell(5, 4), 0);
    zt_test::SendClick(view_, Centre(8, 4));
    for (int column = 1; column <= 20; ++column)
        EXPECT_EQ(Cell(column, 4), column >= 3 && column <= 8 ? kCode : 0) << column;
    EXPECT_EQ(Steps(), 1);
    // Waiting for both ends to match makes sure the frame shows the whole line; the next check can
    // then read column 9 without pumping.
    ASSERT_TRUE(PumpUntil([&] { return Shown(5, 4) != empty && Shown(8, 4) == Shown(3, 4); }));
    EXPECT_EQ(Shown(9, 4), empty);

    zt_test::SendKey(view_, 'Z', wxMOD_CONTROL);
    EXPECT_EQ(Plane(), std::vector<uint8_t>(Doc().GetPlaneSize(), 0));
    ASSERT_TRUE(PumpUntil([&] { return Shown(5, 4) == empty && Shown(3, 4) == empty; }));
}

// Ctrl+Z while a shape is still being drawn: the pending shape holds a copy of the layer
// taken at its first click, so it is dropped with the undo; otherwise the picture goes on
// showing the undone line and the next click writes it back into the design.
TEST_F(DrawingToolsInView, CtrlZDuringAShapeDropsItAndTheUndoneLineStaysOut) {
    // The shapes run one after another in the same design, so each round has to leave the plane
    // empty for the next.
    const struct {
        const char* what;
        int command;
    } shapes[] = {{"line", 32787}, {"filled rectangle", 32789}, {"polyline", 32769}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.what);
        document_->DoToolCommand(32787);  // "画线"
        const uint32_t empty = Shown(5, 4);
        zt_test::SendClick(view_, Centre(3, 4));
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(8, 4));
        zt_test::SendClick(view_, Centre(8, 4));
        ASSERT_EQ(Cell(5, 4), kCode);
        // Counted after the line is stored and before the shape begins, so steps - 1 means that
        // the undo took back exactly the line.
        const int steps = Steps();

        document_->DoToolCommand(shape.command);
        zt_test::SendClick(view_, Centre(2, 7));
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(6, 9));
        zt_test::SendKey(view_, 'Z', wxMOD_CONTROL);
        EXPECT_EQ(Steps(), steps - 1);
        EXPECT_EQ(Plane(), std::vector<uint8_t>(Doc().GetPlaneSize(), 0));
        EXPECT_TRUE(PumpUntil([&] { return Shown(5, 4) == empty; }));
        // Nor does a move bring it back (the polyline redraws from its own copy).
        zt_test::SendMouse(view_, wxEVT_MOTION, Centre(7, 9));
        EXPECT_TRUE(PumpUntil([&] { return Shown(5, 4) == empty; }));

        // The click that would have ended the dropped shape starts a new one.
        zt_test::SendClick(view_, Centre(6, 9));
        // A first click stores nothing. Had the old shape survived, this click would have
        // committed it and both the plane and the count would differ.
        EXPECT_EQ(Plane(), std::vector<uint8_t>(Doc().GetPlaneSize(), 0));
        EXPECT_EQ(Steps(), steps - 1);
        // Sent so that the shape just begun is not carried into the next round.
        zt_test::SendKey(view_, WXK_ESCAPE);
    }
}

TEST_F(DrawingToolsInView, ThePressTakesTheLineStyleSetNow) {
    // The tool settings are shared beyond this test, so they are copied here and put back before
    // the checks.
    const DrawSettings saved = TheToolSettings().draw;
    document_->DoToolCommand(32787);  // "画线"
    ApplyLineStyle(1, 0, 0);  // "1 隔 1"
    zt_test::SendClick(view_, Centre(3, 4));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(8, 4));
    zt_test::SendClick(view_, Centre(8, 4));
    TheToolSettings().draw = saved;
    // The gaps count from the line's start: columns 3, 5 and 7 are drawn, 4, 6 and 8 stay 0.
    for (int column = 1; column <= 9; ++column)
        EXPECT_EQ(Cell(column, 4), column >= 3 && column <= 8 && column % 2 == 1 ? kCode : 0) << column;
}

TEST_F(DrawingToolsInView, WithColourReplacementALineReplacesTheCodesTheDialogSays) {
    uint8_t* plane = Doc().GetPlane(0);
    // Row 4 has index 3. Writing the plane directly adds no undo step, which is why the count at
    // the end is 1 for the line alone.
    for (int column = 4; column <= 6; ++column) plane[3 * Doc().GetRowStride() + column - 1] = 3;
    document_->DoToolCommand(32787);  // "画线"
    document_->DoToolCommand(32771);  // "色置换"
    CReplaceColorDlg* dialog = document_->GetReplaceColorDlg();
    ASSERT_NE(dialog, nullptr);
    // The order matters: entry 1 is code 3, the row whose target is changed to 7 below.
    ASSERT_EQ(dialog->GetSources(), (std::vector<uint8_t>{0, 3}));
    // Typed into the list; the press reads it back.
    dialog->GetList()->SetItemText(1, CColorLabelList::kTargetColumn, "7");
    zt_test::SendClick(view_, Centre(2, 4));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(8, 4));
    zt_test::SendClick(view_, Centre(8, 4));
    // Index 0 is column 1. The line covers columns 2 to 8: its empty cells take kCode, the 3s in
    // columns 4 to 6 become 7, and columns 1 and 9 are outside it.
    const uint8_t expected[] = {0, kCode, kCode, 7, 7, 7, kCode, kCode, 0};
    for (int column = 1; column <= 9; ++column) EXPECT_EQ(Cell(column, 4), expected[column - 1]) << column;
    EXPECT_EQ(Steps(), 1);
}

TEST_F(DrawingToolsInView, WhileMaskingALineLeavesTheCodesThePanelLists) {
    uint8_t* plane = Doc().GetPlane(0);
    for (int column = 4; column <= 6; ++column) plane[3 * Doc().GetRowStride() + column - 1] = 3;
    document_->DoToolCommand(32807);  // "屏蔽颜色"
    ASSERT_NE(view_->GetColorStackDlg(), nullptr);
    // The panel exists only after the masking command, and code 3 must be listed before the line
    // is drawn.
    view_->GetColorStackDlg()->ToggleCode(3);
    document_->DoToolCommand(32787);  // "画线"
    zt_test::SendClick(view_, Centre(2, 4));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(8, 4));
    zt_test::SendClick(view_, Centre(8, 4));
    const uint8_t expected[] = {0, kCode, kCode, 3, 3, 3, kCode, kCode, 0};
    for (int column = 1; column <= 9; ++column) EXPECT_EQ(Cell(column, 4), expected[column - 1]) << column;
}

TEST_F(DrawingToolsInView, SymmetricDrawingAlsoWritesTheCellsMirroredAboutTheCentreLine) {
    frame_->ViewFlags() |= kViewMirrorDraw;
    document_->DoToolCommand(32787);  // "画线"
    zt_test::SendClick(view_, Centre(2, 4));
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(4, 4));
    zt_test::SendClick(view_, Centre(4, 4));
    // Cleared before the checks, so a failed assertion cannot leave the flag set.
    frame_->ViewFlags() &= ~kViewMirrorDraw;
    const float centre = view_->State().centreColumn;
    for (int column = 2; column <= 4; ++column) {
        // Reflection about the centre: with a centre of 10.5, column 2 lands on 21 - 2 = 19 and
        // column 4 on 17.
        const int mirrored = static_cast<int>(2.0f * centre - static_cast<float>(column));
        // A mirror image inside columns 2 to 4 would be covered by the line itself and prove
        // nothing.
        ASSERT_GT(mirrored, 4);
        EXPECT_EQ(Cell(mirrored, 4), kCode) << column;
    }
    EXPECT_EQ(Steps(), 1);
}

TEST_F(DrawingToolsInView, APolylineEndsAtARealDoubleClickInOneStep) {
    document_->DoToolCommand(32769);  // "画折线"
    ASSERT_EQ(Doc().GetCurTool(), 33);
    // Real pointer and buttons: wxGTK hands over press, release, double click, release.
    wxUIActionSimulator pointer;
    // The simulator clicks wherever the pointer stands, so each move must have arrived before the
    // button is pressed.
    ASSERT_TRUE(zt_test::MovePointerTo(view_, Centre(2, 2)));
    pointer.MouseClick();
    ASSERT_TRUE(zt_test::MovePointerTo(view_, Centre(6, 2)));
    pointer.MouseClick();
    ASSERT_TRUE(zt_test::MovePointerTo(view_, Centre(6, 7)));
    pointer.MouseDblClick();
    // Real input comes through the event loop, so the cells are read only once the view reports
    // that the polyline has ended.
    ASSERT_TRUE(PumpUntil([&] { return view_->State().idle; }));
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 20; ++column) {
            // The two legs share the corner (6, 2): 5 cells across and 6 up make 10 cells in all.
            const bool onLine = (row == 2 && column >= 2 && column <= 6) || (column == 6 && row >= 2 && row <= 7);
            EXPECT_EQ(Cell(column, row), onLine ? kCode : 0) << column << ", " << row;
        }
    }
    EXPECT_EQ(Steps(), 1);
}

TEST_F(DrawingToolsInView, EnterWritesTheTypedTextFromTheBoxCornerInOneStep) {
    wxTextCtrl* box = OpenTextBox(3, 14, 9);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ(box->GetId(), 100);
    EXPECT_EQ(Steps(), 0);
    // A tool letter typed into the box stays there.
    zt_test::SendKey(box, 'L');
    EXPECT_EQ(Doc().GetCurTool(), 14);
    // Replaces the whole content, so nothing from the key sent above remains in the text.
    box->ChangeValue("HI");
    const zt::POINT corner = view_->PixelToCell(box->GetPosition().x, box->GetPosition().y);
    EXPECT_EQ(corner.y, 9);

    zt_test::SendKey(box, WXK_RETURN);
    EXPECT_EQ(view_->GetTextEdit(), nullptr);
    EXPECT_EQ(Steps(), 1);
    // Rendered with the view's own font record, so the expected cells follow whichever font is
    // really in use.
    const zt::TextMask mask = zt::ui::RenderTextMask(view_->GetTextFontRecord(), "HI");
    ASSERT_GT(mask.width, 0);
    std::vector<uint8_t> expected(Doc().GetPlaneSize(), 0);
    int written = 0;
    for (int k = 0; k < mask.height; ++k) {
        for (int j = 0; j < mask.width; ++j) {
            // Mask rows run downwards but plane rows upwards: from corner row 9, k = 2 is row 7
            // and k = 9 would be row 0, which is skipped.
            const int column = corner.x + j, row = corner.y - k;
            if (mask.bits[static_cast<size_t>(k * mask.width + j)] == 0 || column > 20 || row < 1) continue;
            expected[static_cast<size_t>((row - 1) * Doc().GetRowStride() + column - 1)] = kCode;
            ++written;
        }
    }
    // Keeps the comparison from passing on a mask that is blank or almost wholly cut off.
    EXPECT_GT(written, 4);
    EXPECT_EQ(Plane(), expected);
    // The view lets go of its pointer at once, but the window itself may disappear only in a later
    // turn of the event loop.
    ASSERT_TRUE(PumpUntil([&] { return view_->FindWindow(100) == nullptr; }));

    zt_test::SendKey(view_, 'Z', wxMOD_CONTROL);
    EXPECT_EQ(Plane(), std::vector<uint8_t>(Doc().GetPlaneSize(), 0));
}

TEST_F(DrawingToolsInView, AnotherToolTakesTheBoxAwayWithoutWriting) {
    wxTextCtrl* box = OpenTextBox(3, 14, 9);
    ASSERT_NE(box, nullptr);
    box->ChangeValue("HI");
    document_->DoToolCommand(32787);  // "画线"
    EXPECT_EQ(view_->GetTextEdit(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return view_->FindWindow(100) == nullptr; }));
    // The typed text must be dropped with the box, leaving neither cells nor an undo step.
    EXPECT_EQ(Plane(), std::vector<uint8_t>(Doc().GetPlaneSize(), 0));
    EXPECT_EQ(Steps(), 0);
}

TEST_F(DrawingToolsInView, WhileTheBoxIsOpenAPressMovesItAndMovesReachNoTool) {
    wxTextCtrl* box = OpenTextBox(3, 14, 9);
    ASSERT_NE(box, nullptr);
    const int width = box->GetSize().x;
    // The cell under the pointer is the trace a move would leave, so an unchanged value shows that
    // the move was held back.
    const zt::POINT before = view_->State().currentCell;
    zt_test::SendMouse(view_, wxEVT_MOTION, Centre(10, 3));
    EXPECT_EQ(view_->State().currentCell.x, before.x);
    EXPECT_EQ(view_->State().currentCell.y, before.y);
    zt_test::SendClick(view_, Centre(2, 6));
    EXPECT_EQ(view_->GetTextEdit(), box);
    // The box's top left corner goes to the pressed pixel itself, here the middle of the cell, and
    // its width stays.
    EXPECT_EQ(box->GetPosition(), Centre(2, 6));
    EXPECT_EQ(box->GetSize().x, width);
    EXPECT_TRUE(view_->State().idle);
}

TEST_F(DrawingToolsInView, ANewTextFontReachesTheOpenBox) {
    wxTextCtrl* box = OpenTextBox(3, 14, 9);
    ASSERT_NE(box, nullptr);
    const wxRect before = box->GetRect();
    zt::ui::ScriptedDialogs dialogs;
    wxFont chosen = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    chosen.SetPixelSize(wxSize(0, 30));
    // The answer is queued before the command runs, because the font dialog is opened while that
    // event is being handled.
    dialogs.AnswerFont({wxID_OK, chosen, {}});
    wxCommandEvent setFont(wxEVT_MENU, 32797);  // "设置字体"
    setFont.SetEventObject(view_);
    view_->GetEventHandler()->ProcessEventLocally(setFont);
    ASSERT_GT(view_->GetTextHeight(), 20);
    EXPECT_NEAR(box->GetFont().GetPixelSize().y, 30, 1);
    // Only the height follows the new font; the corner and the width the user dragged are kept.
    EXPECT_EQ(box->GetRect(), wxRect(before.x, before.y, before.width, view_->GetTextHeight()));
}

}  // namespace view_drawing_tools_test
}  // namespace korvane
