// The machine-type page: what its controls show for a document and zt.ini, how its
// radios and close-system boxes act on each other, and what a save writes.

#include "korvane/dialogs/machine_type_page.h"

#include <gtest/gtest.h>

#include <string>
#include <wx/choice.h>
#include <wx/frame.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/settings/zt_settings.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/korvane/settings/saved_setting.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace machine_type_page_test {

using korvane_test::Click;
using Page = CMachineTypePage;

// Builds an option word with the controller in bits 28 to 31, the kind in bits 24 to 27 and the
// single options below: Word(5, 3) is 0x53000000. A kind above 15 would run into the controller's
// bits.
uint32_t Word(int controller, int kind, uint32_t bits = 0) {
    return static_cast<uint32_t>(controller) << 28 | static_cast<uint32_t>(kind) << 24 | bits;
}

class MachineTypePageTest : public testing::Test {
protected:
    // The page is a child of the frame and is deleted along with it, so page_ must not be deleted
    // separately.
    void TearDown() override { delete frame_; }

    // The ini file and the document's word must be in place before the page is built, since the
    // constructor loads the controls from them. An empty `ini` leaves the settings at their
    // defaults.
    Page* Open(uint32_t word, const std::string& ini = "") {
        EXPECT_TRUE(folder_.WriteIni(ini));
        doc_.SetMachineFlags(word);
        page_ = new Page(frame_, &doc_);
        return page_;
    }
    // The ids among `ids` whose button is checked, and those enabled.
    std::string Checked(std::initializer_list<int> ids) const {
        // Each id is followed by a blank, the last one included, so expected texts end in a blank;
        // no match gives an empty string. The order is that of `ids`.
        std::string out;
        for (int id : ids) {
            if (page_->IsDlgButtonChecked(id)) out += std::to_string(id) + " ";
        }
        return out;
    }
    std::string Enabled(std::initializer_list<int> ids) const {
        std::string out;
        for (int id : ids) {
            if (page_->GetDlgItem(id)->IsEnabled()) out += std::to_string(id) + " ";
        }
        return out;
    }
    wxString Shown(int comboId) const {
        return dynamic_cast<wxChoice*>(page_->GetDlgItem(comboId))->GetStringSelection();
    }
    // Takes the page into the settings and saves them, as the sheet does.
    void Save() const {
        // Two functions share this name: the page's own takes over the controls, then the free one
        // writes zt.ini. In the other order the file would miss the page's changes.
        page_->SaveSettings();
        EXPECT_TRUE(SaveSettings());
    }
    int Ini(const char* section, const char* key) const {
        return korvane_test::SavedInt(folder_ / "zt.ini", {section, key});
    }

    // As the first member it is set up before the document and removed after it.
    zt_test::ScopedProgramFolder folder_;
    CKorvaneDoc doc_;
    wxFrame* frame_ = new wxFrame(nullptr, wxID_ANY, "page");
    Page* page_ = nullptr;
};

// The ids don't run in the order of the controllers: 1242, the radio for controller 5, comes after
// the block of system radios.
constexpr std::initializer_list<int> kControllerRadios = {1233, 1234, 1235, 1236, 1242};
constexpr std::initializer_list<int> kSystemRadios = {1237, 1238, 1239, 1240, 1241};

TEST_F(MachineTypePageTest, KindZeroShowsFourSystemsAndSavesFour) {
    // Kind 0 has no radio of its own and is shown as four systems. Saving therefore changes the
    // word from 0 to 0x04000000 although nothing was clicked.
    Open(Word(0, 0));
    EXPECT_EQ(Checked(kSystemRadios), "1240 ");
    EXPECT_EQ(Checked(kControllerRadios), "1233 ");
    Save();
    EXPECT_EQ(doc_.GetMachineFlags(), Word(0, 4));
    EXPECT_EQ(Ini("MachineType", "MachineType"), 4);
}

TEST_F(MachineTypePageTest, ControllerFourShowsZtAndSavesZero) {
    // Controller 4 has no radio either; the page falls back to the one for controller 0, and the
    // save turns 0x42000000 into 0x02000000.
    Open(Word(4, 2));
    EXPECT_EQ(Checked(kControllerRadios), "1233 ");
    Save();
    EXPECT_EQ(doc_.GetMachineFlags(), Word(0, 2));
    EXPECT_EQ(Ini("Compile", "Tovarn"), 0);
}

TEST_F(MachineTypePageTest, RadiosAndBoxesShowTheirBits) {
    // Bit 19 is left out on purpose of the check: its box 1268 is missing from the expected ids
    // while its neighbours 1266 and 1267, for bits 16 and 18, are there.
    Open(Word(5, 3, 1u << 16 | 1u << 17 | 1u << 18 | 1u << 20 | 1u << 21 | 1u << 22 | 1u << 23 | 1u << 8));
    EXPECT_EQ(Checked(kControllerRadios), "1242 ");
    EXPECT_EQ(Checked(kSystemRadios), "1239 ");
    EXPECT_EQ(Checked({1265, 1266, 1267, 1268, 1271, 1272, 1344, 1360, 1361, 1362}),
              "1265 1266 1267 1271 1272 1360 1361 1362 ");
    // Defaults of an empty zt.ini.
    EXPECT_EQ(Checked({1269, 1270, 1358, 1363}), "1269 1270 ");
    EXPECT_EQ(Shown(1273), "52\"");
    EXPECT_EQ(Shown(1274), "12G");
    EXPECT_EQ(dynamic_cast<wxChoice*>(page_->GetDlgItem(1273))->GetCount(), 10u);
    EXPECT_EQ(dynamic_cast<wxChoice*>(page_->GetDlgItem(1274))->GetCount(), 9u);
    EXPECT_EQ(page_->GetOptimize(), 1);
    EXPECT_EQ(page_->GetCloseAfterSuccess(), 1);
    EXPECT_EQ(page_->GetNoKnitWithTransfer(), 1);
}

TEST_F(MachineTypePageTest, OneSystemDisablesTheCloseBoxesOnLoading) {
    // Disabling a box doesn't clear it: 1268 keeps the check it got from bit 19.
    Open(Word(0, 1, 1u << 19));
    EXPECT_EQ(Checked({1266, 1268}), "1268 ");
    EXPECT_EQ(Enabled({1266, 1268, 1360}), "1360 ");
}

TEST_F(MachineTypePageTest, SystemRadiosEnableTheCloseBoxesAndFourSinkers) {
    Open(Word(0, 1, 1u << 16));
    struct Step {
        int radio;
        const char* enabled;
    };
    // The close boxes 1266 and 1268 are enabled for each radio here except 1237, and 1360 for 1238
    // alone. 1238 comes twice to show that 1360 is enabled again after other radios have disabled
    // it.
    const Step steps[] = {
        {1238, "1266 1268 1360 "}, {1239, "1266 1268 "}, {1237, ""},
        {1241, "1266 1268 "},      {1238, "1266 1268 1360 "}, {1240, "1266 1268 "},
    };
    for (const Step& step : steps) {
        Click(page_, step.radio);
        EXPECT_EQ(Enabled({1266, 1268, 1360}), step.enabled) << step.radio;
        // The check from bit 16 survives the step through 1237, where the box is disabled.
        EXPECT_EQ(Checked({1266, 1268}), "1266 ") << "states stay";
    }
}

TEST_F(MachineTypePageTest, CloseLeftAfterCloseRightLeavesOnlyTheLeft) {
    Open(Word(0, 2));
    // The two close boxes exclude each other: checking one clears the other. Both directions are
    // tried, with a save after each.
    Click(page_, 1268);
    Click(page_, 1266);
    EXPECT_EQ(Checked({1266, 1268}), "1266 ");
    Save();
    // SingleLock holds the close bits moved down by 16, so bit 16 is saved as 1 and bit 19,
    // further below, as 8.
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 1);
    EXPECT_EQ(doc_.GetMachineFlags(), Word(0, 2, 1u << 16));

    Click(page_, 1268);
    EXPECT_EQ(Checked({1266, 1268}), "1268 ");
    Save();
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 8);
    EXPECT_EQ(doc_.GetMachineFlags(), Word(0, 2, 1u << 19));
}

TEST_F(MachineTypePageTest, AMachineLengthOutsideTheTableShowsAndSavesFiftyTwo) {
    // 50 isn't among the lengths offered, so the page selects 52 and the save replaces the value
    // in the file. The 7 is in its table and passes through unchanged.
    Open(Word(0, 1), "[MachineType]\r\nMLen=50\r\nStitchNum=7\r\n");
    EXPECT_EQ(Shown(1273), "52\"");
    EXPECT_EQ(Shown(1274), "7G");
    Save();
    EXPECT_EQ(Ini("MachineType", "MLEN"), 52);
    EXPECT_EQ(Ini("MachineType", "StitchNum"), 7);
}

TEST_F(MachineTypePageTest, VariablePitchAndFourSinkersReachTheOptionWordOnly) {
    Open(Word(0, 2));
    Click(page_, 1267);
    Click(page_, 1360);
    Save();
    // Box 1267 sets bit 18 and box 1360 sets bit 22 in the document's word.
    EXPECT_EQ(doc_.GetMachineFlags(), Word(0, 2, 1u << 18 | 1u << 22));
    EXPECT_EQ(Ini("MachineType", "SingleLock"), 0);
    // The word rebuilt from zt.ini has the kind but neither of the two bits, so these options last
    // only as long as the document's word does.
    EXPECT_EQ(ReadMachineFlagsFromIni(), Word(0, 2));
}

TEST_F(MachineTypePageTest, WithoutADocumentOneSystemAndNoWordToSet) {
    // Open() hands over a document, so this test writes its file and builds the page itself.
    ASSERT_TRUE(folder_.WriteIni("[MachineType]\r\nOPTMIZE=0\r\nHIDEWND=0\r\n"));
    page_ = new Page(frame_, nullptr);
    EXPECT_EQ(Checked(kSystemRadios), "1237 ");
    EXPECT_EQ(Enabled({1266, 1268}), "");
    // The zeros in the file win over the default of 1 that an empty zt.ini gives for both.
    EXPECT_EQ(page_->GetOptimize(), 0);
    EXPECT_EQ(page_->GetCloseAfterSuccess(), 0);
    // Saving must cope with the null document: the settings are still written, but there is no
    // word to update.
    Save();
    EXPECT_EQ(Ini("MachineType", "MachineType"), 1);
    EXPECT_EQ(Ini("MachineType", "HIDEWND"), 0);
}

// With the program's frame the page shows and sets bit 14 of its global option word.
class MachineTypePageShoeTest : public korvane_test::FrameWithDesign {};

TEST_F(MachineTypePageShoeTest, ClearingShoeKnittingClearsBitFourteenOnSave) {
    CKorvaneDoc* doc = GetActiveDoc();
    ASSERT_NE(doc, nullptr);
    // The bit is set before the page is built, so the box starts checked and the first click
    // clears it.
    frame_->ViewFlags() |= kViewShoeKnit;
    // Keeps the remaining bits for comparison, since a save may touch only the shoe bit of this
    // shared word.
    const uint32_t others = frame_->ViewFlags() & ~kViewShoeKnit;
    auto* page = new Page(frame_, doc);
    EXPECT_TRUE(page->IsDlgButtonChecked(Page::IDC_SHOE_KNIT));
    Click(page, Page::IDC_SHOE_KNIT);
    EXPECT_NE(frame_->ViewFlags() & kViewShoeKnit, 0u) << "only a save changes it";
    page->SaveSettings();
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(frame_->ViewFlags(), others);
    EXPECT_EQ(korvane_test::SavedInt(program_ / "zt.ini", setting::kCompileShoeKnit), 0);
    // The same page is used again, which shows that a second save works and that the bit can be
    // set as well as cleared.
    Click(page, Page::IDC_SHOE_KNIT);
    page->SaveSettings();
    EXPECT_TRUE(SaveSettings());
    EXPECT_EQ(frame_->ViewFlags(), others | kViewShoeKnit);
    EXPECT_EQ(korvane_test::SavedInt(program_ / "zt.ini", setting::kCompileShoeKnit), 1);
    page->Destroy();
}

}  // namespace machine_type_page_test
}  // namespace korvane
