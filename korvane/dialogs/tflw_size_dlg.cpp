/*
 * Asks for a width and a height and accepts them only within the table's limits. The caller puts
 * the current size into the two members before showing the dialog and reads them after OK;
 * DoDataExchange moves them to and from the edits.
 */
#include "korvane/dialogs/tflw_size_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>

#include "korvane/dialogs/spin_steps.h"
#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/back_jqd_table.h"

namespace korvane {

CTflwSizeDlg::CTflwSizeDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("提花尺寸设定")) {
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    // Adds one grid row of label, edit and arrows. The maximum given here limits only the arrows;
    // a typed number is held to its range by DoDataExchange.
    const auto row = [&](const char* label, int id, int spin, int max) {
        grid->Add(NewLabel(this, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(NewEdit(this, id, true), 0, wxALIGN_CENTER_VERTICAL);
        auto* arrows = new wxSpinButton(this, spin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        grid->Add(arrows, 0, wxALIGN_CENTER_VERTICAL);
        BindSpinToEdit(*arrows, *this, id, 1, max);
    };
    row("宽度", IDC_WIDTH, IDC_WIDTH_SPIN, kMaxBackJqdWidth);
    row("高度", IDC_HEIGHT, IDC_HEIGHT_SPIN, kMaxBackJqdHeight);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("確定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
}

// Each range check directly follows the exchange of its own edit, because, as in MFC, a failed
// check refers to the control exchanged last.
void CTflwSizeDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Text(dx, IDC_WIDTH, m_nWidth);
    zt::ui::DDV_MinMaxInt(dx, m_nWidth, 1, kMaxBackJqdWidth);
    zt::ui::DDX_Text(dx, IDC_HEIGHT, m_nHeight);
    zt::ui::DDV_MinMaxInt(dx, m_nHeight, 1, kMaxBackJqdHeight);
}

}  // namespace korvane
