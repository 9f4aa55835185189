// The drive export's extras dialog: which boxes it offers for the side files present,
// what it preselects from the settings' [WriteToUdisk], and what OK and Cancel leave
// there.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <wx/statbmp.h>

#include "korvane/dialogs/udisk_extra_dlg.h"
#include "platform/win/profile.h"
#include "tests/korvane/dialogs/udisk_extra_states.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace udisk_extra_dlg_test {

using number_test::Press;
using number_test::RunModal;

// The order matches UdiskExtraStates, and the label test joins the texts in this order.
constexpr int kBoxes[] = {CUdiskExtraDlg::IDC_SPEED, CUdiskExtraDlg::IDC_DUMU, CUdiskExtraDlg::IDC_YARN_STOP};

// Reads the key from zt.ini on disk, past the dialog, so a test sees what was saved. The optional
// keeps a missing key apart from a stored "0"; the Cancel test relies on that.
std::optional<std::string> Stored(const zt_test::ScopedProgramFolder& program, const char* key) {
    return zt::FindProfileValue("WriteToUdisk", key, program / "zt.ini");
}

// Shows the dialog for `mask`, records its boxes, then runs `act` and returns ShowModal's result.
int Show(uint8_t mask, std::string& states, const std::function<void(CUdiskExtraDlg&)>& act,
         const std::string& caption = "/media/u1/b.c") {
    auto* dialog = new CUdiskExtraDlg(caption);
    dialog->SetFileMask(mask);
    const int result = RunModal(dialog, [&] {
        // Recorded before `act`, so the string holds what the dialog preselected and not the
        // changes a test makes. `act` has to press OK or Cancel itself to end the modal run.
        states = korvane_test::UdiskExtraStates(*dialog);
        act(*dialog);
    });
    // Destroy deletes the heap-made window, so a test has to copy what it wants from it inside
    // `act`.
    dialog->Destroy();
    return result;
}

TEST(UdiskExtraDlgTest, PresentFilesTakeTheirKeysAndAbsentOnesAreUncheckedAndDisabled) {
    struct Case {
        uint8_t mask;
        const char* ini;
        const char* states;
    };
    // Bit 2 of the mask stands for the yarn stop box and the two low bits for the other two. 3 is
    // binary 011, so YarnStop=1 is ignored and its box reads -x, while 4 is 100 and leaves just
    // that box usable.
    const Case cases[] = {
        {7, "", "-+ -+ -+"},  // every key defaults to 0
        {7, "Speed=1\nDumu=0\nYarnStop=1\n", "c+ -+ c+"},
        {3, "Speed=1\nDumu=1\nYarnStop=1\n", "c+ c+ -x"},
        {4, "Speed=1\nDumu=1\nYarnStop=1\n", "-x -x c+"},
        {0, "Speed=1\nDumu=1\nYarnStop=1\n", "-x -x -x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mask) + " " + c.ini);
        // A fresh folder per case, so no case reads keys left by the one before.
        zt_test::ScopedProgramFolder program;
        ASSERT_TRUE(program.WriteIni(std::string("[WriteToUdisk]\n") + c.ini));
        std::string states;
        EXPECT_EQ(Show(c.mask, states, [](CUdiskExtraDlg& d) { Press(&d, wxID_CANCEL); }), wxID_CANCEL);
        EXPECT_EQ(states, c.states);
    }
}

TEST(UdiskExtraDlgTest, OkWritesAllThreeKeysAndResetsTheKeyOfAnAbsentFile) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[WriteToUdisk]\nSpeed=0\nDumu=1\nYarnStop=1\n"));
    std::string states;
    // No .yrn: its box is off whatever the key says, and OK stores 0 for it.
    const int result = Show(3, states, [](CUdiskExtraDlg& d) {
        // Both boxes end up opposite to their stored values, so an OK that wrote the preselection
        // back would fail below.
        d.CheckDlgButton(CUdiskExtraDlg::IDC_SPEED, 1);
        d.CheckDlgButton(CUdiskExtraDlg::IDC_DUMU, 0);
        Press(&d, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(states, "-+ c+ -x");
    EXPECT_EQ(Stored(program, "Speed"), "1");
    EXPECT_EQ(Stored(program, "Dumu"), "0");
    EXPECT_EQ(Stored(program, "YarnStop"), "0");
}

TEST(UdiskExtraDlgTest, ACheckedSpeedIsPreselectedNextTimeAndCancelWritesNothing) {
    zt_test::ScopedProgramFolder program;
    std::string states;
    Show(7, states, [](CUdiskExtraDlg& d) {
        d.CheckDlgButton(CUdiskExtraDlg::IDC_SPEED, 1);
        Press(&d, wxID_OK);
    });
    EXPECT_EQ(states, "-+ -+ -+");
    Show(7, states, [](CUdiskExtraDlg& d) {
        d.CheckDlgButton(CUdiskExtraDlg::IDC_SPEED, 0);
        d.CheckDlgButton(CUdiskExtraDlg::IDC_YARN_STOP, 1);
        Press(&d, wxID_CANCEL);
    });
    EXPECT_EQ(states, "c+ -+ -+");
    // A third run is needed because the second recorded its boxes before changing them; only now
    // would a change saved by Cancel show.
    Show(7, states, [](CUdiskExtraDlg& d) { Press(&d, wxID_CANCEL); });
    EXPECT_EQ(states, "c+ -+ -+");
    EXPECT_EQ(Stored(program, "Speed"), "1");
    EXPECT_FALSE(Stored(program, "YarnStop")) << "left off at OK, checked only before Cancel";
}

// Speed=5 counts as checked, and since its box is not touched the 5 survives OK instead of
// becoming 1. Mask 3 leaves out the yarn stop file, so its 2 turns into 0.
TEST(UdiskExtraDlgTest, AStoredValueLeftAsShownStaysAndAnAbsentFileClearsItsKey) {
    zt_test::ScopedProgramFolder program;
    ASSERT_TRUE(program.WriteIni("[WriteToUdisk]\nSpeed=5\nDumu=0\nYarnStop=2\n"));
    std::string states;
    EXPECT_EQ(Show(3, states, [](CUdiskExtraDlg& d) { Press(&d, wxID_OK); }), wxID_OK);
    EXPECT_EQ(states, "c+ -+ -x");
    EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"),
              "[WriteToUdisk]\nSpeed=5\nDumu=0\nYarnStop=0\n");
}

TEST(UdiskExtraDlgTest, CaptionLabelsAndHeaderPicture) {
    zt_test::ScopedProgramFolder program;
    std::string states;
    std::string title;
    std::string labels;
    wxSize picture;
    Show(
        7, states,
        [&](CUdiskExtraDlg& d) {
            title = d.GetTitle().utf8_string();
            for (int id : kBoxes) labels += d.GetDlgItemText(id) + "|";
            // A missing control or one of another class gives null, which leaves `picture` at 0 by
            // 0 and fails the size checks.
            if (auto* header = dynamic_cast<wxStaticBitmap*>(d.GetDlgItem(CUdiskExtraDlg::IDB_HEADER)))
                picture = header->GetBitmap().GetSize();
            Press(&d, wxID_CANCEL);
        },
        "/media/u1/花样 1");
    EXPECT_EQ(title, "/media/u1/花样 1");
    EXPECT_EQ(labels, "速度|度目|回转距与纱嘴停放点|");
    EXPECT_GT(picture.x, 0);
    EXPECT_GT(picture.y, 0);
}

}  // namespace udisk_extra_dlg_test
}  // namespace korvane
