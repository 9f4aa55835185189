// The compile structure page: what it shows for the [Compile] settings and what a save
// writes back.

#include "korvane/dialogs/struct_page.h"

#include <gtest/gtest.h>

#include <string>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/spinbutt.h>

#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace struct_page_test {

using Page = CStructPage;

// Gives each test its own program folder with a zt.ini, and a frame to hold the page. Open writes
// the ini before it builds the page, since the page shows the settings as they are at that moment.
class StructPageTest : public testing::Test {
protected:
    // Deleting the frame deletes the page too, as its child window, so page_ is not deleted
    // separately.
    void TearDown() override { delete frame_; }

    Page* Open(const std::string& ini) {
        EXPECT_TRUE(folder_.WriteIni(ini));
        page_ = new Page(frame_);
        return page_;
    }
    // Takes the page into the settings and saves them, as the sheet does.
    void Save() const {
        // Two steps: the page puts its fields into the settings, then the free SaveSettings writes
        // the settings to the file. Key and ReadTextFile see a change only after the second.
        page_->SaveSettings();
        EXPECT_TRUE(SaveSettings());
    }
    wxChoice* Combo(int id) const { return dynamic_cast<wxChoice*>(page_->GetDlgItem(id)); }
    std::string Shown(int id) const { return Combo(id)->GetStringSelection().utf8_string(); }
    std::string Key(const char* key) const {
        return zt::GetPrivateProfileString("Compile", key, "<none>", ini_);
    }

    zt_test::ScopedProgramFolder folder_;
    // Built from folder_, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::string ini_ = folder_ / "zt.ini";
    wxFrame* frame_ = new wxFrame(nullptr, wxID_ANY, "page");
    Page* page_ = nullptr;
};

TEST_F(StructPageTest, AnEmptyIniShowsTheDefaults) {
    Open("");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_SAFE_DISTANCE), "3");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_TUCK_INTERVAL), "6");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_AVOID_LENGTH), "16");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_YARN_DELAY), "0");
    const std::pair<int, const char*> combos[] = {
        {Page::IDC_TUCK_MODE, "吊目"}, {Page::IDC_SPEED, "禁用"},         {Page::IDC_KNIT_PLUS, "翻针段"},
        {Page::IDC_TFLW_TUCK, "31"},  {Page::IDC_YARN_KNOT_DUMU, "21"},  {Page::IDC_YARN_KNOT_MODE, "吊目"},
        {Page::IDC_LAIKA_LINE, "1"},  {Page::IDC_TRAN_MODE, "正常"},     {Page::IDC_SPREAD_TUCK_COLOR, "自动"},
        {Page::IDC_LAIKA_TUCK_MODE, "吊目"},
    };
    // The id is streamed so that a failure names the control within the table.
    for (const auto& [id, text] : combos) EXPECT_EQ(Shown(id), text) << id;
    const std::pair<int, unsigned> counts[] = {
        {Page::IDC_TUCK_MODE, 6},      {Page::IDC_SPEED, 33},          {Page::IDC_KNIT_PLUS, 33},
        {Page::IDC_TFLW_TUCK, 32},     {Page::IDC_YARN_KNOT_DUMU, 32}, {Page::IDC_YARN_KNOT_MODE, 3},
        {Page::IDC_LAIKA_LINE, 2},     {Page::IDC_TRAN_MODE, 3},       {Page::IDC_SPREAD_TUCK_COLOR, 2},
        {Page::IDC_LAIKA_TUCK_MODE, 2},
    };
    for (const auto& [id, count] : counts) EXPECT_EQ(Combo(id)->GetCount(), count) << id;
    // The list mixes names and numbers: the first entries are words, while entry 32 reads "32".
    EXPECT_EQ(Combo(Page::IDC_KNIT_PLUS)->GetString(1).utf8_string(), "编织段");
    EXPECT_EQ(Combo(Page::IDC_KNIT_PLUS)->GetString(32).utf8_string(), "32");
    EXPECT_TRUE(page_->IsDlgButtonChecked(Page::IDC_DOT_TUCK));
    for (int id : {Page::IDC_YARN_DUMU, Page::IDC_TUCK_1X1, Page::IDC_NEW_JAC}) {
        EXPECT_FALSE(page_->IsDlgButtonChecked(id)) << id;
    }
    EXPECT_FALSE(page_->GetDlgItem(Page::IDC_RDF_SPECIAL)->IsShown());
}

// Pins down which fields reach the file and in what form: nothing for untouched fields, index + 1
// for some lists, the plain index for others, and numbers without leading zeros.
TEST_F(StructPageTest, ChangedFieldsAloneAreWrittenInTheirStoredForm) {
    Open("");
    // Saving an untouched page first proves that defaults are not written out; any key found later
    // comes from the changes below.
    Save();
    EXPECT_EQ(zt_test::ReadTextFile(ini_), "") << "every field shows what the file gives";
    Combo(Page::IDC_TUCK_MODE)->SetSelection(2);  // "编织", stored as index + 1
    Combo(Page::IDC_TFLW_TUCK)->SetSelection(4);  // "5", index + 1
    Combo(Page::IDC_SPEED)->SetSelection(3);      // the index
    page_->CheckDlgButton(Page::IDC_DOT_TUCK, 0);
    page_->SetDlgItemText(Page::IDC_TUCK_INTERVAL, "12");
    page_->SetDlgItemText(Page::IDC_YARN_DELAY, "0012");  // the number, not the text
    Save();
    // New keys are added in the order the page sets them.
    EXPECT_EQ(zt_test::ReadTextFile(ini_),
              "[Compile]\r\nTUCKMODE=3\r\nSpeed=3\r\nTFLWTUCK=5\r\nDOT_TUCK=0\r\n"
              "TuckInterval=12\r\nTFLWYARNDELAY=12\r\n");
}

// Uses values other than the defaults nearly throughout, so a field that was read wrongly or
// written back as its default would change the file text.
TEST_F(StructPageTest, StoredValuesShowAndSaveAsTheyWere) {
    Open("[Compile]\r\nMaxRange=7\r\nTuckInterval=0\r\nTUCKMODE=6\r\nSpeed=32\r\nKNITPLUS=1\r\n"
         "TFLWTUCk=2\r\nYARNKNOTDUMU=32\r\nYARNKNOTMODE=2\r\nHllwLen=40\r\n1X1_TUCK=1\r\n"
         "YARNDUMU=1\r\nNEW_JAC=1\r\nTFLWSPREADTUCKCOLOR=1\r\nLAIKA_LINE=2\r\nTRAN_MODE=2\r\n"
         "DOT_TUCK=0\r\nLAIKA_TUCK_MODE=1\r\n");
    EXPECT_EQ(Shown(Page::IDC_TUCK_MODE), "四平吊目");
    EXPECT_EQ(Shown(Page::IDC_KNIT_PLUS), "编织段");
    EXPECT_EQ(Shown(Page::IDC_TFLW_TUCK), "2");
    EXPECT_EQ(Shown(Page::IDC_LAIKA_LINE), "2");
    // Read back from disk rather than compared with the literal above, so the check is for an
    // unchanged file, whatever WriteIni wrote.
    const std::string before = zt_test::ReadTextFile(ini_);
    Save();
    // Every stored value stays as it was, in its own line (TFLWTUCk and TFLWTUCK are one
    // key), and the keys missing stay missing.
    EXPECT_EQ(zt_test::ReadTextFile(ini_), before);
}

// Here a save does change an untouched field: the list has two entries, the stored 3 shows as "1",
// and 1 replaces it in the file.
TEST_F(StructPageTest, LycraLinesThreeShowsOneAndSavesOne) {
    Open("[Compile]\r\nLAIKA_LINE=3\r\n");
    EXPECT_EQ(Shown(Page::IDC_LAIKA_LINE), "1");
    Save();
    EXPECT_EQ(Key("LAIKA_LINE"), "1");
}

// Each value lies just outside or beyond its list. Speed has 33 entries stored by index, so 32 is
// the last valid value and 40 has no entry; TFLWTUCK is stored as index + 1, so 0 would be index
// -1.
TEST_F(StructPageTest, ValuesOutsideTheListsShowNoSelectionAndSurviveASave) {
    Open(
        "[Compile]\r\nTUCKMODE=9\r\nSpeed=40\r\nTFLWTUCK=0\r\nYARNKNOTMODE=-1\r\nTRAN_MODE=3\r\n"
        "TuckInterval=300\r\n");
    for (int id : {Page::IDC_TUCK_MODE, Page::IDC_SPEED, Page::IDC_TFLW_TUCK, Page::IDC_YARN_KNOT_MODE,
                   Page::IDC_TRAN_MODE}) {
        EXPECT_EQ(Combo(id)->GetSelection(), wxNOT_FOUND) << id;
    }
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_TUCK_INTERVAL), "300");
    const std::string before = zt_test::ReadTextFile(ini_);
    // Catches message boxes, so the check below proves that the untouched 300 is not refused,
    // although typing a number above 255 would be.
    zt::ScriptedMessageBoxes boxes;
    Save();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(zt_test::ReadTextFile(ini_), before);
}

// The file's FlwLen has to come through repeated saves; the loop would catch a value that is lost
// or altered a little each time.
TEST_F(StructPageTest, FlwLenSurvivesEverySave) {
    Open("[Compile]\r\nFlwLen=12\r\n");
    for (int i = 0; i < 3; ++i) {
        Save();
        EXPECT_EQ(Key("FlwLen"), "12");
    }
}

// The cases run in order on one page, and each refused text must fall back to what the case before
// it stored. After "0012" stores 12, both "" and "256" are reported and leave 12, in the file and
// in the field.
TEST_F(StructPageTest, YarnDelayIsStoredAsANumberWithinItsRange) {
    Open("[Compile]\r\nTFLWYARNDELAY=5\r\n");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_YARN_DELAY), "5");
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {"0012", "12", nullptr},
        {"", "12", "请输入一个整数。"},
        {"256", "12", "请输入一个介于 0 和 255 之间的整数。"},
        {"7", "7", nullptr},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the count covers this save alone.
        zt::ScriptedMessageBoxes boxes;
        page_->SetDlgItemText(Page::IDC_YARN_DELAY, c.typed);
        Save();
        EXPECT_EQ(Key("TFLWYARNDELAY"), c.stored) << c.typed;
        EXPECT_EQ(page_->GetDlgItemText(Page::IDC_YARN_DELAY), c.stored) << c.typed;
        ASSERT_EQ(boxes.shown.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) { EXPECT_EQ(boxes.shown[0].text, c.message); }
    }
}

// The cases build on each other: "-5" keeps the 16 from the file, "0" is accepted as the lower
// limit, and "256" then keeps that 0.
TEST_F(StructPageTest, TheCarrierAvoidanceIsADistanceOfAtMostAByte) {
    Open("[Compile]\r\nHllwLen=16\r\n");
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {"-5", "16", "请输入一个介于 0 和 255 之间的整数。"},
        {"0", "0", nullptr},
        {"256", "0", "请输入一个介于 0 和 255 之间的整数。"},
        {"40", "40", nullptr},
    };
    for (const Case& c : cases) {
        zt::ScriptedMessageBoxes boxes;
        page_->SetDlgItemText(Page::IDC_AVOID_LENGTH, c.typed);
        Save();
        EXPECT_EQ(Key("HllwLen"), c.stored) << c.typed;
        ASSERT_EQ(boxes.shown.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].caption, "信息");
        }
    }
}

// Shows how far a save gets when one number is refused. The numbers before it are stored, the
// refused field returns to its old 9, the yarn delay after it is skipped, and the list choice is
// still saved.
TEST_F(StructPageTest, ARefusedNumberIsReportedAndKeepsItsValue) {
    Open("[Compile]\r\nTuckInterval=9\r\n");
    zt::ScriptedMessageBoxes boxes;
    boxes.Answer(zt::IDOK);
    page_->SetDlgItemText(Page::IDC_SAFE_DISTANCE, "5");
    page_->SetDlgItemText(Page::IDC_AVOID_LENGTH, "20");
    page_->SetDlgItemText(Page::IDC_TUCK_INTERVAL, "256");
    page_->SetDlgItemText(Page::IDC_YARN_DELAY, "3");
    Combo(Page::IDC_TUCK_MODE)->SetSelection(2);
    Save();
    // One box only: the save reports the first refused number and does not go on to check the
    // rest.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个介于 0 和 255 之间的整数。");
    EXPECT_EQ(Key("MaxRange"), "5");
    EXPECT_EQ(Key("HllwLen"), "20");
    EXPECT_EQ(Key("TuckInterval"), "9");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_TUCK_INTERVAL), "9");
    EXPECT_EQ(Key("TFLWYARNDELAY"), "<none>") << "a number after the refused one is not taken";
    EXPECT_EQ(Key("TUCKMODE"), "3") << "the save goes on";
}

// The arrows step by one and stop at 0 and 255 instead of wrapping round. An empty field counts as
// 0, so one step up gives 1.
TEST_F(StructPageTest, TheArrowsStepTheTuckIntervalWithinAByte) {
    Open("");
    wxWindow* spin = page_->GetDlgItem(Page::IDC_TUCK_INTERVAL_SPIN);
    ASSERT_NE(spin, nullptr);
    struct Case {
        const char* before;
        wxEventType arrow;
        const char* after;
    };
    const Case cases[] = {{"6", wxEVT_SPIN_UP, "7"},     {"6", wxEVT_SPIN_DOWN, "5"},
                          {"255", wxEVT_SPIN_UP, "255"}, {"0", wxEVT_SPIN_DOWN, "0"},
                          {"", wxEVT_SPIN_UP, "1"}};
    for (const Case& c : cases) {
        page_->SetDlgItemText(Page::IDC_TUCK_INTERVAL, c.before);
        // The arrow event is built by hand and sent to the spin control, so the page's handler
        // runs without a real mouse click.
        wxSpinEvent arrow(c.arrow, Page::IDC_TUCK_INTERVAL_SPIN);
        arrow.SetEventObject(spin);
        spin->ProcessWindowEvent(arrow);
        EXPECT_EQ(page_->GetDlgItemText(Page::IDC_TUCK_INTERVAL), c.after) << c.before;
    }
}

}  // namespace struct_page_test
}  // namespace korvane
