// The options sheet and its general page under Xvfb: what a zt.ini shows, what OK
// writes and applies (display flag, auto-save timer, the open views' grid colours), what
// it refuses, and that Cancel and a cancelled colour dialog change nothing.

#include "korvane/dialogs/options_dlg.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/timer.h>

#include "korvane/dialogs/general_page.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "libs/draw/raster.h"
#include "platform/ui/colour.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace options_dlg_test {

using zt_test::PumpUntil;
using Page = CGeneralPage;

// An empty optional means the key is not in the file. This lets the tests tell a value never
// written from a stored "0".
std::optional<std::string> IniValue(const char* section, const char* key) {
    return zt::FindProfileValue(section, key, zt::ProgramPath("zt.ini"));
}

// Reads the colour set on the control, which says nothing about whether it has been painted;
// SwatchOnScreen samples the pixel for that.
wxColour SwatchColour(wxWindow* sheet, int id) {
    return zt::ui::FindDlgItem(sheet, id)->GetBackgroundColour();
}

// The colour on screen in the middle of a swatch.
uint32_t SwatchOnScreen(wxWindow* sheet, int id) {
    // The sample is right only after the swatch has been painted, so callers poll it through
    // PumpUntil.
    wxWindow* swatch = zt::ui::FindDlgItem(sheet, id);
    const wxPoint p = zt_test::ScreenPoint(swatch, wxPoint(swatch->GetClientSize().x / 2, swatch->GetClientSize().y / 2));
    return zt_test::SampleScreen(p.x, p.y);
}

void ClickSwatch(wxWindow* sheet, int id) {
    zt_test::SendClick(zt::ui::FindDlgItem(sheet, id), wxPoint(3, 3));
}

void SetText(wxWindow* sheet, int id, const char* text) { zt::ui::SetDlgItemText(sheet, id, text); }

void Check(wxWindow* sheet, int id, bool check) { zt::ui::CheckDlgButton(sheet, id, check ? 1 : 0); }

// The sheet shown modeless over a program folder of its own, without a main frame.
class OptionsSheetTest : public ::testing::Test {
protected:
    // An empty string writes no file at all, which is how the case without a zt.ini is set up.
    void Open(const std::string& ini) {
        if (!ini.empty()) {
            ASSERT_TRUE(program_.WriteIni(ini));
        }
        sheet_ = new COptionsDlg(nullptr);
        sheet_->Show();
        // The window system shows the window some time after Show, and clicks and screen samples
        // need it there.
        ASSERT_TRUE(PumpUntil([&] { return sheet_->IsShownOnScreen(); }));
    }
    void TearDown() override {
        // OK and Cancel only hide the modeless sheet, so it is still there to be destroyed. The
        // pointer is null if Open stopped before creating it.
        if (sheet_ != nullptr) sheet_->Destroy();
    }
    std::string Text(int id) const { return zt::ui::GetDlgItemText(sheet_, id); }
    bool Checked(int id) const { return zt::ui::IsDlgButtonChecked(sheet_, id) != 0; }

    zt_test::ScopedProgramFolder program_;
    // Answers the colour dialogs from a queue and keeps each request, so no real dialog opens.
    zt::ui::ScriptedDialogs dialogs_;
    COptionsDlg* sheet_ = nullptr;
};

TEST_F(OptionsSheetTest, FreshIniShowsBlackSwatchesManualNewDocumentsAndZeros) {
    Open("");
    auto* tab = dynamic_cast<wxNotebook*>(zt::ui::FindDlgItem(sheet_, COptionsDlg::IDC_TAB));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->GetPageCount(), 1u);
    EXPECT_EQ(tab->GetPageText(0).utf8_string(), "常规");
    EXPECT_EQ(tab->GetPage(0), sheet_->GetGeneralPage());
    EXPECT_EQ(Text(zt::IDOK), "确定(&O)");
    EXPECT_EQ(Text(zt::IDCANCEL), "取消(&C)");

    for (const int id : {Page::IDC_IN_GRID, Page::IDC_OUT_GRID}) {
        EXPECT_EQ(SwatchColour(sheet_, id), *wxBLACK) << id;
        // The colour property alone could be right over an unpainted swatch, so the pixel on
        // screen is checked as well.
        EXPECT_TRUE(PumpUntil([&] { return SwatchOnScreen(sheet_, id) == 0; })) << id;
    }
    EXPECT_TRUE(Checked(Page::IDC_MANUAL_NEW));
    EXPECT_FALSE(Checked(Page::IDC_AUTO_NEW));
    for (const int id : {Page::IDC_ROWS, Page::IDC_COLS, Page::IDC_COLOR, Page::IDC_AUTO_TIME,
                         Page::IDC_DUMU_BUZHENG})
        EXPECT_EQ(Text(id), "0") << id;
    for (const int id : {Page::IDC_RIGHT_DRAG, Page::IDC_AUTO_FILL, Page::IDC_SAVE_STP,
                         Page::IDC_SAVE_SPEED, Page::IDC_SAVE_YRN})
        EXPECT_FALSE(Checked(id)) << id;
    EXPECT_FALSE(zt::ui::FindDlgItem(sheet_, Page::IDC_SAVE_ALL)->IsShown());

    number_test::Press(sheet_, zt::IDCANCEL);
    // Cancel must not create the file that was missing at the start.
    EXPECT_FALSE(std::filesystem::exists(program_ / "zt.ini"));
}

TEST_F(OptionsSheetTest, LoadsTheIniAndStoresNumbersWithinTheirRanges) {
    // The numbers are chosen to show any cut to 16 or 8 bits: 65541 would become 5, 70000 would
    // become 4464, 300 would become 44 and 258 would become 2.
    Open(
        "[NewDocument]\nAuto=2\nRows=65541\nCols=70000\nColor=300\n"
        "[Save]\nStp=1\nYrn=1\nAutoTime=7\n[AutoFill]\nAutoFill=1\nDumuBuzheng=258\n"
        "[GridColor]\nInGrid=16711680\nOutGrid=255\n");
    EXPECT_TRUE(Checked(Page::IDC_AUTO_NEW));  // as a new document reads it: not 0
    EXPECT_EQ(Text(Page::IDC_ROWS), "65541");  // as stored, beyond its range
    EXPECT_EQ(Text(Page::IDC_COLS), "70000");
    EXPECT_EQ(Text(Page::IDC_COLOR), "300");
    EXPECT_EQ(Text(Page::IDC_AUTO_TIME), "7");
    EXPECT_EQ(Text(Page::IDC_DUMU_BUZHENG), "258");
    EXPECT_TRUE(Checked(Page::IDC_SAVE_STP));
    EXPECT_FALSE(Checked(Page::IDC_SAVE_SPEED));
    EXPECT_TRUE(Checked(Page::IDC_SAVE_YRN));
    EXPECT_TRUE(Checked(Page::IDC_AUTO_FILL));
    // A stored colour has red in its low byte and blue in its third: 16711680 is 0xFF0000, pure
    // blue, and 255 is pure red.
    EXPECT_EQ(SwatchColour(sheet_, Page::IDC_IN_GRID), wxColour(0, 0, 255));
    EXPECT_EQ(SwatchColour(sheet_, Page::IDC_OUT_GRID), wxColour(255, 0, 0));

    zt::ScriptedMessageBoxes boxes;
    // Two fields are wrong at once, but each press of OK reports only the first it meets: the
    // empty column count, then "12x", and after that 256, which is a number but above 255.
    SetText(sheet_, Page::IDC_COLS, "");
    SetText(sheet_, Page::IDC_COLOR, "12x");
    Check(sheet_, Page::IDC_SAVE_SPEED, true);
    Check(sheet_, Page::IDC_SAVE_STP, false);
    Check(sheet_, Page::IDC_MANUAL_NEW, true);
    number_test::Press(sheet_, zt::IDOK);
    EXPECT_TRUE(sheet_->IsShown());
    // The Speed box was ticked before the refused OK, so its key would be in the file if settings
    // were written as they are read.
    EXPECT_FALSE(IniValue("Save", "Speed").has_value()) << "nothing is taken before every field is";
    SetText(sheet_, Page::IDC_COLS, "2048");
    number_test::Press(sheet_, zt::IDOK);
    SetText(sheet_, Page::IDC_COLOR, "256");
    number_test::Press(sheet_, zt::IDOK);
    EXPECT_TRUE(sheet_->IsShown());
    SetText(sheet_, Page::IDC_COLOR, "12");
    number_test::Press(sheet_, zt::IDOK);
    EXPECT_FALSE(sheet_->IsShown());
    // Four presses of OK give three messages; the last one, with 12 in the colour field, closes
    // the sheet.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个整数。");
    EXPECT_EQ(boxes.shown[1].text, "请输入一个整数。");
    EXPECT_EQ(boxes.shown[2].text, "请输入一个介于 0 和 255 之间的整数。");
    for (const auto& box : boxes.shown) EXPECT_EQ(box.caption, "信息");

    // The range is enforced on edited fields only. Rows was not touched, so its 65541 passes
    // although it is out of range.
    EXPECT_EQ(IniValue("NewDocument", "Rows"), "65541");  // left as shown: as stored
    EXPECT_EQ(IniValue("NewDocument", "Cols"), "2048");
    EXPECT_EQ(IniValue("NewDocument", "Color"), "12");
    // The stored 2 becomes 0 because the manual button was chosen.
    EXPECT_EQ(IniValue("NewDocument", "Auto"), "0");
    EXPECT_EQ(IniValue("Save", "Speed"), "1");
    EXPECT_EQ(IniValue("Save", "Stp"), "0");
    EXPECT_EQ(IniValue("Save", "Yrn"), "1");
    EXPECT_EQ(IniValue("Save", "AutoTime"), "7");
    EXPECT_EQ(IniValue("AutoFill", "AutoFill"), "1");
    EXPECT_EQ(IniValue("AutoFill", "DumuBuzheng"), "258");
    EXPECT_EQ(IniValue("GridColor", "InGrid"), "16711680");
    EXPECT_EQ(IniValue("GridColor", "OutGrid"), "255");
}

TEST_F(OptionsSheetTest, ValuesLeftAsShownKeepTheirStoredText) {
    // Values that a plain read and write would alter: 0100 would come back as 100, and x is not a
    // number at all.
    const std::string ini =
        "[NewDocument]\nAuto=2\nRows=0100\n[GridColor]\nInGrid=4294967295\nOutGrid=x\n";
    Open(ini);
    number_test::Press(sheet_, zt::IDOK);
    EXPECT_FALSE(sheet_->IsShown());
    // The whole file is compared, so this also shows that no keys are added for settings the file
    // did not have.
    EXPECT_EQ(zt_test::ReadTextFile(program_ / "zt.ini"), ini);
}

TEST_F(OptionsSheetTest, CancelledColourDialogKeepsTheSwatchAndSheetCancelWritesNothing) {
    Open("[GridColor]\nInGrid=100\nOutGrid=100\n");
    ClickSwatch(sheet_, Page::IDC_IN_GRID);  // nothing queued: the colour dialog is cancelled
    ASSERT_EQ(dialogs_.colourRequests.size(), 1u);
    // The dialog is opened without a starting colour, although the swatch already has one.
    EXPECT_FALSE(dialogs_.colourRequests[0].initial.has_value());
    EXPECT_EQ(sheet_->GetGeneralPage()->GetInGrid(), 100u);
    // 100 fits in the low byte, which is red, so the swatch is a dark red.
    EXPECT_EQ(SwatchColour(sheet_, Page::IDC_IN_GRID), wxColour(100, 0, 0));

    // The answer is queued before the click, because the click opens the dialog and takes it.
    dialogs_.AnswerColour({wxID_OK, wxColour(10, 200, 30)});
    ClickSwatch(sheet_, Page::IDC_OUT_GRID);
    EXPECT_EQ(sheet_->GetGeneralPage()->GetOutGrid(), zt::RGB(10, 200, 30));
    EXPECT_EQ(sheet_->GetGeneralPage()->GetInGrid(), 100u);
    // The screen sample has red in the high byte: 10, 200, 30 is 0x0AC81E. The swatch is repainted
    // later than the click, hence the wait.
    EXPECT_TRUE(PumpUntil([&] { return SwatchOnScreen(sheet_, Page::IDC_OUT_GRID) == 0x0AC81Eu; }));

    number_test::Press(sheet_, zt::IDCANCEL);
    // The accepted colour changed only the page. Cancelling the sheet leaves the stored 100 and
    // adds no keys.
    EXPECT_EQ(IniValue("GridColor", "OutGrid"), "100");
    EXPECT_FALSE(IniValue("Save", "AutoTime").has_value());
}

TEST_F(OptionsSheetTest, ArrowsStepTheAutoSaveMinutes) {
    Open("[Save]\nAutoTime=7\n");
    wxWindow* spin = zt::ui::FindDlgItem(sheet_, Page::IDC_AUTO_TIME_SPIN);
    // Sends the spin button's event directly, so one call is exactly one step, with no click
    // position or auto-repeat involved.
    const auto press = [&](wxEventType type) {
        wxSpinEvent event(type, spin->GetId());
        event.SetEventObject(spin);
        spin->ProcessWindowEvent(event);
    };
    // Two steps up from the stored 7 give 9.
    press(wxEVT_SPIN_UP);
    press(wxEVT_SPIN_UP);
    EXPECT_EQ(Text(Page::IDC_AUTO_TIME), "9");
    // An empty edit counts as 0, and a step down from there would be -1, so the result is held at
    // 0.
    SetText(sheet_, Page::IDC_AUTO_TIME, "");
    press(wxEVT_SPIN_DOWN);
    EXPECT_EQ(Text(Page::IDC_AUTO_TIME), "0");  // not below 0
}

TEST_F(OptionsSheetTest, RestoreDefaultsGivesGreenAndRedAtOk) {
    Open("[GridColor]\nInGrid=5\nOutGrid=6\n");
    // The button only changes the two swatches and the page's values; the file follows at OK.
    number_test::Press(sheet_, Page::IDC_DEFAULT_COLORS);
    EXPECT_EQ(SwatchColour(sheet_, Page::IDC_IN_GRID), wxColour(0, 100, 0));
    EXPECT_EQ(SwatchColour(sheet_, Page::IDC_OUT_GRID), wxColour(100, 0, 0));
    EXPECT_EQ(IniValue("GridColor", "InGrid"), "5");  // nothing written before OK
    number_test::Press(sheet_, zt::IDOK);
    // Green is the second byte of the stored number: 100 * 256 = 25600. Red is the low byte, so
    // the dark red is stored as 100.
    EXPECT_EQ(IniValue("GridColor", "InGrid"), "25600");
    EXPECT_EQ(IniValue("GridColor", "OutGrid"), "100");
}

// The sheet run by the main frame's command 32701 over a design whose views show the
// grid.
class OptionsCommandTest : public korvane_test::FrameWithDesign {
protected:
    OptionsCommandTest() : FrameWithDesign({.ini = "[Tip]\nShow=3\n"}) {}

    // Runs command 32701; `script` fills the modal sheet, which is then confirmed.
    void RunOptions(const std::function<void(COptionsDlg&)>& script) {
        // Set by the queued call and checked at the end, so a command that opens no sheet fails
        // the test instead of passing with the script never run.
        bool found = false;
        wxTimer guard;
        // If the script or the OK press leaves the sheet open, its modal loop would never return.
        // The guard then ends it, and the test goes on to fail on its checks.
        guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* sheet = dynamic_cast<COptionsDlg*>(top); sheet && sheet->IsModal()) sheet->EndModal(wxID_ABORT);
        });
        guard.StartOnce(zt_test::kHangLimitMs);
        // Handling the command does not return until the sheet closes, so the script has to be
        // queued first. It then runs inside the sheet's own modal loop, while the locals it refers
        // to are still alive.
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows) {
                auto* sheet = dynamic_cast<COptionsDlg*>(top);
                if (sheet == nullptr || !sheet->IsModal()) continue;
                found = true;
                script(*sheet);
                // OK is pressed here for every script, so a script must leave fields that OK
                // accepts; otherwise the sheet stays open until the guard ends it.
                number_test::Press(sheet, zt::IDOK);
            }
        });
        wxCommandEvent options(wxEVT_MENU, 32701);
        options.SetEventObject(frame_);
        frame_->GetEventHandler()->ProcessEvent(options);
        guard.Stop();
        EXPECT_TRUE(found);
    }
};

TEST_F(OptionsCommandTest, AutoTimeStopsAndRestartsTheAutoSaveTimer) {
    wxMenuBar* bar = frame_->GetMenuBar();
    // Menu items get their enabled state from update events, so these are sent for each menu
    // before the state is read.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    EXPECT_TRUE(bar->IsEnabled(32701));

    // Zero minutes means no auto-save: the running timer is stopped, not set to an interval of 0.
    RunOptions([](COptionsDlg& sheet) { SetText(&sheet, Page::IDC_AUTO_TIME, "0"); });
    EXPECT_FALSE(frame_->IsTimerRunning(kAutoSaveTimer));
    RunOptions([](COptionsDlg& sheet) { SetText(&sheet, Page::IDC_AUTO_TIME, "5"); });
    // Minutes become milliseconds: 5 * 60 * 1000 = 300000. The stopped timer is started again
    // without reopening the design.
    EXPECT_EQ(frame_->GetTimerInterval(kAutoSaveTimer), 300'000u);
    EXPECT_EQ(IniValue("Save", "AutoTime"), "5");
    // No number of minutes within a day is refused, and the sheet stays open until one is.
    zt::ScriptedMessageBoxes boxes;
    RunOptions([](COptionsDlg& sheet) {
        // The first two are not whole numbers, and a number followed by text is refused, not read
        // as 2. 1441 is one more than the 1440 minutes of a day.
        for (const char* refused : {"abc", "2 min", "1441"}) {
            SetText(&sheet, Page::IDC_AUTO_TIME, refused);
            number_test::Press(&sheet, zt::IDOK);
            EXPECT_TRUE(sheet.IsModal()) << refused;
        }
        // RunOptions presses OK once more after the script, and this value lets that press close
        // the sheet.
        SetText(&sheet, Page::IDC_AUTO_TIME, "2");
    });
    EXPECT_EQ(frame_->GetTimerInterval(kAutoSaveTimer), 120'000u);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个整数。");
    EXPECT_EQ(boxes.shown[1].text, "请输入一个整数。");
    EXPECT_EQ(boxes.shown[2].text, "请输入一个介于 0 和 1440 之间的整数。");
}

TEST_F(OptionsCommandTest, RightDragSetsDisplayBit30AtOk) {
    // The other bits are kept aside so that both checks compare the full flags: only the
    // right-drag bit may change, whichever way it is switched.
    const uint32_t others = frame_->GetDisplayFlags() & ~kRightDragPans;
    RunOptions([](COptionsDlg& sheet) {
        EXPECT_FALSE(zt::ui::IsDlgButtonChecked(&sheet, Page::IDC_RIGHT_DRAG));
        Check(&sheet, Page::IDC_RIGHT_DRAG, true);
    });
    EXPECT_EQ(frame_->GetDisplayFlags(), others | kRightDragPans);
    RunOptions([](COptionsDlg& sheet) {
        // A newly opened sheet shows the box ticked, so it reflects what the previous OK applied.
        EXPECT_TRUE(zt::ui::IsDlgButtonChecked(&sheet, Page::IDC_RIGHT_DRAG));
        Check(&sheet, Page::IDC_RIGHT_DRAG, false);
    });
    EXPECT_EQ(frame_->GetDisplayFlags(), others);
}

// Counts exact matches only, so the colour must be in the raster's own pixel format; each
// comparison adds 1 or 0.
size_t CountPixels(const draw::Raster& raster, uint32_t colour) {
    size_t n = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) n += raster.At(x, y) == colour;
    return n;
}

TEST_F(OptionsCommandTest, OpenViewsDrawTheNewGridColoursAtOnce) {
    // The cast gives null if the page holds another kind of view under this number, and the
    // assertions below then stop the test.
    auto* pattern = dynamic_cast<CKorvaneView*>(page_->GetView(4));
    auto* strip = dynamic_cast<COptView*>(page_->GetView(8));
    ASSERT_NE(pattern, nullptr);
    ASSERT_NE(strip, nullptr);
    // RGB puts red in the low byte and the raster has its own order, so the colours are converted
    // before they are compared with pixels.
    const uint32_t inner = draw::XrgbFromColorRef(zt::RGB(0, 100, 0));
    const uint32_t outer = draw::XrgbFromColorRef(zt::RGB(100, 0, 0));
    // Before its first drawing a view has an empty frame, in which a count of 0 would prove
    // nothing.
    ASSERT_TRUE(PumpUntil([&] { return pattern->LastFrame().width() > 0 && strip->LastFrame().width() > 0; }));
    // The inner colour must be absent at first, so that finding it later shows that the new
    // setting was drawn.
    ASSERT_EQ(CountPixels(pattern->LastFrame(), inner), 0u);
    ASSERT_EQ(CountPixels(strip->LastFrame(), inner), 0u);

    RunOptions([](COptionsDlg& sheet) { number_test::Press(&sheet, Page::IDC_DEFAULT_COLORS); });

    for (const auto* view : {static_cast<const wxWindow*>(pattern), static_cast<const wxWindow*>(strip)}) {
        // The frame is fetched anew at each poll, since the views draw again while events are
        // pumped. The two view classes are held here as plain windows, so the pointer decides
        // which one to ask.
        const auto frame = [&]() -> const draw::Raster& {
            return view == pattern ? pattern->LastFrame() : strip->LastFrame();
        };
        // The test asks for no redraw itself: the new colours have to appear as a result of OK
        // alone.
        EXPECT_TRUE(PumpUntil([&] { return CountPixels(frame(), inner) > 0 && CountPixels(frame(), outer) > 0; }))
            << (view == pattern ? "pattern view" : "strip view");
    }
}

}  // namespace options_dlg_test
}  // namespace korvane
