// CShoeDlg run modally: its defaults, the values it takes, the picture it chooses and
// shows, and the crop markers dragged with the real pointer.

#include "korvane/dialogs/shoe_dlg.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <string>

#include "korvane/controls/symbol_button.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace shoe_dlg_test {

using number_test::Press;
using number_test::RunModal;

// A picture of one colour saved as `type`.
void SavePicture(const std::string& path, wxBitmapType type, unsigned char r, unsigned char g,
                 unsigned char b) {
    {
        // A repeated call meets handlers that are already registered, and wxWidgets logs each
        // duplicate. The inner scope ends the silence before the save, so errors from SaveFile are
        // still logged.
        wxLogNull quiet;
        wxInitAllImageHandlers();
    }
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), r, g, b);
    // A fatal assertion leaves just this helper; the calling test goes on without the picture.
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), type));
}

// Each test builds its dialog through Run and reads the getters either inside the script or after
// the modal loop has ended, since the dialog object lives until Destroy.
class ShoeDlgTest : public ::testing::Test {
protected:
    // Runs the dialog at a fixed place on the screen; the script runs once it shows.
    int Run(const std::function<void()>& script) {
        // This overwrites the pointer, so a test that calls Run twice has to destroy the first
        // dialog itself; TearDown sees just the last one.
        dialog_ = new CShoeDlg;
        dialog_->SetPosition(wxPoint(200, 150));
        return RunModal(dialog_, [&] {
            ASSERT_TRUE(zt_test::PumpUntil([&] { return dialog_->IsShownOnScreen(); }));
            script();
            // A script that leaves the dialog open would keep the modal loop running, so it is
            // cancelled here and Run returns wxID_CANCEL. After an accepted OK the dialog is no
            // longer modal and the result stays wxID_OK.
            if (dialog_->IsModal()) Press(dialog_, zt::IDCANCEL);
        });
    }
    void TearDown() override {
        if (dialog_ != nullptr) dialog_->Destroy();
    }
    // Chooses `path` with the browse button.
    void Browse(const std::string& path) {
        // The answer is queued first because the press opens the file dialog, which takes it at
        // once.
        files_.AnswerFile({wxID_OK, {path}});
        Press(dialog_, CShoeDlg::IDC_BROWSE);
    }
    wxWindow* Item(int id) const { return dialog_->GetDlgItem(id); }

    // The Src folder has to exist in the program folder: the converted copy of a picture is
    // expected at Src/temp.bmp.
    zt_test::ScopedProgramFolder program_{"Src"};
    zt::ScriptedMessageBoxes boxes_;
    zt::ui::ScriptedDialogs files_;
    // Null means there is nothing for TearDown to destroy, either before the first Run or after a
    // test has cleaned up itself.
    CShoeDlg* dialog_ = nullptr;
};

TEST_F(ShoeDlgTest, DefaultsAndNoPictureKeepTheDialogOpen) {
    const int result = Run([&] {
        EXPECT_EQ(dialog_->GetTitle().utf8_string(), "拉密");
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_NEEDLE_DENSITY), "4");
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_COURSE_DENSITY), "5");
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_LENGTH), "420");
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_WIDTH), "298");
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_PICTURE), "");
        // The loop relies on the marker ids being consecutive from IDC_MARK_LEFT to
        // IDC_MARK_BOTTOM.
        for (int id = CShoeDlg::IDC_MARK_LEFT; id <= CShoeDlg::IDC_MARK_BOTTOM; ++id)
            EXPECT_NE(dynamic_cast<CSymbolButton*>(Item(id)), nullptr) << id;
        // Untouched markers are unset lines.
        EXPECT_LT(dialog_->GetCropLeft(), 0);
        EXPECT_LT(dialog_->GetCropRight(), 0);
        EXPECT_LT(dialog_->GetCropTop(), 0);
        EXPECT_LT(dialog_->GetCropBottom(), 0);

        Press(dialog_, zt::IDOK);
        EXPECT_TRUE(dialog_->IsModal());
        // Fatal, because the lines below index the first message.
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].text, "请选择鞋样");
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    });
    // The cancel comes from Run's own clean-up, which shows that OK did not end the loop.
    EXPECT_EQ(result, wxID_CANCEL);
}

// Each round runs a fresh dialog through browse, typing and OK, then reads the values from the
// closed dialog.
TEST_F(ShoeDlgTest, TypedValuesBelowOneCountAsOne) {
    const std::string picture = program_ / "shoe.bmp";
    SavePicture(picture, wxBITMAP_TYPE_BMP, 0, 0, 0);
    struct Case {
        const char* needles;
        const char* courses;
        int32_t needleDensity, rowDensity;
    };
    // Zero, a negative number, text and an empty edit each count as 1. The row density is twice
    // the course density: "5" gives 10, "" gives 1 and so 2, "3" gives 6.
    for (const Case& c : {Case{"0", "5", 1, 10}, Case{"abc", "", 1, 2}, Case{"-4", "0", 1, 2}, Case{"7", "3", 7, 6}}) {
        const int result = Run([&] {
            // OK is refused without a picture, so every new dialog needs one before its densities
            // are looked at.
            Browse(picture);
            dialog_->SetDlgItemText(CShoeDlg::IDC_NEEDLE_DENSITY, c.needles);
            dialog_->SetDlgItemText(CShoeDlg::IDC_COURSE_DENSITY, c.courses);
            Press(dialog_, zt::IDOK);
        });
        ASSERT_EQ(result, wxID_OK) << c.needles;
        EXPECT_EQ(dialog_->GetNeedleDensity(), c.needleDensity) << c.needles;
        EXPECT_EQ(dialog_->GetRowDensity(), c.rowDensity) << c.courses;
        EXPECT_EQ(dialog_->GetShoeLength(), 420);
        EXPECT_EQ(dialog_->GetShoeWidth(), 298);
        EXPECT_EQ(dialog_->GetPicturePath(), picture);
        dialog_->Destroy();
        // The next Run sets a new pointer; after the last round the null keeps TearDown from
        // destroying the same dialog again.
        dialog_ = nullptr;
    }
    // Values below one are raised silently, with no message to the user.
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ShoeDlgTest, ABmpIsReadAsItIsAndShownInThePreview) {
    const std::string picture = program_ / "red.bmp";
    SavePicture(picture, wxBITMAP_TYPE_BMP, 255, 0, 0);
    Run([&] {
        Browse(picture);
        ASSERT_EQ(files_.fileRequests.size(), 1u);
        EXPECT_EQ(files_.fileRequests[0].filter, "bmp(*.bmp)|*.bmp|*.*(*.*)|*.*|");
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_PICTURE), picture);
        EXPECT_EQ(dialog_->GetPicturePath(), picture);
        wxWindow* preview = Item(CShoeDlg::IDC_PREVIEW);
        // The middle of the 120 by 173 pixel preview: 120 / 2 = 60 and 173 / 2 = 86, rounded down.
        const wxPoint centre = zt_test::ScreenPoint(preview, wxPoint(60, 86));
        // Painting follows the choice by some events, so the pixel is polled. The saved colour
        // 255, 0, 0 reads back as 0xFF0000.
        EXPECT_TRUE(zt_test::PumpUntil([&] { return zt_test::SampleScreen(centre.x, centre.y) == 0xFF0000; }));
    });
}

// The edit goes on showing the file the user chose, while GetPicturePath names the bitmap made
// from it.
TEST_F(ShoeDlgTest, OtherPicturesAreReadFromTheirConvertedCopy) {
    const std::string png = program_ / "shoe.png";
    SavePicture(png, wxBITMAP_TYPE_PNG, 0, 0, 255);
    Run([&] {
        Browse(png);
        EXPECT_EQ(dialog_->GetDlgItemText(CShoeDlg::IDC_PICTURE), png);
        EXPECT_EQ(dialog_->GetPicturePath(), program_ / "Src/temp.bmp");
        EXPECT_TRUE(std::filesystem::exists(program_ / "Src/temp.bmp"));
    });
    // A picture that does not convert stays the chosen one.
    dialog_->Destroy();
    const std::string broken = program_ / "broken.png";
    // Plain text under a png name cannot be decoded, so the conversion fails.
    ASSERT_TRUE(zt_test::WriteTextFile(broken, "no picture"));
    Run([&] {
        Browse(broken);
        EXPECT_EQ(dialog_->GetPicturePath(), broken);
    });
}

// The markers' centres in dialog client pixels.
int CentreX(const wxWindow* w) { return w->GetPosition().x + w->GetSize().x / 2; }
// Children are positioned in the dialog's client area, the same coordinates Drag takes for its
// target. An odd size halves downwards.
int CentreY(const wxWindow* w) { return w->GetPosition().y + w->GetSize().y / 2; }

// Presses the marker, moves the pointer to a client point of the dialog, releases.
void Drag(wxWindow* dialog, wxWindow* marker, const wxPoint& to) {
    wxUIActionSimulator pointer;
    // Gripping the marker at its centre lets the tests compare its centre with the drop point
    // directly.
    ASSERT_TRUE(zt_test::MovePointerTo(marker, wxPoint(marker->GetSize().x / 2, marker->GetSize().y / 2)));
    pointer.MouseDown();
    // Without the capture the marker would get no mouse moves once the pointer has left it, so the
    // move waits for it.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return marker->HasCapture(); }));
    ASSERT_TRUE(zt_test::MovePointerTo(dialog, to));
    // Gives the dialog time to handle the move before the button goes up.
    zt_test::PumpFor(50);
    pointer.MouseUp();
    // The lost capture shows that the release was handled, so the caller can read final positions.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !marker->HasCapture(); }));
}

TEST_F(ShoeDlgTest, DraggedMarkersMoveTheirCropLines) {
    Run([&] {
        wxWindow* left = Item(CShoeDlg::IDC_MARK_LEFT);
        wxWindow* right = Item(CShoeDlg::IDC_MARK_RIGHT);
        wxWindow* bottom = Item(CShoeDlg::IDC_MARK_BOTTOM);
        // The markers rest on the preview's edges at the start, although their crop values are
        // still negative.
        EXPECT_EQ(CentreX(left), CShoeDlg::kPreviewLeft);
        EXPECT_EQ(CentreX(right), CShoeDlg::kPreviewRight);
        EXPECT_EQ(CentreY(bottom), CShoeDlg::kPreviewBottom);

        // The left line 42 pixels into the 120-pixel preview; the pointer's height does
        // not matter to a side marker.
        Drag(dialog_, left, wxPoint(540, 120));
        EXPECT_EQ(CentreX(left), 540);
        // The crop value is a fraction of the preview's width. Its left edge is at 540 - 42 = 498,
        // so the result is 42 / 120 = 0.35.
        EXPECT_FLOAT_EQ(dialog_->GetCropLeft(), 42.0f / 120.0f);
        EXPECT_LT(dialog_->GetCropRight(), 0);  // the others stay unset
        // Its line is drawn, dashed, in pure blue.
        wxWindow* preview = Item(CShoeDlg::IDC_PREVIEW);
        // Counts the pure blue pixels from top to bottom of one preview column; another shade of
        // blue does not count.
        const auto blueInColumn = [&](int x) {
            int blue = 0;
            for (int y = 0; y < preview->GetClientSize().y; ++y) {
                const wxPoint at = zt_test::ScreenPoint(preview, wxPoint(x, y));
                if (zt_test::SampleScreen(at.x, at.y) == 0x0000FF) ++blue;
            }
            return blue;
        };
        // The line is dashed, so a full column of 173 blue pixels cannot be expected; more than 20
        // is enough to tell it from stray pixels.
        EXPECT_TRUE(zt_test::PumpUntil([&] { return blueInColumn(42) > 20; }));
        // Checked after the repaint was seen, so the zero means that the line does not spill to
        // its left.
        EXPECT_EQ(blueInColumn(41), 0);

        // Past the preview's edge the right marker stops at it; the bottom one follows up.
        Drag(dialog_, right, wxPoint(700, 40));
        EXPECT_EQ(CentreX(right), CShoeDlg::kPreviewRight);
        // The right edge is at 498 + 120 = 618, so a pointer at 700 is held there and gives 120 /
        // 120.
        EXPECT_FLOAT_EQ(dialog_->GetCropRight(), 1.0f);
        Drag(dialog_, bottom, wxPoint(300, 100));
        EXPECT_EQ(CentreY(bottom), 100);
        // The preview's top is at 100 - 52 = 48, and its height of 173 is the divisor.
        EXPECT_FLOAT_EQ(dialog_->GetCropBottom(), 52.0f / 173.0f);
        // The left marker cannot pass the right one.
        Drag(dialog_, left, wxPoint(640, 40));
        // The right marker still stands at 618, so the left one stops at 617 and the crop keeps at
        // least one pixel of width.
        EXPECT_EQ(CentreX(left), CShoeDlg::kPreviewRight - 1);
    });
}

}  // namespace shoe_dlg_test
}  // namespace korvane
