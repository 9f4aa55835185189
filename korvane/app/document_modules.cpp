// The design's module commands: import a module for the pattern view's module tool,
// export the boxed block with its strip rows as a module.

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/export_module_dlg.h"
#include "korvane/dialogs/import_module_dlg.h"
#include "korvane/document/module_transfer.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kImportModule = 36024;
constexpr int kExportModule = 36025;

}  // namespace

void CKorvaneDocument::BindModuleCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CImportModuleDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return;
        AcceptModuleImport(doc_, dialog.GetPlacement());
        // A rib that could not be stretched (height 0) hands nothing to the module tool.
        auto* view = PatternViewOf(*this);
        if (view != nullptr && dialog.GetPlacement().height > 0) view->InsertModule(dialog.GetPlacement());
    }, kImportModule);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        auto* view = PatternViewOf(*this);
        if (view == nullptr || StripViewOf(*this) == nullptr) return;
        if (!view->GetSelectBox().IsValid()) {
            zt::MessageBox(LoadString(IDS_STRING40667), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONWARNING);
            return;
        }
        CExportModuleDlg dialog(GetMainFrame());
        if (dialog.ShowModal() != wxID_OK) return;
        ExportBoxModule(doc_, view->GetSelectBox().GetCells(), view->GetCurLayer(),
                        dialog.GetPath());
    }, kExportModule);
    for (int id : {kImportModule, kExportModule})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
