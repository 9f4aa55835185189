// The continuation-piece dialog driven through its edits: what it shows of the design's
// block, the framework's range message for a number that does not fit its field, the
// arrow keys, and what OK, the close box and Cancel leave in the design.

#include "korvane/dialogs/next_piece_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace next_piece_dlg_test {

using number_test::Press;
using number_test::RunModal;
using Dlg = CNextPieceDlg;

// The edit of column c (0 start, 1 end, 2-9 carriers 1-8, 10 "启用") and piece k (1-7).
int Edit(int c, int k) { return Dlg::IDC_FIRST_EDIT + 7 * c + (k - 1); }

// Compares the blocks byte for byte, so a change in any field counts, including those a test does
// not name.
bool Same(const tagNEXTPIECE& a, const tagNEXTPIECE& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class NextPieceDlgTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a document without a design.
    void SetUp() override { ASSERT_TRUE(doc_.CreateCanvas(8, 8)); }

    // The script runs while the dialog is modal and has to end it by OK, Cancel or the close box.
    // The dialog is on the heap and is released through Destroy, as wxWidgets asks for top-level
    // windows. The result is the button that ended it.
    int Run(const std::function<void(Dlg&)>& script) {
        auto* dialog = new Dlg(&doc_);
        const int result = RunModal(dialog, [&] { script(*dialog); });
        dialog->Destroy();
        return result;
    }

    // Message boxes are collected in its list, where the tests read their text and caption.
    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
};

TEST_F(NextPieceDlgTest, ANewDesignShowsCarriersTwoFourSixForPieceOne) {
    // Index 6 is piece 7. The highest 16-bit value has to appear as 65535, not as a negative
    // number.
    doc_.NextPiece().nEnd[6] = 65535;
    Run([&](Dlg& d) {
        EXPECT_EQ(d.GetDlgItemText(Edit(2, 1)), "2");
        EXPECT_EQ(d.GetDlgItemText(Edit(4, 1)), "4");
        EXPECT_EQ(d.GetDlgItemText(Edit(6, 1)), "6");
        EXPECT_EQ(d.GetDlgItemText(Edit(3, 1)), "0");
        EXPECT_EQ(d.GetDlgItemText(Edit(1, 7)), "65535");
        EXPECT_EQ(d.GetTitle().utf8_string(), "续片设定");
        Press(&d, wxID_CANCEL);
    });
}

TEST_F(NextPieceDlgTest, ANumberBeyondItsFieldIsRefusedAndTheBlockStaysAsItWas) {
    // A copy, not a reference: a reference would follow the block and compare equal to itself
    // whatever the dialog stored.
    const tagNEXTPIECE before = doc_.NextPiece();
    // One case for each kind of field: a position up to 65535, a carrier up to 18 and a flag that
    // is 0 or 1.
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {Edit(0, 1), "65536", "请输入一个介于 0 和 65535 之间的整数。"},
        {Edit(2, 1), "300", "请输入一个介于 0 和 18 之间的整数。"},
        {Edit(10, 3), "2", "请输入一个介于 0 和 1 之间的整数。"},
    };
    for (const auto& c : cases) {
        // The list is shared by the whole test, so it is emptied for the count of one box per case
        // to hold.
        boxes_.shown.clear();
        EXPECT_EQ(Run([&](Dlg& d) {
                      // If valid edits were stored one by one, this 40 would reach the block
                      // although another edit is refused, and the comparison after the run would
                      // fail.
                      d.SetDlgItemText(Edit(1, 2), "40");  // a good value before it
                      d.SetDlgItemText(c.id, c.text);
                      Press(&d, wxID_OK);
                      // A refusal leaves the dialog open with the rejected text still in place, so
                      // Cancel is needed to end the run.
                      EXPECT_TRUE(d.IsModal());
                      EXPECT_EQ(d.GetDlgItemText(c.id), c.text);
                      Press(&d, wxID_CANCEL);
                  }),
                  wxID_CANCEL);
        ASSERT_EQ(boxes_.shown.size(), 1u) << c.text;
        EXPECT_EQ(boxes_.shown[0].text, c.message);
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_TRUE(Same(doc_.NextPiece(), before)) << c.text;
        EXPECT_FALSE(doc_.IsModified());
    }
}

TEST_F(NextPieceDlgTest, OkStoresTheEditsOnceAndAnEmptyEditIsZero) {
    EXPECT_EQ(Run([&](Dlg& d) {
                  d.SetDlgItemText(Edit(0, 4), "271");
                  d.SetDlgItemText(Edit(1, 4), "470");
                  // Column 9 is carrier 8, so the value lands in bGauze[7][3]: the column less 2,
                  // then the piece less 1. 18 is the highest number the field takes.
                  d.SetDlgItemText(Edit(9, 4), "18");
                  d.SetDlgItemText(Edit(10, 4), "1");
                  d.SetDlgItemText(Edit(2, 1), "");
                  Press(&d, wxID_OK);
              }),
              wxID_OK);
    const tagNEXTPIECE& block = doc_.NextPiece();
    EXPECT_EQ(block.nStart[3], 271);
    EXPECT_EQ(block.nEnd[3], 470);
    EXPECT_EQ(block.bGauze[7][3], 18);
    EXPECT_EQ(block.bEnable[3], 1);
    EXPECT_EQ(block.bGauze[0][0], 0);
    // Carrier 3 of piece 1 was not edited and keeps its 4 from the new design.
    EXPECT_EQ(block.bGauze[2][0], 4);
    EXPECT_TRUE(doc_.IsModified());
    // The change marks the design modified but leaves nothing to undo.
    EXPECT_FALSE(doc_.UndoRing().CanUndo());
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(NextPieceDlgTest, ArrowsMoveBetweenPiecesAndStopInTheLastColumn) {
    Run([&](Dlg& d) {
        wxWindow* third = d.GetDlgItem(Edit(0, 3));
        third->SetFocus();
        // Down goes from piece 3 to piece 4 in the same column, which is the next edit id.
        EXPECT_TRUE(zt_test::SendKey(third, WXK_DOWN));
        EXPECT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == d.GetDlgItem(Edit(0, 4)); }));
        wxWindow* flag = d.GetDlgItem(Edit(10, 2));
        flag->SetFocus();
        // Focus may arrive late, so the key is sent only once the edit really has it.
        ASSERT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == flag; }));
        EXPECT_TRUE(zt_test::SendKey(flag, WXK_RIGHT));
        // There is no event to wait for when nothing should happen, so events are pumped for a
        // fixed time before the focus is checked again.
        zt_test::PumpFor(100);
        EXPECT_EQ(wxWindow::FindFocus(), flag);
        Press(&d, wxID_CANCEL);
    });
}

TEST_F(NextPieceDlgTest, TheCloseBoxStoresNothingAndAsksNothing) {
    EXPECT_EQ(Run([&](Dlg& d) {
                  d.SetDlgItemText(Edit(10, 1), "1");
                  // An edit has been changed, yet closing must neither ask nor store, and the
                  // result is the same as for Cancel.
                  d.Close();
              }),
              wxID_CANCEL);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_EQ(doc_.NextPiece().bEnable[0], 0);
    EXPECT_FALSE(doc_.IsModified());
}

}  // namespace next_piece_dlg_test
}  // namespace korvane
