// The viewer on a fresh program folder: the shipped templates, every parameter page drawn
// with its table on a project of either controller family, and a save without an edit
// that leaves the project's parameter files as they were.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/notebook.h>

#include "libs/machine_records/machine_file_sizes.h"
#include "platform/win/atomic_file.h"
#include "tests/integration/compiled_project.h"
#include "tests/support/build_paths.h"
#include "tests/support/read_all.h"
#include "tests/ztd/ui/viewer_frame.h"
#include "ztd/core/prm_layout.h"
#include "ztd/ui/dialog_dumu.h"
#include "ztd/ui/dialog_economy.h"
#include "ztd/ui/dialog_expand.h"
#include "ztd/ui/dialog_gauze_stop.h"
#include "ztd/ui/dialog_speed.h"
#include "ztd/ui/dialog_turn.h"
#include "ztd/ui/res_menu.h"
#include "ztd/ui/value_bar.h"

namespace fresh_install_test {

namespace fs = std::filesystem;
using ztd_test::ViewerFrame;

// Each test picks its starting state: with InstallTemplates the pages load the shipped files,
// without it they have none to load. ExpectEveryPageDrawnWithItsTable then compares what the
// controls show with the tables in memory, so it holds for any loaded project or template.
class FreshInstall : public ViewerFrame {
protected:
    // The program folder as the build lays it: the shipped templates in "template".
    void InstallTemplates() {
        // fs::copy makes no parent folder and fails on a file that is already there, so the
        // template folder must exist and this can run only once per test.
        for (const auto& entry : fs::directory_iterator(fs::path(zt_test::SourceRoot()) / "data/template"))
            fs::copy(entry.path(), fs::path(program_ / "template") / entry.path().filename());
        // The frame exists before the files are copied; the New command makes it read them.
        SendCommand(ztd::kIdFileNew);
    }
    std::string StatusText() const { return frame_->GetStatusBar()->GetStatusText(0).utf8_string(); }

    // Each parameter tab, chosen, shows its page's controls holding the table's first slot.
    void ExpectEveryPageDrawnWithItsTable() {
        wxNotebook* tabs = Tab()->Tabs();
        // Tab 0 is the panel, which has no parameter table. Choosing each of the others also
        // creates its controls, which the lookups further down need.
        for (size_t i = 1; i < tabs->GetPageCount(); ++i) {
            tabs->SetSelection(i);
            zt_test::PumpFor(20);
            wxWindow* page = tabs->GetPage(i);
            // A failed ASSERT leaves only this helper; the calling test carries on after it.
            ASSERT_FALSE(page->GetChildren().empty()) << i;
            for (wxWindow* control : page->GetChildren()) EXPECT_TRUE(control->IsShownOnScreen()) << i;
        }
        const ztd::ParamTables& t = Tab()->Tables();
        const auto field = [](ztd::ParamPage* page, int id) { return page->GetDlgItemText(id); };
        // Control ids follow the slots from 1006, so slot 2 is read from control 1008.
        for (int i = 0; i < ztd::kEconomyValues; ++i)
            EXPECT_EQ(field(Tab()->Economy(), 1006 + i), std::to_string(t.economy[i])) << i;
        for (int i = 0; i < ztd::kTurnValues; ++i)
            EXPECT_EQ(field(Tab()->Turn(), 1006 + i), std::to_string(t.turn[i])) << i;
        for (int i = 0; i < ztd::kGauzeStopValues; ++i)
            EXPECT_EQ(field(Tab()->GauzeStop(), 1006 + i), std::to_string(t.gauzeStop[0][i])) << i;
        // Each row takes four ids with the start point first, so row 2 is at 1006 + 8 = 1014. The
        // command boxes have their own run of ids, one per row.
        for (int r = 0; r < ztd::kExpandRows; ++r) {
            EXPECT_EQ(field(Tab()->Expand(), 1006 + 4 * r), std::to_string(t.expand[0][r].startPoint)) << r;
            auto* box = dynamic_cast<wxChoice*>(Tab()->Expand()->GetDlgItem(ztd::CDialogExpand::kFirstCommand + r));
            ASSERT_NE(box, nullptr);
            // The table holds a command code, not the position in the list, so it is converted
            // before comparing.
            EXPECT_EQ(box->GetSelection(), ztd::ExpandIndexFromCode(t.expand[0][r].command)) << r;
        }
        for (int k = 0; k < ztd::kDumuValues; ++k) EXPECT_EQ(Tab()->Dumu()->Bars()[k]->GetValue(), t.dumu[0][k]) << k;
        for (int k = 0; k < ztd::kSpeedValues; ++k)
            EXPECT_EQ(Tab()->Speed()->Bars()[k]->GetValue(), t.speed[0][k]) << k;
    }
};

TEST_F(FreshInstall, TheShippedTemplatesAreWholeAndEveryPageShowsThem) {
    // Read from the source tree, so this checks the files as shipped, not an installed copy.
    const auto prm = zt_test::ReadAll(zt_test::SourceRoot() + "/data/template/Template.prm");
    const auto set = zt_test::ReadAll(zt_test::SourceRoot() + "/data/template/Template.SET");
    ASSERT_TRUE(prm && set);
    // Zero but the first byte of every speed record, which is 1.
    std::vector<uint8_t> expected(ztd::kPrmFileSize, 0);
    // Speed records start at byte 512 and lie 16 bytes apart: 512, 528, 544 and so on.
    for (int page = 0; page < ztd::kSpeedPages; ++page) expected[512 + 16 * page] = 1;
    EXPECT_EQ(*prm, expected);
    EXPECT_EQ(*set, std::vector<uint8_t>(8192, 0));

    InstallTemplates();
    // The idle message here means that no template was reported missing.
    EXPECT_EQ(StatusText(), ztd::kIdleMessage);
    ExpectEveryPageDrawnWithItsTable();
}

// Without templates the pages still show their (zero) tables, and the status bar says
// which files were missing.
TEST_F(FreshInstall, MissingTemplatesAreNamedInTheStatusBar) {
    SendCommand(ztd::kIdFileNew);
    const std::string folder = program_ / "template";
    // Both files are reported in one message, the parameter file first.
    EXPECT_EQ(StatusText(), "缺少参数文件 " + folder + "/Template.PRM; 缺少展开文件 " + folder + "/Template.SET");
    ExpectEveryPageDrawnWithItsTable();
}

TEST_F(FreshInstall, AProjectOfEitherControllerShowsEveryPageAndASaveWithoutAnEditChangesNoFile) {
    InstallTemplates();
    struct Case {
        const char* what;
        int controller;
        uint8_t loops;
    };
    // The first case leaves no .PRM beside the project; the second has one holding economiser
    // loops.
    for (const Case& c : {Case{"ZT", 0, 0}, Case{"tarvel1.0", 1, 2}}) {
        zt_test::CompiledProject project;
        zt_test::CompileProject(project, c.controller, false, c.loops);
        ASSERT_TRUE(project.compiled) << c.what;
        // Read before the project is opened, as the state to compare with. An absent file gives an
        // empty optional, so the comparison after the save also catches a file that was newly
        // created.
        const auto prmBefore = zt::ReadFileNoCase(project.base + ".PRM", kParamFileLargest);
        const auto setBefore = zt::ReadFileNoCase(project.base + ".SET", kParamFileLargest);
        EXPECT_EQ(prmBefore.has_value(), c.controller != 0) << c.what;

        ASSERT_EQ(Doc().OpenProject(project.base + ".sch"), ztd::CStovikDoc::OpenResult::Opened) << c.what;
        ASSERT_EQ(Title(), "ZTD[" + project.base + ".sch]") << c.what;
        // The shipped template is zero here, so a value other than zero must come from the
        // project's own .PRM.
        if (c.loops > 0) EXPECT_NE(Tab()->Tables().economy[2], 0) << c.what;
        // This also matters for the save below: once a page has its controls, a save stores their
        // fields, so the values make the whole trip from file to control and back.
        ExpectEveryPageDrawnWithItsTable();
        if (!prmBefore) EXPECT_NE(StatusText().find("缺少参数文件 " + project.base + ".PRM"), std::string::npos) << StatusText();

        SendCommand(ztd::kIdFileSave);
        EXPECT_EQ(zt::ReadFileNoCase(project.base + ".PRM", kParamFileLargest), prmBefore) << c.what;
        EXPECT_EQ(zt::ReadFileNoCase(project.base + ".SET", kParamFileLargest), setBefore) << c.what;
        EXPECT_TRUE(boxes_.shown.empty()) << c.what;
    }
}

}  // namespace fresh_install_test
