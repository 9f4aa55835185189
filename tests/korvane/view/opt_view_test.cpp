// The function-strip view under Xvfb: the marker columns in their section colours,
// sections, scroll steps, zoom and keys on a design page; the value menu, the keypad
// and the status texts under a main frame.

#include "korvane/view/opt_view.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/core/strip_value_menu.h"
#include "korvane/view/document_view.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/win/message_box.h"
#include "tests/korvane/dialogs/keypad_script.h"
#include "tests/korvane/frame/design_page_fixture.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace opt_view_test {

using korvane_test::DesignPage;
using zt_test::PumpUntil;

constexpr int kStride = 132;
const wxSize kClient(1000, 600);

uint32_t CodeColour(uint8_t code) { return draw::XrgbFromColorRef(GetColorTable()[code]); }

COptView* StripOf(DesignPage& page) { return dynamic_cast<COptView*>(page.child->GetView(8)); }

// Paints the view now and returns the frame it presented.
const draw::Raster& Paint(COptView* view) {
    view->Refresh(false);
    view->Update();
    return view->LastFrame();
}

// The client pixel in the middle of a cell, from the view's scroll targets.
wxPoint CellCentre(const COptView* view, const CKorvaneDoc& doc, int column, int row) {
    const int s = doc.GetCellSize();
    return wxPoint((column - 1) * s + s / 2 - view->GetScrollTargetX(),
                   (doc.GetHeight() - row) * s + s / 2 - view->GetScrollTargetY());
}

// The cell the view finds under a client pixel.
wxPoint CellAt(const COptView* view, wxPoint pixel) {
    int w = 0, h = 0;
    view->GetTipInfo(pixel, w, h);
    return pixel;
}

class OptViewPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(page_.created);
        view_ = StripOf(page_);
        ASSERT_NE(view_, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().width() > 0; }));
    }

    DesignPage page_{kClient, 20, 300};
    COptView* view_ = nullptr;
};

TEST_F(OptViewPageTest, MarkerColumnsShowTheSectionColoursWhileTheStripKeepsItsBytes) {
    CKorvaneDoc& doc = page_.doc;
    // Section 215 (start byte 58) at the left edge, row 1 at the bottom edge.
    EXPECT_EQ(view_->GetScrollTargetX(), 20 * 58);
    EXPECT_EQ(view_->GetCurSect(), 14);
    const int bottom = view_->GetClientSize().y - 10;
    EXPECT_EQ(view_->GetScrollTargetY(), 20 * 300 - view_->GetClientSize().y);

    // A value drawn into marker column 59 still shows as the section; column 60 shows its own.
    doc.SetShowStitch(0);  // the cells' middles without their symbols
    uint8_t* strip = doc.GetOptData();
    strip[58] = 7;
    strip[59] = 12;
    const std::vector<uint8_t> before(strip, strip + doc.GetOptSize());
    const draw::Raster& frame = Paint(view_);
    EXPECT_EQ(frame.At(10, bottom), CodeColour(215));
    EXPECT_EQ(frame.At(30, bottom), CodeColour(12));
    EXPECT_EQ(frame.At(50, bottom), CodeColour(0));
    EXPECT_EQ(frame.At(10, bottom - 20), CodeColour(215));  // row 2: every row has its markers

    // Section 208 (start byte 23) and section 201 (byte 0) after ScrollToSect.
    struct Case {
        int section;
        uint8_t code;
    };
    for (const Case& c : {Case{7, 208}, Case{0, 201}, Case{26, 227}}) {
        ASSERT_TRUE(view_->ScrollToSect(c.section));
        EXPECT_EQ(view_->GetScrollTargetX(), 20 * GetOptSectStarts()[static_cast<size_t>(c.section)]);
        EXPECT_EQ(Paint(view_).At(10, bottom), CodeColour(c.code)) << c.section;
    }
    EXPECT_EQ(std::vector<uint8_t>(strip, strip + doc.GetOptSize()), before);
    EXPECT_FALSE(doc.IsModified());

    // No section above 29: the view stays.
    EXPECT_FALSE(view_->ScrollToSect(30));
    EXPECT_EQ(view_->GetScrollTargetX(), 20 * 118);
}

// Right of the strip's columns and below the design the frame shows the face colour.
TEST(OptViewFace, TheFaceColourShowsRightOfTheStripAndBelowTheDesign) {
    const wxColour faceColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const uint32_t face = draw::Xrgb(faceColour.Red(), faceColour.Green(), faceColour.Blue());
    for (int s : {1, 2, 5}) {
        SCOPED_TRACE(s);
        DesignPage page(kClient, s, 40);
        ASSERT_TRUE(page.created);
        COptView* view = StripOf(page);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return view->LastFrame().width() > 0; }));
        std::fill_n(page.doc.GetOptData(), page.doc.GetOptSize(), uint8_t{3});
        const draw::Raster& frame = Paint(view);
        const int right = 132 * s - view->GetScrollTargetX(), bottom = 40 * s - view->GetScrollTargetY();
        int faces = 0, cells = 0, wrong = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (x < right && y < bottom) {
                    ++cells;
                    continue;
                }
                ++faces;
                wrong += frame.At(x, y) != face;
            }
        EXPECT_GT(faces, 0);
        EXPECT_GT(cells, 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(OptViewPageTest, ScrollStepsAndThePatternFollowingVerticallyOnly) {
    std::vector<int> followed;
    view_->SetPatternFollower([&](int y, int) { followed.push_back(y); });
    const int y0 = view_->GetScrollTargetY();
    const int x0 = view_->GetScrollTargetX();
    const auto scroll = [&](wxEventType type, int orientation) {
        wxScrollWinEvent event(type, 0, orientation);
        event.SetEventObject(view_);
        view_->HandleWindowEvent(event);
    };
    scroll(wxEVT_SCROLLWIN_PAGEUP, wxVERTICAL);  // four cells
    EXPECT_EQ(view_->GetScrollTargetY(), y0 - 80);
    scroll(wxEVT_SCROLLWIN_LINEUP, wxVERTICAL);
    EXPECT_EQ(view_->GetScrollTargetY(), y0 - 100);
    EXPECT_EQ(followed, (std::vector<int>{y0 - 80, y0 - 100}));

    scroll(wxEVT_SCROLLWIN_PAGEDOWN, wxHORIZONTAL);
    EXPECT_EQ(view_->GetScrollTargetX(), x0 + 80);
    EXPECT_EQ(followed.size(), 2u);

    // The pattern view's vertical moves: the strip's horizontal position stays its own.
    view_->SetScrollTargetY(200);
    EXPECT_EQ(view_->GetScrollTargetY(), 200);
    EXPECT_EQ(view_->GetScrollTargetX(), x0 + 80);
    EXPECT_EQ(view_->GetScrollPosition(), wxPoint(x0 + 80, 200));

    // Section steps: PageDown from section 226 to 227, where it stays; PageUp from
    // column 30 (section 208) to the start of section 207.
    ASSERT_TRUE(view_->ScrollToSect(25));
    view_->PageSect(WXK_PAGEDOWN);
    EXPECT_EQ(view_->GetScrollTargetX(), 20 * 118);
    view_->PageSect(WXK_PAGEDOWN);
    EXPECT_EQ(view_->GetScrollTargetX(), 20 * 118);
    ASSERT_TRUE(view_->ScrollToSect(7));  // from the start of section 208 ...
    view_->PageSect(WXK_PAGEUP);
    EXPECT_EQ(view_->GetScrollTargetX(), 20 * GetOptSectStarts()[6]);
}

TEST_F(OptViewPageTest, WheelAndAltF10ZoomKeepTheCellUnderThePointer) {
    CKorvaneDoc& doc = page_.doc;
    const wxPoint p(47, 133);
    const auto wheel = [&](int rotation) {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.SetEventObject(view_);
        event.SetPosition(p);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        view_->HandleWindowEvent(event);
    };
    // Away from the user at 20: nothing.
    const int x0 = view_->GetScrollTargetX(), y0 = view_->GetScrollTargetY();
    wheel(120);
    EXPECT_EQ(doc.GetCellSize(), 20);
    EXPECT_EQ(view_->GetScrollTargetX(), x0);
    EXPECT_EQ(view_->GetScrollTargetY(), y0);

    // Towards the user, step by step: the cell under p stays under the warped pointer,
    // its lower-left corner where it was.
    for (int size = 19; size >= 12; --size) {
        const wxPoint cell = CellAt(view_, p);
        wheel(-120);
        ASSERT_EQ(doc.GetCellSize(), size);
        const wxPoint pointer = view_->ScreenToClient(wxGetMousePosition());
        EXPECT_EQ(CellAt(view_, pointer + wxPoint(1, -1)), cell) << size;
    }

    // Towards the user at 1: nothing.
    doc.SetCellSize(1);
    wheel(-120);
    EXPECT_EQ(doc.GetCellSize(), 1);

    // Alt+F10: 20 from 1, 1 from 5.
    EXPECT_TRUE(zt_test::SendKey(view_, WXK_F10, wxMOD_ALT));
    EXPECT_EQ(doc.GetCellSize(), 20);
    doc.SetCellSize(5);
    EXPECT_TRUE(zt_test::SendKey(view_, WXK_F10, wxMOD_ALT));
    EXPECT_EQ(doc.GetCellSize(), 1);
}

TEST_F(OptViewPageTest, KeysMoveZoomAndEscapeDropsTheBox) {
    CKorvaneDoc& doc = page_.doc;
    view_->SetScrollTargetY(400);
    zt_test::SendKey(view_, WXK_UP);
    EXPECT_EQ(view_->GetScrollTargetY(), 380);
    zt_test::SendKey(view_, WXK_F2);  // row 1 at the bottom edge
    EXPECT_EQ(view_->GetScrollTargetY(), 20 * 300 - view_->GetClientSize().y);

    // Held: the repeat count grows until the key comes up, and steps of three cells follow.
    const int x0 = view_->GetScrollTargetX();
    for (int i = 0; i < 3; ++i) {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = WXK_LEFT;
        view_->HandleWindowEvent(down);
    }
    EXPECT_EQ(view_->GetScrollTargetX(), x0 - 20 - 20 - 60);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = WXK_LEFT;
    view_->HandleWindowEvent(up);
    EXPECT_EQ(doc.GetArrowRepeat(), 0);

    zt_test::SendKey(view_, WXK_F11);
    EXPECT_EQ(doc.GetCellSize(), 19);
    zt_test::SendKey(view_, WXK_F12);
    EXPECT_EQ(doc.GetCellSize(), 20);
    const uint8_t symbols = doc.GetShowStitch();
    zt_test::SendKey(view_, WXK_F8);
    EXPECT_NE(doc.GetShowStitch(), symbols);

    // Escape with no action pending still removes the selection box.
    CSelectBox* box = view_->GetSelectBox();
    ASSERT_NE(box, nullptr);
    box->SetStartPoint(3, 3);
    box->SetEndPoint(5, 6);
    ASSERT_TRUE(box->IsValid());
    EXPECT_TRUE(zt_test::SendKey(view_, WXK_ESCAPE));
    EXPECT_FALSE(box->IsValid());
}

// A main frame over a program folder whose new designs are 30 x 20 cells.
class OptViewFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program_.WriteIni("[NewDocument]\nAuto=1\nRows=20\nCols=30\n"));
        frame_ = new CMainFrame(&tip_);
        frame_->ShowMaximised();
        ASSERT_TRUE(PumpUntil([&] { return frame_->IsShownOnScreen(); }));
        document_ = dynamic_cast<CKorvaneDocument*>(frame_->GetDocManager().OpenNewDocument());
        ASSERT_NE(document_, nullptr);
        view_ = dynamic_cast<COptView*>(DocumentView(*document_, 8));
        ASSERT_NE(view_, nullptr);
        bar_ = dynamic_cast<CColorToolBar*>(frame_->GetColorToolBar());
        ASSERT_NE(bar_, nullptr);
    }
    void TearDown() override {
        messages_.Answer(zt::IDNO);
        frame_->Close(true);
        PumpUntil([] { return GetMainFrame() == nullptr; });
    }

    CKorvaneDoc& Doc() { return document_->Doc(); }
    uint8_t& Cell(int column, int row) { return Doc().GetOptData()[(row - 1) * kStride + column - 1]; }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(view_);
        view_->HandleWindowEvent(event);
    }

    // A right click at the middle of a cell: the pop-up the view tracks there.
    wxMenu* RightClick(int column, int row) {
        wxMenu* shown = nullptr;
        view_->SetMenuTracker([&](wxMenu& popup, const wxPoint&) { shown = &popup; });
        const wxPoint client = CellCentre(view_, Doc(), column, row);
        wxContextMenuEvent event(wxEVT_CONTEXT_MENU, view_->GetId(), view_->ClientToScreen(client));
        event.SetEventObject(view_);
        view_->HandleWindowEvent(event);
        return shown;
    }

    // Chooses a value item whose number is typed on the keypad (-1 cancels it).
    bool ChooseWithKeypad(int id, int number) {
        return korvane_test::AnswerNextKeypad(number, [&] { Command(id); });
    }

    zt_test::TempFolder config_;
    zt_test::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.Path()};
    zt_test::ScopedProgramFolder program_{"Src"};
    zt::ScriptedMessageBoxes messages_;
    CZTTooltip tip_;
    CMainFrame* frame_ = nullptr;
    CKorvaneDocument* document_ = nullptr;
    COptView* view_ = nullptr;
    CColorToolBar* bar_ = nullptr;
};

TEST_F(OptViewFrameTest, ValueMenuItemsWriteTheirColumns) {
    // Column 59 is section 215: pop-up 14, "纱嘴1".
    wxMenu* popup = RightClick(59, 3);
    ASSERT_NE(popup, nullptr);
    const OptMenuEntry& carrier = GetOptValueMenu()[14];
    EXPECT_EQ(popup->GetMenuItemCount(), carrier.items.size());
    ASSERT_NE(popup->FindItem(34200), nullptr);
    EXPECT_EQ(popup->FindItem(34200)->GetItemLabelText().utf8_string(), "18. 系统-1");

    // "18. 系统-1" with 12: column 60 of the clicked row, and 12 the current code.
    EXPECT_TRUE(ChooseWithKeypad(34200, 12));
    EXPECT_EQ(Cell(60, 3), 12);
    EXPECT_EQ(Cell(60, 2), 0);
    EXPECT_EQ(bar_->GetCurCode(), 12);
    EXPECT_TRUE(Doc().IsModified());

    // The merge items of 1x1 rib add 100: 7 gives 107 in column 13.
    ASSERT_NE(RightClick(13, 4), nullptr);
    EXPECT_TRUE(ChooseWithKeypad(33784, 7));
    EXPECT_EQ(Cell(13, 4), 107);
    EXPECT_EQ(bar_->GetCurCode(), 107);

    // 16 is beyond "15.并针(普通罗纹)": refused with the message, the cell as it was.
    EXPECT_TRUE(ChooseWithKeypad(33783, 16));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "此值超出范围");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    EXPECT_EQ(Cell(13, 4), 107);
    EXPECT_EQ(bar_->GetCurCode(), 107);

    // A cancelled keypad writes nothing.
    EXPECT_TRUE(ChooseWithKeypad(33783, -1));
    EXPECT_EQ(Cell(13, 4), 107);

    // Each write is one undo step of the strip.
    ASSERT_TRUE(OnUndo(Doc()));
    EXPECT_EQ(Cell(13, 4), 0);
    EXPECT_EQ(Cell(60, 3), 12);
}

TEST_F(OptViewFrameTest, TheStatusBarNamesTheSectionAndTheCell) {
    const wxPoint client = CellCentre(view_, Doc(), 59, 3);
    zt_test::SendMouse(view_, wxEVT_MOTION, client);
    wxStatusBar* bar = frame_->GetStatusBar();
    EXPECT_EQ(bar->GetStatusText(1).utf8_string(), std::string(GetOptSectNames()[14]));
    EXPECT_EQ(bar->GetStatusText(2).utf8_string(), "行: 3 列: 59");
    EXPECT_EQ(bar->GetStatusText(3).utf8_string(), "");
    EXPECT_EQ(bar->GetStatusText(4).utf8_string(), "圈选区大小: 0, 0");
}

TEST_F(OptViewFrameTest, TheViewIsTheTipToolOptview) {
    const auto& tools = tip_.Tools();
    const auto mine = std::find_if(tools.Tools().begin(), tools.Tools().end(), [&](const zttip::tagToolInfo& tool) {
        return tool.window == reinterpret_cast<zttip::TipWindowId>(view_);
    });
    ASSERT_NE(mine, tools.Tools().end());
    EXPECT_EQ(mine->text, "OPTVIEW");
    EXPECT_EQ(tools.Colours()[18], zt::RGB(255, 255, 223));
    EXPECT_EQ(tools.Colours()[19], zt::RGB(192, 192, 172));
    EXPECT_EQ(tools.Colours()[20], zt::RGB(128, 128, 112));
    EXPECT_EQ(tools.Defaults().effect, 13u);
    EXPECT_EQ(tools.Defaults().effectStep, 10);
}

TEST_F(OptViewFrameTest, BoxCommandsAndReplacementWorkOnTheStripRows) {
    // Columns 25-27 of row 2 hold 10, 20, 30 in a box.
    Cell(25, 2) = 10;
    Cell(26, 2) = 20;
    Cell(27, 2) = 30;
    CSelectBox& box = *view_->GetSelectBox();
    box.SetStartPoint(25, 2);
    box.SetEndPoint(27, 2);

    wxUpdateUIEvent update(COptView::kStripCopy);
    update.SetEventObject(view_);
    view_->HandleWindowEvent(update);
    EXPECT_TRUE(update.GetEnabled());

    view_->FlipBlock(32809);
    EXPECT_EQ((std::vector<int>{Cell(25, 2), Cell(26, 2), Cell(27, 2)}), (std::vector<int>{30, 20, 10}));
    Command(COptView::kStripCopy);
    EXPECT_EQ(CellClipboard().width, 3);
    EXPECT_EQ(CellClipboard().height, 1);
    EXPECT_EQ(CellClipboard().codes, (std::vector<uint8_t>{30, 20, 10}));
    Command(COptView::kStripCut);
    EXPECT_EQ((std::vector<int>{Cell(25, 2), Cell(26, 2), Cell(27, 2)}), (std::vector<int>{0, 0, 0}));
    ASSERT_TRUE(OnUndo(Doc()));
    EXPECT_EQ(Cell(25, 2), 30);

    // The replace-colour dialog's result: inside the box, then without one everywhere.
    uint8_t from[] = {30, 20};
    uint8_t to[] = {7, 8};
    CReplaceColorDlg::CodePair lists{from, to};
    Cell(100, 5) = 30;
    view_->Send(CReplaceColorDlg::kResultMessage, 2, reinterpret_cast<zt::LPARAM>(&lists));
    EXPECT_EQ((std::vector<int>{Cell(25, 2), Cell(26, 2), Cell(27, 2), Cell(100, 5)}),
              (std::vector<int>{7, 8, 10, 30}));
    box.Reset();
    view_->Send(CReplaceColorDlg::kResultMessage, 2 | CReplaceColorDlg::kSwapBit,
                reinterpret_cast<zt::LPARAM>(&lists));
    EXPECT_EQ((std::vector<int>{Cell(25, 2), Cell(26, 2), Cell(27, 2), Cell(100, 5)}),
              (std::vector<int>{30, 20, 10, 7}));
}

TEST_F(OptViewFrameTest, F5AndF6StepTheCurrentCodeAroundTheByte) {
    bar_->SetCurCode(0);
    zt_test::SendKey(view_, WXK_F5);
    EXPECT_EQ(bar_->GetCurCode(), 255);
    zt_test::SendKey(view_, WXK_F6);
    EXPECT_EQ(bar_->GetCurCode(), 0);
}

}  // namespace opt_view_test
}  // namespace korvane
