/*
 * Checks how DDX_Setting carries values between dialog controls and an ini file, and how it
 * refuses a number out of range. Exchange runs one CDataExchange over five controls in one
 * direction and commits only when no field has failed; settings.Save() then writes the file, which
 * File() reads back. Each test loads the controls before it saves them, and the expected result
 * depends on whether a field still shows what the load put there.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/ui/mfc/zt_data_exchange.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/settings.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace zt_setting_exchange_test {

using zt::SettingKey;
using zt::ui::CDataExchange;

constexpr SettingKey kShown{"Page", "Shown"};
constexpr SettingKey kMode{"Page", "Mode"};
constexpr SettingKey kBase{"Page", "Base"};
constexpr SettingKey kSpeed{"Page", "Speed"};
constexpr SettingKey kLength{"Page", "Length"};

// Mode and Base differ in their stored form. The third choice, index 2, is written as 3 under
// kIndexPlusOne, while the second radio button, index 1, is written as 1.
constexpr zt::SettingDef kTable[] = {
    zt::FlagSetting(kShown, 0),
    zt::ListSetting(kMode, 1, 3, zt::StoredForm::kIndexPlusOne),
    zt::ListSetting(kBase, 0, 2, zt::StoredForm::kIndex),
    zt::IntSetting(kSpeed, 0, 0, 32),
    zt::TextSetting(kLength, "27.5"),
};

// kRadio alone is passed to the exchange and stands for the whole group; kRadio2 serves only to
// select the second button.
enum { kCheck = 100, kChoice, kRadio, kRadio2, kEdit, kText };

struct SettingExchangeTest : ::testing::Test {
    zt_test::TempFolder folder;
    std::string ini = folder / "zt.ini";
    // Members are initialised in the order they stand here: ini is built from folder, and the
    // lambda reads ini each time the path is asked for.
    zt::Settings settings{kTable, [this] { return ini; }};
    wxFrame* page = new wxFrame(nullptr, wxID_ANY, "page");

    SettingExchangeTest() {
        new wxCheckBox(page, kCheck, "shown");
        auto* choice = new wxChoice(page, kChoice);
        for (const char* item : {"a", "b", "c"}) choice->Append(item);
        // wxRB_GROUP opens a group that the next radio button joins, so selecting one clears the
        // other.
        new wxRadioButton(page, kRadio, "left", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        new wxRadioButton(page, kRadio2, "right");
        new wxTextCtrl(page, kEdit, "");
        new wxTextCtrl(page, kText, "");
    }
    ~SettingExchangeTest() override { page->Destroy(); }

    // With save false the controls are filled from the settings; with save true the settings are
    // taken from the controls.
    bool Exchange(bool save) {
        CDataExchange dx(page, save);
        for (auto [id, key] : {std::pair{kCheck, kShown},
                               {kChoice, kMode},
                               {kRadio, kBase},
                               {kEdit, kSpeed},
                               {kText, kLength}}) {
            zt::ui::DDX_Setting(&dx, id, settings, key);
        }
        // A failed exchange returns without Commit(), which keeps the fields accepted before the
        // failure out of the settings.
        if (dx.Failed()) return false;
        dx.Commit();
        return true;
    }
    std::string File() {
        const auto data = zt_test::ReadAll(ini);
        // The marker tells a file that was never written from one that exists but is empty.
        return data ? std::string(data->begin(), data->end()) : "<none>";
    }
};

TEST_F(SettingExchangeTest, StoredValuesOutsideTheirListOrRangeAreWrittenBackAsRead) {
    // Four values do not fit their declaration: 7 for a flag, 9 in a list of three, 5 in a list of
    // two, and 40 where 32 is the maximum. Length is an ordinary value.
    const std::string stored = "[Page]\r\nShown=7\r\nMode=9\r\nBase=5\r\nSpeed=40\r\nLength=30\r\n";
    ASSERT_TRUE(zt::WriteFileAtomic(ini, std::string_view(stored)));
    ASSERT_TRUE(Exchange(false));
    EXPECT_TRUE(zt::ui::IsDlgButtonChecked(page, kCheck));
    // A stored 9 would be index 8, which a choice with three entries cannot show, so nothing is
    // selected.
    EXPECT_EQ(dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, kChoice))->GetSelection(),
              wxNOT_FOUND);
    EXPECT_EQ(zt::ui::GetDlgItemText(page, kEdit), "40");
    EXPECT_EQ(zt::ui::GetDlgItemText(page, kText), "30");

    zt::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Exchange(true));
    ASSERT_TRUE(settings.Save());
    // The text must match exactly, so an untouched field keeps its stored value even where the
    // control could not show it. The 40 brings up no message either.
    EXPECT_EQ(File(), stored);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingExchangeTest, ChangedFieldsAreStoredInTheirDeclaredForm) {
    ASSERT_TRUE(Exchange(false));
    EXPECT_EQ(zt::ui::GetDlgItemText(page, kText), "27.5");
    zt::ui::CheckDlgButton(page, kCheck, 1);
    dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, kChoice))->SetSelection(2);
    dynamic_cast<wxRadioButton*>(zt::ui::FindDlgItem(page, kRadio2))->SetValue(true);
    // 32 is the upper limit itself and is accepted.
    zt::ui::SetDlgItemText(page, kEdit, "32");
    zt::ui::SetDlgItemText(page, kText, "28");
    ASSERT_TRUE(Exchange(true));
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(File(), "[Page]\r\nShown=1\r\nMode=3\r\nBase=1\r\nSpeed=32\r\nLength=28\r\n");
}

TEST_F(SettingExchangeTest, FieldsLeftAsShownChangeNothing) {
    ASSERT_TRUE(Exchange(false));
    ASSERT_TRUE(Exchange(true));
    // Showing a default must not turn it into a stored value; with nothing stored, Save() creates
    // no file.
    for (const SettingKey& key : {kShown, kMode, kBase, kSpeed, kLength})
        EXPECT_FALSE(settings.Stored(key).has_value()) << key.key;
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(File(), "<none>");
}

TEST_F(SettingExchangeTest, AChangedNumberOutsideItsRangeIsRefusedWithTheDeclaredRange) {
    ASSERT_TRUE(Exchange(false));
    zt::ui::CheckDlgButton(page, kCheck, 1);
    dynamic_cast<wxChoice*>(zt::ui::FindDlgItem(page, kChoice))->SetSelection(2);
    // One past the upper limit of 32, and different from what the load showed.
    zt::ui::SetDlgItemText(page, kEdit, "33");
    zt::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(Exchange(true));
    // Asserted rather than expected, because the next line reads the first element.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个介于 0 和 32 之间的整数。");
    EXPECT_FALSE(settings.Stored(kSpeed).has_value());
    EXPECT_FALSE(settings.Stored(kLength).has_value());  // the exchange stopped there
    // and the fields before it, changed and accepted, are not set either
    EXPECT_FALSE(settings.Stored(kShown).has_value());
    EXPECT_FALSE(settings.Stored(kMode).has_value());
}

}  // namespace zt_setting_exchange_test
