#include "korvane/dialogs/zoom_set_dlg.h"

#include <cstdint>

#include <wx/choice.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {
namespace {

// The list's item applied to one side of the zoom size, truncated towards zero.
uint32_t Scaled(int item, uint32_t side) {
    switch (item) {
        case 1: return side / 4;
        case 2: return side / 2;
        case 3: return side * 3 / 2;
        case 4: return side * 2;
        default: return side;
    }
}

// Swallows the wheel, so that it neither scrolls the list's choice nor anything else.
void IgnoreWheel(wxWindow* window) {
    window->Bind(wxEVT_MOUSEWHEEL, [](wxMouseEvent&) {});
    for (wxWindow* child : window->GetChildren()) IgnoreWheel(child);
}

}  // namespace

CZoomSetDlg::CZoomSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("放大缩小")) {
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(NewLabel(this, "宽度"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(this, IDC_WIDTH, true));
    grid->Add(NewLabel(this, "高度"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(NewEdit(this, IDC_HEIGHT, true));
    ratio_ = new wxChoice(this, IDC_RATIO);
    for (const char* item : {"选择比列", "25%", "50%", "150%", "200%"})
        ratio_->Append(wxString::FromUTF8(item));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 10);
    column->Add(ratio_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 6);
    SetSizerAndFit(column);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnRatioChanged(); }, IDC_RATIO);
    IgnoreWheel(this);
}

bool CZoomSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    ratio_->SetSelection(0);
    return true;
}

void CZoomSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    // The boxes open on the zoom size in memory, not on the stored one.
    zt::ui::DDX_SettingShowing(dx, IDC_WIDTH, TheSettings(), setting::kZoomWidth,
                               TheToolSettings().g_nZoomWidth);
    zt::ui::DDX_SettingShowing(dx, IDC_HEIGHT, TheSettings(), setting::kZoomHeight,
                               TheToolSettings().g_nZoomHeight);
}

void CZoomSetDlg::OnRatioChanged() {
    // From the zoom size the dialog opened on, never from the boxes: the choices do not
    // compound.
    const int item = ratio_->GetSelection();
    SetDlgItemInt(IDC_WIDTH, Scaled(item, TheToolSettings().g_nZoomWidth), false);
    SetDlgItemInt(IDC_HEIGHT, Scaled(item, TheToolSettings().g_nZoomHeight), false);
}

void CZoomSetDlg::OnOK() {
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    // The dialog showed the tool's size, which may differ from the stored one: the tool
    // takes what was confirmed, changed or not.
    LoadZoomSet(TheSettings());
    EndWith(wxID_OK);
}

}  // namespace korvane
