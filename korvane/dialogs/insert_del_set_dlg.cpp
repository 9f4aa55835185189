/*
 * Edits eight numbers and two check boxes kept in the settings and warns about numbers that are
 * not positive. kNumberKeys drives the change handlers, the check on opening and the data
 * exchange, so a number box missing from it would be neither loaded, stored nor checked. OnOK
 * stores the boxes through UpdateData(true), then saves the settings and closes. The warning is
 * only a message and does not itself keep OK from working.
 */
#include "korvane/dialogs/insert_del_set_dlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

struct NumberKey {
    int id;
    zt::SettingKey key;
};
// In the order the fields are checked.
constexpr NumberKey kNumberKeys[] = {
    {CInsertDelSetDlg::IDC_INSERT_ROW_NUM, setting::kInsertDelSetInsertRowNum},
    {CInsertDelSetDlg::IDC_DEL_ROW_NUM, setting::kInsertDelSetDelRowNum},
    {CInsertDelSetDlg::IDC_INSERT_COL_NUM, setting::kInsertDelSetInsertColNum},
    {CInsertDelSetDlg::IDC_DEL_COL_NUM, setting::kInsertDelSetDelColNum},
    {CInsertDelSetDlg::IDC_INSERT_ROW_INTER, setting::kInsertDelSetInsertRowInter},
    {CInsertDelSetDlg::IDC_DEL_ROW_INTER, setting::kInsertDelSetDelRowInter},
    {CInsertDelSetDlg::IDC_INSERT_COL_INTER, setting::kInsertDelSetInsertColInter},
    {CInsertDelSetDlg::IDC_DEL_COL_INTER, setting::kInsertDelSetDelColInter},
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
        // The second edit of the row takes the id interId + 1, for example 1117 and 1118 for
        // inserting rows, so each pair in the enum must stay adjacent.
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
            // An empty cell keeps four cells in the row; without it the next row's label would
            // land in the last column.
            grid->AddSpacer(0);
        }
    }
    wxBoxSizer* buttons = NewOkCancelRow(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    for (const NumberKey& number : kNumberKeys) {
        // Copied into the handler by value, because the handler outlives the loop.
        const int id = number.id;
        Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { OnNumberChanged(id); }, id);
    }
}

bool CInsertDelSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // A stored value of 0 or less is warned about as it shows.
    for (const NumberKey& number : kNumberKeys) OnNumberChanged(number.id);
    return true;
}

// Serves both directions, as dx tells: settings to controls when the dialog is shown, controls to
// settings when OnOK calls UpdateData(true).
void CInsertDelSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    for (const NumberKey& number : kNumberKeys)
        zt::ui::DDX_Setting(dx, number.id, settings, number.key);
    zt::ui::DDX_Setting(dx, IDC_DEL_COL_ALL, settings, setting::kInsertDelSetDelColAll);
    zt::ui::DDX_Setting(dx, IDC_DEL_ROW_ALL, settings, setting::kInsertDelSetDelRowAll);
}

void CInsertDelSetDlg::OnNumberChanged(int id) {
    const auto value = static_cast<int32_t>(GetDlgItemInt(id));
    // An empty box is exempt, so clearing it to type another number brings up no message. A typed
    // 0 does warn, 5 does not.
    if (!GetDlgItemText(id).empty() && value <= 0) {
        zt::MessageBox(LoadString(IDS_STRING40675), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONWARNING);
    }
}

void CInsertDelSetDlg::OnOK() {
    // A failed exchange leaves the dialog open and skips the save.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    EndWith(wxID_OK);
}

}  // namespace korvane
