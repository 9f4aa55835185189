// The process page in a test host: its lists filled and chosen from zt.ini, its hidden
// boxes hidden, "拆行" enabling the roller list, and what a save writes.

#include "korvane/dialogs/process_page.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <string>
#include <vector>

#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace process_page_test {

using Page = CProcessPage;

class ProcessPageTest : public testing::Test {
protected:
    // The page is a child of the host, and wxWidgets deletes child windows with their parent, so
    // page_ needs no delete of its own.
    void TearDown() override { delete host_; }

    // The ini must be in place before the page is built, since the page fills its controls while
    // opening. A failed ASSERT leaves just this helper, with page_ still null.
    void Open(const std::string& ini) {
        ASSERT_TRUE(folder_.WriteIni(ini));
        page_ = new Page(host_);
    }
    // Saving takes two steps in this order: the page hands over its control values, then the free
    // korvane::SaveSettings() stores them. Inside the fixture the unqualified name finds that free
    // function. Key() sees the new values after the second step.
    void Save() const {
        page_->SaveSettings();
        EXPECT_TRUE(SaveSettings());
    }
    wxChoice* Combo(int id) const { return dynamic_cast<wxChoice*>(page_->GetDlgItem(id)); }
    std::vector<std::string> Items(int id) const {
        std::vector<std::string> items;
        for (unsigned i = 0; i < Combo(id)->GetCount(); ++i)
            items.push_back(Combo(id)->GetString(i).utf8_string());
        return items;
    }
    std::string Shown(int id) const { return Combo(id)->GetStringSelection().utf8_string(); }
    std::string Key(const char* section, const char* key) const {
        return zt::GetPrivateProfileString(section, key, "<none>", ini_);
    }

    zt_test::ScopedProgramFolder folder_;
    // Built from folder_, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::string ini_ = folder_ / "zt.ini";
    wxFrame* host_ = new wxFrame(nullptr, wxID_ANY, "host");
    Page* page_ = nullptr;
};

TEST_F(ProcessPageTest, ListsAreFilledAndChosenAsStored) {
    Open(
        "[PType]\r\nPType=4\r\n[InitData]\r\nRollers=3\r\nMAX_ROCK=15\r\nFS_START=1\r\nNEW_SINK="
        "0\r\n"
        "DrawoutLine=300\r\nDECMISS=1\r\nNECK_SPRT=1\r\n[Compile]\r\nNECK_MODE=2\r\n");
    EXPECT_EQ(Items(Page::IDC_BIND_OFF),
              (std::vector<std::string>{"1P(1)", "2P(1)", "1P(2)", "2P(2)", "1P(3)", "2P(3)",
                                        "1P(4)", "2P(4)"}));
    EXPECT_EQ(Items(Page::IDC_ROLLERS), (std::vector<std::string>{"1 转", "2 转", "3 转", "4 转"}));
    EXPECT_EQ(Items(Page::IDC_NECK_MODE),
              (std::vector<std::string>{"主纱落布", "废纱落布", "平收套针"}));
    EXPECT_EQ(Items(Page::IDC_WASTE_START), (std::vector<std::string>{"普通编织", "四平编织"}));
    // The list holds the numbers 1 to 15, so entry i reads i + 1.
    ASSERT_EQ(Combo(Page::IDC_MAX_ROCK)->GetCount(), 15u);
    EXPECT_EQ(Combo(Page::IDC_MAX_ROCK)->GetString(0).utf8_string(), "1");
    EXPECT_EQ(Combo(Page::IDC_MAX_ROCK)->GetString(14).utf8_string(), "15");

    // PType counts from 1, so 4 picks the fourth entry, "2P(2)". NECK_MODE and FS_START count from
    // 0: 2 picks the third entry and 1 the second.
    EXPECT_EQ(Shown(Page::IDC_BIND_OFF), "2P(2)");
    EXPECT_EQ(Shown(Page::IDC_ROLLERS), "3 转");
    EXPECT_EQ(Shown(Page::IDC_NECK_MODE), "平收套针");
    EXPECT_EQ(Shown(Page::IDC_MAX_ROCK), "15");
    EXPECT_EQ(Shown(Page::IDC_WASTE_START), "四平编织");
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_DRAWOUT_LINE), "300");
    // The ini stores 0 here because the box is checked by default; an ignored key would show up as
    // a checked box.
    EXPECT_FALSE(page_->IsDlgButtonChecked(Page::IDC_NEW_SINKER));
    EXPECT_TRUE(page_->IsDlgButtonChecked(Page::IDC_DEC_MISS));
    EXPECT_TRUE(page_->IsDlgButtonChecked(Page::IDC_NECK_SPLIT));
    // Enabled because the ini has NECK_SPRT=1; with an empty ini the same list is disabled.
    EXPECT_TRUE(page_->GetDlgItem(Page::IDC_ROLLERS)->IsEnabled());
    EXPECT_FALSE(page_->GetDlgItem(Page::IDC_AUTO_RULE)->IsShown());
    EXPECT_FALSE(page_->GetDlgItem(Page::IDC_RIB_WARN)->IsShown());
}

TEST_F(ProcessPageTest, AnEmptyIniShowsTheDefaults) {
    Open("");
    EXPECT_EQ(Shown(Page::IDC_BIND_OFF), "1P(1)");
    // The list shows its default even though it is disabled in this state.
    EXPECT_EQ(Shown(Page::IDC_ROLLERS), "2 转");
    EXPECT_EQ(Shown(Page::IDC_NECK_MODE), "主纱落布");
    EXPECT_EQ(Shown(Page::IDC_MAX_ROCK), "7");
    EXPECT_EQ(Shown(Page::IDC_WASTE_START), "普通编织");
    EXPECT_TRUE(page_->IsDlgButtonChecked(Page::IDC_NEW_SINKER));
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_DRAWOUT_LINE), "3");
    EXPECT_FALSE(page_->GetDlgItem(Page::IDC_ROLLERS)->IsEnabled());
    EXPECT_EQ(Key("PType", "Rule"), "<none>") << "opening writes nothing";
}

TEST_F(ProcessPageTest, SplitRowsEnablesTheRollerList) {
    Open("");
    // The box starts unchecked with an empty ini, so the first click checks it and the second
    // takes the check away again.
    korvane_test::Click(page_, Page::IDC_NECK_SPLIT);
    EXPECT_TRUE(page_->GetDlgItem(Page::IDC_ROLLERS)->IsEnabled());
    korvane_test::Click(page_, Page::IDC_NECK_SPLIT);
    EXPECT_FALSE(page_->GetDlgItem(Page::IDC_ROLLERS)->IsEnabled());
}

TEST_F(ProcessPageTest, ASaveTakesTheControls) {
    // 20 lies past the 15 entries of the list, so the page shows 7 instead. The save then replaces
    // the stored 20 by 7 although the test does not touch that list.
    Open("[InitData]\r\nMAX_ROCK=20\r\n");
    // SetSelection sends no event in wxWidgets, so the save has to read the lists themselves.
    // Index 3 is stored as PType 4, while index 1 of the neck list is stored unchanged as 1.
    Combo(Page::IDC_BIND_OFF)->SetSelection(3);
    Combo(Page::IDC_NECK_MODE)->SetSelection(1);
    korvane_test::Click(page_, Page::IDC_DEC_MISS);
    page_->SetDlgItemText(Page::IDC_DRAWOUT_LINE, "12");
    Save();
    EXPECT_EQ(Key("PType", "PType"), "4");
    EXPECT_EQ(Key("Compile", "NECK_MODE"), "1");
    EXPECT_EQ(Key("InitData", "DECMISS"), "1");
    EXPECT_EQ(Key("InitData", "DrawoutLine"), "12");
    EXPECT_EQ(Key("InitData", "MAX_ROCK"), "7") << "shown as \"7\"";
    // The key is written with 0 although the ini did not contain it.
    EXPECT_EQ(Key("InitData", "RIBWARN"), "0");
}

// A row count that is not a number is refused with the framework's message; it keeps
// the stored one and the other fields are taken.
TEST_F(ProcessPageTest, ARowCountThatIsNotANumberKeepsTheStoredOne) {
    Open("[InitData]\r\nDrawoutLine=5\r\n");
    // An empty text is the case of "not a number" used here.
    page_->SetDlgItemText(Page::IDC_DRAWOUT_LINE, "");
    Combo(Page::IDC_BIND_OFF)->SetSelection(2);
    // Must exist before Save(), so that the refusal is recorded in it and can be counted
    // afterwards.
    zt::ScriptedMessageBoxes boxes;
    Save();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Key("InitData", "DrawoutLine"), "5");
    // Index 2 gives 3: the refused row count does not hold back the other fields.
    EXPECT_EQ(Key("PType", "PType"), "3");
}

}  // namespace process_page_test
}  // namespace korvane
