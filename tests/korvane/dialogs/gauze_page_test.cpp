// The carrier settings page in a test host: its lists filled and selected from zt.ini,
// the hidden check box, and what a save writes back.

#include "korvane/dialogs/gauze_page.h"

#include <gtest/gtest.h>

#include <string>
#include <wx/choice.h>
#include <wx/frame.h>

#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace gauze_page_test {

using Page = CGauzePage;

class GauzePageTest : public testing::Test {
protected:
    // The page is a child of the host frame, and wxWidgets deletes children with their parent, so
    // page_ needs no delete of its own.
    void TearDown() override { delete host_; }

    void Open(const std::string& ini) {
        // The file has to be there before the page is made, since the page fills its fields from
        // the settings when it is built. A failed ASSERT leaves only this helper, with page_ still
        // null.
        ASSERT_TRUE(folder_.WriteIni(ini));
        page_ = new Page(host_);
    }
    // Takes the page into the settings and saves them, as the options sheet does.
    bool Save() const { return page_->SaveSettings() && SaveSettings(); }
    wxChoice* Combo(int id) const { return dynamic_cast<wxChoice*>(page_->GetDlgItem(id)); }
    std::string Shown(int id) const { return Combo(id)->GetStringSelection().utf8_string(); }
    // The raw text of the file, line ends included, so tests can compare order and spelling as
    // well as values.
    std::string Ini() const { return zt_test::ReadTextFile(folder_ / "zt.ini"); }

    zt_test::ScopedProgramFolder folder_;
    wxFrame* host_ = new wxFrame(nullptr, wxID_ANY, "host");
    Page* page_ = nullptr;
};

TEST_F(GauzePageTest, WithoutZtIniTheListsShowTheDefaultsAndTheAutoTakeBoxIsHidden) {
    page_ = new Page(host_);
    struct List {
        int id;
        unsigned count;
        const char* shown;
    };
    // Lists of 16 hold the carriers alone, and lists of 17 have a "0" in front of them. The text
    // is not always the stored number: 5 shows as "5(L)", but 9 shows as "11(R)" and 16 as
    // "18(R)".
    const List lists[] = {
        {Page::IDC_SYSTEM1, 16, "3(L)"},     {Page::IDC_SYSTEM2, 17, "0"},
        {Page::IDC_WASTE1, 16, "1(L)"},      {Page::IDC_WASTE2, 16, "8(L)"},
        {Page::IDC_WASTE3, 17, "14(R)"},     {Page::IDC_WASTE4, 17, "17(R)"},
        {Page::IDC_NECK_SECOND, 16, "6(L)"}, {Page::IDC_RIB_LYCRA, 16, "2(L)"},
        {Page::IDC_NECK_PAIR1, 17, "0"},     {Page::IDC_NECK_PAIR2, 17, "0"},
        {Page::IDC_DRAW_THREAD, 17, "0"},
    };
    for (const List& c : lists) {
        EXPECT_EQ(Combo(c.id)->GetCount(), c.count) << c.id;
        EXPECT_EQ(Shown(c.id), c.shown) << c.id;
        EXPECT_EQ(Combo(c.id)->GetString(c.count - 1).utf8_string(), "18(R)") << c.id;
    }
    EXPECT_EQ(Combo(Page::IDC_SYSTEM1)->GetString(8).utf8_string(), "11(R)");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_OUT_UNUSED), "10");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_OUT_REUSED), "2");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_OUT_AVOID), "50");
    for (int id : {Page::IDC_RIB_SINGLE, Page::IDC_EXCHANGE, Page::IDC_AUTO_TAKE}) {
        EXPECT_FALSE(page_->IsDlgButtonChecked(id)) << id;
    }
    EXPECT_TRUE(page_->GetDlgItem(Page::IDC_RIB_SINGLE)->IsShown());
    // The box is hidden but still exists, and its state is loaded and saved like that of the other
    // boxes.
    EXPECT_FALSE(page_->GetDlgItem(Page::IDC_AUTO_TAKE)->IsShown());
}

TEST_F(GauzePageTest, CarrierNineIsElevenRightInBothKindsOfList) {
    Open("[InitData]\r\nGauze1=9\r\nGauze2=9\r\n");
    EXPECT_EQ(Shown(Page::IDC_SYSTEM1), "11(R)");
    EXPECT_EQ(Shown(Page::IDC_SYSTEM2), "11(R)");
    // The same stored 9 sits at index 8 in the list without "0" and at index 9 in the list with
    // it, because "0" takes index 0.
    EXPECT_EQ(Combo(Page::IDC_SYSTEM1)->GetSelection(), 8);
    EXPECT_EQ(Combo(Page::IDC_SYSTEM2)->GetSelection(), 9);
}

TEST_F(GauzePageTest, EveryKeyChangedIsWrittenInThePagesOrder) {
    Open("");
    struct Choice {
        int id;
        int index;
    };
    // Lists without "0" store index + 1, lists with it the index.
    const Choice choices[] = {
        {Page::IDC_SYSTEM1, 15},    {Page::IDC_SYSTEM2, 1},      {Page::IDC_WASTE1, 8},
        {Page::IDC_WASTE2, 0},      {Page::IDC_RIB_LYCRA, 4},    {Page::IDC_NECK_PAIR1, 16},
        {Page::IDC_NECK_PAIR2, 9},  {Page::IDC_WASTE3, 0},       {Page::IDC_WASTE4, 3},
        {Page::IDC_DRAW_THREAD, 5}, {Page::IDC_NECK_SECOND, 10},
    };
    // SetSelection() sends no event in wxWidgets, so the save has to read the selections itself.
    // The choices all differ from the defaults, as do the boxes and numbers below, so each key
    // counts as changed.
    for (const Choice& c : choices) Combo(c.id)->SetSelection(c.index);
    for (int id : {Page::IDC_RIB_SINGLE, Page::IDC_EXCHANGE, Page::IDC_AUTO_TAKE}) page_->CheckDlgButton(id, 1);
    page_->SetDlgItemText(Page::IDC_OUT_UNUSED, "12");
    page_->SetDlgItemText(Page::IDC_OUT_REUSED, "003");  // the number, not the text
    page_->SetDlgItemText(Page::IDC_OUT_AVOID, "0");
    ASSERT_TRUE(Save());
    // Index 15 in the first list gives Gauze1=16, while index 1 in the second gives Gauze2=1. The
    // file started empty, so the order of the keys is the order in which they were saved.
    EXPECT_EQ(Ini(),
              "[InitData]\r\nGauze1=16\r\nGauze2=1\r\nFSYN1=9\r\nFSYN2=1\r\nRIBLYCARYARN=5\r\n"
              "YARN1_PAIR=16\r\nYARN2_PAIR=9\r\nFSYN3=0\r\nFSYN4=3\r\nPP_YARN=5\r\nRIBSYN=1\r\n"
              "EXYN=1\r\nSecondYarn=11\r\n"
              "[AutoTakeGauze]\r\nAutoTakeGauze=1\r\nOutnum1=12\r\nOutnum2=3\r\nOutnum3=0\r\n");
}

TEST_F(GauzePageTest, ASaveWithoutChangesKeepsEveryStoredValueEvenOutsideTheLists) {
    // Gauze1=0 lies below a list that starts at 1, and 17, 99, -1 and 20 lie outside their lists
    // too. RIBSYN=2, AutoTakeGauze=5 and Outnum1=007 are values that a box or a number field would
    // write back differently, as 1, 1 and 7.
    const std::string ini =
        "[InitData]\r\nGauze1=0\r\nGauze2=17\r\nFSYN1=5\r\nFSYN2=99\r\nFSYN3=-1\r\nFSYN4=16\r\n"
        "YARN1_PAIR=3\r\nYARN2_PAIR=20\r\nSecondYarn=2\r\nRIBLYCARYARN=16\r\nPP_YARN=1\r\n"
        "RIBSYN=2\r\nEXYN=1\r\n"
        "[AutoTakeGauze]\r\nAutoTakeGauze=5\r\nOutnum1=007\r\nOutnum2=2\r\nOutnum3=30\r\n";
    Open(ini);
    // No selection is index -1. Converted like the others it would be stored as 0 or -1, so the
    // save must leave such a key alone.
    for (int id : {Page::IDC_SYSTEM1, Page::IDC_SYSTEM2, Page::IDC_WASTE2, Page::IDC_WASTE3,
                   Page::IDC_NECK_PAIR2}) {
        EXPECT_EQ(Combo(id)->GetSelection(), wxNOT_FOUND) << id;
    }
    EXPECT_EQ(Shown(Page::IDC_WASTE1), "5(L)");
    EXPECT_EQ(Shown(Page::IDC_RIB_LYCRA), "18(R)");
    EXPECT_TRUE(page_->IsDlgButtonChecked(Page::IDC_AUTO_TAKE));
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_OUT_UNUSED), "7");
    zt::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Save());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Ini(), ini);
    // A list left without a selection keeps its value when another field changes.
    Combo(Page::IDC_WASTE4)->SetSelection(0);
    ASSERT_TRUE(Save());
    // Gauze2 keeps its 17, which its list cannot show, while FSYN4 takes the 0 just chosen.
    EXPECT_EQ(TheSettings().Int(setting::kInitDataGauze2), 17);
    EXPECT_EQ(TheSettings().Int(setting::kInitDataFsyn4), 0);
}

TEST_F(GauzePageTest, AnEmptyDistanceIsReportedAndNothingIsTaken) {
    Open("");
    // A valid change made beside the faulty field: index 0 would store 1. Gauze1 must still be the
    // default 3 afterwards, so the numbers have to be checked before any setting is taken.
    Combo(Page::IDC_SYSTEM1)->SetSelection(0);
    page_->SetDlgItemText(Page::IDC_OUT_REUSED, "");
    zt::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(page_->SaveSettings());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个整数。");
    EXPECT_EQ(TheSettings().Int(setting::kInitDataGauze1), 3);
}

}  // namespace gauze_page_test
}  // namespace korvane
