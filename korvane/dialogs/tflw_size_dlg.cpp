#include "korvane/dialogs/tflw_size_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <algorithm>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/document/back_jqd_table.h"

namespace korvane {

CTflwSizeDlg::CTflwSizeDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("提花尺寸设定")) {
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    const auto row = [&](const char* label, int id, int spin) {
        grid->Add(NewLabel(this, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(NewEdit(this, id, true), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxSpinButton(this, spin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL), 0,
                  wxALIGN_CENTER_VERTICAL);
    };
    row("宽度", IDC_WIDTH, IDC_WIDTH_SPIN);
    row("高度", IDC_HEIGHT, IDC_HEIGHT_SPIN);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("確定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")), 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);

    BindSpin(IDC_WIDTH_SPIN, IDC_WIDTH, 1, kMaxBackJqdWidth);
    BindSpin(IDC_HEIGHT_SPIN, IDC_HEIGHT, 1, kMaxBackJqdHeight);
}

void CTflwSizeDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::ui::DDX_Text(dx, IDC_WIDTH, m_nWidth);
    zt::ui::DDV_MinMaxInt(dx, m_nWidth, 1, kMaxBackJqdWidth);
    zt::ui::DDX_Text(dx, IDC_HEIGHT, m_nHeight);
    zt::ui::DDV_MinMaxInt(dx, m_nHeight, 1, kMaxBackJqdHeight);
}

void CTflwSizeDlg::BindSpin(int spin, int id, int min, int max) {
    auto* button = dynamic_cast<wxSpinButton*>(GetDlgItem(spin));
    // The arrows' own position stays in the middle, so that both always turn.
    button->SetRange(-1, 1);
    button->SetValue(0);
    const auto step = [this, id, min, max](wxSpinEvent& event, int delta) {
        event.Veto();
        const int value = static_cast<int>(GetDlgItemInt(id, nullptr, false)) + delta;
        SetDlgItemInt(id, static_cast<uint32_t>(std::clamp(value, min, max)));
    };
    button->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& event) { step(event, 1); });
    button->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& event) { step(event, -1); });
}

}  // namespace korvane
