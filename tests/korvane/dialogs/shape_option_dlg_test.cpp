// The shaping options under Xvfb: the narrowing-symbol page (what zt.ini shows, "相对交换",
// "恢复默认", the shoulder list, what a save writes) and the sheet run as "设置" runs it:
// its tabs in order, OK writing every page, Cancel and a refused field writing nothing.

#include "korvane/dialogs/shape_option_dlg.h"

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/timer.h>

#include "korvane/dialogs/dumu_sect_page.h"
#include "korvane/dialogs/gauze_page.h"
#include "korvane/dialogs/process_page.h"
#include "korvane/dialogs/stitch_sgn_page.h"
#include "korvane/settings/stitch_sgn_codes.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"
#include "tests/support/when_modal.h"

namespace korvane {
namespace shape_option_dlg_test {

using Page = CStitchSgnPage;

constexpr int kCodeFields = 30;

// Gives null when the control is missing or is not a choice, so a wrong id shows up at the cast.
wxChoice* Combo(wxWindow* page, int id) { return dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, id)); }

// A choice as the user makes it: the selection, then the list's notification.
void Choose(wxWindow* page, int id, int index) {
    wxChoice* choice = Combo(page, id);
    ASSERT_NE(choice, nullptr) << id;
    // SetSelection alone sends no event, so the notification is built and sent by hand; the page
    // needs it to know that a choice was made.
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->ProcessWindowEvent(event);
}

// Tests the symbol page alone on a plain frame, without the sheet. Field numbers count from
// IDC_SHAPE_LEFT1, so 0 is ShapeLeft1 and the last two, 28 and 29, are LeftBian and RghtBian.
class StitchSgnPageTest : public testing::Test {
protected:
    void TearDown() override { delete host_; }

    // Writes the ini first, since the page reads its codes while it is being built. Calling it
    // again puts another page on the same host.
    void Open(const std::string& ini) {
        ASSERT_TRUE(folder_.WriteIni(ini));
        page_ = new Page(host_);
    }
    std::string Field(int index) const { return page_->GetDlgItemText(Page::IDC_SHAPE_LEFT1 + index); }
    void SetField(int index, const std::string& text) const {
        page_->SetDlgItemText(Page::IDC_SHAPE_LEFT1 + index, text);
    }
    std::string Shoulder() const { return Combo(page_, Page::IDC_SHOULDER)->GetStringSelection().utf8_string(); }
    std::string Key(const char* key) const {
        return zt::GetPrivateProfileString("StitchSgn", key, "<none>", folder_ / "zt.ini");
    }
    // The page's values are handed over first and then written by the free
    // korvane::SaveSettings().
    void Save() const {
        page_->SaveSettings();
        EXPECT_TRUE(SaveSettings());
    }

    zt_test::ScopedProgramFolder folder_;
    wxFrame* host_ = new wxFrame(nullptr, wxID_ANY, "host");
    Page* page_ = nullptr;
};

TEST_F(StitchSgnPageTest, AnEmptySectionShowsTheDefaultsAndRestoreGivesTheUsualCodes) {
    Open("[StitchSgn]\r\n");
    const char* shown[kCodeFields] = {
        "71", "72", "73", "74", "75", "76", "77", "101", "102", "103", "104", "65", "66", "67", "101",
        "102", "103", "104", "65", "66", "67", "71", "72", "73", "74", "75", "76", "77", "61", "71",
    };
    for (int i = 0; i < kCodeFields; ++i) EXPECT_EQ(Field(i), shown[i]) << 1117 + i;
    EXPECT_EQ(Combo(page_, Page::IDC_SHOULDER)->GetCount(), 2u);
    EXPECT_EQ(Combo(page_, Page::IDC_SHOULDER)->GetString(1).utf8_string(), "编织");
    EXPECT_EQ(Shoulder(), "吊目");

    // Every field gets a code that is neither its default nor its restored one, so a field the
    // restore skipped would show.
    for (int i = 0; i < kCodeFields; ++i) SetField(i, "9");
    Choose(page_, Page::IDC_SHOULDER, 1);
    number_test::Press(page_, Page::IDC_RESTORE);
    const auto fields = StitchSgnFields();
    // The restored codes come from the same field table that lists the keys, in the same order as
    // the controls.
    for (int i = 0; i < kCodeFields; ++i) EXPECT_EQ(Field(i), std::to_string(fields[i].restored)) << 1117 + i;
    // Restored codes are not the defaults: an empty section shows 61 and 71 in these two fields,
    // the restore gives 71 and 101.
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_LEFT_BIAN), "71");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_RIGHT_BIAN), "101");
    // Still the entry chosen before the restore, not the default shown on opening.
    EXPECT_EQ(Shoulder(), "编织");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "zt.ini") && Key("LeftBian") != "<none>")
        << "nothing is stored before the sheet's OK";
}

TEST_F(StitchSgnPageTest, StoredCodesShowTheirLowByte) {
    // One case for each way a stored text is read: 300 - 256 = 44, "88x" gives its leading digits,
    // "abc" has none and falls back to the default, and -1 is 255 as a byte.
    Open("[StitchSgn]\r\nShapeLeft1=300\r\nLeftBian=88x\r\nRghtBian=abc\r\nVcllrRght7=-1\r\n");
    EXPECT_EQ(Field(0), "44");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_LEFT_BIAN), "88");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_RIGHT_BIAN), "71");  // no number: the default
    EXPECT_EQ(Field(27), "255");
}

// The mirror works on the code in each field and does not exchange fields: 61 becomes 81 wherever
// it stands, and 81 becomes 61. Since the codes swap in pairs, a second press gives the first
// state back.
TEST_F(StitchSgnPageTest, MirrorSwapsTheSidesAndTwiceGivesEveryCodeBack) {
    Open("");
    // The first 22 fields hold both halves of each pair. The last eight, such as 200, 0 and 255,
    // have no partner and must come back unchanged.
    const char* typed[kCodeFields] = {
        "61", "67", "71", "77", "81", "87", "91", "97", "88", "89", "105", "106", "98",  "99", "107",
        "108", "101", "109", "102", "104", "113", "115", "200", "0", "68", "100", "255", "1", "90", "110",
    };
    const char* mirrored[kCodeFields] = {
        "81", "87", "91", "97", "61", "67", "71", "77", "105", "106", "88", "89", "107", "108", "98",
        "99", "109", "101", "113", "115", "102", "104", "200", "0", "68", "100", "255", "1", "90", "110",
    };
    for (int i = 0; i < kCodeFields; ++i) SetField(i, typed[i]);
    number_test::Press(page_, Page::IDC_MIRROR);
    for (int i = 0; i < kCodeFields; ++i) EXPECT_EQ(Field(i), mirrored[i]) << 1117 + i;
    number_test::Press(page_, Page::IDC_MIRROR);
    for (int i = 0; i < kCodeFields; ++i) EXPECT_EQ(Field(i), typed[i]) << 1117 + i;
}

TEST_F(StitchSgnPageTest, MirrorReadsAFieldWithoutANumberAsZeroAndTakesTheLowByte) {
    Open("");
    // The four inputs are text without digits, a number above 255, an empty field and a number
    // with a leading zero. Each field is rewritten as a plain number, even where the code has no
    // mirror.
    SetField(0, "abc");
    SetField(1, "317");  // 317 is 61 in one byte
    SetField(2, "");
    SetField(3, "071");
    number_test::Press(page_, Page::IDC_MIRROR);
    EXPECT_EQ(Field(0), "0");
    EXPECT_EQ(Field(1), "81");
    EXPECT_EQ(Field(2), "0");
    // "071" is read as decimal 71, whose mirror is 91.
    EXPECT_EQ(Field(3), "91");
}

TEST_F(StitchSgnPageTest, ASaveWritesEveryFieldAsTyped) {
    Open("");
    // None of these texts is cleaned up on saving: the leading zero, the letters, the empty field
    // and the 300 reach the file as they are. Reducing to the low byte happens when a page shows
    // them.
    SetField(0, "081");
    SetField(1, "abc");
    SetField(2, "");
    SetField(29, "300");
    Save();
    EXPECT_EQ(Key("ShapeLeft1"), "081");
    EXPECT_EQ(Key("ShapeLeft2"), "abc");
    EXPECT_EQ(Key("ShapeLeft3"), "");
    EXPECT_EQ(Key("RghtBian"), "300");
    // Fields not touched are written too, with the defaults they showed, although the ini was
    // empty.
    EXPECT_EQ(Key("ShapeLeft4"), "74");
    EXPECT_EQ(Key("LeftBian"), "61");
    // The shoulder list is the exception: without a choice and without a stored value its key is
    // not written.
    EXPECT_EQ(Key("GJ_COLOR"), "<none>");
}

// GJ_COLOR 5 shows "吊目" but the shaping reads it as not 0: it stays until a choice.
TEST_F(StitchSgnPageTest, AShoulderValueOutsideTheListShowsTheFirstEntryAndStaysUntilChosen) {
    struct Case {
        const char* stored;
        int choice;  // -1: no choice made
        const char* shown;
        const char* written;
    };
    // The second case picks the entry that is already shown and must still turn 5 into 0. What
    // counts is that a choice was made, not that the selection changed.
    const Case cases[] = {
        {"5", -1, "吊目", "5"}, {"5", 0, "吊目", "0"}, {"5", 1, "吊目", "1"},
        {"1", -1, "编织", "1"}, {"1", 0, "编织", "0"}, {"-2", -1, "吊目", "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.choice));
        Open(std::string("[StitchSgn]\r\nGJ_COLOR=") + c.stored + "\r\n");
        EXPECT_EQ(Shoulder(), c.shown);
        // Goes through Choose() because a bare SetSelection would not tell the page about the
        // choice.
        if (c.choice >= 0) Choose(page_, Page::IDC_SHOULDER, c.choice);
        Save();
        EXPECT_EQ(Key("GJ_COLOR"), c.written);
        // The next turn builds a new page on the same host, so the old one is removed first.
        // Open() then gives page_ its new value.
        page_->Destroy();
    }
}

// What is left of a zt.ini holding LeftBian 61 when no page was taken: the file as it
// was (opening a page writes nothing).
constexpr const char* kAfterOpening = "[StitchSgn]\r\nLeftBian=61\r\n";

// The sheet run modally as "设置" runs it, over a program folder of its own.
class ShapeOptionSheetTest : public testing::Test {
protected:
    void TearDown() override { delete host_; }

    // Runs the sheet; `script` works on it while it is modal, then presses `button`.
    // False when no modal sheet was found.
    bool Run(const std::function<void(CShapeOptionDlg&)>& script, int button) {
        // Stays false when the script was not reached. The tests assert on it, so a sheet that did
        // not open cannot pass as a success.
        bool found = false;
        // Has to be set up before RunShapeOptions, which blocks until the sheet is closed; the
        // script runs from inside that call.
        const zt_test::WhenModal<CShapeOptionDlg> answer([&](CShapeOptionDlg& sheet) {
            found = true;
            script(sheet);
            number_test::Press(&sheet, button);
            // A button that was accepted has ended the modal state by now. If the sheet is still
            // modal the press was refused, and the sheet is cancelled here because RunShapeOptions
            // would otherwise not return.
            stillOpen_ = sheet.IsModal();
            if (stillOpen_) sheet.EndModal(wxID_CANCEL);
        });
        RunShapeOptions(host_);
        return found;
    }
    std::string Key(const char* section, const char* key) const {
        return zt::GetPrivateProfileString(section, key, "<none>", folder_ / "zt.ini");
    }
    std::string Ini() const { return zt_test::ReadTextFile(folder_ / "zt.ini"); }

    // Changes a value on every page.
    static void ChangeEveryPage(CShapeOptionDlg& sheet) {
        // The leading zero shows whether the text itself is stored or a number made from it.
        zt::ui::SetDlgItemText(sheet.GetStitchSgnPage(), Page::IDC_LEFT_BIAN, "081");
        zt::ui::SetDlgItemText(sheet.GetStitchSgnPage(), Page::IDC_SHAPE_LEFT1, "72");
        Choose(sheet.GetStitchSgnPage(), Page::IDC_SHOULDER, 1);
        // The selections on this page and on the last one are set without an event, so these pages
        // have to read their lists when they are taken.
        Combo(sheet.GetGauzePage(), CGauzePage::IDC_SYSTEM1)->SetSelection(15);
        korvane_test::Click(sheet.GetProcessPage(), CProcessPage::IDC_DEC_MISS);
        Combo(sheet.GetDumuSectPage(), CDumuSectPage::IDC_WASTE_FULL)->SetSelection(4);
    }

    zt_test::ScopedProgramFolder folder_;
    wxFrame* host_ = new wxFrame(nullptr, wxID_ANY, "host");
    bool stillOpen_ = false;
};

TEST_F(ShapeOptionSheetTest, TheTabsHoldTheFourPagesInOrder) {
    ASSERT_TRUE(Run(
        [](CShapeOptionDlg& sheet) {
            EXPECT_EQ(sheet.GetTitle().utf8_string(), "成型选项");
            wxNotebook* tab = sheet.GetTab();
            // An ASSERT that fails in this script leaves just the lambda. Run() still presses the
            // button, so the sheet is closed in any case.
            ASSERT_EQ(tab, zt::ui::FindDlgItem(&sheet, CShapeOptionDlg::IDC_TAB));
            ASSERT_EQ(tab->GetPageCount(), 4u);
            const char* titles[] = {"收针符号", "纱嘴", "工艺相关", "段数"};
            // In the same order as the titles, so each tab is checked for its text and its page
            // together.
            const wxWindow* pages[] = {sheet.GetStitchSgnPage(), sheet.GetGauzePage(), sheet.GetProcessPage(),
                                       sheet.GetDumuSectPage()};
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(tab->GetPageText(i).utf8_string(), titles[i]);
                EXPECT_EQ(tab->GetPage(i), pages[i]);
            }
            EXPECT_EQ(tab->GetSelection(), 0);
            EXPECT_TRUE(sheet.GetStitchSgnPage()->IsShown());
        },
        zt::IDCANCEL));
    EXPECT_FALSE(stillOpen_);
}

TEST_F(ShapeOptionSheetTest, OkWritesTheSymbolKeysAsTypedAndTheOtherPagesKeys) {
    // The folder starts without an ini here, so what is read back comes from this save.
    ASSERT_TRUE(Run(ChangeEveryPage, zt::IDOK));
    EXPECT_FALSE(stillOpen_);
    EXPECT_EQ(Key("StitchSgn", "LeftBian"), "081");
    EXPECT_EQ(Key("StitchSgn", "ShapeLeft1"), "72");
    // This field was not changed; the page writes the default it showed.
    EXPECT_EQ(Key("StitchSgn", "RghtBian"), "71");
    EXPECT_EQ(Key("StitchSgn", "VcllrRght7"), "77");
    EXPECT_EQ(Key("StitchSgn", "GJ_COLOR"), "1");
    // List index 15 is stored as 16.
    EXPECT_EQ(Key("InitData", "Gauze1"), "16");
    EXPECT_EQ(Key("InitData", "DECMISS"), "1");
    // List index 4 is stored as 5, from the last tab, so all four pages have been taken.
    EXPECT_EQ(Key("Density", "FSSP"), "5");
}

TEST_F(ShapeOptionSheetTest, CancelTakesNoPage) {
    ASSERT_TRUE(folder_.WriteIni("[StitchSgn]\r\nLeftBian=61\r\n"));
    // Every page has a changed value when Cancel is pressed, so a page that was taken anyway would
    // alter the file.
    ASSERT_TRUE(Run(ChangeEveryPage, zt::IDCANCEL));
    EXPECT_FALSE(stillOpen_);
    EXPECT_EQ(Ini(), kAfterOpening);
}

// A carrier distance that is not a number is refused at its field; the sheet stays open
// and no page is taken.
TEST_F(ShapeOptionSheetTest, ARefusedCarrierDistanceKeepsTheSheetOpenAndTheFileAsItWas) {
    ASSERT_TRUE(folder_.WriteIni("[StitchSgn]\r\nLeftBian=61\r\n"));
    // Must be in place before the sheet runs, to catch the message of the refusal.
    zt::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Run(
        [](CShapeOptionDlg& sheet) {
            // The other pages hold good changes when one field of the gauze page is spoiled, so
            // the test shows that a single refusal holds back all four.
            ChangeEveryPage(sheet);
            zt::ui::SetDlgItemText(sheet.GetGauzePage(), CGauzePage::IDC_OUT_UNUSED, "x");
        },
        zt::IDOK));
    // Set by Run() before it cancelled the sheet itself.
    EXPECT_TRUE(stillOpen_);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // Cancelled after the refusal: nothing of the sheet waits for the next save.
    EXPECT_TRUE(SaveSettings());
    // Had the symbol page been taken before the refusal, this save would have written its LeftBian
    // of 081 over the 61.
    EXPECT_EQ(Ini(), kAfterOpening);
}

}  // namespace shape_option_dlg_test
}  // namespace korvane
