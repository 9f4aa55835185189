// The settings dialog: what it shows of zt.ini and what 确定 stores there and in the
// document.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/win/profile.h"
#include "stovik/ui/dialog_setting.h"
#include "tests/korvane/dialogs/click_control.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/stovik/ui/stovik_windows.h"
#include "tests/support/program_folder.h"

namespace setting_dialog_test {

using stovik::CDialogSetting;

// What the dialog shows: the length, the checked mode buttons, the merge box.
std::string Shown(CDialogSetting& dialog) {
    std::string out = dialog.GetDlgItemText(CDialogSetting::IDC_LENGTH) + " |";
    for (int id = CDialogSetting::IDC_BACK; id <= CDialogSetting::IDC_BOTH; ++id) {
        if (dialog.IsDlgButtonChecked(id)) out += " " + std::to_string(id);
    }
    return out + (dialog.IsDlgButtonChecked(CDialogSetting::IDC_MERGE) ? " | merge" : " | -");
}

// Opens the dialog over `ini`, records what it shows, lets `edit` change it and ends
// with `button`.
struct DialogRun {
    int result = 0;
    std::string shown;
};
DialogRun RunDialog(wxWindow* parent, const std::function<void(CDialogSetting&)>& edit, int button) {
    auto* dialog = new CDialogSetting(parent);
    DialogRun run;
    run.result = number_test::RunModal(dialog, [&] {
        run.shown = Shown(*dialog);
        edit(*dialog);
        number_test::Press(dialog, button);
    });
    dialog->Destroy();
    return run;
}

std::optional<std::string> Stored(const zt_test::ScopedProgramFolder& program, const char* key) {
    return zt::FindProfileValue("PARAMETERSET", key, program / "zt.ini");
}

TEST(StovikSettingDialog, ShowsTheStoredValuesAndOkStoresThemInTheFileAndTheDocument) {
    struct Case {
        const char* ini;
        std::function<void(CDialogSetting&)> edit;
        const char* shown;
        // Stored after 确定: MACLENGTH, ROCKTYPE, ROCKCOMPRESS ("" for missing).
        const char* length;
        const char* type;
        const char* compress;
        float headLength;
        int rockType;  // the document's; it starts at 7
        int rockCompress;
    };
    using korvane_test::Click;
    const auto none = [](CDialogSetting&) {};
    const Case cases[] = {
        // Missing keys show the defaults; the merge shows as the document does it.
        {"", none, "27.5 | 1297 | merge", "27.5", "0", "0", 27.5f, 0, 0},
        {"[parameterset]\nmaclength=31.26cm\nrocktype=1\nrockcompress=1\n", none, "31.3 | 1298 | -", "31.3", "1",
         "1", 31.3f, 1, 1},
        // Only 7 characters of the stored length count.
        {"[ParameterSet]\nMACLENGTH=1234567.8\n", none, "1234567.0 | 1297 | merge", "1234567.0", "0", "0", 1234567.0f,
         0, 0},
        {"",
         [&](CDialogSetting& d) {
             Click(&d, CDialogSetting::IDC_BOTH);
             Click(&d, CDialogSetting::IDC_MERGE);
             d.SetDlgItemText(CDialogSetting::IDC_LENGTH, "30");
         },
         "27.5 | 1297 | merge", "30", "2", "1", 30.0f, 2, 1},
        // Text that is no number is stored as typed, the document takes 0.
        {"[PARAMETERSET]\nROCKCOMPRESS=0\n",
         [](CDialogSetting& d) { d.SetDlgItemText(CDialogSetting::IDC_LENGTH, "abc"); }, "27.5 | 1297 | merge",
         "abc", "0", "0", 0.0f, 0, 0},
        // A mode no button names checks none; 确定 keeps it and the document's mode.
        {"[PARAMETERSET]\nROCKTYPE=5\nROCKCOMPRESS=1\n", none, "27.5 | | -", "27.5", "5", "1", 27.5f, 7, 1},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder program;
        ASSERT_TRUE(program.WriteIni(c.ini));
        stovik_test::StovikWindows windows;
        stovik::CStovikDoc& doc = windows.Document().Core();
        doc.m_nRockType = 7;
        const DialogRun run = RunDialog(windows.Frame(), c.edit, wxID_OK);
        EXPECT_EQ(run.result, wxID_OK) << c.ini;
        EXPECT_EQ(run.shown, c.shown) << c.ini;
        EXPECT_EQ(Stored(program, "MACLENGTH"), c.length) << c.ini;
        EXPECT_EQ(Stored(program, "ROCKTYPE").value_or(""), c.type) << c.ini;
        EXPECT_EQ(Stored(program, "ROCKCOMPRESS"), c.compress) << c.ini;
        EXPECT_FLOAT_EQ(doc.m_fHeadLength, c.headLength) << c.ini;
        EXPECT_EQ(doc.m_nRockType, c.rockType) << c.ini;
        EXPECT_EQ(doc.m_nRockCompress, c.rockCompress) << c.ini;
    }
}

TEST(StovikSettingDialog, ReopenedItShowsWhatOkStoredAndCancelStoresNothing) {
    zt_test::ScopedProgramFolder program;
    stovik_test::StovikWindows windows;
    stovik::CStovikDoc& doc = windows.Document().Core();
    RunDialog(windows.Frame(), [](CDialogSetting& d) {
        korvane_test::Click(&d, CDialogSetting::IDC_FRONT);
        d.SetDlgItemText(CDialogSetting::IDC_LENGTH, "30");
    }, wxID_OK);
    EXPECT_EQ(RunDialog(windows.Frame(), [](CDialogSetting&) {}, wxID_OK).shown, "30.0 | 1298 | merge");

    ASSERT_TRUE(program.WriteIni("[PARAMETERSET]\nMACLENGTH=30\n"));
    doc.m_fHeadLength = 1.5f;
    const DialogRun run = RunDialog(windows.Frame(), [](CDialogSetting& d) {
        korvane_test::Click(&d, CDialogSetting::IDC_BOTH);
        korvane_test::Click(&d, CDialogSetting::IDC_MERGE);
        d.SetDlgItemText(CDialogSetting::IDC_LENGTH, "40");
    }, wxID_CANCEL);
    EXPECT_EQ(run.result, wxID_CANCEL);
    EXPECT_EQ(zt_test::ReadTextFile(program / "zt.ini"), "[PARAMETERSET]\nMACLENGTH=30\n");
    EXPECT_FLOAT_EQ(doc.m_fHeadLength, 1.5f);
}

}  // namespace setting_dialog_test
