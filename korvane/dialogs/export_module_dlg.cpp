/*
 * Asks for a module name and a library and turns them into the path of the file to write. The
 * constructor fills the library choice from ModuleCategories, and OnOK hands the selected index to
 * ModuleFolderPath and the name to ModuleFilePath. The dialog writes no module itself; it only
 * leaves the path for GetPath.
 */
#include "korvane/dialogs/export_module_dlg.h"

#include <filesystem>
#include <system_error>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/module_library.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"

namespace korvane {

CExportModuleDlg::CExportModuleDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("导出模块")) {
    category_ = new wxChoice(this, IDC_CATEGORY);
    for (const ModuleCategory& category : ModuleCategories()) category_->Append(wxString::FromUTF8(category.label));
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(NewLabel(this, "模块名称"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(this, IDC_NAME, false), 0, wxEXPAND);
    grid->Add(NewLabel(this, "模块类型"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(category_, 0, wxEXPAND);
    grid->AddGrowableCol(1);
    wxBoxSizer* buttons = NewOkCancelRow(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

bool CExportModuleDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // Preselects the first library, so that OnOK gets a valid index even if the user never touches
    // the choice.
    category_->SetSelection(0);
    return true;
}

void CExportModuleDlg::OnOK() {
    const std::string name = GetDlgItemText(IDC_NAME);
    // A name that is not a plain file name would write outside the library.
    const std::optional<std::string> path = ModuleFilePath(ModuleFolderPath(category_->GetSelection()), name);
    if (!path) {
        zt::MessageBox(LoadString(IDS_STRING40682), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONERROR);
        return;
    }
    std::error_code ec;
    // With the error_code form a failed lookup does not throw; it counts as no existing file, and
    // no question is asked.
    if (std::filesystem::exists(*path, ec) &&
        zt::MessageBox(name + ".mdl已经存在,是否覆盖?", "信息", zt::MB_YESNO | zt::MB_ICONINFORMATION) != zt::IDYES)
        return;
    // Set only after both checks, so a refused name or a declined overwrite leaves the path
    // unchanged and the dialog open.
    path_ = *path;
    EndWith(wxID_OK);
}

}  // namespace korvane
