// Commands 36024 and 36025 through the document: the dialogs run modally and are
// answered from inside.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listbox.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/export_module_dlg.h"
#include "korvane/dialogs/import_module_dlg.h"
#include "korvane/document/module_file.h"
#include "korvane/document/module_transfer.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace module_commands_test {

// Exports a boxed part of the design as a module file and imports that same file again, so the
// second half of the test depends on the first. The module travels from the select box to a file
// under the program folder, then into the document's module placement and the view's block buffer.
// Dialog scripts are queued before the command is sent and run inside the dialog's modal loop.
constexpr int kImportModule = 36024;
constexpr int kExportModule = 36025;

class ModuleCommandsTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        // The export test saves into this folder, so it has to exist before the command runs.
        std::filesystem::create_directories(program_ / "Module/Other");
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        // Commands sent to the frame act on the active view, so the tests wait until this one has
        // become active.
        view_->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == view_; }));
    }
    CKorvaneDoc& Doc() { return frame_->GetActiveDocument()->Doc(); }
    // Runs `script` on the modal dialog of type T once it is up, then sends `command`.
    template <typename T>
    void RunWith(int command, const std::function<void(T*)>& script) {
        // The callback must be queued before the command, because SendCommand does not return
        // until the dialog closes; the dialog's own event loop then runs it. It captures the
        // script by value, so it does not depend on the caller's argument.
        wxTheApp->CallAfter([script] {
            for (wxWindow* window : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<T*>(window);
                if (dialog == nullptr || !dialog->IsModal()) continue;
                script(dialog);
                // A script that did not end the dialog would leave SendCommand waiting forever, so
                // the dialog is cancelled here.
                if (dialog->IsModal()) number_test::Press(dialog, zt::IDCANCEL);
            }
        });
        ASSERT_TRUE(zt::ui::SendCommand(command, frame_));
    }

    CKorvaneView* view_ = nullptr;
};

TEST_F(ModuleCommandsTest, ExportWithoutABoxSaysSo) {
    view_->GetSelectBox().Reset();
    ASSERT_TRUE(zt::ui::SendCommand(kExportModule, frame_));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "未选择区域");
    EXPECT_EQ(messages_.shown[0].type & 0xF0, zt::MB_ICONWARNING);
}

TEST_F(ModuleCommandsTest, ExportWritesTheBoxThenImportHandsItToTheModuleTool) {
    // Cells count from 1, the buffer from 0: column 4, row 3 lies two strides plus 3 bytes in.
    Doc().GetPlane(0)[Doc().GetRowStride() * 2 + 3] = 7;  // cell (4, 3)
    view_->GetSelectBox().SetStartPoint(4, 3);
    // Both corners belong to the box, so columns 4 to 6 and rows 3 to 4 give a module 3 wide and 2
    // high, with the 7 as its first code.
    view_->GetSelectBox().SetEndPoint(6, 4);
    RunWith<CExportModuleDlg>(kExportModule, [](CExportModuleDlg* dialog) {
        dialog->SetDlgItemText(CExportModuleDlg::IDC_NAME, "blk");
        // Entry 12 of the category list is the one saved under Module/Other, as the path read
        // below shows.
        dynamic_cast<wxChoice*>(dialog->GetDlgItem(CExportModuleDlg::IDC_CATEGORY))->SetSelection(12);
        number_test::Press(dialog, zt::IDOK);
    });
    const auto module = ReadModuleFile(program_ / "Module/Other/blk.mdl");
    ASSERT_TRUE(module.has_value());
    EXPECT_EQ(module->pattern.width, 3);
    EXPECT_EQ(module->pattern.height, 2);
    EXPECT_EQ(module->pattern.codes[0], 7);
    EXPECT_EQ(module->options.height, 2);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "导出模块成功");

    // A known tool is set first, so the import can be seen to remember it as the previous one.
    Doc().SetCurTool(3);
    RunWith<CImportModuleDlg>(kImportModule, [](CImportModuleDlg* dialog) {
        auto* category = dynamic_cast<wxChoice*>(dialog->GetDlgItem(CImportModuleDlg::IDC_CATEGORY));
        category->SetSelection(12);
        // SetSelection changes a wxChoice without sending an event. The dialog would not learn of
        // the new category, so the event a user's choice causes is built and sent by hand.
        wxCommandEvent chosen(wxEVT_CHOICE, CImportModuleDlg::IDC_CATEGORY);
        chosen.SetEventObject(category);
        chosen.SetInt(12);
        category->ProcessWindowEvent(chosen);
        number_test::Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(Doc().GetCurTool(), kModuleTool);
    EXPECT_EQ(Doc().GetPrevTool(), 3);
    EXPECT_EQ(Doc().GetModulePlacement().path, program_ / "Module/Other/blk.mdl");
    EXPECT_EQ(Doc().GetModulePlacement().width, 3);
    EXPECT_EQ(Doc().GetModulePlacement().height, 2);
    // The pattern view holds the module as the block the tool puts down.
    EXPECT_EQ(view_->GetBlockBufferSize().cx, 3);
    EXPECT_EQ(view_->GetBlockBufferSize().cy, 2);
    // The block is stored row by row, 3 codes for each of the 2 rows, so the marked cell comes
    // first.
    EXPECT_EQ(view_->GetBlockBuffer(), (std::vector<uint8_t>{7, 0, 0, 0, 0, 0}));
}

}  // namespace module_commands_test
}  // namespace korvane
