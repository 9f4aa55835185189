/*
 * Exercises the file dialog's preview panel in a host dialog, and then the whole dialog with
 * scripted answers. A design path leads to the .bmp beside it, while another picture is converted
 * into Src/convert.bmp, and that copy is what gets previewed and inserted. The panel works on the
 * settings and the last previewed path handed to it, so the tests read results back from the
 * fixture's own members. The whole-dialog tests share the settings from TheFileDlgSettings()
 * instead and must set the insert mode before building a dialog.
 */
#include "korvane/dialogs/file_dlg.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/radiobut.h>

#include "korvane/document/app_helpers.h"
#include "korvane/document/companion_bmp.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"

namespace file_dlg_test {

using korvane::CFileDlg;
using korvane::CFilePreviewPanel;
using korvane::FileDlgSettings;

// A panel of the given mode in a dialog of its own, as the file dialog would hold it.
class PreviewPanelTest : public ::testing::Test {
protected:
    CFilePreviewPanel* MakePanel(int16_t insertMode) {
        // The mode is set before the panel is built, because it decides which controls the panel
        // creates: 0 for opening, 1 for inserting.
        settings_.insertMode = insertMode;
        host_ = new wxDialog(nullptr, wxID_ANY, "host");
        return new CFilePreviewPanel(host_, settings_, lastPreviewed_);
    }
    void TearDown() override {
        // The panel goes with its host, so tests never delete it themselves.
        if (host_) host_->Destroy();
    }
    std::string Label(CFilePreviewPanel* panel, int id) { return panel->GetDlgItemText(id); }

    zt_test::ScopedProgramFolder program_{{"Src"}};
    FileDlgSettings settings_;
    std::string lastPreviewed_;
    wxDialog* host_ = nullptr;
};

wxColour CodeColour(int code) {
    const zt::COLORREF c = korvane::GetColorTable()[code];
    // A COLORREF keeps red in its lowest byte, then green, then blue: 0x0000FF is pure red and
    // gives (255, 0, 0).
    return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A width x height PNG: its top half in the colour of code 1, its bottom half code 2.
std::string WritePng(const std::string& path, int width, int height) {
    // wxImage cannot save a PNG without its handler. The handler list lasts for the whole process
    // and owns what is added, so it is added once and not deleted here.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxImage image(width, height);
    const wxColour top = CodeColour(1), bottom = CodeColour(2);
    image.SetRGB(wxRect(0, 0, width, height / 2), top.Red(), top.Green(), top.Blue());
    // Subtracting instead of halving again gives an odd row to the bottom: height 5 splits into 2
    // and 3.
    image.SetRGB(wxRect(0, height / 2, width, height - height / 2), bottom.Red(), bottom.Green(), bottom.Blue());
    EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
    return path;
}

TEST_F(PreviewPanelTest, DesignPreviewsItsCompanionPicture) {
    CFilePreviewPanel* panel = MakePanel(0);
    // The picture is 7 wide, but bitmap rows are padded to a multiple of 4 bytes, so each of the 5
    // rows takes 8.
    const std::vector<uint8_t> rows(8 * 5, 3);
    ASSERT_EQ(korvane::WriteBmp(program_ / "piece.bmp", rows, 7, 5), 1);
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_WIDTH), "0");
    panel->SetSelectedPath(program_ / "piece.sch");
    EXPECT_TRUE(panel->Picture().IsOk());
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_WIDTH), "7");
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_HEIGHT), "5");
    // The companion is already a bitmap in the design's codes and is shown directly, without a
    // converted copy.
    EXPECT_FALSE(std::filesystem::exists(program_ / "Src/convert.bmp"));
    // A design without its picture shows nothing.
    panel->SetSelectedPath(program_ / "other.sch");
    EXPECT_FALSE(panel->Picture().IsOk());
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_WIDTH), "0");
}

TEST_F(PreviewPanelTest, OtherPictureIsConvertedAndFillsTheOutputSize) {
    CFilePreviewPanel* panel = MakePanel(1);
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_OUTPUT_WIDTH), "300");
    const std::string png = WritePng(program_ / "photo.png", 640, 480);
    zt::ScriptedMessageBoxes boxes;
    panel->SetSelectedPath(png);
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_WIDTH), "640");
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_HEIGHT), "480");
    // The new picture's size replaces the 300 shown before, in the edits and in the settings, and
    // filling the edits this way raises no size warning.
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_OUTPUT_WIDTH), "640");
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_OUTPUT_HEIGHT), "480");
    EXPECT_EQ(settings_.outputWidth, 640);
    EXPECT_EQ(settings_.outputHeight, 480);
    EXPECT_TRUE(boxes.shown.empty());

    // The converted copy reads back as codes: rows from the bottom, code 2 below, 1 above.
    korvane::BmpCodes codes;
    ASSERT_TRUE(korvane::ReadBmpFile(program_ / "Src/convert.bmp", codes));
    ASSERT_EQ(codes.width, 640);
    ASSERT_EQ(codes.height, 480);
    // 640 is already a multiple of 4, so the rows carry no padding and the stride equals the
    // width.
    const size_t stride = 640;
    EXPECT_EQ(codes.codes[0], 2);
    // Row 239 is the last of the lower half and column 639 its last pixel, so index 153599 is
    // still code 2; the next index starts row 240 with code 1.
    EXPECT_EQ(codes.codes[239 * stride + 639], 2);
    EXPECT_EQ(codes.codes[240 * stride], 1);
    EXPECT_EQ(codes.codes[479 * stride + 639], 1);
    EXPECT_EQ(korvane::BmpPathName(png), program_ / "Src/convert.bmp");
}

TEST_F(PreviewPanelTest, ConvertsAgainOnlyForANewSelection) {
    CFilePreviewPanel* panel = MakePanel(0);
    const std::string a = WritePng(program_ / "a.png", 4, 4);
    const std::string converted = program_ / "Src/convert.bmp";
    panel->SetSelectedPath(a);
    // With the copy removed, its presence afterwards tells whether a conversion took place.
    ASSERT_TRUE(std::filesystem::remove(converted));
    panel->SetSelectedPath(a);  // the same selection shown again
    EXPECT_FALSE(std::filesystem::exists(converted));
    // Choosing something else in between makes a.png a new selection again, so it is converted a
    // second time.
    panel->SetSelectedPath(program_ / "x.sch");
    panel->SetSelectedPath(a);
    EXPECT_TRUE(std::filesystem::exists(converted));
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_WIDTH), "4");
}

TEST_F(PreviewPanelTest, PictureThatDoesNotConvertLeavesNoOlderCopy) {
    CFilePreviewPanel* panel = MakePanel(0);
    // A good picture goes first, so that there is an older copy which the broken one must clear
    // away.
    panel->SetSelectedPath(WritePng(program_ / "a.png", 4, 4));
    ASSERT_TRUE(zt_test::WriteTextFile(program_ / "broken.png", "not a picture"));
    panel->SetSelectedPath(program_ / "broken.png");
    EXPECT_FALSE(panel->Picture().IsOk());
    EXPECT_EQ(Label(panel, CFilePreviewPanel::IDC_PICTURE_WIDTH), "0");
    EXPECT_FALSE(std::filesystem::exists(program_ / "Src/convert.bmp"))
        << "a.png's copy would be inserted for broken.png";
}

TEST_F(PreviewPanelTest, OutputSizeNotAboveZeroWarnsAndKeepsTheOldValue) {
    CFilePreviewPanel* panel = MakePanel(1);
    zt::ScriptedMessageBoxes boxes;
    panel->SetDlgItemText(CFilePreviewPanel::IDC_OUTPUT_WIDTH, "");
    panel->SetDlgItemText(CFilePreviewPanel::IDC_OUTPUT_HEIGHT, "0");
    panel->SetDlgItemText(CFilePreviewPanel::IDC_OUTPUT_HEIGHT, "99999");  // beyond 16 bits
    // Three edits bring two warnings, one for each field; an empty width counts as not above zero.
    // Neither setting moves from 300.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "设置宽度过小");
    EXPECT_EQ(boxes.shown[1].text, "设置高度过小");
    for (const auto& shown : boxes.shown) {
        EXPECT_EQ(shown.caption, "警告");
        EXPECT_EQ(shown.type, zt::MB_OK | zt::MB_ICONWARNING);
    }
    EXPECT_EQ(settings_.outputWidth, 300);
    EXPECT_EQ(settings_.outputHeight, 300);
    // A valid number reaches the settings as soon as the text changes, with no button pressed.
    panel->SetDlgItemText(CFilePreviewPanel::IDC_OUTPUT_WIDTH, "45");
    EXPECT_EQ(settings_.outputWidth, 45);
}

TEST_F(PreviewPanelTest, ColourChoiceFollowsTheButtons) {
    settings_.colourChoice = 2;
    CFilePreviewPanel* panel = MakePanel(1);
    // Button ids follow the choice counted from 0: choice 2 is 1235, so choice 0 is 1233, and
    // button 1240 below gives choice 7.
    EXPECT_EQ(panel->GetCheckedRadioButton(CFilePreviewPanel::IDC_COLOUR_FIRST, CFilePreviewPanel::IDC_COLOUR_LAST),
              1235);
    auto* eight = static_cast<wxRadioButton*>(panel->GetDlgItem(1240));
    // SetValue marks the button but sends no event in wxWidgets, so the click is sent by hand for
    // the panel's handler to run.
    eight->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, 1240);
    click.SetEventObject(eight);
    eight->ProcessWindowEvent(click);
    EXPECT_EQ(settings_.colourChoice, 7);
}

TEST_F(PreviewPanelTest, OpenModeHasNoInsertControls) {
    CFilePreviewPanel* panel = MakePanel(0);
    EXPECT_EQ(panel->GetId(), CFilePreviewPanel::IDD_OPEN);
    EXPECT_NE(panel->GetDlgItem(CFilePreviewPanel::IDC_PREVIEW), nullptr);
    EXPECT_EQ(panel->GetDlgItem(CFilePreviewPanel::IDC_OUTPUT_WIDTH), nullptr);
    EXPECT_EQ(panel->GetDlgItem(CFilePreviewPanel::IDC_COLOUR_FIRST), nullptr);
}

TEST(CFileDlgTest, OpenAsksWithThePreviewAndGivesThePath) {
    zt_test::ScopedProgramFolder program({"Src"});
    korvane::TheFileDlgSettings().insertMode = 0;
    zt::ui::ScriptedDialogs dialogs;
    // One answer is queued, so the first dialog returns it and the second, further down, finds
    // none and ends as cancelled.
    dialogs.AnswerFile({wxID_OK, {program / "piece.sch"}, 0});
    CFileDlg dialog(true, "sch", "", "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|");
    ASSERT_EQ(dialog.DoModal(), wxID_OK);
    EXPECT_EQ(dialog.GetPathName(), program / "piece.sch");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|");
    EXPECT_EQ(dialogs.fileRequests[0].style & wxFD_OPEN, wxFD_OPEN);
    // The preview reaches the platform dialog as its extra controls; null here would mean a dialog
    // without a preview.
    EXPECT_NE(dialogs.fileRequests[0].extraControls, nullptr);
    EXPECT_FALSE(std::filesystem::exists(program / "Src/convert.bmp"));

    CFileDlg cancelled(true, "sch", "", "sch(*.sch)|*.sch|");
    EXPECT_EQ(cancelled.DoModal(), wxID_CANCEL);
}

TEST(CFileDlgTest, InsertingATypedPictureConvertsIt) {
    zt_test::ScopedProgramFolder program({"Src"});
    korvane::TheFileDlgSettings().insertMode = 1;
    const std::string png = WritePng(program / "typed.png", 6, 2);
    zt::ui::ScriptedDialogs dialogs;
    // The scripted answer hands over only a path, as when a name is typed. The converted copy must
    // therefore exist once DoModal returns, even if no selection was previewed first.
    dialogs.AnswerFile({wxID_OK, {png}, 1});
    CFileDlg dialog(true, "bmp", "", "bmp(*.bmp)|*.bmp|*.*(*.*)|*.*|");
    ASSERT_EQ(dialog.DoModal(), wxID_OK);
    // These settings are shared by the whole process, so the insert mode goes back to 0 for
    // whatever runs next.
    korvane::TheFileDlgSettings().insertMode = 0;
    EXPECT_EQ(dialog.GetBmpPathName(), program / "Src/convert.bmp");
    korvane::BmpCodes codes;
    ASSERT_TRUE(korvane::ReadBmpFile(dialog.GetBmpPathName(), codes));
    EXPECT_EQ(codes.width, 6);
    EXPECT_EQ(codes.height, 2);
}

}  // namespace file_dlg_test
