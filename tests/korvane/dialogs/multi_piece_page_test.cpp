// The multi-piece page: its rows and piece columns for a design, cells picked through the
// list's carrier picker, the piece count, reloading, and what it applies.

#include "korvane/dialogs/multi_piece_page.h"

#include <gtest/gtest.h>

#include <string>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "korvane/controls/color_cell_list.h"
#include "korvane/dialogs/gauze_pick_dlg.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/controls/list_cells.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace multi_piece_page_test {

using Page = CMultiPiecePage;

// Pick sends this message straight to the page, so the number must match the one the page handles.
constexpr uint32_t kCellPicked = zt::WM_USER + 107;

class MultiPiecePageTest : public testing::Test {
protected:
    MultiPiecePageTest() {
        // A design of two rows with carriers 3 and 9 (shown "11"), the second the end row.
        EXPECT_TRUE(doc_.CreateCanvas(8, 2));
        // Byte 59 of a row holds the carrier as it is shown and byte 95 of the second row is set
        // to mark the end: the stored 11 is carrier 9, whose cell reads "11".
        doc_.GetOptData()[59] = 3;
        doc_.GetOptData()[kStripStride + 59] = 11;
        doc_.GetOptData()[kStripStride + 95] = 1;
    }
    // The page is a child of the frame and goes with it. This runs before the fixture's members
    // are destroyed, so the document outlives the page that points to it.
    void TearDown() override { delete frame_; }

    // The record must be filled before the page is built, because the page takes its first state
    // from it. The stored piece number is one less than the count: Open(1) shows two pieces,
    // Open(0) one.
    Page* Open(uint8_t pieces, uint8_t spacing = 3) {
        doc_.MultiKnit().bPieces = pieces;
        doc_.MultiKnit().bSpacing = spacing;
        page_ = new Page(frame_, &doc_);
        return page_;
    }
    CColorCellList* List() const { return page_->GetList(); }
    wxChoice* Pieces() const { return dynamic_cast<wxChoice*>(page_->GetDlgItem(Page::IDC_PIECES)); }
    // The column titles, then each row's cells, separated by blanks and rows by "|".
    std::string ListText() const {
        // Each title and cell is followed by a blank, the last one too, so two rows of two pieces
        // read "片1 片2 |3 3 |11 11 ".
        std::string out;
        for (int c = 0; c < List()->GetColumnCount(); ++c) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            List()->GetColumn(c, column);
            out += column.GetText().utf8_string() + " ";
        }
        for (long r = 0; r < List()->GetItemCount(); ++r) {
            out += "|";
            for (int c = 0; c < List()->GetColumnCount(); ++c) out += List()->GetItemText(r, c) + " ";
        }
        return out;
    }
    void Pick(long row, int column, int index) {
        // The row goes in the high word and the column in the low word: row 1, column 2 is sent as
        // 0x10002. The index counts carriers from 0, so index 4 picks carrier 5.
        page_->Send(kCellPicked, static_cast<zt::WPARAM>(row) << 16 | static_cast<zt::WPARAM>(column), index);
    }
    void ChoosePieces(int index) {
        // SetSelection sends no event in wxWidgets, so the choice event that tells the page of the
        // new count is built and sent by hand.
        Pieces()->SetSelection(index);
        wxCommandEvent change(wxEVT_CHOICE, Page::IDC_PIECES);
        change.SetEventObject(Pieces());
        change.SetInt(index);
        Pieces()->ProcessWindowEvent(change);
    }

    CKorvaneDoc doc_;
    wxFrame* frame_ = new wxFrame(nullptr, wxID_ANY, "page");
    Page* page_ = nullptr;
};

TEST_F(MultiPiecePageTest, OneRowPerCarrierAndOneColumnPerPiece) {
    Open(1, 0);
    // Before any pick, each piece column repeats the carrier of its row.
    EXPECT_EQ(ListText(), "片1 片2 |3 3 |11 11 ");
    EXPECT_EQ(Pieces()->GetCount(), 8u);
    EXPECT_EQ(Pieces()->GetSelection(), 1);
    // The record holds spacing 0, but the edit already shows the least spacing, 3.
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_SPACING), "3");
    for (int c = 0; c < 2; ++c) EXPECT_GT(List()->GetColumnWidth(c), 0) << c;
}

TEST_F(MultiPiecePageTest, TwoPiecesWithTheDefaultsApplyTheKeptCarriers) {
    Open(1, 0);
    EXPECT_EQ(page_->CheckSettings(), 0);
    EXPECT_FALSE(doc_.IsModified());
    page_->ApplyToDoc();
    // The record is saved with the project: its change marks the design modified.
    EXPECT_TRUE(doc_.IsModified());
    // With the flag cleared, a second apply of the same settings must leave it clear. The first
    // apply had at least the spacing to change, from 0 to 3.
    doc_.SetModifiedFlag(false);
    page_->ApplyToDoc();
    EXPECT_FALSE(doc_.IsModified());
    const tagMultiKnit& r = doc_.MultiKnit();
    EXPECT_EQ(r.bPieces, 1);
    EXPECT_EQ(r.bSpacing, 3);
    for (int c = 1; c <= 16; ++c) {
        // The array is indexed by carrier less one, and the low four bits hold that same value
        // here: 2 for carrier 3 and 8 for carrier 9. Carriers the design does not use stay 0.
        EXPECT_EQ(r.bGauze[c - 1], c == 3 ? 0xF2 : c == 9 ? 0xF8 : 0) << c;
    }
}

TEST_F(MultiPiecePageTest, APickedCarrierReplacesTheCellsCarrier) {
    Open(1);
    Pick(0, 1, 4);  // carrier 5 for carrier 3 in piece 2
    EXPECT_EQ(ListText(), "片1 片2 |3 5 |11 11 ");
    EXPECT_EQ(page_->CheckSettings(), 0);
    page_->ApplyToDoc();
    // The entry now stands at the new carrier, 5, while its low four bits still name the replaced
    // one: 3 - 1 = 2. The old place of carrier 3 is cleared.
    EXPECT_EQ(doc_.MultiKnit().bGauze[5 - 1], 0x12);
    EXPECT_EQ(doc_.MultiKnit().bGauze[3 - 1], 0);

    // Picks outside the shown cells or carriers change nothing.
    Pick(0, 0, 6);
    Pick(2, 1, 6);
    Pick(0, 2, 6);
    Pick(1, 1, 16);
    EXPECT_EQ(ListText(), "片1 片2 |3 5 |11 11 ");
}

TEST_F(MultiPiecePageTest, TheListsPickerSendsTheCellToThePage) {
    Open(1);
    // The click below is a real one at a screen position, so the frame must be on screen first.
    ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(100, 100, 500, 400)));
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        // The picker runs its own modal loop, which still delivers timer events. The watcher can
        // therefore find the picker among the top-level windows and press its button while the
        // click is being handled.
        for (wxWindow* window : wxTopLevelWindows) {
            auto* picker = dynamic_cast<CGauzePickDlg*>(window);
            if (picker != nullptr && picker->IsModal()) number_test::Press(picker, 1512);  // "14"
        }
    });
    // The timer repeats because the picker may not be open yet at the first tick.
    watcher.Start(20);
    zt_test::SendClick(List()->MainWindow(), list_test::CellPoint(List(), 1, 1));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return List()->GetItemText(1, 1) == "14"; })) << ListText();
    watcher.Stop();
    // The table keeps the carrier number, not the text of the cell: the cell shown as "14" is
    // carrier 12.
    EXPECT_EQ(page_->Table().cells[1][1], 12);
}

TEST_F(MultiPiecePageTest, ACarrierMetBeforeCannotReplaceALaterOne) {
    Open(1);
    // In piece 2 both rows now use carrier 9. This is accepted, since 9 had not been met in an
    // earlier row when it replaced 3.
    Pick(0, 1, 8);  // 3 replaced by 9
    EXPECT_EQ(page_->CheckSettings(), 0);
    // Index 2 is carrier 3, so this puts the first row back and leaves only the second row's pick
    // to be judged.
    Pick(0, 1, 2);
    Pick(1, 1, 2);  // 9 replaced by 3
    // Carrier 3 already belongs to the first row when the second row asks for it, and the check
    // reports that with -3.
    EXPECT_EQ(page_->CheckSettings(), -3);
}

TEST_F(MultiPiecePageTest, SpacingBelowThreeAppliesThree) {
    Open(0);
    // An empty edit counts as too small and gives 3. A value above 255 is held at 255; cutting 300
    // to eight bits would give 44 instead.
    const std::pair<const char*, int> cases[] = {{"2", 3}, {"", 3}, {"12", 12}, {"300", 255}};
    for (const auto& [typed, applied] : cases) {
        page_->SetDlgItemText(Page::IDC_SPACING, typed);
        page_->ApplyToDoc();
        EXPECT_EQ(doc_.MultiKnit().bSpacing, applied) << typed;
    }
}

TEST_F(MultiPiecePageTest, FewerPiecesKeepTheirCells) {
    Open(2);
    Pick(1, 2, 5);  // carrier 6 for carrier 9 in piece 3
    // Going down to one piece hides the column with the pick but must not drop it.
    ChoosePieces(0);
    EXPECT_EQ(ListText(), "片1 |3 |11 ");
    ChoosePieces(3);
    // The pick is back in piece 3. Piece 4, not shown before, starts from the row's own carrier 11
    // and not from the 6 beside it.
    EXPECT_EQ(ListText(), "片1 片2 片3 片4 |3 3 3 3 |11 11 6 11 ");
    page_->ApplyToDoc();
    EXPECT_EQ(doc_.MultiKnit().bPieces, 3);
}

TEST_F(MultiPiecePageTest, ReloadShowsTheDocumentAgain) {
    Open(1);
    ChoosePieces(4);
    Pick(0, 3, 6);
    // The document is changed behind the page, which at this point shows five pieces and an
    // unapplied pick.
    doc_.MultiKnit().bPieces = 2;
    page_->Reload();
    EXPECT_EQ(Pieces()->GetCount(), 8u);
    EXPECT_EQ(Pieces()->GetSelection(), 2);
    // Reload drops both the chosen count and the pick: the stored 2 gives three pieces with the
    // design's carriers.
    EXPECT_EQ(ListText(), "片1 片2 片3 |3 3 3 |11 11 11 ");
    // A second reload shows that the choice entries and the list columns are replaced, not added
    // to those already there.
    page_->Reload();
    EXPECT_EQ(Pieces()->GetCount(), 8u);
    EXPECT_EQ(ListText(), "片1 片2 片3 |3 3 3 |11 11 11 ");
}

TEST_F(MultiPiecePageTest, AStoredPieceCountAboveSevenShowsEightPieces) {
    // The stored 9 would mean ten pieces. The choice has eight entries, so the last one, index 7,
    // is selected.
    Open(9);
    EXPECT_EQ(Pieces()->GetSelection(), 7);
    EXPECT_EQ(List()->GetColumnCount(), 8);
}

TEST_F(MultiPiecePageTest, WithoutADocumentOnlyTheCountAndSpacing) {
    page_ = new Page(frame_, nullptr);
    EXPECT_EQ(Pieces()->GetCount(), 8u);
    EXPECT_EQ(Pieces()->GetSelection(), 0);
    EXPECT_EQ(page_->GetDlgItemText(Page::IDC_SPACING), "3");
    EXPECT_EQ(List()->GetColumnCount(), 0);
    // With no document there are no cells to refuse, so the check passes, and applying and
    // reloading must work without one.
    EXPECT_EQ(page_->CheckSettings(), 0);
    page_->ApplyToDoc();
    page_->Reload();
    EXPECT_EQ(Pieces()->GetCount(), 8u);
}

}  // namespace multi_piece_page_test
}  // namespace korvane
