// The compile command from the menu: the design's compile dialog, its start button,
// the information window's lines and totals, the machine files, the strip's carrier
// section, and a compile that a check stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "korvane/app/korvane_document.h"
#include "korvane/compile/run_compile.h"
#include "korvane/controls/color_list_box.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/dialogs/compile_option_dlg.h"
#include "korvane/dialogs/gauze_group_dlg.h"
#include "korvane/dialogs/info_dlg.h"
#include "korvane/dialogs/machine_type_page.h"
#include "korvane/dialogs/multi_piece_page.h"
#include "korvane/dialogs/struct_page.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/frame/core/main_frame_presence.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace compile_command_test {

namespace fs = std::filesystem;

constexpr int kCompile = 32780;
constexpr int kFileClose = 57602;
constexpr uint32_t kKind1 = 1u << kMachineKindShift;
constexpr uint8_t kFrontKnit = 1;
constexpr int kCarrierSection = 14;
constexpr int kCloseAfterSuccess = 1270;

struct Line {
    std::string text;
    zt::COLORREF colour;
};

class CompileCommandTest : public korvane_test::FrameWithDesign {
protected:
    // A one-system machine with controller type 0: four rows of front knitting with
    // carrier 1 over needles 1-20, ending on row 4, saved as piece.sch.
    void SetUp() override {
        FrameWithDesign::SetUp();
        auto* pattern = page_->GetView(4);
        pattern->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == pattern; }));
        Doc().SetMachineFlags(kKind1);
        for (int r = 0; r < 4; ++r) {
            std::fill_n(Doc().GetPlane(0) + r * Doc().GetRowStride(), 20, kFrontKnit);
            Strip(r)[ZT_OPT::kGauze1] = 1;
        }
        Strip(3)[ZT_OPT::kEndMark] = 1;
        Document().SetPathName(Project("piece.sch"), false);
    }

    CKorvaneDocument& Document() { return *frame_->GetActiveDocument(); }
    CKorvaneDoc& Doc() { return Document().Doc(); }
    uint8_t* Strip(int r) { return Doc().GetOptData() + r * kStripStride; }
    std::string Project(const std::string& name) const { return work_ / name; }
    COptView& StripView() const { return *dynamic_cast<COptView*>(page_->GetView(8)); }
    CCompileHostDlg* Host() { return Document().GetCompileHost(); }

    bool Command(int id) { return zt::ui::SendCommand(id, frame_); }
    void Start() { number_test::Press(Host(), CCompileHostDlg::IDC_START); }
    bool Shown(int id) { return Host()->GetDlgItem(id)->IsShown(); }

    std::vector<Line> Lines() {
        auto* list = dynamic_cast<CColorListBox*>(Host()->GetInfo()->GetDlgItem(1412));
        std::vector<Line> lines;
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            lines.push_back({list->GetText(i).utf8_string(), list->GetItemData(i)});
        return lines;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Line& line : Lines()) texts.push_back(line.text);
        return texts;
    }
    std::string InfoField(int id) { return Host()->GetInfo()->GetDlgItemText(id); }
    void SetCloseAfterSuccess(bool close) {
        auto* box = dynamic_cast<wxCheckBox*>(Host()->GetOptionSheet()->GetPage(0)->FindWindow(kCloseAfterSuccess));
        ASSERT_NE(box, nullptr);
        box->SetValue(close);
    }
    std::vector<uint8_t> Plane(int p) { return {Doc().GetPlane(p), Doc().GetPlane(p) + Doc().GetPlaneSize()}; }

    // The strip away from its carrier section, and that section's position.
    int MoveStripAway() {
        StripView().ScrollToSect(kCarrierSection);
        const int carriers = StripView().GetScrollTargetX();
        StripView().ScrollToSect(0);
        EXPECT_NE(StripView().GetScrollTargetX(), carriers);
        return carriers;
    }

    zt_test::NoWarningPause noPause_;
    zt_test::TempFolder work_;
};

// The last value the compiler sent with `message`.
int LastCount(const RecordingHost& host, uint32_t message) {
    int count = -1;
    for (const auto& sent : host.output.sent) {
        if (sent.msg == message) count = static_cast<int>(sent.lParam);
    }
    return count;
}

TEST_F(CompileCommandTest, CompilesFromTheMenuIntoTheInformationWindow) {
    ASSERT_TRUE(Command(kCompile));
    CCompileHostDlg* host = Host();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetTitle().utf8_string(), "解译");
    EXPECT_TRUE(host->GetOptionSheet()->IsShown());
    EXPECT_FALSE(host->GetInfo()->IsShown());
    EXPECT_TRUE(Shown(wxID_CANCEL));
    EXPECT_TRUE(Shown(CCompileHostDlg::IDC_START));
    EXPECT_FALSE(Shown(wxID_OK));
    SetCloseAfterSuccess(false);
    const int carriers = MoveStripAway();

    Start();
    EXPECT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetTitle().utf8_string(), "信息视窗");
    EXPECT_TRUE(host->GetInfo()->IsShown());
    EXPECT_FALSE(host->GetOptionSheet()->IsShown());
    EXPECT_TRUE(Shown(wxID_OK));
    EXPECT_FALSE(Shown(wxID_CANCEL));
    EXPECT_FALSE(Shown(CCompileHostDlg::IDC_START));
    const std::vector<Line> lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "编译开始...");
    EXPECT_EQ(lines[1].text, "文件保存中...");
    EXPECT_EQ(lines.back().text, "编译通过");
    for (const Line& line : lines) EXPECT_EQ(line.colour, 0u) << line.text;
    EXPECT_EQ(StripView().GetScrollTargetX(), carriers);

    // The same design compiled without windows writes the same files and counts.
    const auto dat = zt_test::ReadAll(Project("piece.dat"));
    const auto con = zt_test::ReadAll(Project("piece.con"));
    ASSERT_TRUE(dat.has_value());
    ASSERT_TRUE(con.has_value());
    fs::remove(Project("piece.dat"));
    fs::remove(Project("piece.con"));
    RecordingHost headless;
    headless.shoeKnitting = host->ShoeKnitting();
    ASSERT_TRUE(RunCompile(
        Doc(), headless, Document().GetTitle(),
        [](const std::string&, std::string&) { return false; }, HasMainFrame()));
    EXPECT_EQ(zt_test::ReadAll(Project("piece.dat")), dat);
    EXPECT_EQ(zt_test::ReadAll(Project("piece.con")), con);
    // Every line of the driver, in its order, between the compiler's.
    std::vector<std::string> texts = Texts();
    auto at = texts.begin();
    for (const std::string& text : headless.Texts()) {
        at = std::find(at, texts.end(), text);
        ASSERT_NE(at, texts.end()) << text;
    }
    EXPECT_EQ(InfoField(1319), std::to_string(LastCount(headless, ZT_MSG_DAT_LINES)));
    EXPECT_EQ(InfoField(1320), std::to_string(LastCount(headless, ZT_MSG_CON_LINES)));
    EXPECT_GT(LastCount(headless, ZT_MSG_DAT_LINES), 0);
    EXPECT_EQ(InfoField(1344), "0");
    EXPECT_TRUE(Doc().Warnings().empty());

    // "关闭(&O)" only hides the dialog.
    number_test::Press(host, wxID_OK);
    EXPECT_FALSE(host->IsShown());
    EXPECT_EQ(Host(), host);
}

TEST_F(CompileCommandTest, WithCloseAfterSuccessACleanCompileHidesTheDialog) {
    ASSERT_TRUE(Command(kCompile));
    SetCloseAfterSuccess(true);
    Start();
    EXPECT_TRUE(fs::exists(Project("piece.dat")));
    EXPECT_TRUE(Doc().Warnings().empty());
    EXPECT_FALSE(Host()->IsShown());
}

TEST_F(CompileCommandTest, ASecondCommandReusesTheDialogAndReloadsOnlyTheMultiPiecePage) {
    ASSERT_TRUE(Command(kCompile));
    CCompileHostDlg* host = Host();
    number_test::Press(host, wxID_CANCEL);
    EXPECT_FALSE(host->IsShown());
    // Typed on the structure page, never saved; the design gets a second piece.
    auto* typed = dynamic_cast<wxTextCtrl*>(host->GetOptionSheet()->GetPage(1)->FindWindow(1117));
    ASSERT_NE(typed, nullptr);
    typed->ChangeValue("7");
    Doc().MultiKnit().bPieces = 1;
    auto* multiPiece = dynamic_cast<CMultiPiecePage*>(host->GetOptionSheet()->GetPage(2));
    ASSERT_NE(multiPiece, nullptr);
    EXPECT_EQ(multiPiece->Table().pieces, 0);

    ASSERT_TRUE(Command(kCompile));
    EXPECT_EQ(Host(), host);
    EXPECT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetTitle().utf8_string(), "解译");
    EXPECT_EQ(multiPiece->Table().pieces, 1);
    EXPECT_EQ(typed->GetValue(), "7");
}

// The frame's compile key comes the same way; the dialog goes with its design.
TEST_F(CompileCommandTest, TheCompileKeyOpensTheDialogWhichClosesWithTheDesign) {
    Document().DoKeyCommand(kCompile);
    CCompileHostDlg* host = Host();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetTitle().utf8_string(), "解译");
    // Owned by the main window, in front of it.
    EXPECT_EQ(host->GetParent(), frame_);
    bool destroyed = false;
    host->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == host) destroyed = true;
        event.Skip();
    });
    number_test::Press(host, wxID_CANCEL);
    messages_.Answer(zt::IDNO);
    ASSERT_TRUE(Command(kFileClose));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return destroyed; }));
}

TEST_F(CompileCommandTest, AFailedCheckShowsRedAndLeavesFilesPlanesAndStrip) {
    Strip(1)[ZT_OPT::kTranSpeed] = 33;
    // Machine files of an earlier compile stay as they were.
    ASSERT_TRUE(zt::WriteFileAtomic(Project("piece.dat"), std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(Command(kCompile));
    SetCloseAfterSuccess(true);
    const std::vector<uint8_t> planes[3] = {Plane(0), Plane(1), Plane(2)};
    const int carriers = MoveStripAway();
    const int away = StripView().GetScrollTargetX();

    Start();
    const std::vector<Line> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "第2行翻针时速度错误值(1-32)");
    EXPECT_EQ(lines.back().colour, 0x0000FFu);
    EXPECT_TRUE(Host()->IsShown());
    EXPECT_TRUE(Shown(wxID_OK));
    EXPECT_EQ(zt_test::ReadAll(Project("piece.dat")), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_FALSE(fs::exists(Project("piece.con")));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Plane(p), planes[p]) << p;
    EXPECT_EQ(StripView().GetScrollTargetX(), away);
    EXPECT_NE(away, carriers);
}

// Carriers 3 and 9 on two pieces, carrier 9 replaced by 3 in the second: the table
// cannot be applied, and the start button stops before anything is saved.
TEST_F(CompileCommandTest, AnInvalidMultiPieceTableStopsTheStartButton) {
    Strip(0)[ZT_OPT::kGauze1] = 3;
    Strip(1)[ZT_OPT::kGauze1] = 3;
    Strip(2)[ZT_OPT::kGauze1] = 11;
    Strip(3)[ZT_OPT::kGauze1] = 11;
    Doc().MultiKnit().bPieces = 1;
    const tagMultiKnit before = Doc().MultiKnit();
    const uint32_t flags = Doc().GetMachineFlags();
    const auto ini = zt_test::ReadAll(program_.Path() + "/zt.ini");
    ASSERT_TRUE(Command(kCompile));
    auto* multiPiece = dynamic_cast<CMultiPiecePage*>(Host()->GetOptionSheet()->GetPage(2));
    ASSERT_NE(multiPiece, nullptr);
    ASSERT_EQ(multiPiece->Table().rows, 2);
    multiPiece->Send(zt::WM_USER + 107, (1 << 16) | 1, 3 - 1);
    EXPECT_EQ(multiPiece->CheckSettings(), -3);

    Start();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "多片编织设置有误");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type & zt::MB_ICONERROR, zt::MB_ICONERROR);
    EXPECT_EQ(Host()->GetTitle().utf8_string(), "解译");
    EXPECT_FALSE(fs::exists(Project("piece.sch")));
    EXPECT_FALSE(fs::exists(Project("piece.dat")));
    EXPECT_EQ(zt_test::ReadAll(program_.Path() + "/zt.ini"), ini);
    EXPECT_EQ(Doc().GetMachineFlags(), flags);
    EXPECT_EQ(std::memcmp(&Doc().MultiKnit(), &before, sizeof before), 0);
}

// "常规" shows the design's option word at every command: a machine type chosen and
// cancelled is not written by a later start over a kind the design got meanwhile.
TEST_F(CompileCommandTest, ACancelledMachineTypeIsNotWrittenByALaterStart) {
    ASSERT_TRUE(Command(kCompile));
    wxWindow* page = Host()->GetOptionSheet()->GetPage(0);
    auto* twoSystems = dynamic_cast<wxRadioButton*>(page->FindWindow(CMachineTypePage::IDC_SYSTEM_2));
    auto* onePlusOne = dynamic_cast<wxRadioButton*>(page->FindWindow(CMachineTypePage::IDC_SYSTEM_1P1));
    ASSERT_NE(twoSystems, nullptr);
    ASSERT_NE(onePlusOne, nullptr);
    ASSERT_TRUE(onePlusOne->GetValue());
    twoSystems->SetValue(true);
    number_test::Press(Host(), wxID_CANCEL);
    EXPECT_EQ(Doc().GetMachineFlags(), kKind1);

    ASSERT_TRUE(Command(kCompile));
    EXPECT_TRUE(onePlusOne->GetValue());
    EXPECT_FALSE(twoSystems->GetValue());
    Start();
    EXPECT_EQ(Doc().GetMachineFlags() >> kMachineKindShift & 0xFu, 1u);
}

// 组织 > 纱嘴避让 beyond a byte: the framework's message, and 开始 stops there with the
// field in sight and focused: nothing is saved, stored or compiled.
TEST_F(CompileCommandTest, ARefusedNumberStopsTheStartButtonOnItsField) {
    const auto ini = zt_test::ReadAll(program_.Path() + "/zt.ini");
    ASSERT_TRUE(Command(kCompile));
    CCompileOptionDlg* sheet = Host()->GetOptionSheet();
    wxWindow* structure = sheet->GetPage(1);
    auto* avoid = dynamic_cast<wxTextCtrl*>(structure->FindWindow(CStructPage::IDC_AVOID_LENGTH));
    ASSERT_NE(avoid, nullptr);
    ASSERT_FALSE(structure->IsShown()) << "the first page is in sight";
    for (const char* typed : {"300", "-5"}) {
        SCOPED_TRACE(typed);
        messages_.shown.clear();
        avoid->ChangeValue(typed);
        Start();
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, "请输入一个介于 0 和 255 之间的整数。");
        EXPECT_EQ(Host()->GetTitle().utf8_string(), "解译");
        EXPECT_TRUE(Host()->IsShown());
        EXPECT_TRUE(Shown(CCompileHostDlg::IDC_START));
        EXPECT_FALSE(fs::exists(Project("piece.sch")));
        EXPECT_FALSE(fs::exists(Project("piece.dat")));
        EXPECT_EQ(zt_test::ReadAll(program_.Path() + "/zt.ini"), ini);
        EXPECT_TRUE(structure->IsShown()) << "the page of the field";
        EXPECT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == avoid; }));
    }
    // In range, the compile runs with it.
    avoid->ChangeValue("20");
    Start();
    EXPECT_TRUE(fs::exists(Project("piece.dat")));
    EXPECT_EQ(TheSettings().Int(setting::kCompileHllwLen), 20);
}

// While 解译 is shown the rest of the program takes no command: the main window and the
// design's other dialogs are disabled, also while it shows the information window,
// until it is closed; so its design cannot close under it and no window opens behind it.
TEST_F(CompileCommandTest, WhileTheDialogIsShownTheRestOfTheProgramTakesNoCommand) {
    ASSERT_TRUE(Command(36009));  // "纱嘴组": a modeless dialog of the design
    wxWindow* groups = Document().GetGauzeGroupDlg();
    ASSERT_NE(groups, nullptr);
    ASSERT_TRUE(frame_->IsEnabled());
    ASSERT_TRUE(groups->IsEnabled());

    ASSERT_TRUE(Command(kCompile));
    CCompileHostDlg* host = Host();
    EXPECT_FALSE(frame_->IsEnabled());
    EXPECT_FALSE(groups->IsEnabled());
    EXPECT_TRUE(host->IsEnabled());
    number_test::Press(host, wxID_CANCEL);
    EXPECT_FALSE(host->IsShown());
    EXPECT_TRUE(frame_->IsEnabled());
    EXPECT_TRUE(groups->IsEnabled());

    ASSERT_TRUE(Command(kCompile));
    SetCloseAfterSuccess(false);
    Start();
    ASSERT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetTitle().utf8_string(), "信息视窗");
    EXPECT_TRUE(fs::exists(Project("piece.dat")));
    EXPECT_FALSE(frame_->IsEnabled());
    number_test::Press(host, wxID_OK);
    EXPECT_TRUE(frame_->IsEnabled());
    EXPECT_TRUE(groups->IsEnabled());

    // A run that closes the dialog after success gives the program back too.
    ASSERT_TRUE(Command(kCompile));
    SetCloseAfterSuccess(true);
    Start();
    EXPECT_FALSE(host->IsShown());
    EXPECT_TRUE(frame_->IsEnabled());
}

}  // namespace compile_command_test
}  // namespace korvane
