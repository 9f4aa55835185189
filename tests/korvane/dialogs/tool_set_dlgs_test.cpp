// The tool option dialogs: what they show on opening, what their controls enable, and
// what OK writes to the settings file and the tool settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

#include "korvane/dialogs/fill_pic_set_dlg.h"
#include "korvane/dialogs/fill_set_dlg.h"
#include "korvane/dialogs/insert_del_set_dlg.h"
#include "korvane/dialogs/line_set_dlg.h"
#include "korvane/dialogs/point_set_dlg.h"
#include "korvane/dialogs/rhombus_set_dlg.h"
#include "korvane/dialogs/rotate_set_dlg.h"
#include "korvane/dialogs/zoom_set_dlg.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace tool_set_dlgs_test {

using number_test::Press;
using number_test::RunModal;
using Dialog = zt::ui::ZtDialog<wxDialog>;

using korvane_test::Click;

// The checked buttons and enabled controls among `ids`, as "id" and "id+" / "id-".
std::string Checked(Dialog* dialog, std::initializer_list<int> ids) {
    // Ids come out in the order given, each followed by a blank, so the expected strings end in a
    // blank too.
    std::string out;
    for (int id : ids) {
        if (dialog->IsDlgButtonChecked(id)) out += std::to_string(id) + " ";
    }
    return out;
}
// Needs each id to exist in the dialog, as the control is used without a null check.
std::string Enabled(Dialog* dialog, std::initializer_list<int> ids) {
    std::string out;
    for (int id : ids) out += std::to_string(id) + (dialog->GetDlgItem(id)->IsEnabled() ? "+ " : "- ");
    return out;
}

// Reads the file itself, not the settings in memory, and gives no value for a missing key. That
// lets a test tell "not written" from "written as 0".
std::optional<std::string> Stored(const zt_test::ScopedProgramFolder& program, const char* section, const char* key) {
    return zt::FindProfileValue(section, key, program / "zt.ini");
}

// Each ratio is applied to the size the dialog opened with, not to the one shown last. From 7 x 5,
// entry 2 gives 3 x 2 (half, rounded down), entry 3 gives 10 x 7 (one and a half), entry 4 gives
// 14 x 10, and entry 0 returns to 7 x 5.
TEST(ToolSetDlgsTest, ZoomListScalesTheOpeningSizeAndOkStoresTheBoxes) {
    zt_test::ScopedProgramFolder program;
    // The paint toolbar puts the selection's size, here 7 x 5, into the zoom size.
    TheToolSettings().g_nZoomWidth = 7;
    TheToolSettings().g_nZoomHeight = 5;
    auto* dialog = new CZoomSetDlg;
    auto* ratio = dynamic_cast<wxChoice*>(dialog->GetDlgItem(CZoomSetDlg::IDC_RATIO));
    ASSERT_NE(ratio, nullptr);
    std::vector<std::string> shown;
    auto show = [&] {
        shown.push_back(dialog->GetDlgItemText(CZoomSetDlg::IDC_WIDTH) + " " +
                        dialog->GetDlgItemText(CZoomSetDlg::IDC_HEIGHT));
    };
    const int result = RunModal(dialog, [&] {
        shown.push_back(ratio->GetStringSelection().utf8_string());
        show();
        // The order is mixed on purpose for the check: scaling the previous result would turn 3 x
        // 2 into 4 x 3 at the second step instead of 10 x 7.
        for (int item : {2, 3, 4, 1, 0}) {
            ratio->SetSelection(item);
            // SetSelection alone sends no event, so the choice event is made by hand to run the
            // dialog's handler.
            wxCommandEvent change(wxEVT_CHOICE, CZoomSetDlg::IDC_RATIO);
            change.SetEventObject(ratio);
            change.SetInt(item);
            ratio->ProcessWindowEvent(change);
            show();
        }
        // Typed over the size that entry 0 brought back, so OK must take the text in the boxes and
        // not the ratio's result.
        dialog->SetDlgItemText(CZoomSetDlg::IDC_WIDTH, "12");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, (std::vector<std::string>{"选择比列", "7 5", "3 2", "10 7", "14 10", "1 1", "7 5"}));
    EXPECT_EQ(Stored(program, "ZOOM", "WIDTH"), "12");
    EXPECT_EQ(Stored(program, "ZOOM", "HEIGHT"), "5");
    EXPECT_EQ(TheToolSettings().g_nZoomWidth, 12);
    EXPECT_EQ(TheToolSettings().g_nZoomHeight, 5);
    dialog->Destroy();
}

// The typed 40 must reach neither the tool settings nor the file. The opening "0 0" shows that a
// size of zero is shown as it is.
TEST(ToolSetDlgsTest, ZoomCancelKeepsTheSizeAndWritesNothing) {
    zt_test::ScopedProgramFolder program;
    TheToolSettings().g_nZoomWidth = 0;
    TheToolSettings().g_nZoomHeight = 0;
    auto* dialog = new CZoomSetDlg;
    std::string shown;
    const int result = RunModal(dialog, [&] {
        shown = dialog->GetDlgItemText(CZoomSetDlg::IDC_WIDTH) + " " + dialog->GetDlgItemText(CZoomSetDlg::IDC_HEIGHT);
        dialog->SetDlgItemText(CZoomSetDlg::IDC_WIDTH, "40");
        Press(dialog, wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(shown, "0 0");
    EXPECT_EQ(TheToolSettings().g_nZoomWidth, 0);
    EXPECT_FALSE(Stored(program, "ZOOM", "WIDTH"));
    dialog->Destroy();
}

// Separates two reactions. A 0 brings up a warning but is accepted and stored, while an empty
// field gives no warning when it is emptied and is refused when OK is pressed.
TEST(ToolSetDlgsTest, InsertDeleteWarnsOfZeroAndOkStoresTheNumbers) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[InsertDelSet]\nDelColNum=0\nDelRowAll=0\n"));
    // Created before the dialog, so it also catches the warning raised while the dialog opens.
    zt::ScriptedMessageBoxes boxes;
    auto* dialog = new CInsertDelSetDlg;
    std::vector<std::string> opened;
    size_t warningsAtOpening = 0;
    bool stayedOpen = false;
    const int result = RunModal(dialog, [&] {
        warningsAtOpening = boxes.shown.size();  // the stored 0 shows and is warned about
        // The eight number fields have consecutive ids, so the loop reads them in order; the last
        // is DelColNum with its stored 0.
        for (int id = CInsertDelSetDlg::IDC_INSERT_ROW_INTER; id <= CInsertDelSetDlg::IDC_DEL_COL_NUM; ++id) {
            opened.push_back(dialog->GetDlgItemText(id));
        }
        // Of the two boxes only the column one (1216) is checked: the file switches the row one
        // off, and the column key is missing, so its default applies.
        opened.push_back(Checked(dialog, {CInsertDelSetDlg::IDC_DEL_ROW_ALL, CInsertDelSetDlg::IDC_DEL_COL_ALL}));
        dialog->SetDlgItemText(CInsertDelSetDlg::IDC_INSERT_ROW_NUM, "0");   // warned
        dialog->SetDlgItemText(CInsertDelSetDlg::IDC_INSERT_ROW_INTER, "");  // empty: no warning
        dialog->SetDlgItemText(CInsertDelSetDlg::IDC_DEL_ROW_INTER, "3");
        // The box was checked at opening, so this click clears it and DelColAll=0 is written.
        Click(dialog, CInsertDelSetDlg::IDC_DEL_COL_ALL);
        Press(dialog, wxID_OK);  // the empty number is refused
        stayedOpen = dialog->IsModal();
        // Replaces the empty text so that the second OK can pass. The leading zero is dropped and
        // the file gets 4.
        dialog->SetDlgItemText(CInsertDelSetDlg::IDC_INSERT_ROW_INTER, "04");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(opened, (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", "0", "1216 "}));
    EXPECT_EQ(warningsAtOpening, 1u);
    // Three boxes in order: the stored 0 at opening, the 0 typed for the row number, and the empty
    // field refused by the first OK.
    ASSERT_EQ(boxes.shown.size(), 3u);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(boxes.shown[i].text, "数据必须大于0");
        EXPECT_EQ(boxes.shown[i].caption, "信息");
        EXPECT_EQ(boxes.shown[i].type, zt::MB_OK | zt::MB_ICONWARNING);
    }
    EXPECT_EQ(boxes.shown[2].text, "请输入一个整数。");
    // The changed numbers as numbers, after the stored ones; what was left as shown stays.
    EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"),
              "[InsertDelSet]\nDelColNum=0\nDelRowAll=0\n"
              "InsertRowNum=0\nInsertRowInter=4\nDelRowInter=3\nDelColAll=0\n");
    dialog->Destroy();
}

// BASE=7 and PRIORITY=5 fit no button, so each group shows its first one. The file keeps both odd
// values, while the drawing settings get base 0 and width first.
TEST(ToolSetDlgsTest, DiamondOpensOnStoredValuesOutsideTheirRangesAsZero) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[RHOMBUSSET]\nBASE=7\nPRIORITY=5\nWIDTH=3\nDELTAY=2\n"));
    // The settings are shared by the whole process; the reset makes sure that the values checked
    // at the end come from this dialog.
    TheToolSettings().draw = DrawSettings{};
    auto* dialog = new CRhombusSetDlg;
    const std::initializer_list<int> sizeIds = {CRhombusSetDlg::IDC_WIDTH, CRhombusSetDlg::IDC_WIDTH_FIRST,
                                                CRhombusSetDlg::IDC_DELTA_Y};
    std::string checked, before, after;
    const int result = RunModal(dialog, [&] {
        checked = Checked(dialog, {1233, 1234, 1235, 1236, 1237, 1238, 1265});
        before = Enabled(dialog, sizeIds);
        Click(dialog, CRhombusSetDlg::IDC_SIZED);
        // The same three controls are read before and after the click, which shows that the size
        // switch alone enables them.
        after = Enabled(dialog, sizeIds);
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(checked, "1233 1237 ");
    EXPECT_EQ(before, "1117- 1237- 1121- ");
    EXPECT_EQ(after, "1117+ 1237+ 1121+ ");
    // Left as shown, they stay as stored; the shapes take them as a start does.
    EXPECT_EQ(Stored(program, "RHOMBUSSET", "BASE"), "7");
    EXPECT_EQ(Stored(program, "RHOMBUSSET", "PRIORITY"), "5");
    // The size switch is the one control the user changed, and it is written beside the untouched
    // keys.
    EXPECT_EQ(Stored(program, "RHOMBUSSET", "SIZE"), "1");
    EXPECT_EQ(Stored(program, "RHOMBUSSET", "WIDTH"), "3");
    const DrawSettings& draw = TheToolSettings().draw;
    EXPECT_EQ(draw.g_nShapeBase, 0);
    EXPECT_EQ(draw.g_bShapeSized, 1);
    EXPECT_EQ(draw.g_bShapeWidthFirst, 1);
    EXPECT_EQ(draw.g_nShapeWidth, 3);
    EXPECT_EQ(draw.g_nShapeDeltaY, 2);
    dialog->Destroy();
}

// In these dialogs a button's id is the first id of its group plus the stored value. STANDARD=3 is
// therefore 1235 + 3 = 1238, while -1 and 4 fall outside the group and show 1235.
TEST(ToolSetDlgsTest, FillDialogsShowAStoredStyleOutsideItsGroupAsTheFirstButton) {
    struct Case {
        const char* ini;
        std::string checked;
    };
    const Case cases[] = {
        {"[FILLPICSET]\nSTYLE=5\nSTANDARD=-1\n", "1233 1235 "},
        {"[FILLPICSET]\nSTYLE=1\nSTANDARD=4\n", "1234 1235 "},
        {"[FILLPICSET]\nSTYLE=1\nSTANDARD=3\n", "1234 1238 "},
        {"", "1233 1236 "},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder program;
        ASSERT_TRUE(program.WriteIni(c.ini));
        // Built inside the loop, after the ini is written, since the dialog reads the file's
        // values when it opens.
        auto* dialog = new CFillPicSetDlg;
        std::string checked;
        RunModal(dialog, [&] {
            checked = Checked(dialog, {1233, 1234, 1235, 1236, 1237, 1238});
            Press(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(checked, c.checked) << c.ini;
        dialog->Destroy();
    }
    // An out-of-range style and a missing one both show the first button with the code box
    // disabled. Style 2 selects 1235, the mode that uses a code, so the box is enabled.
    for (const Case& c : {Case{"[FILLSET]\nSTYLE=7\nCODE=40\n", "1233 1117- "}, Case{"", "1233 1117- "},
                          Case{"[FILLSET]\nSTYLE=2\nCODE=40\n", "1235 1117+ "}}) {
        zt_test::ScopedProgramFolder program;
        ASSERT_TRUE(program.WriteIni(c.ini));
        auto* dialog = new CFillSetDlg;
        std::string checked;
        RunModal(dialog, [&] {
            checked = Checked(dialog, {1233, 1234, 1235}) + Enabled(dialog, {CFillSetDlg::IDC_CODE});
            Press(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(checked, c.checked) << c.ini;
        dialog->Destroy();
    }
}

// Only the corner is clicked. STYLE=5 shows as the first button but was not changed, so the file
// and the tool both keep 5, not the 0 that button stands for.
TEST(ToolSetDlgsTest, PictureFillKeepsAStyleLeftAsShownAndTakesAChangedCorner) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[FILLPICSET]\nSTYLE=5\nSTANDARD=1\n"));
    TheToolSettings() = ToolSettings{};
    auto* dialog = new CFillPicSetDlg;
    const int result = RunModal(dialog, [&] {
        Click(dialog, CFillPicSetDlg::IDC_BASE_LAST);  // "右下角"
        Press(dialog, wxID_OK);
    });
    dialog->Destroy();
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"), "[FILLPICSET]\nSTYLE=5\nSTANDARD=3\n");
    // The tool takes them as a start reads them.
    EXPECT_EQ(TheToolSettings().g_nFillPicStyle, 5);
    EXPECT_EQ(TheToolSettings().g_nFillPicBase, 3);
    // Puts the shared settings back to their defaults, so the odd style 5 does not reach later
    // tests.
    TheToolSettings() = ToolSettings{};
}

// Two runs on one folder. The first shows that opening alone brings the file's values into the
// tool, even when cancelled: 0 and 16 become 1 and 40. The second follows the edge code box
// through the modes and then stores a new pair.
TEST(ToolSetDlgsTest, FillOpeningSetsTheToolToTheFileAndItsEdgeBoxFollowsTheMode) {
    zt_test::ScopedProgramFolder program;
    zt::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(program.WriteIni("[FILLSET]\nSTYLE=1\nCODE=40\n"));
    TheToolSettings().g_nFillStyle = 0;
    TheToolSettings().g_nFillCode = 16;
    auto* cancelled = new CFillSetDlg;
    RunModal(cancelled, [&] { Press(cancelled, wxID_CANCEL); });
    cancelled->Destroy();
    EXPECT_EQ(TheToolSettings().g_nFillStyle, 1);
    EXPECT_EQ(TheToolSettings().g_nFillCode, 40);

    auto* dialog = new CFillSetDlg;
    std::string enabled;
    const int result = RunModal(dialog, [&] {
        // Choosing 1235 enables the code box and going back to 1233 disables it, giving "1117+
        // 1117- ". 1235 is then chosen again so that the code typed next applies.
        Click(dialog, 1235);
        enabled += Enabled(dialog, {CFillSetDlg::IDC_CODE});
        Click(dialog, 1233);
        enabled += Enabled(dialog, {CFillSetDlg::IDC_CODE});
        Click(dialog, 1235);
        // Digits followed by a letter must be refused as a whole and not read as 77, which would
        // make the first OK succeed.
        dialog->SetDlgItemText(CFillSetDlg::IDC_CODE, "77x");
        Press(dialog, wxID_OK);  // refused: not a number
        dialog->SetDlgItemText(CFillSetDlg::IDC_CODE, "77");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(enabled, "1117+ 1117- ");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个整数。");
    EXPECT_EQ(Stored(program, "FILLSET", "STYLE"), "2");
    EXPECT_EQ(Stored(program, "FILLSET", "CODE"), "77");
    EXPECT_EQ(TheToolSettings().g_nFillStyle, 2);
    EXPECT_EQ(TheToolSettings().g_nFillCode, 77);
    dialog->Destroy();
}

// The file and the tool differ on purpose: OK stores the typed 0, but the pen the tool draws with
// is at least 1 wide and 1 high.
TEST(ToolSetDlgsTest, PenSizesAreStoredAsNumbersAndGiveAtLeastOne) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[POINTSET]\nWIDTH=4\nHEIGHT=2\n"));
    // Brings the tool in line with the file's 4 x 2, so the 1 x 1 checked at the end is a change
    // made by the dialog.
    ApplyPointSize(4, 2);
    zt::ScriptedMessageBoxes boxes;
    auto* dialog = new CPointSetDlg;
    std::string opened;
    RunModal(dialog, [&] {
        opened = dialog->GetDlgItemText(CPointSetDlg::IDC_WIDTH) + "x" + dialog->GetDlgItemText(CPointSetDlg::IDC_HEIGHT);
        dialog->SetDlgItemText(CPointSetDlg::IDC_WIDTH, "0");
        // With one field empty nothing may be taken yet; the second OK, with 0 in both, is the one
        // that stores.
        dialog->SetDlgItemText(CPointSetDlg::IDC_HEIGHT, "");
        Press(dialog, wxID_OK);  // refused: the height is no number
        dialog->SetDlgItemText(CPointSetDlg::IDC_HEIGHT, "0");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(opened, "4x2");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Stored(program, "POINTSET", "WIDTH"), "0");
    EXPECT_EQ(Stored(program, "POINTSET", "HEIGHT"), "0");
    EXPECT_EQ(TheToolSettings().draw.g_nPointWidth, 1);
    EXPECT_EQ(TheToolSettings().draw.g_nPointHeight, 1);
    dialog->Destroy();
}

// Each tool dialog's number field: a value outside its declared range is refused with
// the range and leaves every setting as it was, with the dialog open; a value within it
// reaches the settings' readers.
TEST(ToolSetDlgsTest, NumbersAreCheckedAgainstTheirDeclaredRanges) {
    struct Case {
        const char* name;
        // A factory and not a finished dialog, because each dialog has to be built after its own
        // program folder and reset settings are in place.
        std::function<Dialog*()> make;
        int id;
        zt::SettingKey key;
        const char* refused;
        const char* message;
        int32_t accepted;
    };
    // Shared by each field here except the fill code, whose range is signed and has its own
    // message.
    const char* const kWord = "请输入一个介于 0 和 65535 之间的整数。";
    const Case cases[] = {
        {"point", [] { return new CPointSetDlg; }, CPointSetDlg::IDC_WIDTH, setting::kPointsetWidth,
         "65536", kWord, 3},
        {"line", [] { return new CLineSetDlg; }, CLineSetDlg::IDC_INTER, setting::kLinesetInter,
         "70000", kWord, 65535},
        {"diamond", [] { return new CRhombusSetDlg; }, CRhombusSetDlg::IDC_DELTA_X,
         setting::kRhombussetDeltax, "-1", kWord, 9},
        {"insert", [] { return new CInsertDelSetDlg; }, CInsertDelSetDlg::IDC_DEL_COL_INTER,
         setting::kInsertDelSetDelColInter, "99999", kWord, 2},
        {"fill", [] { return new CFillSetDlg; }, CFillSetDlg::IDC_CODE, setting::kFillsetCode,
         "32768", "请输入一个介于 -32768 和 32767 之间的整数。", -40},
        {"zoom", [] { return new CZoomSetDlg; }, CZoomSetDlg::IDC_HEIGHT, setting::kZoomHeight,
         "65536", kWord, 250},
        {"rotate", [] { return new CRotateSetDlg; }, CRotateSetDlg::IDC_ANGLE,
         setting::kRotateAngle, "-90", kWord, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zt_test::ScopedProgramFolder program;
        // Starts each case from the default settings, so one dialog's values cannot affect the
        // next.
        TheToolSettings() = ToolSettings{};
        zt::ScriptedMessageBoxes boxes;
        Dialog* dialog = c.make();
        bool stayedOpen = false;
        // Starts as true, so the test fails if the script never runs; the check further down wants
        // false.
        bool fileWritten = true;
        const int result = RunModal(dialog, [&] {
            dialog->SetDlgItemText(c.id, c.refused);
            Press(dialog, wxID_OK);
            stayedOpen = dialog->IsModal();
            // Looked at between the two OKs. The folder starts without a zt.ini, so a file found
            // here would mean that the refused number was partly saved.
            fileWritten = std::filesystem::exists(program / "zt.ini");
            dialog->SetDlgItemText(c.id, std::to_string(c.accepted));
            Press(dialog, wxID_OK);
        });
        dialog->Destroy();
        EXPECT_EQ(result, wxID_OK);
        EXPECT_TRUE(stayedOpen);
        EXPECT_FALSE(fileWritten);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        // The accepted number is checked in two places, in the settings that the rest of the
        // program reads and in the file on disk.
        EXPECT_EQ(TheSettings().Int(c.key), c.accepted);
        EXPECT_EQ(
            Stored(program, std::string(c.key.section).c_str(), std::string(c.key.key).c_str()),
            std::to_string(c.accepted));
    }
    TheToolSettings() = ToolSettings{};
}

// The buttons run from 1233 for style 0 to 1240 for style 7, the custom one. Style 3 is 1236; 9
// and -2 are outside the list and open on the custom button, with its two number fields enabled.
TEST(ToolSetDlgsTest, LineStyleOpensOnItsButtonAndOkAppliesTheCustomPair) {
    struct Case {
        const char* ini;
        std::string opened;
    };
    const Case cases[] = {
        {"[LINESET]\nSTYLE=3\nNUM=2\nINTER=5\n", "1236 1118- 1117- 2/5"},
        {"[LINESET]\nSTYLE=9\n", "1240 1118+ 1117+ 0/0"},
        {"[LINESET]\nSTYLE=-2\n", "1240 1118+ 1117+ 0/0"},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder program;
        ASSERT_TRUE(program.WriteIni(c.ini));
        auto* dialog = new CLineSetDlg;
        std::string opened;
        RunModal(dialog, [&] {
            // Three readings in one string: the checked button, the state of the two fields, and
            // their numbers as "num/inter".
            opened = Checked(dialog, {1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240}) +
                     Enabled(dialog, {CLineSetDlg::IDC_NUM, CLineSetDlg::IDC_INTER}) +
                     dialog->GetDlgItemText(CLineSetDlg::IDC_NUM) + "/" + dialog->GetDlgItemText(CLineSetDlg::IDC_INTER);
            Press(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(opened, c.opened) << c.ini;
        dialog->Destroy();
    }

    zt_test::ScopedProgramFolder program;
    // Opened in a new folder with no ini, so the keys checked below can only have been written by
    // this OK.
    auto* dialog = new CLineSetDlg;
    RunModal(dialog, [&] {
        // Clicked before the numbers are typed, since the two fields are enabled only for the
        // custom style.
        Click(dialog, CLineSetDlg::IDC_STYLE_CUSTOM);
        dialog->SetDlgItemText(CLineSetDlg::IDC_NUM, "2");
        dialog->SetDlgItemText(CLineSetDlg::IDC_INTER, "3");
        Press(dialog, wxID_OK);
    });
    EXPECT_EQ(Stored(program, "LINESET", "STYLE"), "7");
    EXPECT_EQ(Stored(program, "LINESET", "NUM"), "2");
    EXPECT_EQ(Stored(program, "LINESET", "INTER"), "3");
    // The stored pair reaches the drawing settings in this order: NUM becomes the gap and INTER
    // the drawn part.
    EXPECT_EQ(TheToolSettings().draw.g_nLineGap, 2);
    EXPECT_EQ(TheToolSettings().draw.g_nLineDraw, 3);
    dialog->Destroy();
}

// Goes the whole way round: dialog to file, file to freshly reset settings, and settings to a
// second dialog, which must open on the same choices.
TEST(ToolSetDlgsTest, RotationSettingsRoundTripThroughTheFile) {
    zt_test::ScopedProgramFolder program;
    ToolSettings& s = TheToolSettings();
    // All four values are set by hand, because the dialog opens on the tool settings and other
    // tests may have changed them.
    s.g_bRotateClear = 1;
    s.g_bRotateManual = 0;
    s.g_nRotateAngle = 0;
    s.g_bRotateCcw = 0;
    auto* dialog = new CRotateSetDlg;
    const std::initializer_list<int> manualIds = {CRotateSetDlg::IDC_ANGLE, CRotateSetDlg::IDC_CW, CRotateSetDlg::IDC_CCW};
    std::vector<std::string> seen;
    const int result = RunModal(dialog, [&] {
        // Opens with the first button of each pair checked. The angle and both directions are
        // disabled, as they count only for manual rotation.
        seen.push_back(Checked(dialog, {1233, 1234, 1235, 1236, 1237, 1238}) + Enabled(dialog, manualIds) +
                       dialog->GetDlgItemText(CRotateSetDlg::IDC_ANGLE));
        // Must come first: it enables the angle and the direction buttons that the next steps use.
        Click(dialog, CRotateSetDlg::IDC_MANUAL);
        seen.push_back(Enabled(dialog, manualIds));
        dialog->SetDlgItemText(CRotateSetDlg::IDC_ANGLE, "90");
        Click(dialog, CRotateSetDlg::IDC_CCW);
        Click(dialog, CRotateSetDlg::IDC_KEEP);
        Press(dialog, wxID_OK);
    });
    dialog->Destroy();
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(seen, (std::vector<std::string>{"1233 1235 1237 1117- 1237- 1238- 0", "1117+ 1237+ 1238+ "}));
    EXPECT_EQ(Stored(program, "ROTATE", "CLEAR"), "0");
    // This key holds 1 when the manual button is chosen, so the dialog's second choice is stored
    // as 1.
    EXPECT_EQ(Stored(program, "ROTATE", "AUTOMATISM"), "1");
    EXPECT_EQ(Stored(program, "ROTATE", "DIRECTION"), "1");
    EXPECT_EQ(Stored(program, "ROTATE", "ANGLE"), "90");

    // A start reads them back, and the dialog opens on them.
    s = ToolSettings{};
    // The reset just before wipes the values in memory, so the four checks that follow can pass
    // only if they were read from the file.
    LoadRotateSet(TheSettings());
    EXPECT_EQ(s.g_bRotateClear, 0);
    EXPECT_EQ(s.g_bRotateManual, 1);
    EXPECT_EQ(s.g_nRotateAngle, 90);
    EXPECT_EQ(s.g_bRotateCcw, 1);
    auto* reopened = new CRotateSetDlg;
    std::string shown;
    RunModal(reopened, [&] {
        // Read the same way as at the first opening, so the two strings can be compared: each pair
        // now shows its second button, the controls are enabled and the angle is 90.
        shown = Checked(reopened, {1233, 1234, 1235, 1236, 1237, 1238}) + Enabled(reopened, manualIds) +
                reopened->GetDlgItemText(CRotateSetDlg::IDC_ANGLE);
        Press(reopened, wxID_CANCEL);
    });
    reopened->Destroy();
    EXPECT_EQ(shown, "1234 1236 1238 1117+ 1237+ 1238+ 90");
}

}  // namespace tool_set_dlgs_test
}  // namespace korvane
