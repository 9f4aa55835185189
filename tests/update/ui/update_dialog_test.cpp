// The updater's dialog "升级": the count of items in text 1001, 取消 without change,
// and 确定 with its progress, the completion box and the end of the dialog.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/gauge.h>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "platform/win/named_mutex.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/update/core/update_fixture.h"
#include "update/core/file_ops.h"
#include "update/ui/about_dlg.h"
#include "update/ui/update_dlg.h"

namespace update_dialog_test {

using update::CUpdateDlg;
using update_test::Snapshot;
using update_test::Tree;
using update_test::UpdateFolders;

std::string ProgressText(const CUpdateDlg& dialog) {
    return dialog.GetDlgItemText(CUpdateDlg::IDC_PROGRESS_TEXT);
}

// The cast is unchecked: it holds only while IDC_PROGRESS names a wxGauge in the dialog.
wxGauge& Gauge(const CUpdateDlg& dialog) {
    return *static_cast<wxGauge*>(dialog.GetDlgItem(CUpdateDlg::IDC_PROGRESS));
}

// A box as it was shown, with what the dialog showed at that moment.
struct Box {
    std::string text;
    std::string caption;
    std::string progress;
    // -1 lies outside a gauge's values, so an entry that was never filled in can't pass for an
    // empty gauge.
    int gauge = -1;
};

struct DialogRun {
    int result = 0;
    std::vector<Box> boxes;
};

// Runs the dialog over the folders with `script` inside it, answering every box with
// OK; what the dialog returned and the boxes it showed.
DialogRun RunDialog(const UpdateFolders& folders, const std::function<void(CUpdateDlg&)>& script) {
    update::SystemFileOps ops;
    // The dialog is on the heap because wxWidgets deletes it itself after Destroy().
    auto* dialog = new CUpdateDlg(nullptr, folders.Folder(), ops);
    DialogRun run;
    // The handler is global to the process and this one refers to locals of RunDialog, so the
    // previous one has to be put back before the function returns.
    const zt::MessageBoxHandler previous =
        zt::SetMessageBoxHandler([&](std::string_view text, std::string_view caption, uint32_t) {
            // The texts arrive as views and are copied, since the boxes are examined after the
            // call is over. Count and gauge are read here, while the box is up, because the dialog
            // is gone by the time the test checks them.
            run.boxes.push_back({std::string(text), std::string(caption), ProgressText(*dialog),
                                 Gauge(*dialog).GetValue()});
            return zt::IDOK;
        });
    run.result = number_test::RunModal(dialog, [&] { script(*dialog); });
    zt::SetMessageBoxHandler(previous);
    dialog->Destroy();
    return run;
}

// Three items at the top level: two files and the folder Src, which counts once whatever it holds.
// The totals of 3 in the tests below rest on this.
void AddItems(const UpdateFolders& folders) {
    UpdateFolders::AddFile(folders.Updater(), "Korvane", "new design program", 0755);
    UpdateFolders::AddFile(folders.Updater(), "Src/a.txt", "new a");
    UpdateFolders::AddFile(folders.Updater(), "zt.ini", "new ini");
}

TEST(UpdateDialog, ShowsTheCountAndCancelEndsWithoutChange) {
    UpdateFolders folders;
    AddItems(folders);
    const Tree updater = Snapshot(folders.Updater());
    const Tree install = Snapshot(folders.Install());
    std::string title, progress, target;
    int range = -1;
    // The script copies what it reads into locals of the test, as RunDialog destroys the dialog
    // before it returns.
    const DialogRun run = RunDialog(folders, [&](CUpdateDlg& dialog) {
        title = dialog.GetTitle().utf8_string();
        progress = ProgressText(dialog);
        target = dialog.GetDlgItemText(CUpdateDlg::IDC_INSTALL_FOLDER);
        range = Gauge(dialog).GetRange();
        number_test::Press(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_EQ(title, "升级");
    EXPECT_EQ(progress, "0/3");
    EXPECT_EQ(range, 3);
    // The dialog names the folder it installs into.
    EXPECT_EQ(target, "安装到: " + folders.Install());
    EXPECT_TRUE(run.boxes.empty());
    // Whole trees are compared, so a file that was added, removed or altered on either side would
    // show.
    EXPECT_EQ(Snapshot(folders.Updater()), updater);
    EXPECT_EQ(Snapshot(folders.Install()), install);
}

TEST(UpdateDialog, OkMovesEverythingShowsAllOfThemMovedAndTheCompletionBoxAndEnds) {
    UpdateFolders folders;
    AddItems(folders);
    const DialogRun run =
        RunDialog(folders, [](CUpdateDlg& dialog) { number_test::Press(&dialog, wxID_OK); });
    EXPECT_EQ(run.result, wxID_OK);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "现在可以启动ZT花型准备系统");
    EXPECT_EQ(run.boxes[0].caption, "升级完毕");
    // Recorded when the box came up, so the count and the gauge had reached the end before the
    // completion was announced.
    EXPECT_EQ(run.boxes[0].progress, "3/3");
    EXPECT_EQ(run.boxes[0].gauge, 3);
    EXPECT_EQ(zt_test::ReadTextFile(folders.Install() + "/Korvane"), "new design program");
    EXPECT_EQ(zt_test::ReadTextFile(folders.Install() + "/Src/a.txt"), "new a");
    // Just the updater's own program stays, with its content and mode as before. Src is gone as a
    // folder too, not left behind empty.
    EXPECT_EQ(Snapshot(folders.Updater()), (Tree{{"Update", {'f', "new updater", 0755}}}));
}

// The gauge's pixels on screen a few pixels in from each end, along the middle of its
// trough (the rows where the gauge shows something other than the dialog's background);
// both are the background while the gauge is not painted.
std::pair<uint32_t, uint32_t> GaugeEnds(const CUpdateDlg& dialog) {
    const wxGauge& gauge = Gauge(dialog);
    const wxSize size = gauge.GetClientSize();
    // A point just inside the dialog's corner stands for its background colour.
    const wxPoint corner = zt_test::ScreenPoint(&dialog, wxPoint(1, 1));
    const uint32_t background = zt_test::SampleScreen(corner.x, corner.y);
    std::vector<int> trough;
    // Scans one column, x = 3, from top to bottom, as the trough may be lower than the control's
    // full height.
    for (int y = 0; y < size.y; ++y) {
        const wxPoint at = zt_test::ScreenPoint(&gauge, wxPoint(3, y));
        if (zt_test::SampleScreen(at.x, at.y) != background) trough.push_back(y);
    }
    if (trough.empty()) return {background, background};
    // The middle of the rows found: for rows 4 to 9 the index is 6 / 2 = 3, which is row 7.
    const int y = trough[trough.size() / 2];
    const wxPoint left = zt_test::ScreenPoint(&gauge, wxPoint(3, y));
    // Mirrors x = 3 on the left: in a gauge 100 wide this is x = 96, three pixels before the last
    // one, 99.
    const wxPoint right = zt_test::ScreenPoint(&gauge, wxPoint(size.x - 4, y));
    return {zt_test::SampleScreen(left.x, left.y), zt_test::SampleScreen(right.x, right.y)};
}

TEST(UpdateDialog, TheGaugeOnScreenIsFullOnceEveryItemIsMoved) {
    UpdateFolders folders;
    AddItems(folders);
    // RunDialog isn't used here because its handler answers at once, while this test has to keep
    // the box open until the gauge is painted.
    update::SystemFileOps ops;
    auto* dialog = new CUpdateDlg(nullptr, folders.Folder(), ops);
    std::pair<uint32_t, uint32_t> empty, full;
    bool filled = false;
    const zt::MessageBoxHandler previous =
        zt::SetMessageBoxHandler([&](std::string_view, std::string_view, uint32_t) {
            // While the completion box is up the gauge shows the count: full.
            filled = zt_test::PumpUntil([&] {
                full = GaugeEnds(*dialog);
                // A half-filled gauge has a coloured left end and a right end still in the
                // trough's colour. Full therefore means that the right end has changed and both
                // ends match.
                return full.second != empty.second && full.first == full.second;
            });
            return zt::IDOK;
        });
    number_test::RunModal(dialog, [&] {
        // The empty trough, painted: both ends alike and unlike the dialog around it.
        EXPECT_TRUE(zt_test::PumpUntil([&] {
            const wxPoint corner = zt_test::ScreenPoint(dialog, wxPoint(1, 1));
            empty = GaugeEnds(*dialog);
            // GaugeEnds gives the background twice while nothing is painted, so equal ends alone
            // prove nothing; they must differ from the dialog's corner too.
            return empty.first == empty.second &&
                   empty.first != zt_test::SampleScreen(corner.x, corner.y);
        }));
        // OK comes only after the empty colour was sampled, since the handler compares against it.
        number_test::Press(dialog, wxID_OK);
    });
    zt::SetMessageBoxHandler(previous);
    dialog->Destroy();
    EXPECT_TRUE(filled) << "trough " << empty.second << ", ends " << full.first << " and "
                        << full.second;
}

TEST(UpdateDialog, OkWhileTheDesignProgramRunsKeepsTheDialogAndItsCount) {
    UpdateFolders folders;
    AddItems(folders);
    const Tree install = Snapshot(folders.Install());
    // Holding this mutex makes the updater believe that the design program is running. It lives to
    // the end of the test, so OK is refused throughout the dialog's run.
    zt::NamedMutex designProgram;
    ASSERT_TRUE(designProgram.Create("Korvane"));
    std::string after;
    const DialogRun run = RunDialog(folders, [&](CUpdateDlg& dialog) {
        number_test::Press(&dialog, wxID_OK);
        after = ProgressText(dialog);
        // The refused OK leaves the dialog open, so the script has to cancel it for the modal loop
        // to end.
        number_test::Press(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(run.result, wxID_CANCEL);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text, "请先关闭ZT花型准备系统");
    EXPECT_EQ(run.boxes[0].caption, "提示");
    // Still at zero after the refusal: nothing was counted as moved.
    EXPECT_EQ(after, "0/3");
    EXPECT_EQ(Snapshot(folders.Install()), install);
}

TEST(UpdateDialog, AFolderHoldingOnlyTheUpdaterShowsZeroOfZero) {
    UpdateFolders folders;
    std::string progress;
    const DialogRun run = RunDialog(folders, [&](CUpdateDlg& dialog) {
        progress = ProgressText(dialog);
        // With nothing to move, OK still goes the whole way: completion box, then the end of the
        // dialog with wxID_OK.
        number_test::Press(&dialog, wxID_OK);
    });
    EXPECT_EQ(progress, "0/0");
    EXPECT_EQ(run.result, wxID_OK);
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].caption, "升级完毕");
    EXPECT_EQ(run.boxes[0].progress, "0/0");
}

TEST(UpdateDialog, TheAboutCommandShowsTheAboutBox) {
    UpdateFolders folders;
    std::string aboutTitle;
    RunDialog(folders, [&](CUpdateDlg& dialog) {
        // Runs inside the about box's own modal loop.
        wxTheApp->CallAfter([&] {
            // The about box is made inside the command's handler, so the test has no pointer to it
            // and searches the top-level windows by type.
            for (wxWindow* window : wxTopLevelWindows) {
                auto* about = dynamic_cast<update::CAboutDlg*>(window);
                // EndModal is valid only for a dialog that is running modally, so others are
                // passed over.
                if (about == nullptr || !about->IsModal()) continue;
                aboutTitle = about->GetTitle().utf8_string();
                about->EndModal(wxID_OK);
            }
        });
        wxCommandEvent command(wxEVT_MENU, CUpdateDlg::IDM_ABOUTBOX);
        // This call returns only when the about box has closed. The closing step therefore had to
        // be queued before it; queued afterwards, it would never be reached.
        dialog.ProcessWindowEvent(command);
        number_test::Press(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(aboutTitle, "关于 Update");
}

}  // namespace update_dialog_test
