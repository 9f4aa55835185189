// The user-macro window of the main frame: made hidden with the frame from template.unn,
// shown by 36018 from "设置", cells set by clicks with the colour bar's code, the
// setting line, paging, scrolling, the code keys, and OK and Cancel.

#include "korvane/dialogs/user_macro_dlg.h"

#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/user_macro_panels.h"
#include "korvane/frame/color_tool_bar.h"
#include "libs/draw/symbol_sheets.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace user_macro_dlg_test {

using Bytes = std::vector<uint8_t>;
using zt_test::PumpUntil;

constexpr int kUserMacroCommand = 36018;
// Byte index into the library: a macro's pattern takes 4096 bytes and a column 64, with the row
// moving fastest, so this is 20480 + 384 + 7 = 20871.
constexpr size_t kMarker = 5 * 4096 + 6 * 64 + 7;  // macro 5, column 6, row 7

// The centre of shown cell (j, line) of the pattern panel and of the setting panel.
wxPoint PatternCellCentre(int j, int line) { return {(j + 1) * 32 + 16, (21 - line) * 16 + 8}; }
// Setting cells are 8 pixels wide and start at the left edge, while the pattern panel keeps its
// first 32 pixels for the row numbers. Lines count up from the bottom in both: setting cell (4, 2)
// has its centre at x = 4 * 8 + 4 = 36, y = 19 * 16 + 8 = 312.
wxPoint SettingCellCentre(int k, int line) { return {k * 8 + 4, (21 - line) * 16 + 8}; }

class UserMacroDlgTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        // The template the frame's window reads when it is made.
        std::filesystem::create_directories(program_ / "template");
        Bytes library(kUserMacroLibSize, 0);
        library[kMarker] = 42;
        ASSERT_TRUE(zt_test::WriteBinaryFile(TemplateFile(), library));
        // Has to follow the write above: the frame is made here, and a template written later
        // would not reach the library the tests look at.
        FrameWithDesign::SetUp();
        dialog_ = frame_->GetUserMacroDlg();
        ASSERT_NE(dialog_, nullptr);
    }

    std::string TemplateFile() const { return program_ / "template/template.unn"; }
    Bytes TemplateBytes() const { return zt_test::ReadAll(TemplateFile()).value_or(Bytes{}); }
    const tagUSERMACROLIB& Lib() const { return GetUserMacroLib(); }
    std::string MacroLabel() const {
        return static_cast<wxStaticText*>(dialog_->GetDlgItem(CUserMacroDlg::IDC_MACRO))->GetLabel().utf8_string();
    }
    // Shows the window through its command at a fixed place.
    void Show() {
        // A failed ASSERT in this helper leaves only Show, not the test that called it.
        ASSERT_TRUE(zt::ui::SendCommand(kUserMacroCommand, frame_));
        ASSERT_TRUE(zt_test::ShowAt(dialog_, wxRect(wxPoint(40, 40), dialog_->GetSize())));
    }
    // Hands the bar's event straight to its handlers. This does not move the thumb, so a new thumb
    // position afterwards is the dialog's own doing. `position` matters for the thumb events; the
    // line and page steps leave it at 0.
    void Scroll(int id, wxEventType type, int position = 0) {
        auto* bar = static_cast<wxScrollBar*>(dialog_->GetDlgItem(id));
        wxScrollEvent event(type, id, position, bar->IsVertical() ? wxVERTICAL : wxHORIZONTAL);
        event.SetEventObject(bar);
        bar->ProcessWindowEvent(event);
    }
    void SetCode(uint8_t code) { frame_->GetColorToolBar()->SetCurCode(code); }
    uint8_t Code() const { return frame_->GetColorToolBar()->GetCurCode(); }

    CUserMacroDlg* dialog_ = nullptr;
};

TEST_F(UserMacroDlgTest, TheFrameMakesItHiddenFromTheTemplateAndTheCommandShowsIt) {
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(Lib().Bytes()[kMarker], 42);
    wxMenuBar* bar = frame_->GetMenuBar();
    // Runs the menu's update handlers now, so that IsEnabled below reads a current state rather
    // than one left from an earlier update.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    EXPECT_TRUE(bar->IsEnabled(kUserMacroCommand));

    Show();
    EXPECT_TRUE(dialog_->IsShown());
    EXPECT_EQ(dialog_->GetTitle().utf8_string(), "使用者巨集");
    EXPECT_EQ(MacroLabel(), "1/64");
    // Sending the command again while the window is open must neither hide it nor make a second
    // one.
    ASSERT_TRUE(zt::ui::SendCommand(kUserMacroCommand, frame_));
    EXPECT_EQ(frame_->GetUserMacroDlg(), dialog_);
    EXPECT_TRUE(dialog_->IsShown());
}

TEST_F(UserMacroDlgTest, AClickWithCode185StoresItAndDrawsTheSymbolOf121) {
    Show();
    SetCode(185);
    const int j = 2, line = 3;
    zt_test::SendClick(dialog_->GetPatternPanel(), PatternCellCentre(j, line));
    EXPECT_EQ(Lib().Pattern(0, j, line), 185);
    // A pixel of the symbol's ink, where the background is white.
    static const draw::Raster sheet = draw::MakeSymbolSheet(draw::SymbolSheet::kSmallStitches);
    // Symbols are 14 by 14 pixels, sixteen to a row of the sheet, so 121 sits in column 9, row 7
    // and starts at (126, 98). The scan stops at its first pixel that is not white; (-1, -1) would
    // mean the symbol has no ink.
    wxPoint ink(-1, -1);
    for (int y = 0; y < 14 && ink.x < 0; ++y)
        for (int x = 0; x < 14 && ink.x < 0; ++x)
            if (sheet.At(121 % 16 * 14 + x, 121 / 16 * 14 + y) != draw::kWhite) ink = wxPoint(x, y);
    ASSERT_GE(ink.x, 0);
    const wxPoint at((j + 1) * 32 + 8 + ink.x, (21 - line) * 16 + 1 + ink.y);
    const uint32_t inkPixel = sheet.At(121 % 16 * 14 + ink.x, 121 / 16 * 14 + ink.y);
    // Painting follows the click through the event loop, so both checks pump events until the
    // pixel appears: first in the dialog's own frame, then on the screen.
    ASSERT_TRUE(PumpUntil([&] { return dialog_->PatternFrame().At(at.x, at.y) == inkPixel; }));
    const wxPoint screen = zt_test::ScreenPoint(dialog_->GetPatternPanel(), at);
    EXPECT_TRUE(PumpUntil([&] { return zt_test::SampleScreen(screen.x, screen.y) == inkPixel; }));

    // A code above 119 other than 184-186 stores 0; the row numbers take no click.
    SetCode(150);
    zt_test::SendClick(dialog_->GetPatternPanel(), PatternCellCentre(j, line));
    EXPECT_EQ(Lib().Pattern(0, j, line), 0);
    SetCode(5);
    zt_test::SendClick(dialog_->GetPatternPanel(), wxPoint(10, (21 - line) * 16 + 8));
    zt_test::SendClick(dialog_->GetPatternPanel(), wxPoint(100, 360));
    EXPECT_EQ(Lib().Pattern(0, j, line), 0);
    EXPECT_EQ(Lib().Pattern(0, 0, line), 0);
}

// The first click fixes one end of the line, the motion carries the other end, and the second
// click stores the code in rows 2 to 5 of column 4.
TEST_F(UserMacroDlgTest, ASettingLineFillsFourCellsAndARightClickDropsIt) {
    Show();
    SetCode(9);
    wxWindow* panel = dialog_->GetSettingPanel();
    zt_test::SendClick(panel, SettingCellCentre(4, 2));
    zt_test::SendMouse(panel, wxEVT_MOTION, SettingCellCentre(4, 5));
    EXPECT_EQ(static_cast<wxStaticText*>(dialog_->GetDlgItem(CUserMacroDlg::IDC_STATUS))->GetLabel().utf8_string(),
              "度目1");
    EXPECT_EQ(Lib().Option(0, 4, 3), 0);  // not yet
    zt_test::SendClick(panel, SettingCellCentre(4, 5));
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Lib().Option(0, 4, r), r >= 2 && r <= 5 ? 9 : 0) << r;

    zt_test::SendClick(panel, SettingCellCentre(7, 0));
    zt_test::SendMouse(panel, wxEVT_MOTION, SettingCellCentre(7, 3));
    zt_test::SendMouse(panel, wxEVT_RIGHT_DOWN, SettingCellCentre(7, 3));
    // Had the right click not dropped the line, this click would have filled rows 0 to 3. It opens
    // a new one instead, so the cells stay 0 and IsLineOpen is true.
    zt_test::SendClick(panel, SettingCellCentre(7, 3));  // starts a new line
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Lib().Option(0, 7, r), 0) << r;
    EXPECT_TRUE(dialog_->Grid().IsLineOpen());
}

TEST_F(UserMacroDlgTest, PlusAndMinusPageAndResetKeepsTheSettings) {
    Show();
    // The label counts from 1 and paging wraps at both ends. Five steps on from 1/64 reach macro
    // index 5, the one holding the marker, which Reset then clears while the setting written
    // beside it stays.
    number_test::Press(dialog_, CUserMacroDlg::IDC_PREV);
    EXPECT_EQ(MacroLabel(), "64/64");
    number_test::Press(dialog_, CUserMacroDlg::IDC_NEXT);
    EXPECT_EQ(MacroLabel(), "1/64");
    for (int i = 0; i < 5; ++i) number_test::Press(dialog_, CUserMacroDlg::IDC_NEXT);
    EXPECT_EQ(MacroLabel(), "6/64");
    GetUserMacroLib().Option(5, 0, 0) = 3;
    number_test::Press(dialog_, CUserMacroDlg::IDC_RESET);
    EXPECT_EQ(Lib().Bytes()[kMarker], 0);
    EXPECT_EQ(Lib().Option(5, 0, 0), 3);
}

TEST_F(UserMacroDlgTest, TheScrollBarsMoveTheShownPartWithinItsRange) {
    Show();
    SetCode(1);
    Scroll(CUserMacroDlg::IDC_VSCROLL, wxEVT_SCROLL_LINEDOWN);
    EXPECT_EQ(dialog_->Grid().RowPos(), 42);
    Scroll(CUserMacroDlg::IDC_VSCROLL, wxEVT_SCROLL_PAGEUP);
    EXPECT_EQ(dialog_->Grid().RowPos(), 37);
    // Sixty is beyond the range and is held at 54; the page and line steps that follow take six
    // off together, giving 48.
    Scroll(CUserMacroDlg::IDC_HSCROLL, wxEVT_SCROLL_THUMBTRACK, 60);
    EXPECT_EQ(dialog_->Grid().FirstColumn(), 54);
    Scroll(CUserMacroDlg::IDC_HSCROLL, wxEVT_SCROLL_PAGEUP);
    Scroll(CUserMacroDlg::IDC_HSCROLL, wxEVT_SCROLL_LINEUP);
    EXPECT_EQ(dialog_->Grid().FirstColumn(), 48);
    EXPECT_EQ(static_cast<wxScrollBar*>(dialog_->GetDlgItem(CUserMacroDlg::IDC_HSCROLL))->GetThumbPosition(), 48);
    // The click lands on column 48 + 1 = 49 and, at row position 37, on row 42 - 37 = 5, so it
    // checks that both scroll offsets reach the stored cell.
    zt_test::SendClick(dialog_->GetPatternPanel(), PatternCellCentre(1, 0));
    EXPECT_EQ(Lib().Pattern(0, 49, 5), 1);
}

// A digit sets the code directly, F6 steps it up and F5 steps it down. The code is a uint8_t, so
// one step below 0 gives 255.
TEST_F(UserMacroDlgTest, DigitsAndFunctionKeysSetTheColourBarsCode) {
    Show();
    SetCode(0);
    EXPECT_TRUE(zt_test::SendKey(dialog_->GetPatternPanel(), '7'));
    EXPECT_EQ(Code(), 7);
    EXPECT_TRUE(zt_test::SendKey(dialog_->GetPatternPanel(), WXK_F6));
    EXPECT_EQ(Code(), 8);
    SetCode(0);
    EXPECT_TRUE(zt_test::SendKey(dialog_->GetPatternPanel(), WXK_F5));
    EXPECT_EQ(Code(), 255);
}

TEST_F(UserMacroDlgTest, CancelKeepsTheEditsButNotTheFileAndOkWritesIt) {
    const Bytes before = TemplateBytes();
    Show();
    SetCode(185);
    number_test::Press(dialog_, CUserMacroDlg::IDC_NEXT);
    number_test::Press(dialog_, CUserMacroDlg::IDC_NEXT);  // macro 2
    Scroll(CUserMacroDlg::IDC_HSCROLL, wxEVT_SCROLL_THUMBTRACK, 3);
    Scroll(CUserMacroDlg::IDC_VSCROLL, wxEVT_SCROLL_THUMBTRACK, 38);  // line 0 shows row 4
    zt_test::SendClick(dialog_->GetPatternPanel(), PatternCellCentre(0, 0));
    // Macro 2, column 3, row 4: 8192 + 192 + 4 = 8388.
    const size_t cell = 2 * 4096 + 3 * 64 + 4;
    ASSERT_EQ(Lib().Bytes()[cell], 185);

    number_test::Press(dialog_, wxID_CANCEL);
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(TemplateBytes(), before);
    EXPECT_EQ(Lib().Bytes()[cell], 185);

    // Nothing is edited in this second showing, so the 185 that OK writes is the edit kept in
    // memory through the Cancel.
    Show();
    number_test::Press(dialog_, wxID_OK);
    EXPECT_FALSE(dialog_->IsShown());
    const Bytes after = TemplateBytes();
    // An ASSERT, because TemplateBytes gives an empty vector for an unreadable file and the lines
    // below index into it. OK writes the whole library, so the marker in macro 5 has to survive as
    // well.
    ASSERT_EQ(after.size(), 458752u);
    EXPECT_EQ(after[cell], 185);
    EXPECT_EQ(after[kMarker], 42);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(UserMacroDlgTest, AFailedWriteIsToldAndTheWindowStillHides) {
    Show();
    // Removed only after the frame has loaded the template, so the library is filled and just the
    // write on OK has nowhere to go.
    std::filesystem::remove_all(program_ / "template");
    number_test::Press(dialog_, wxID_OK);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "写使用者巨集数据失败");
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(Lib().Bytes()[kMarker], 42);
}

}  // namespace user_macro_dlg_test
}  // namespace korvane
