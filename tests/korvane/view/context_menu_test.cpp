// The pattern view's context menu under Xvfb: when a right release shows it, the
// "上机" drives, the centre line set on the clicked column and a picture inserted
// as the block to place. The pop-up's own loop is replaced by a tracker that looks
// at the menu and picks an item.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "korvane/document/app_helpers.h"
#include "korvane/edit/bmp_picture.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/view/core/centre_line.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/profile.h"
#include "platform/win/program_folder.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/temp_folder.h"

namespace korvane_test {
namespace view_context_menu_test {

using korvane::CKorvaneView;

// Right-drag panning on (display flag bit 30) with the tips.
constexpr const char* kPanningIni = "[Tip]\nShow=1073741825\n";

class ContextMenuTest : public FrameWithDesign {
protected:
    ContextMenuTest() : FrameWithDesign(FrameOptions{false, 20, kPanningIni}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        view_->SetDriveLister([](std::string*, int) { return 0; });
        view_->SetMenuTracker([this](wxMenu& menu, const wxPoint&) {
            ++shown_;
            if (onShow_) onShow_(menu);
        });
    }

    // A right press at `from`, the pointer dragged to `to` with the button held, the
    // release there.
    void RightDrag(const wxPoint& from, const wxPoint& to) {
        zt_test::SendMouse(view_, wxEVT_RIGHT_DOWN, from);
        wxMouseEvent move(wxEVT_MOTION);
        move.SetEventObject(view_);
        move.SetPosition(to);
        move.SetRightDown(true);
        view_->HandleWindowEvent(move);
        zt_test::SendMouse(view_, wxEVT_RIGHT_UP, to, 0, 40);
    }

    // The client point at the middle of a cell of row 1.
    wxPoint CellPoint(int column) const {
        const int s = view_->GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        return {(column - 1) * s + s / 2 - scroll.x, korvane::GetActiveDoc()->GetHeight() * s - s / 2 - scroll.y};
    }

    // Shows the menu at the cell of `column` and picks command `id` from it.
    void Choose(int column, int id) {
        onShow_ = [this, id](wxMenu&) {
            wxCommandEvent command(wxEVT_MENU, id);
            command.SetEventObject(view_);
            view_->GetEventHandler()->ProcessEvent(command);
        };
        RightDrag(CellPoint(column), CellPoint(column));
        onShow_ = nullptr;
    }

    // A paint of the whole client area.
    void Draw() {
        wxBitmap bitmap(view_->GetClientSize(), 24);
        wxMemoryDC dc(bitmap);
        view_->OnDraw(dc);
    }

    CKorvaneView* view_ = nullptr;
    int shown_ = 0;
    std::function<void(wxMenu&)> onShow_;
};

TEST_F(ContextMenuTest, ARightDragOfMoreThanFivePixelsWithPanningShowsNoMenu) {
    const wxPoint press(60, 60);
    RightDrag(press, press + wxPoint(6, 0));
    EXPECT_EQ(shown_, 0);
    RightDrag(press, press + wxPoint(0, -6));
    EXPECT_EQ(shown_, 0);
    RightDrag(press, press + wxPoint(5, -5));
    EXPECT_EQ(shown_, 1);
}

TEST_F(ContextMenuTest, ARightClickWhileAnActionIsPendingDropsItAndShowsNoMenu) {
    view_->BeginToolAction();
    ASSERT_FALSE(view_->State().idle);
    RightDrag(CellPoint(3), CellPoint(3));
    EXPECT_TRUE(view_->State().idle);
    EXPECT_EQ(shown_, 0);
    RightDrag(CellPoint(3), CellPoint(3));
    EXPECT_EQ(shown_, 1);
}

TEST_F(ContextMenuTest, WithoutARemovableDriveTheMachineMenuHoldsOneDisabledEmptyItemAndTheFolderItem) {
    std::vector<std::string> labels;
    std::vector<bool> enabled;
    const auto machineItems = [&](wxMenu& menu) {
        labels.clear();
        enabled.clear();
        wxMenuItem* popup = menu.FindItemByPosition(16);
        ASSERT_EQ(popup->GetItemLabelText().utf8_string(), "上机");
        for (wxMenuItem* item : popup->GetSubMenu()->GetMenuItems()) {
            labels.push_back(item->GetItemLabelText().utf8_string());
            enabled.push_back(item->IsEnabled());
        }
        EXPECT_EQ(popup->GetSubMenu()->FindItemByPosition(0)->GetId(), 37001);
    };
    onShow_ = machineItems;
    RightDrag(CellPoint(3), CellPoint(3));
    EXPECT_EQ(labels, (std::vector<std::string>{"空", "自定义"}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));

    // Drives come and go between showings.
    view_->SetDriveLister([](std::string* names, int max) {
        EXPECT_EQ(max, 5);
        names[0] = "/media/u1";
        names[1] = "/media/u2";
        return 2;
    });
    RightDrag(CellPoint(3), CellPoint(3));
    EXPECT_EQ(labels, (std::vector<std::string>{"/media/u1", "/media/u2", "自定义"}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true}));
}

TEST_F(ContextMenuTest, SetCentreLineLocksTheClickedColumnUntilTheLockToggles) {
    frame_->ViewFlags() |= korvane::kViewCenterLine;
    ASSERT_EQ(view_->PixelToCell(CellPoint(7).x, CellPoint(7).y).x, 7);
    ASSERT_EQ(view_->PixelToCell(CellPoint(7).x, CellPoint(7).y).y, 1);
    Choose(7, 32945);
    EXPECT_FLOAT_EQ(view_->State().centreColumn, 7.0f);
    EXPECT_NE(frame_->ViewFlags() & korvane::kViewCenterLocked, 0u);
    // Paints keep the locked column: the line stands on it (looked at off the
    // pointer's cross-hair).
    korvane::GetActiveDoc()->SetShowStitch(0);
    Draw();
    const wxPoint onColumn = CellPoint(7) - wxPoint(view_->GetCellSize() / 2 - 1, view_->GetCellSize());
    EXPECT_EQ(view_->LastFrame().At(onColumn.x, onColumn.y), korvane::kCentreLineColor);
    EXPECT_FLOAT_EQ(view_->State().centreColumn, 7.0f);

    // Unlocked, the next paint recomputes it: on an empty design that is column 0.
    Choose(12, 32610);
    EXPECT_EQ(frame_->ViewFlags() & korvane::kViewCenterLocked, 0u);
    Draw();
    EXPECT_FLOAT_EQ(view_->State().centreColumn, 0.0f);
}

class InsertBitmapTest : public ContextMenuTest {
protected:
    void TearDown() override {
        korvane::TheFileDlgSettings() = saved_;
        ContextMenuTest::TearDown();
    }

    // A picture of 5 x 3 pixels: its top row in the colour of code 1, the others code 2.
    std::string WritePicture() {
        wxImage image(5, 3);
        const auto set = [&](int y, int code) {
            const zt::COLORREF c = korvane::GetColorTable()[code];
            image.SetRGB(wxRect(0, y, 5, 1), c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        };
        set(0, 1);
        set(1, 2);
        set(2, 2);
        const std::string path = pictures_ / "five.bmp";
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP));
        return path;
    }

    korvane::FileDlgSettings saved_ = korvane::TheFileDlgSettings();
    zt_test::TempFolder pictures_;
    zt::ui::ScriptedDialogs dialogs_;
};

TEST_F(InsertBitmapTest, APictureBecomesTheBlockAtItsPaddedWidth) {
    dialogs_.AnswerFile({wxID_OK, {WritePicture()}, 0});
    Choose(4, 32830);

    ASSERT_EQ(dialogs_.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs_.fileRequests[0].filter, "bmp(*.bmp)|*.bmp|*.*(*.*)|*.*|");
    EXPECT_EQ(korvane::GetActiveDoc()->GetCurTool(), 40);
    EXPECT_EQ(view_->GetBlockBufferSize().cx, 8);
    EXPECT_EQ(view_->GetBlockBufferSize().cy, 3);
    const std::vector<uint8_t> block = {2, 2, 2, 2, 2, 0, 0, 0,  //
                                        2, 2, 2, 2, 2, 0, 0, 0,  //
                                        1, 1, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(view_->GetBlockBuffer(), block);
    EXPECT_EQ(korvane::TheFileDlgSettings().outputWidth, 8);
    // The size the dialog showed is kept in zt.ini; the insert panel was only for it.
    const std::string ini = zt::ProgramPath("zt.ini");
    EXPECT_EQ(zt::GetPrivateProfileInt("BMP", "DESWIDTH", -1, ini), saved_.outputWidth);
    EXPECT_EQ(zt::GetPrivateProfileInt("BMP", "DESHEIGHT", -1, ini), saved_.outputHeight);
    EXPECT_EQ(korvane::TheFileDlgSettings().insertMode, saved_.insertMode);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(InsertBitmapTest, AnUnreadablePictureIsReportedAndChangesNothing) {
    dialogs_.AnswerFile({wxID_OK, {WritePicture()}, 0});
    Choose(4, 32830);
    const std::vector<uint8_t> before = view_->GetBlockBuffer();

    const std::string bad = pictures_ / "bad.bmp";
    ASSERT_TRUE(zt_test::WriteTextFile(bad, "not a picture"));
    dialogs_.AnswerFile({wxID_OK, {bad}, 0});
    korvane::GetActiveDoc()->SetCurTool(3);
    Choose(4, 32830);

    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "加载位图失败");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    EXPECT_EQ(view_->GetBlockBuffer(), before);
    EXPECT_EQ(korvane::GetActiveDoc()->GetCurTool(), 40);
}

// The picture is read only as a regular file no larger than any picture a design can
// take: a larger one (here a whole picture with a long sparse tail) is named unread, and
// a FIFO is not waited on. Neither changes the block.
TEST_F(InsertBitmapTest, APictureTooLargeOrNoFileIsNotRead) {
    dialogs_.AnswerFile({wxID_OK, {WritePicture()}, 0});
    Choose(4, 32830);
    const std::vector<uint8_t> before = view_->GetBlockBuffer();

    const std::string large = pictures_ / "large.bmp";
    std::filesystem::copy_file(pictures_ / "five.bmp", large);
    std::filesystem::resize_file(large, korvane::kPictureLargestFile + 1);
    const std::string fifo = pictures_ / "pipe.bmp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {large, large + ": 打开文件失败"},
        {fifo, "加载位图失败"},
    };
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(path);
        messages_.shown.clear();
        dialogs_.AnswerFile({wxID_OK, {path}, 0});
        Choose(4, 32830);
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, text);
        EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
        EXPECT_EQ(view_->GetBlockBuffer(), before);
    }
}

}  // namespace view_context_menu_test
}  // namespace korvane_test
