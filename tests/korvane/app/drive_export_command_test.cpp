// Commands 37001-37006 through the program's frame: the destination from the folder
// dialog or the view's "上机" item, the extras dialog answered from inside, and what
// reaches the destination folder.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/udisk_extra_dlg.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/profile.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/dialogs/udisk_extra_states.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace drive_export_command_test {

// Each test runs a command against a compiled project in a source folder and reads the result from
// three places: the files in the destination folder, the recorded message boxes, and the
// [WriteToUdisk] keys of zt.ini. Commands arrive either through the frame, with the folder dialog
// answered in advance, or as an item of the view's context menu. Where the extras dialog matters,
// a ModalAnswer must exist before the command is sent, because the dialog is modal and the sender
// gets control back once it has closed.
constexpr int kCustomFolder = 37002;
// The .stp is created beside the others although no test expects it in the destination. Folder
// listings are compared whole, so a .stp copied by mistake would show up as an extra name.
constexpr const char* kMachineFiles[] = {".dat", ".con", ".spr", ".dst", ".spd", ".stp"};

// The files of `folder`, by name.
std::vector<std::string> FilesIn(const std::string& folder) {
    // A directory iterator gives entries in no fixed order, so the names are sorted and callers
    // can compare against a plain list written in alphabetical order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class DriveExportCommandTest : public korvane_test::FrameWithDesign {
protected:
    // The ini text starts YarnStop at 1, which lets a test tell a stored value from an untouched
    // one: after OK the key reads 0, after Cancel still 1.
    DriveExportCommandTest() : FrameWithDesign(korvane_test::FrameOptions{false, 20, "[WriteToUdisk]\nYarnStop=1\n"}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use view_ without
        // checking it again.
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        // The project lies in a folder with a Chinese name, so each copy also has to open a
        // non-ASCII source path.
        std::filesystem::create_directories(source_ / "花样");
        std::filesystem::create_directories(dest_.Path());
        // A compiled type-0 project without its .yrn; the name keeps its inner dot.
        for (const char* ext : kMachineFiles) {
            // Each file's content names its own extension, so a copy written under the wrong
            // extension fails the content check.
            ASSERT_TRUE(zt_test::WriteTextFile(SourceBase() + ext, std::string("content of ") + ext));
        }
        // The base name must lose the last extension alone: b.c.sch gives b.c. Cutting at the
        // first dot would give b, and none of the files above would be found.
        Doc().SetSavePath(SourceBase() + ".sch");
        ASSERT_EQ(Doc().GetControllerType(), 0);
    }

    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    std::string SourceBase() const { return source_ / "花样/b.c"; }
    std::string DestBase() const { return dest_ / "b.c"; }

    // Command 37002 with the folder dialog answered by the destination folder.
    void ExportToFolder() {
        // The answer has to be queued first, since the folder dialog is asked for while
        // SendCommand is still running. A failed ASSERT here leaves this helper, not the test that
        // called it.
        dialogs_.AnswerFolder({wxID_OK, dest_.Path()});
        ASSERT_TRUE(zt::ui::SendCommand(kCustomFolder, frame_));
    }

    // The view's menu shown with `drives` under "上机", and item `id` chosen from it as
    // the pop-up would send it.
    void ChooseDriveItem(std::vector<std::string> drives, int id) {
        // The lister writes at most `max` names into the caller's array and returns how many it
        // wrote. It holds its own copy of `drives`, because the view keeps the lister after this
        // function has returned.
        view_->SetDriveLister([drives](std::string* names, int max) {
            const int count = std::min(static_cast<int>(drives.size()), max);
            for (int i = 0; i < count; ++i) names[i] = drives[i];
            return count;
        });
        // The tracker stands in for the blocking pop-up and gets the finished menu. FindItem also
        // reports the submenu that holds the item, which becomes the event's object. ProcessEvent
        // handles the command at once, so its messages are recorded by the time ChooseDriveItem
        // returns.
        view_->SetMenuTracker([this, id](wxMenu& menu, const wxPoint&) {
            wxMenu* owner = nullptr;
            ASSERT_NE(menu.FindItem(id, &owner), nullptr);
            wxCommandEvent command(wxEVT_MENU, id);
            command.SetEventObject(owner);
            view_->GetEventHandler()->ProcessEvent(command);
        });
        // The handler takes screen coordinates, hence the conversion from a point inside the view.
        view_->OnContextMenu(view_->ClientToScreen(wxPoint(10, 10)));
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages_.shown) texts.push_back(shown.text);
        return texts;
    }

    zt_test::TempFolder source_;
    zt_test::TempFolder dest_;
    zt::ui::ScriptedDialogs dialogs_;
    CKorvaneView* view_ = nullptr;
};

TEST_F(DriveExportCommandTest, WithoutASavePathAsksToSaveFirst) {
    Doc().SetSavePath("");
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras([](CUdiskExtraDlg&) {});
    ExportToFolder();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "请先保存文件");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    // In a message box type, bits 4 to 7 select the icon and bits 0 to 3 the buttons. The mask
    // 0xF0 compares the icon and leaves the buttons open; 0xF does the reverse.
    EXPECT_EQ(messages_.shown[0].type & 0xF0, zt::MB_ICONEXCLAMATION);
    // Events are pumped for a moment so that a dialog opened late would still be caught; checking
    // at once could pass too early.
    zt_test::PumpFor(50);
    EXPECT_FALSE(extras.answered);
    EXPECT_TRUE(FilesIn(dest_.Path()).empty());
}

TEST_F(DriveExportCommandTest, SpeedCheckedCopiesTheMachineFilesAndTheSpeedFileIntoTheChosenFolder) {
    std::string states;
    // The states are read before the box is ticked, so they show the dialog as it opened.
    // Capturing locals by reference works because the script runs while ExportToFolder is still on
    // the stack.
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras([&](CUdiskExtraDlg& dialog) {
        states = korvane_test::UdiskExtraStates(dialog);
        dialog.CheckDlgButton(CUdiskExtraDlg::IDC_SPEED, 1);
    });
    ExportToFolder();
    ASSERT_TRUE(extras.answered);
    ASSERT_EQ(dialogs_.folderRequests.size(), 1u);
    EXPECT_EQ(dialogs_.folderRequests[0].title, "请选择路径");
    // No .yrn beside the project: its box is off though zt.ini said 1, and OK stores 0.
    EXPECT_EQ(states, "-+ -+ -x");
    const std::string ini = program_ / "zt.ini";
    EXPECT_EQ(zt::FindProfileValue("WriteToUdisk", "YarnStop", ini), "0");
    EXPECT_EQ(zt::FindProfileValue("WriteToUdisk", "Speed", ini), "1");

    // The ticked speed box brings the .spd along, while the .stp stays behind although the source
    // folder has one.
    EXPECT_EQ(FilesIn(dest_.Path()), (std::vector<std::string>{"b.c.con", "b.c.dat", "b.c.dst", "b.c.spd", "b.c.spr"}));
    for (const char* ext : {".dat", ".con", ".spr", ".dst", ".spd"}) {
        EXPECT_EQ(zt_test::ReadTextFile(DestBase() + ext), std::string("content of ") + ext) << ext;
    }
    EXPECT_TRUE(Texts().empty());
    // The progress window went with the copy.
    for (wxWindow* window : wxTopLevelWindows) {
        EXPECT_FALSE(dynamic_cast<wxDialog*>(window) != nullptr && window->IsShown());
    }
}

TEST_F(DriveExportCommandTest, AnExistingDatAsksAndNoCopiesNothing) {
    // The .dat alone is put there, so the single question depends on that file. Its content "old"
    // shows afterwards whether it was overwritten.
    ASSERT_TRUE(zt_test::WriteTextFile(DestBase() + ".dat", "old"));
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras([](CUdiskExtraDlg&) {});
    messages_.Answer(zt::IDNO);
    ExportToFolder();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, DestBase() + "已经存在,是否覆盖?");
    EXPECT_EQ(messages_.shown[0].type & 0xF, zt::MB_YESNO);
    // The answer No stops the whole export and not just the .dat: none of the other machine files
    // arrive either.
    EXPECT_EQ(FilesIn(dest_.Path()), std::vector<std::string>{"b.c.dat"});
    EXPECT_EQ(zt_test::ReadTextFile(DestBase() + ".dat"), "old");
}

TEST_F(DriveExportCommandTest, ACancelledFolderDialogAsksNothingMore) {
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras([](CUdiskExtraDlg&) {});
    // No folder answer is queued here, and the unanswered request counts as the cancel.
    ASSERT_TRUE(zt::ui::SendCommand(kCustomFolder, frame_));
    zt_test::PumpFor(50);
    EXPECT_FALSE(extras.answered);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DriveExportCommandTest, ACancelledExtrasDialogCopiesAndStoresNothing) {
    // The box is ticked before Cancel so that there is a change to discard; otherwise an unstored
    // Speed would prove nothing.
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras(
        [](CUdiskExtraDlg& dialog) { dialog.CheckDlgButton(CUdiskExtraDlg::IDC_SPEED, 1); }, zt::IDCANCEL);
    ExportToFolder();
    EXPECT_TRUE(extras.answered);
    EXPECT_TRUE(FilesIn(dest_.Path()).empty());
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(zt::FindProfileValue("WriteToUdisk", "YarnStop", program_ / "zt.ini"), "1");
    // The lookup gives an empty result for a missing key, so this also rules out a stored 0.
    EXPECT_FALSE(zt::FindProfileValue("WriteToUdisk", "Speed", program_ / "zt.ini"));
}

TEST_F(DriveExportCommandTest, APartialCopyNamesTheFilesNotCopied) {
    // With .con and .dst gone, the .spr must still arrive, which shows that one failed file does
    // not end the copy. The .spd is neither copied nor listed as missing, because the speed box is
    // left unticked.
    std::filesystem::remove(SourceBase() + ".con");
    std::filesystem::remove(SourceBase() + ".dst");
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras([](CUdiskExtraDlg&) {});
    ExportToFolder();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"写控制文件失败!", "以下文件没有复制:\n" + DestBase() + ".con\n" +
                                                                       DestBase() + ".dst"}));
    EXPECT_EQ(FilesIn(dest_.Path()), (std::vector<std::string>{"b.c.dat", "b.c.spr"}));
}

TEST_F(DriveExportCommandTest, TheFolderDialogStartsOnTheDesktopElseHomeAndFailsWithoutEither) {
    // The desktop folder as the user's XDG folders name it.
    ASSERT_TRUE(zt_test::WriteTextFile(config_ / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n"));
    struct Case {
        bool home;
        bool desktop;
        const char* start;  // below the home folder; null: no dialog
    };
    // The cases walk down the fallback: the desktop folder exists; it is configured but absent, so
    // home itself is used; home is absent as well, so a warning replaces the dialog.
    const Case cases[] = {{true, true, "/桌面"}, {true, false, ""}, {false, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home ? "home" : "no home") + (c.desktop ? ", desktop" : ""));
        zt_test::TempFolder home;
        if (c.desktop) std::filesystem::create_directories(home / "桌面");
        // Without a home, HOME still holds a path, but one that was not created. The case covers a
        // missing folder, not an unset variable.
        zt_test::ScopedEnv env("HOME", c.home ? home.Path() : home / "missing");
        // Both records are emptied for each case, because the checks below count what this one
        // command produced.
        messages_.shown.clear();
        dialogs_.folderRequests.clear();
        ASSERT_TRUE(zt::ui::SendCommand(kCustomFolder, frame_));
        if (c.start == nullptr) {
            EXPECT_TRUE(dialogs_.folderRequests.empty());
            ASSERT_EQ(messages_.shown.size(), 1u);
            EXPECT_EQ(messages_.shown[0].text, "浏览文件夹失败");
            EXPECT_EQ(messages_.shown[0].caption, "警告");
        } else {
            ASSERT_EQ(dialogs_.folderRequests.size(), 1u);
            EXPECT_EQ(dialogs_.folderRequests[0].folder, home.Path() + c.start);
            EXPECT_TRUE(Texts().empty());
        }
    }
}

TEST_F(DriveExportCommandTest, ADriveItemThatIsNotMountedSaysSo) {
    korvane_test::ModalAnswer<CUdiskExtraDlg> extras([](CUdiskExtraDlg&) {});
    // The first drive, then the second, numbered past "自定义".
    for (int id : {37001, 37003}) {
        SCOPED_TRACE(id);
        messages_.shown.clear();
        // Neither path exists. With two drives listed, 37001 stands for the first name and 37003
        // for the second, since 37002 between them is the custom folder.
        ChooseDriveItem({"/media/zt-absent-1", "/media/zt-absent-2"}, id);
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, "指定的U盘不存在");
        EXPECT_EQ(messages_.shown[0].type & 0xF0, zt::MB_ICONERROR);
    }
    EXPECT_TRUE(dialogs_.folderRequests.empty());
    zt_test::PumpFor(50);
    EXPECT_FALSE(extras.answered);
}

}  // namespace drive_export_command_test
}  // namespace korvane
