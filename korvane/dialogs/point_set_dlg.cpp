/*
 * Edits the height and width of the drawing pen. DoDataExchange links the two edits with the
 * global settings in both directions, and OnOK uses it to take the typed values, then saves the
 * settings, passes the size to the tools and closes.
 */
#include "korvane/dialogs/point_set_dlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {

CPointSetDlg::CPointSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("点")) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("设置"));
    auto* grid = new wxFlexGridSizer(2, 4, 6);
    grid->Add(NewLabel(group->GetStaticBox(), "高"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(group->GetStaticBox(), IDC_HEIGHT, false));
    grid->Add(NewLabel(group->GetStaticBox(), "宽"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(group->GetStaticBox(), IDC_WIDTH, false));
    group->Add(grid, 0, wxALL, 6);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

void CPointSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Setting(dx, IDC_HEIGHT, TheSettings(), setting::kPointsetHeight);
    zt::ui::DDX_Setting(dx, IDC_WIDTH, TheSettings(), setting::kPointsetWidth);
}

void CPointSetDlg::OnOK() {
    // A failed exchange ends here: the dialog stays open, and nothing is saved or passed to the
    // tools.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    // The size is read back from the settings, so this must follow the exchange. Width comes first
    // here, unlike in the exchange.
    ApplyPointSize(TheSettings().Int(setting::kPointsetWidth),
                   TheSettings().Int(setting::kPointsetHeight));
    EndWith(wxID_OK);
}

}  // namespace korvane
