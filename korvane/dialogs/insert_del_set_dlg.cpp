#include "korvane/dialogs/insert_del_set_dlg.h"

#include <string>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "InsertDelSet";

struct NumberKey {
    int id;
    const char* key;
};
// In the order OK writes them.
constexpr NumberKey kNumberKeys[] = {
    {CInsertDelSetDlg::IDC_INSERT_ROW_NUM, "InsertRowNum"},
    {CInsertDelSetDlg::IDC_DEL_ROW_NUM, "DelRowNum"},
    {CInsertDelSetDlg::IDC_INSERT_COL_NUM, "InsertColNum"},
    {CInsertDelSetDlg::IDC_DEL_COL_NUM, "DelColNum"},
    {CInsertDelSetDlg::IDC_INSERT_ROW_INTER, "InsertRowInter"},
    {CInsertDelSetDlg::IDC_DEL_ROW_INTER, "DelRowInter"},
    {CInsertDelSetDlg::IDC_INSERT_COL_INTER, "InsertColInter"},
    {CInsertDelSetDlg::IDC_DEL_COL_INTER, "DelColInter"},
};

}  // namespace

CInsertDelSetDlg::CInsertDelSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("插入删除设定")) {
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    grid->AddSpacer(0);
    grid->Add(NewLabel(this, "隔数"), 0, wxALIGN_CENTER);
    grid->Add(NewLabel(this, "空数"), 0, wxALIGN_CENTER);
    grid->AddSpacer(0);
    struct Row {
        const char* label;
        int interId;
        int allId;  // 0: no check box
    };
    const Row rows[] = {
        {"插行", IDC_INSERT_ROW_INTER, 0},
        {"插针", IDC_INSERT_COL_INTER, 0},
        {"删行", IDC_DEL_ROW_INTER, IDC_DEL_ROW_ALL},
        {"删针", IDC_DEL_COL_INTER, IDC_DEL_COL_ALL},
    };
    for (const Row& row : rows) {
        grid->Add(NewLabel(this, row.label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(NewEdit(this, row.interId, true));
        grid->Add(NewEdit(this, row.interId + 1, true));
        if (row.allId != 0) {
            grid->Add(new wxCheckBox(this, row.allId, wxString::FromUTF8("全部")), 0, wxALIGN_CENTER_VERTICAL);
        } else {
            grid->AddSpacer(0);
        }
    }
    wxBoxSizer* buttons = NewOkCancelRow(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    for (const NumberKey& number : kNumberKeys) {
        const int id = number.id;
        Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { OnNumberChanged(id); }, id);
    }
}

bool CInsertDelSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::string ini = ToolSettingsIniPath();
    for (const NumberKey& number : kNumberKeys) {
        SetDlgItemText(number.id, std::to_string(zt::GetPrivateProfileInt(kSection, number.key, 1, ini)));
    }
    CheckDlgButton(IDC_DEL_ROW_ALL, zt::GetPrivateProfileInt(kSection, "DelRowAll", 1, ini) != 0);
    CheckDlgButton(IDC_DEL_COL_ALL, zt::GetPrivateProfileInt(kSection, "DelColAll", 1, ini) != 0);
    return true;
}

void CInsertDelSetDlg::OnNumberChanged(int id) {
    const auto value = static_cast<int32_t>(GetDlgItemInt(id));
    if (!GetDlgItemText(id).empty() && value <= 0) {
        zt::MessageBox(LoadString(IDS_STRING40675), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONWARNING);
    }
}

void CInsertDelSetDlg::OnOK() {
    const std::string ini = ToolSettingsIniPath();
    for (const NumberKey& number : kNumberKeys) {
        zt::WritePrivateProfileString(kSection, number.key, GetDlgItemText(number.id), ini);
    }
    zt::WritePrivateProfileString(kSection, "DelColAll", IsDlgButtonChecked(IDC_DEL_COL_ALL) ? "1" : "0", ini);
    zt::WritePrivateProfileString(kSection, "DelRowAll", IsDlgButtonChecked(IDC_DEL_ROW_ALL) ? "1" : "0", ini);
    EndWith(wxID_OK);
}

}  // namespace korvane
