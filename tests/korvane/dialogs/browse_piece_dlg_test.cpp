// The browse-pieces dialog over a temporary folder given as the one place of
// "My Computer": the lazily read tree, the plane tabs, the stretched preview and OK.

#include "korvane/dialogs/browse_piece_dlg.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/imagbmp.h>
#include <wx/notebook.h>

#include "korvane/document/app_helpers.h"
#include "korvane/document/companion_bmp.h"
#include "korvane/frame/core/piece_preview.h"
#include "libs/draw/raster.h"
#include "platform/win/message_box.h"
#include "tests/korvane/dialogs/browse_piece_driver.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace browse_piece_dlg_test {

using browse_test::ExpandAlong;
using browse_test::FindChild;

// The table holds COLORREF values; they are converted to the form in which screen pixels are
// sampled, so the two can be compared.
uint32_t CodeColour(uint8_t code) { return draw::XrgbFromColorRef(GetColorTable()[code]); }

// Each test gets its own folder tree and a dialog that is built but not yet shown. Folders are
// read only when expanded, so a test can still add or remove files after SetUp.
class BrowsePieceDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // pieces/pattern.bmp: 300 x 200 cells with codes only in the lower-left 100 x 50,
        // four quadrants of 50 x 25: 1 and 2 at the bottom, 3 and 4 above them.
        std::vector<uint8_t> rows(300 * 200, 0);
        // Row 0 is the bottom row. The code adds 1 for the right half and 2 for the upper half:
        // row 30, column 60 gives 1 + 1 + 2 = 4.
        for (int row = 0; row < 50; ++row)
            for (int column = 0; column < 100; ++column)
                rows[static_cast<size_t>(row * 300 + column)] =
                    static_cast<uint8_t>(1 + (column >= 50) + 2 * (row >= 25));
        std::filesystem::create_directories(temp_ / "pieces");
        ASSERT_EQ(WriteBmp(temp_ / "pieces/pattern.bmp", rows, 300, 200), 1);
        // This folder holds project files only, one with its extension in capitals, to test a
        // folder that has content but nothing to list.
        ASSERT_TRUE(zt_test::WriteTextFile(temp_ / "sch_only/a.sch", "x"));
        ASSERT_TRUE(zt_test::WriteTextFile(temp_ / "sch_only/b.SCH", "x"));
        std::filesystem::create_directories(temp_ / "empty");
        dialog_ = new CBrowsePieceDlg(nullptr, {{temp_.Path(), kFixedDriveImage}});
    }
    void TearDown() override { dialog_->Destroy(); }

    bool Show() { return zt_test::ShowAt(dialog_, wxRect(100, 100, 800, 560)); }
    wxTreeCtrl* Tree() const { return dynamic_cast<wxTreeCtrl*>(dialog_->GetDlgItem(CBrowsePieceDlg::IDC_TREE)); }
    void ChooseTab(int tab) {
        // SetSelection sends the page change events, so the dialog reacts as it does to a click on
        // the tab.
        dynamic_cast<wxNotebook*>(dialog_->GetDlgItem(CBrowsePieceDlg::IDC_TAB))->SetSelection(static_cast<size_t>(tab));
    }
    // Opens the folders on the way, which reads them, and then selects the piece. A failed
    // assertion leaves only this helper, not the test that called it.
    void SelectPattern() {
        const wxTreeItemId pattern = ExpandAlong(Tree(), {temp_.Path(), "pieces", "pattern.bmp"});
        ASSERT_TRUE(pattern.IsOk());
        Tree()->SelectItem(pattern);
    }

    zt_test::TempFolder temp_;
    CBrowsePieceDlg* dialog_ = nullptr;
};

TEST_F(BrowsePieceDlgTest, FoldersAreReadWhenExpandedAndDroppedWhenCollapsed) {
    ASSERT_TRUE(Show());
    EXPECT_EQ(dialog_->GetTitle().utf8_string(), "浏览衣片");
    wxTreeCtrl* tree = Tree();
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ(tree->GetItemText(root).utf8_string(), "My Computer");
    EXPECT_TRUE(tree->IsExpanded(root));
    const wxTreeItemId place = FindChild(tree, root, temp_.Path());
    ASSERT_TRUE(place.IsOk());
    // Unread: one empty placeholder.
    ASSERT_EQ(tree->GetChildrenCount(place, false), 1u);
    EXPECT_TRUE(FindChild(tree, place, "").IsOk());

    tree->Expand(place);
    const wxTreeItemId schOnly = FindChild(tree, place, "sch_only");
    const wxTreeItemId empty = FindChild(tree, place, "empty");
    ASSERT_TRUE(schOnly.IsOk());
    ASSERT_TRUE(empty.IsOk());
    // The count covers direct children only: pieces, sch_only and empty. The placeholder has gone.
    EXPECT_EQ(tree->GetChildrenCount(place, false), 3u);
    // Project files give a folder its expand button, but it shows no children.
    EXPECT_TRUE(tree->ItemHasChildren(schOnly));
    EXPECT_FALSE(tree->ItemHasChildren(empty));
    tree->Expand(schOnly);
    // Expanding finds nothing to list and takes the placeholder away too.
    EXPECT_EQ(tree->GetChildrenCount(schOnly, false), 0u);

    // Collapsing drops what was read and puts the placeholder back.
    tree->Collapse(place);
    ASSERT_EQ(tree->GetChildrenCount(place, false), 1u);
    // The items read before are gone, so their old ids must not be used any more; the folder is
    // looked up afresh.
    EXPECT_FALSE(FindChild(tree, place, "pieces").IsOk());
}

TEST_F(BrowsePieceDlgTest, AFolderThatHasGoneIsRemovedWhenExpanded) {
    ASSERT_TRUE(Show());
    wxTreeCtrl* tree = Tree();
    const wxTreeItemId place = ExpandAlong(tree, {temp_.Path()});
    tree->Expand(place);
    const wxTreeItemId pieces = FindChild(tree, place, "pieces");
    ASSERT_TRUE(pieces.IsOk());
    // The folder vanishes after the tree has listed it, so the tree learns of it only when the
    // item is expanded.
    std::filesystem::remove_all(temp_ / "pieces");
    tree->Expand(pieces);
    EXPECT_FALSE(FindChild(tree, place, "pieces").IsOk());
    // Only the lost folder is taken out; its neighbours stay.
    EXPECT_TRUE(FindChild(tree, place, "empty").IsOk());
}

TEST_F(BrowsePieceDlgTest, TheTabsChooseThePlaneOfTheSelectedPiece) {
    ASSERT_TRUE(Show());
    SelectPattern();
    EXPECT_EQ(dialog_->GetSelectedFile(), temp_ / "pieces/pattern.bmp");
    // The tab swaps the extension of the selected piece: 0 gives .bmp, 1 .flw and 2 .tlz. The path
    // is returned even when no such file exists.
    ChooseTab(2);
    EXPECT_EQ(dialog_->GetSelectedFile(), temp_ / "pieces/pattern.tlz");
    EXPECT_FALSE(dialog_->GetPreviewPicture().IsOk());  // no such file: nothing shown
    ChooseTab(1);
    EXPECT_EQ(dialog_->GetSelectedFile(), temp_ / "pieces/pattern.flw");
    ChooseTab(0);
    EXPECT_EQ(dialog_->GetSelectedFile(), temp_ / "pieces/pattern.bmp");
    EXPECT_TRUE(dialog_->GetPreviewPicture().IsOk());

    // A folder is not a file: nothing is selected, whatever the tab.
    Tree()->SelectItem(FindChild(Tree(), FindChild(Tree(), Tree()->GetRootItem(), temp_.Path()), "pieces"));
    // The earlier piece is forgotten as well, so a later change of tab cannot bring it back.
    EXPECT_EQ(dialog_->GetSelectedFile(), "");
    ChooseTab(2);
    EXPECT_EQ(dialog_->GetSelectedFile(), "");
}

TEST_F(BrowsePieceDlgTest, ThePreviewStretchesTheUsedCellsOverItsArea) {
    ASSERT_TRUE(Show());
    SelectPattern();
    const wxImage& picture = dialog_->GetPreviewPicture();
    // The picture has one pixel per cell and is cut from 300 x 200 to the 100 x 50 cells that hold
    // codes.
    ASSERT_EQ(picture.GetWidth(), 100);
    ASSERT_EQ(picture.GetHeight(), 50);

    wxWindow* area = dialog_->GetDlgItem(CBrowsePieceDlg::IDC_PREVIEW);
    const wxSize size = area->GetClientSize();
    // The area must be larger than the picture, or the samples below would not show any
    // stretching.
    ASSERT_GT(size.x, 100);
    ASSERT_GT(size.y, 50);
    // Each quadrant of 50 x 25 cells fills a quarter of the area.
    struct Sample {
        int x, y;  // in quarters of the area
        uint8_t code;
    };
    // Quarters 1 and 3 are the middles of the two halves, well away from the colour borders. Here
    // y runs from the top, so the upper codes 3 and 4 are at y = 1.
    for (const Sample& s : {Sample{1, 1, 3}, Sample{3, 1, 4}, Sample{1, 3, 1}, Sample{3, 3, 2}}) {
        const wxPoint at = zt_test::ScreenPoint(area, wxPoint(size.x * s.x / 4, size.y * s.y / 4));
        EXPECT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(at.x, at.y) == CodeColour(s.code); }))
            << "code " << int(s.code) << " got " << std::hex << zt_test::SampleScreen(at.x, at.y);
    }
}

TEST_F(BrowsePieceDlgTest, AMonochromePictureIsPreviewedWhole) {
    // At one bit per pixel, a row of 9 pixels runs into a second byte, so the last column tests
    // more than the first byte of a row.
    wxImage mono(9, 2);
    mono.SetRGB(wxRect(0, 0, 9, 2), 255, 255, 255);
    mono.SetRGB(0, 0, 0, 0, 0);
    mono.SetOption(wxIMAGE_OPTION_BMP_FORMAT, wxBMP_1BPP_BW);
    ASSERT_TRUE(mono.SaveFile(wxString::FromUTF8(temp_ / "pieces/mono.bmp"), wxBITMAP_TYPE_BMP));
    // Makes sure the saved file really has the low depth; otherwise the test would check the wrong
    // case.
    ASSERT_TRUE(ReadPiecePreview(temp_ / "pieces/mono.bmp").lowDepth);  // 1 bit per pixel
    ASSERT_TRUE(Show());
    const wxTreeItemId item = ExpandAlong(Tree(), {temp_.Path(), "pieces", "mono.bmp"});
    ASSERT_TRUE(item.IsOk());
    Tree()->SelectItem(item);
    const wxImage& picture = dialog_->GetPreviewPicture();
    ASSERT_TRUE(picture.IsOk());
    // The full size is kept although a single pixel is black: nothing is cut away as it is for a
    // piece with codes.
    EXPECT_EQ(picture.GetSize(), wxSize(9, 2));
    EXPECT_EQ(picture.GetRed(0, 0), 0);
    EXPECT_EQ(picture.GetRed(8, 1), 255);
}

TEST_F(BrowsePieceDlgTest, OkAsksForAPieceUntilOneIsSelected) {
    // It has to exist before the dialog runs, because it records the message that the first OK
    // brings up.
    zt::ScriptedMessageBoxes boxes;
    bool openAfterAsking = false;
    // The script runs while the dialog is modal. The first OK has no selection and must leave it
    // open; the second, after the piece is selected, ends it.
    const int result = number_test::RunModal(dialog_, [&] {
        number_test::Press(dialog_, zt::IDOK);
        openAfterAsking = dialog_->IsModal();
        SelectPattern();
        number_test::Press(dialog_, zt::IDOK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(openAfterAsking);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "请选择一个衣片");
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    // The choice can still be read after the dialog has closed, as it is destroyed only in
    // TearDown.
    EXPECT_EQ(dialog_->GetSelectedFile(), temp_ / "pieces/pattern.bmp");
}

}  // namespace browse_piece_dlg_test
}  // namespace korvane
