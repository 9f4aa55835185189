// The carrier densities' dialog: what it shows of the program's table, what OK stores
// in the table and in Src/yarn_dumu, "清零", Cancel, and a file that cannot be written.

#include "korvane/dialogs/yarn_dumu_dlg.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "korvane/compile/yarn_dumu.h"
#include "platform/win/atomic_file.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/win/message_box.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"

namespace korvane {
namespace yarn_dumu_dlg_test {

namespace fs = std::filesystem;
using number_test::Press;
using number_test::RunModal;
using Bytes = std::vector<uint8_t>;
using Dlg = CYarnDumuDlg;
using Shown = std::vector<std::string>;

class YarnDumuDlgTest : public ::testing::Test {
protected:
    // The table is the program's one: each test starts from zeros and leaves them.
    YarnDumuDlgTest() { GetYarnDumu() = {}; }
    ~YarnDumuDlgTest() override { GetYarnDumu() = {}; }

    std::string SrcPath() const { return program_ / "Src"; }
    // Runs the dialog: `script`, then the button `end`; returns how it ended.
    static int Run(const std::function<void(Dlg&)>& script, int end = wxID_OK) {
        auto* dialog = new Dlg;
        const int result = RunModal(dialog, [&] {
            script(*dialog);
            Press(dialog, end);
        });
        dialog->Destroy();
        return result;
    }
    static wxChoice& Combo(Dlg& dialog, int carrier) {
        return *dynamic_cast<wxChoice*>(dialog.GetDlgItem(Dlg::IDC_FIRST_CARRIER + carrier - 1));
    }
    // What the 16 combo boxes show, carrier 1 first.
    static Shown ShownSections() {
        Shown shown;
        Run([&](Dlg& d) {
            for (int c = 1; c <= 16; ++c) shown.push_back(Combo(d, c).GetStringSelection().utf8_string());
        }, wxID_CANCEL);
        return shown;
    }

    zt_test::ScopedProgramFolder program_{"Src"};
    zt::ScriptedMessageBoxes messages_;
};

TEST_F(YarnDumuDlgTest, WithoutTheFileEveryCarrierShowsZeroOfThirtyThreeSections) {
    LoadYarnDumu();
    EXPECT_EQ(ShownSections(), Shown(16, "0"));
    Run([](Dlg& d) {
        for (int c = 1; c <= 16; ++c) {
            ASSERT_EQ(Combo(d, c).GetCount(), 33u) << c;
            EXPECT_EQ(Combo(d, c).GetString(32), "32");
        }
    }, wxID_CANCEL);
}

TEST_F(YarnDumuDlgTest, TenForCarrierOneWritesSeventeenBytesAndReopensAsTen) {
    EXPECT_EQ(Run([](Dlg& d) {
                  Combo(d, 1).SetSelection(10);
                  Combo(d, 16).SetSelection(32);  // carrier 16, the last combo ("18")
              }),
              wxID_OK);
    Bytes want(17, 0);
    want[0] = 13;
    want[1] = 10;
    want[16] = 32;
    EXPECT_EQ(zt_test::ReadAll(YarnDumuFilePath()), want);
    EXPECT_TRUE(messages_.shown.empty());

    // The next start reads the file.
    GetYarnDumu() = {};
    LoadYarnDumu();
    Shown expected(16, "0");
    expected[0] = "10";
    expected[15] = "32";
    EXPECT_EQ(ShownSections(), expected);
}

TEST_F(YarnDumuDlgTest, ClearShowsZerosAndCancelKeepsTheTable) {
    GetYarnDumu() = {5, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32};
    const YarnDumuTable before = GetYarnDumu();
    Shown afterClear;
    EXPECT_EQ(Run([&](Dlg& d) {
                  EXPECT_EQ(Combo(d, 3).GetStringSelection(), "7");
                  Press(&d, Dlg::IDC_CLEAR);
                  for (int c = 1; c <= 16; ++c) afterClear.push_back(Combo(d, c).GetStringSelection().utf8_string());
              }, wxID_CANCEL),
              wxID_CANCEL);
    EXPECT_EQ(afterClear, Shown(16, "0"));
    EXPECT_EQ(GetYarnDumu(), before);
    EXPECT_FALSE(fs::exists(YarnDumuFilePath()));
}

TEST_F(YarnDumuDlgTest, AReadOnlySrcIsToldAndTheTableStillTakesTheValues) {
    // Src read-only; a folder in the file's place as well, as root writes in spite of
    // the mode.
    fs::create_directory(YarnDumuFilePath());
    ASSERT_EQ(chmod(SrcPath().c_str(), 0555), 0);
    EXPECT_EQ(Run([](Dlg& d) { Combo(d, 2).SetSelection(4); }), wxID_OK);
    fs::permissions(SrcPath(), fs::perms::owner_all, fs::perm_options::add);

    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, YarnDumuFilePath() + "\n保存文件失败");
    EXPECT_EQ(messages_.shown[0].caption, "信息");
    EXPECT_EQ(messages_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    EXPECT_EQ(GetYarnDumu()[1], 4);  // the compiles of this run use it
    EXPECT_TRUE(fs::is_directory(YarnDumuFilePath()));
    EXPECT_EQ(std::distance(fs::directory_iterator(SrcPath()), fs::directory_iterator{}), 1) << "no temp file left";
}

using YarnDumuCommandTest = korvane_test::FrameWithDesign;

TEST_F(YarnDumuCommandTest, TheFrameRunsTheDialogAlsoWithoutADesign) {
    GetYarnDumu() = {};
    EXPECT_TRUE(zt::ui::SendCommand(57602, frame_));  // "关闭": no design is left
    ASSERT_EQ(GetActiveDoc(), nullptr);
    bool ran = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<Dlg*>(window);
            if (dialog == nullptr || !dialog->IsModal()) continue;
            ran = true;
            dynamic_cast<wxChoice*>(dialog->GetDlgItem(Dlg::IDC_FIRST_CARRIER + 2))->SetSelection(5);
            Press(dialog, wxID_OK);
        }
    });
    EXPECT_TRUE(zt::ui::SendCommand(32967, frame_));
    EXPECT_TRUE(ran);
    EXPECT_EQ(zt_test::ReadAll(YarnDumuFilePath()), (Bytes{0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    GetYarnDumu() = {};
}

}  // namespace yarn_dumu_dlg_test
}  // namespace korvane
