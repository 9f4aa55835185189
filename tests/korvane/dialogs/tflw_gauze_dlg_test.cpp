// The jacquard carrier dialog: what it shows of the lock and pair tables, the pair
// rule on its choices, and what OK and Cancel leave in the design.

#include "korvane/dialogs/tflw_gauze_dlg.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace tflw_gauze_dlg_test {

using number_test::Press;
using number_test::RunModal;
using Dlg = CTflwGauzeDlg;
using Table = std::array<uint8_t, 16>;

// Gives each test a new design and runs the modal dialog on it. Carriers are numbered from 1 in
// the helpers, while the design's tables are indexed from 0, so carrier 3 is entry 2.
class TflwGauzeDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc_.CreateCanvas(8, 8)); }

    // Runs the dialog until the script ends it and returns its result. The script therefore has to
    // press OK or Cancel itself.
    int Run(const std::function<void(Dlg&)>& script) {
        auto* dialog = new Dlg(doc_);
        const int result = RunModal(dialog, [&] { script(*dialog); });
        dialog->Destroy();
        return result;
    }
    static wxChoice& Pair(Dlg& dialog, int carrier) {
        // The pair choices have consecutive ids in carrier order, so carrier 1 is IDC_PAIR_FIRST
        // itself.
        return *dynamic_cast<wxChoice*>(dialog.GetDlgItem(Dlg::IDC_PAIR_FIRST + carrier - 1));
    }
    static wxChoice& Lock(Dlg& dialog, int carrier) {
        return *dynamic_cast<wxChoice*>(dialog.GetDlgItem(Dlg::IDC_LOCK_FIRST + carrier - 1));
    }
    // The user picks entry `index` of carrier's pair choice.
    static void Choose(Dlg& dialog, int carrier, int index) {
        wxChoice& choice = Pair(dialog, carrier);
        // SetSelection sends no event in wxWidgets. The event is built and sent by hand so that
        // the dialog's pair rule runs as it does for a user.
        choice.SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
        event.SetEventObject(&choice);
        event.SetInt(index);
        choice.ProcessWindowEvent(event);
    }
    static std::string Shown(Dlg& dialog, int carrier) {
        return Pair(dialog, carrier).GetStringSelection().utf8_string();
    }

    CKorvaneDoc doc_;
};

TEST_F(TflwGauzeDlgTest, OpensOnTheTablesWithTheSecondOfAPairClosed) {
    doc_.GauzeLockTable()[0] = 1;
    doc_.GauzeLockTable()[1] = 2;
    doc_.GauzeLockTable()[2] = 7;  // damaged: not locked
    // Carrier 2 is paired with carrier 12, and entry 11 holds the matching 2. Carriers 9 to 16 are
    // shown as 11 to 18, so this partner reads "14" in the list.
    doc_.GauzePairTable()[1] = 12;
    doc_.GauzePairTable()[11] = 2;
    doc_.GauzePairTable()[3] = 40;  // damaged: no partner
    std::vector<std::string> locks;
    Run([&](Dlg& d) {
        for (int carrier : {1, 2, 3})
            locks.push_back(Lock(d, carrier).GetStringSelection().utf8_string());
        EXPECT_EQ(Shown(d, 2), "14");
        EXPECT_TRUE(Pair(d, 2).IsEnabled());
        EXPECT_EQ(Shown(d, 12), "2");
        EXPECT_FALSE(Pair(d, 12).IsEnabled());
        EXPECT_EQ(Shown(d, 4), "0");
        // Seventeen entries: "0" for no partner and one for each of the 16 carriers. The shown
        // numbers jump at index 9, which reads "11".
        EXPECT_EQ(Pair(d, 1).GetCount(), 17u);
        EXPECT_EQ(Pair(d, 1).GetString(9).utf8_string(), "11");
        EXPECT_EQ(Pair(d, 1).GetString(16).utf8_string(), "18");
        Press(&d, wxID_CANCEL);
    });
    EXPECT_EQ(locks, (std::vector<std::string>{"系统1", "系统2", "不锁定"}));
    // The damaged 7 was shown as not locked, yet it stays in the table, so opening the dialog
    // repairs nothing by itself.
    EXPECT_EQ(doc_.GauzeLockTable()[2], 7) << "Cancel changes nothing";
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(TflwGauzeDlgTest, PairingAgainFreesTheOldPartnerAndOkStoresBothTables) {
    EXPECT_EQ(Run([&](Dlg& d) {
                  Choose(d, 3, 10);  // "12": carrier 10
                  EXPECT_EQ(Shown(d, 10), "3");
                  EXPECT_FALSE(Pair(d, 10).IsEnabled());

                  // Entry 5 is carrier 5. Moving carrier 3 to it must release carrier 10, whose
                  // choice goes back to "0" and is enabled again, and close carrier 5's choice
                  // instead.
                  Choose(d, 3, 5);
                  EXPECT_EQ(Shown(d, 10), "0");
                  EXPECT_TRUE(Pair(d, 10).IsEnabled());
                  EXPECT_EQ(Shown(d, 5), "3");
                  EXPECT_FALSE(Pair(d, 5).IsEnabled());

                  // Set without an event, so the value stored has to come from the control's
                  // selection when OK is pressed.
                  Lock(d, 16).SetSelection(2);
                  Press(&d, wxID_OK);
              }),
              wxID_OK);
    Table pairs{};
    // Both sides of the pair are stored: entry 2 (carrier 3) holds 5 and entry 4 (carrier 5) holds
    // 3. Carrier 10 is back at 0.
    pairs[2] = 5;
    pairs[4] = 3;
    Table locks{};
    locks[15] = 2;
    EXPECT_EQ(doc_.GauzePairTable(), pairs);
    EXPECT_EQ(doc_.GauzeLockTable(), locks);
    EXPECT_TRUE(doc_.IsModified());
}

// Both kinds of choice are changed before Cancel, so a dialog that wrote to the design while the
// user was choosing would fail here.
TEST_F(TflwGauzeDlgTest, CancelAfterChoosingKeepsTheTables) {
    EXPECT_EQ(Run([&](Dlg& d) {
                  Choose(d, 1, 2);
                  Lock(d, 1).SetSelection(1);
                  Press(&d, wxID_CANCEL);
              }),
              wxID_CANCEL);
    EXPECT_EQ(doc_.GauzePairTable(), Table{});
    EXPECT_EQ(doc_.GauzeLockTable(), Table{});
    EXPECT_FALSE(doc_.IsModified());
}

}  // namespace tflw_gauze_dlg_test
}  // namespace korvane
