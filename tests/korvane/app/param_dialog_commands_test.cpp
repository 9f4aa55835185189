// Commands 36005-36007 through the program's frame: the density, speed and parking
// dialogs on the open design, their labels, keys and checks, and what OK, the close box,
// Cancel and Escape leave in the design and its template.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/dumu_param_dlg.h"
#include "korvane/dialogs/speed_param_dlg.h"
#include "korvane/dialogs/yarn_stop_dlg.h"
#include "korvane/document/side_files.h"
#include "korvane/settings/setting_keys.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace param_dialog_commands_test {

using Bytes = std::vector<uint8_t>;
using number_test::Press;

constexpr int kDumuParam = 36005;
constexpr int kSpeedParam = 36006;
constexpr int kYarnStop = 36007;
// Edits are numbered down each column, eight rows to a column, so in the density and speed grids a
// cell is kFirstEdit + column * 8 + row, both counted from 0. The ids stay the same on every page;
// the page decides which segment a row stands for.
constexpr int kFirstEdit = CParamGridDlg::IDC_FIRST_EDIT;

// Each test sends a menu command to the frame and drives the dialog that opens from inside a
// script. The script only collects labels and focus ids into locals or types values; most checks
// follow once the dialog has ended, when the design, its modified flag, the template file and the
// recorded message boxes can be compared with what the closing button should have left. Run joins
// these steps, while Type and FocusAfter wait for the focus so that keys and changes reach the
// edit they are meant for.
class ParamDialogCommandsTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        // The dialogs' template files are looked for here, and a test also writes one here itself,
        // so the folder has to exist first.
        std::filesystem::create_directories(program_ / "template");
        // Commands reach the design through its active view.
        wxWindow* view = page_->GetView(4);
        ASSERT_NE(view, nullptr);
        view->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == view; }));
        // Starts from an unmodified design, so a set flag later on can only come from the command
        // under test.
        Doc().SetModifiedFlag(false);
    }
    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    // A file that can't be read gives empty bytes, which lets the tests use empty() for "no
    // template was written". Check the size before indexing into the result.
    Bytes Template(const char* file) {
        return zt_test::ReadAll(program_ / ("template/" + std::string(file))).value_or(Bytes{});
    }

    // Runs command `id` with `script` on its dialog, then presses `button` (nothing
    // happens when the script has ended the dialog). False when no such dialog came up.
    template <typename Dialog>
    bool Run(int id, const std::function<void(Dialog&)>& script, int button) {
        // The answer has to exist before the command is sent: the dialog is modal, so SendCommand
        // comes back only after the script has run and the dialog has closed. That is also why
        // scripts may capture the caller's locals by reference.
        korvane_test::ModalAnswer<Dialog> answer(script, button);
        zt::ui::SendCommand(id, frame_);
        return answer.answered;
    }

    static wxTextCtrl* Edit(wxDialog& dialog, int id) {
        // Null when the id is missing or belongs to a control that isn't a text edit.
        return dynamic_cast<wxTextCtrl*>(zt::ui::FindDlgItem(&dialog, id));
    }
    // Puts the focus into edit `id` and types `text` into it, as one change.
    static void Type(wxDialog& dialog, int id, const char* text) {
        wxTextCtrl* edit = Edit(dialog, id);
        edit->SetFocus();
        // A failed wait leaves only this helper, before the text is set; the calling script
        // carries on with the failure recorded.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == edit; }));
        // SetValue raises a single text event, so a range check sees "150" at once and never the
        // "1" or "15" that single keys would pass through.
        edit->SetValue(text);
    }
    static std::string Label(wxDialog& dialog, int id) { return zt::ui::GetDlgItemText(&dialog, id); }
    static std::vector<std::string> Labels(wxDialog& dialog, int first, int count) {
        std::vector<std::string> labels;
        for (int id = first; id < first + count; ++id) labels.push_back(Label(dialog, id));
        return labels;
    }
    // The arrow from edit `from`; the edit that has the focus afterwards.
    static int FocusAfter(wxDialog& dialog, int from, int key) {
        wxTextCtrl* edit = Edit(dialog, from);
        edit->SetFocus();
        zt_test::PumpUntil([&] { return wxWindow::FindFocus() == edit; });
        EXPECT_TRUE(zt_test::SendKey(edit, key));
        // Running out of time is no failure here: at the grid's edge the focus is expected to
        // stay, and the edit's own id is then returned. A result of 0 means no window has the
        // focus.
        zt_test::PumpUntil([&] { return wxWindow::FindFocus() != edit; }, 300);
        return wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0;
    }
};

// "展开", "续片", "度目", "速度", "纱嘴停放点" and "纱嘴起始位置" of "设置".
TEST_F(ParamDialogCommandsTest, TheCommandsAreEnabledWhileADesignIsOpen) {
    wxMenuBar* bar = frame_->GetMenuBar();
    // IsEnabled only reads the state stored in the menu item, so the update handlers must run once
    // before the loop below looks at it.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    for (int id = 36003; id <= 36008; ++id) {
        ASSERT_NE(bar->FindItem(id), nullptr) << id;
        EXPECT_TRUE(bar->IsEnabled(id)) << id;
    }
}

TEST_F(ParamDialogCommandsTest, DensityValueTypedOnPageTwoReachesTheDesignAndTemplateAtOk) {
    std::vector<std::string> titles, rowsBefore, rowsAfter;
    std::string pageBefore, pageAfter, buttons;
    int rightOf1117 = 0, rightOfLast = 0;
    ASSERT_TRUE(Run<CDumuParamDlg>(kDumuParam, [&](CDumuParamDlg& d) {
        titles = Labels(d, CDumuParamDlg::IDC_FIRST_TITLE, 9);
        rowsBefore = Labels(d, CParamGridDlg::IDC_FIRST_ROW_LABEL, 8);
        pageBefore = Label(d, CDumuParamDlg::IDC_PAGE);
        buttons = Label(d, 1501) + " " + Label(d, 1502);
        // Right moves one column on, which is eight ids: 1117 becomes 1125.
        rightOf1117 = FocusAfter(d, kFirstEdit, WXK_RIGHT);
        // The grid has 9 columns of 8 edits, so + 71 is the last cell; with no column to its right
        // the focus stays.
        rightOfLast = FocusAfter(d, kFirstEdit + 71, WXK_RIGHT);
        // In this dialog Page Up goes forward, from 1/4 to 2/4. The speed dialog turns the other
        // way.
        zt_test::SendKey(wxWindow::FindFocus(), WXK_PAGEUP);
        pageAfter = Label(d, CDumuParamDlg::IDC_PAGE);
        rowsAfter = Labels(d, CParamGridDlg::IDC_FIRST_ROW_LABEL, 8);
        // The second row of page 2 is segment 8 + 2 = 10, stored at index 9.
        Type(d, kFirstEdit + 1, "250");  // "前2", segment 10
    }, zt::IDOK));
    EXPECT_EQ(titles, (std::vector<std::string>{"前2", "后2", "前4", "后4", "全口", "前3", "后3", "前1", "后1"}));
    EXPECT_EQ(rowsBefore, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(pageBefore, "1/4");
    EXPECT_EQ(buttons, "+ -");
    EXPECT_EQ(rightOf1117, 1125);
    EXPECT_EQ(rightOfLast, kFirstEdit + 71);
    EXPECT_EQ(pageAfter, "2/4");
    EXPECT_EQ(rowsAfter, (std::vector<std::string>{"9", "10", "11", "12", "13", "14", "15", "16"}));

    EXPECT_EQ(Doc().DumuParam().nDumu[kDumuFront2][9], 250);
    EXPECT_TRUE(Doc().IsModified());
    const Bytes file = Template("template.stp");
    // 9 columns of 32 segments at two bytes each make 576. Index 9 of the first column therefore
    // starts at byte 18, and 250 fits in its low byte.
    ASSERT_EQ(file.size(), 576u);
    EXPECT_EQ(file[18], 250);
    EXPECT_EQ(std::memcmp(file.data(), &Doc().DumuParam(), 576), 0);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ParamDialogCommandsTest, TheCloseBoxAsksOnlyAfterAChangeAndYesStoresIntoADesignKeepingItsTableOnly) {
    // With this key set the table stays with the design, so even the Yes case must leave the
    // template alone.
    ASSERT_TRUE(TheSettings().SetInt(setting::kSaveStp, 1));
    ASSERT_TRUE(SaveSettings());
    struct Case {
        const char* what;
        const char* typed;  // nullptr: nothing changed
        int answer;
        bool asked;
        bool stored;
    };
    const Case cases[] = {
        {"no change", nullptr, 0, false, false},
        {"No", "33", zt::IDNO, true, false},
        {"Yes", "44", zt::IDYES, true, true},
        {"Cancel, then the Cancel button", "55", zt::IDCANCEL, true, false},
    };
    // Filler of a length and content no density table has, so any rewrite of the template shows up
    // in the comparison.
    const Bytes before(600, 0xEE);
    ASSERT_TRUE(zt_test::WriteBinaryFile(program_ / "template/template.stp", before));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for every case, because the Yes case leaves 44 in the design. 7 also differs from
        // each typed value, so typing is always a real change.
        Doc().DumuParam().nDumu[kDumuAll][0] = 7;
        Doc().SetModifiedFlag(false);
        messages_.shown.clear();
        // An answer is queued only where a question is expected, so none is left over for the next
        // case.
        if (c.answer != 0) messages_.Answer(c.answer);
        bool openAfterClose = false;
        ASSERT_TRUE(Run<CDumuParamDlg>(kDumuParam, [&](CDumuParamDlg& d) {
            // Column 4, row 0 is "全口" at segment 1, the cell reset to 7 above.
            if (c.typed) Type(d, kFirstEdit + 4 * 8, c.typed);
            d.Close();
            // Still modal only after Cancel, which returns to the dialog; the IDCANCEL given to
            // Run then ends it without storing. After No, Yes or no change, the close has already
            // ended it and that button does nothing.
            openAfterClose = d.IsModal();
        }, zt::IDCANCEL));
        EXPECT_EQ(openAfterClose, c.answer == zt::IDCANCEL);
        ASSERT_EQ(messages_.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(messages_.shown[0].text, "数据发生变化,是否需要保存?");
            EXPECT_EQ(messages_.shown[0].caption, "询问");
            EXPECT_EQ(messages_.shown[0].type, zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION);
        }
        EXPECT_EQ(Doc().DumuParam().nDumu[kDumuAll][0], c.stored ? 44 : 7);
        EXPECT_EQ(Doc().IsModified(), c.stored);
        EXPECT_EQ(Template("template.stp"), before);
    }
}

// Where a confirmed table is kept follows [Save]: beside the design when its key is set,
// else in the shared template that every design, this one too when opened again, starts
// from. The dialog says which, where the table is confirmed, and the close box's Yes keeps
// the table where the note says.
TEST_F(ParamDialogCommandsTest, EachTableSaysWhereItIsKeptAndTheCloseBoxKeepsItThere) {
    struct Dialog {
        int command;
        zt::SettingKey key;
        const char* label;
        const char* file;
        size_t offset;  // of the typed cell's byte in the template
    };
    // The offsets follow the file layouts: speed holds one byte per cell and 32 segments per
    // column, so its second column starts at 32; the parking file has four bytes ahead of its
    // cells.
    const Dialog dialogs[] = {
        {kDumuParam, setting::kSaveStp, "度目", "template.stp", 0},
        {kSpeedParam, setting::kSaveSpeed, "速度", "template.spd", 32},  // "主速度", segment 1
        {kYarnStop, setting::kSaveYrn, "纱嘴停放点", "template.yrn", 4},
    };
    for (const Dialog& dialog : dialogs) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(dialog.label) + (kept ? " kept" : " shared"));
            ASSERT_TRUE(TheSettings().SetInt(dialog.key, kept ? 1 : 0));
            ASSERT_TRUE(SaveSettings());
            // Removed before each pass, so a file found afterwards was written by this pass and
            // not by the shared one before it.
            std::filesystem::remove(program_ / ("template/" + std::string(dialog.file)));
            messages_.shown.clear();
            messages_.Answer(zt::IDYES);
            Doc().SetModifiedFlag(false);
            std::string note;
            const int typed = dialog.command == kSpeedParam ? 8 : 0;  // "主速度" is the second column
            // The plain wxDialog type lets one script serve all three dialogs, which share the ids
            // of the note and of the edits.
            ASSERT_TRUE(Run<wxDialog>(dialog.command, [&](wxDialog& d) {
                note = Label(d, CParamGridDlg::IDC_KEEPING);
                Type(d, kFirstEdit + typed, kept ? "70" : "80");  // each a change
                d.Close();
            }, zt::IDCANCEL));
            ASSERT_EQ(messages_.shown.size(), 1u);
            EXPECT_TRUE(Doc().IsModified());
            // The note is broken into lines for display; without the breaks it can be compared as
            // one sentence.
            note.erase(std::remove(note.begin(), note.end(), '\n'), note.end());
            const Bytes file = Template(dialog.file);
            if (kept) {
                EXPECT_EQ(note, "确定后此表随本花样保存。");
                EXPECT_TRUE(file.empty()) << "the design keeps it";
            } else {
                EXPECT_EQ(note, "确定后此表保存为所有花样共用的模板，不随本花样保存。要随本花样保存，请在“工具”菜单"
                                "“选项”的“保存”中勾选“" + std::string(dialog.label) + "”。");
                ASSERT_GT(file.size(), dialog.offset);
                EXPECT_EQ(file[dialog.offset], 80) << "the design reopened takes the template";
            }
        }
    }
}

TEST_F(ParamDialogCommandsTest, EscapeStoresNothing) {
    ASSERT_TRUE(Run<CSpeedParamDlg>(kSpeedParam, [&](CSpeedParamDlg& d) {
        Type(d, kFirstEdit + 8, "100");
        // 100 is a value the dialog accepts, and the key goes to the edit being typed in. Unlike
        // the close box, Escape drops the change without asking.
        zt_test::SendKey(Edit(d, kFirstEdit + 8), WXK_ESCAPE);
    }, zt::IDCANCEL));
    EXPECT_EQ(Doc().SpeedParam().bSpeed[0], 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_TRUE(Template("template.spd").empty());
}

TEST_F(ParamDialogCommandsTest, SpeedDialogPagesWithItsOwnButtonsAndRefusesWhileTyping) {
    std::vector<std::string> pages;
    std::string buttons, refusedText;
    ASSERT_TRUE(Run<CSpeedParamDlg>(kSpeedParam, [&](CSpeedParamDlg& d) {
        buttons = Label(d, 1501) + " " + Label(d, 1502);
        pages.push_back(Label(d, CSpeedParamDlg::IDC_PAGE));
        // 1501 is "-" here and, like Page Down after it, goes back, so both stay on 1/4. Only 1502
        // moves on, to 2/4.
        Press(&d, 1501);
        pages.push_back(Label(d, CSpeedParamDlg::IDC_PAGE));
        zt_test::SendKey(&d, WXK_PAGEDOWN);
        pages.push_back(Label(d, CSpeedParamDlg::IDC_PAGE));
        Press(&d, 1502);
        pages.push_back(Label(d, CSpeedParamDlg::IDC_PAGE));
        Type(d, kFirstEdit + 8, "150");  // "主速度"
        // The check runs while the text is being set, so the message has been shown and the old
        // "0" is back by the time Type returns.
        refusedText = Edit(d, kFirstEdit + 8)->GetValue().utf8_string();
        // Column 3, row 7 on page 2 is segment 16, index 15. In the file that column starts at 3 *
        // 32 = 96, giving byte 111.
        Type(d, kFirstEdit + 3 * 8 + 7, "45");  // "低罗拉", segment 16
    }, zt::IDOK));
    EXPECT_EQ(buttons, "- +");
    EXPECT_EQ(pages, (std::vector<std::string>{"1/4", "1/4", "1/4", "2/4"}));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "请输入20-120之间的数");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(refusedText, "0");
    EXPECT_EQ(Doc().SpeedParam().nRab[15], 45);
    const Bytes file = Template("template.spd");
    ASSERT_EQ(file.size(), 192u);
    EXPECT_EQ(file[96 + 15], 45);
}

TEST_F(ParamDialogCommandsTest, ParkingDialogShowsTheCarriersSideBySideAndWritesTheWholeArea) {
    std::vector<std::string> left, right, pages;
    int rightOfCarrier1Right = 0;
    // Four distinct bytes, so the comparison with YrnBytes would also notice a wrong yarn head
    // value.
    Doc().SetYarnHead(0x01020304);
    ASSERT_TRUE(Run<CYarnStopDlg>(kYarnStop, [&](CYarnStopDlg& d) {
        left = Labels(d, CParamGridDlg::IDC_FIRST_ROW_LABEL, 8);
        right = Labels(d, CYarnStopDlg::IDC_FIRST_RIGHT_LABEL, 8);
        pages.push_back(Label(d, CYarnStopDlg::IDC_PAGE) + " " + Label(d, 1501) + " " + Label(d, 1502));
        // Edits come in left/right pairs, carriers 1-8 at + 0 to + 15 and the second eight at + 16
        // to + 31. From carrier 1's right edit the arrow therefore goes to + 16, in the block
        // beside it.
        rightOfCarrier1Right = FocusAfter(d, kFirstEdit + 1, WXK_RIGHT);
        // Eight presses reach page 9 from page 1; the ninth shows that the last page holds.
        for (int i = 0; i < 9; ++i) Press(&d, 1502);
        pages.push_back(Label(d, CYarnStopDlg::IDC_PAGE));
        Type(d, kFirstEdit + 31, "90");  // carrier 16 ("18"), "右行"
    }, zt::IDOK));
    EXPECT_EQ(left, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(right, (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"1/9 上一页 下一页", "9/9"}));
    EXPECT_EQ(rightOfCarrier1Right, kFirstEdit + 16);
    // Page 9 starts at 8 * 32 = 256, and + 31 gives 287. The file puts four bytes ahead of the
    // area, hence 291 below.
    EXPECT_EQ(Doc().YarnStop()[287], 90);
    const Bytes file = Template("template.yrn");
    ASSERT_EQ(file.size(), 580u);
    EXPECT_EQ(file, YrnBytes(Doc()));
    EXPECT_EQ(file[291], 90);
}

}  // namespace param_dialog_commands_test
}  // namespace korvane
