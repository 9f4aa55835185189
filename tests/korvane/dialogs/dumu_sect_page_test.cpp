// The density-section page in a test host: each list filled and chosen from its key,
// and a save that keeps what was not changed.

#include "korvane/dialogs/dumu_sect_page.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <map>
#include <string>

#include "korvane/settings/zt_settings.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace dumu_sect_page_test {

using Page = CDumuSectPage;

// One row ties a list to the single key that feeds it and to the text it must then show.
struct ComboCase {
    int id;
    const char* stored;  // the key's line in zt.ini
    const char* shown;
};
// Every list's key with a value other than its default.
const ComboCase kCombos[] = {
    {Page::IDC_BIRDS_EYE, "[Density]\r\nWYSP=12\r\n", "12"},
    {Page::IDC_WASTE_FULL, "[Density]\r\nFSSP=13\r\n", "13"},
    {Page::IDC_UNRAVEL, "[Density]\r\nCAIX=14\r\n", "14"},
    {Page::IDC_MAIN_START, "[Density]\r\nZSQD=15\r\n", "15"},
    {Page::IDC_START_IDLE, "[Density]\r\nQDKZ=17\r\n", "17"},
    {Page::IDC_RIB, "[Density]\r\nLWBZ=19\r\n", "19"},
    {Page::IDC_TRANSIT, "[Density]\r\nGDH=22\r\n", "22"},
    {Page::IDC_TRANSFER, "[InitData]\r\nDumu2=24\r\n", "24"},
    {Page::IDC_BODY, "[InitData]\r\nDumu1=25\r\n", "25"},
    {Page::IDC_BIND_OFF_KNIT, "[PType]\r\nDumu=26\r\n", "26"},
    {Page::IDC_BIND_OFF_TRAN, "[PType]\r\nDumu2=27\r\n", "27"},
    {Page::IDC_NECK, "[VType]\r\nVDumu=28\r\n", "28"},
    {Page::IDC_DROP, "[LType]\r\nLDumu=29\r\n", "29"},
    {Page::IDC_SLOW_TRAN, "[Density]\r\nSLOW_TRAN=30\r\n", "30"},
    {Page::IDC_HIGH_ROLL, "[Density]\r\nHIGH_ROLL=31\r\n", "31"},
    {Page::IDC_START_SPEED, "[InitData]\r\nStartSpeed=1\r\n", "1"},
    {Page::IDC_KNIT_SPEED, "[InitData]\r\nKnitSpeed=2\r\n", "2"},
    {Page::IDC_V_NECK_PULL, "[VType]\r\nLALI=3\r\n", "3"},
    {Page::IDC_JACQUARD_FULL, "[TFLW]\r\nDUMU=32\r\n", "32"},
};

class DumuSectPageTest : public testing::Test {
protected:
    // The page is a child of the host, so deleting the host deletes the page too; deleting page_
    // here as well would free it twice.
    void TearDown() override { delete host_; }

    // Writes the ini before building the page, because the new page's lists are filled from that
    // text. The page of an earlier call is deleted first, so a test can open several in turn on
    // the same host.
    void Open(const std::string& ini) {
        ASSERT_TRUE(folder_.WriteIni(ini));
        delete page_;
        page_ = new Page(host_);
    }
    wxChoice* Combo(int id) const { return dynamic_cast<wxChoice*>(page_->GetDlgItem(id)); }
    std::string Shown(int id) const { return Combo(id)->GetStringSelection().utf8_string(); }

    zt_test::ScopedProgramFolder folder_;
    wxFrame* host_ = new wxFrame(nullptr, wxID_ANY, "host");
    Page* page_ = nullptr;
};

TEST_F(DumuSectPageTest, EachListShowsItsOwnKey) {
    Open("");
    // The defaults are taken from an empty ini. With one key set, its own list must change and the
    // others must still match these, so two lists with swapped keys would fail.
    std::map<int, std::string> defaults;
    for (const ComboCase& c : kCombos) defaults[c.id] = Shown(c.id);
    for (const ComboCase& c : kCombos) {
        SCOPED_TRACE(c.stored);
        Open(c.stored);
        // If the stored value equalled the default, a list that ignored its key would pass the
        // loop below.
        EXPECT_NE(defaults[c.id], c.shown);
        for (const ComboCase& other : kCombos) {
            EXPECT_EQ(Shown(other.id), other.id == c.id ? c.shown : defaults[other.id]) << other.id;
        }
    }
}

TEST_F(DumuSectPageTest, AnEmptyIniShowsTheDefaultsInFilledLists) {
    Open("");
    EXPECT_EQ(Shown(Page::IDC_TRANSFER), "23");
    EXPECT_EQ(Shown(Page::IDC_JACQUARD_FULL), "11");
    EXPECT_EQ(Shown(Page::IDC_V_NECK_PULL), "0");
    for (const ComboCase& c : kCombos) {
        // The two speeds and the pull may be 0, so they run from 0 to 32, 33 entries; the other
        // lists run from 1 to 32, 32 entries.
        const bool fromZero = c.id == Page::IDC_START_SPEED || c.id == Page::IDC_KNIT_SPEED ||
                              c.id == Page::IDC_V_NECK_PULL;
        wxChoice* combo = Combo(c.id);
        ASSERT_EQ(combo->GetCount(), fromZero ? 33u : 32u) << c.id;
        EXPECT_EQ(combo->GetString(0).utf8_string(), fromZero ? "0" : "1") << c.id;
        EXPECT_EQ(combo->GetString(combo->GetCount() - 1).utf8_string(), "32") << c.id;
    }
}

TEST_F(DumuSectPageTest, ValuesOutsideTheListsShowNothingAndSurviveASave) {
    // 33 is one past the last entry and 40 is well past it, so neither can be selected.
    const std::string ini = "[Density]\r\nWYSP=33\r\n[VType]\r\nLALI=40\r\n";
    Open(ini);
    EXPECT_EQ(Combo(Page::IDC_BIRDS_EYE)->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Combo(Page::IDC_V_NECK_PULL)->GetSelection(), wxNOT_FOUND);
    // Index 4 in a list starting at 1 is the entry "5", hence FSSP=5 in the file below.
    Combo(Page::IDC_WASTE_FULL)->SetSelection(4);
    page_->SaveSettings();
    // The page's own save comes first, then this call brings zt.ini up to date. The new key joins
    // the end of its section, and 33 and 40 stay because their lists have no selection to write.
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(zt_test::ReadTextFile(folder_ / "zt.ini"),
              "[Density]\r\nWYSP=33\r\nFSSP=5\r\n[VType]\r\nLALI=40\r\n");
}

}  // namespace dumu_sect_page_test
}  // namespace korvane
