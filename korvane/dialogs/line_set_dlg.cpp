/*
 * Lets the user choose a line style by radio button, with two number boxes that are enabled for
 * the custom style alone. DoDataExchange moves the style and the numbers between controls and
 * settings, while OnInitDialog and the radio handlers keep the boxes in step with the chosen
 * style. OnOK saves the settings before it passes the same values to ApplyLineStyle.
 */
#include "korvane/dialogs/line_set_dlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {
namespace {

// Both ends count: ids 1233 to 1240 make 8 styles, with the custom one at index 7.
constexpr int kStyleCount = CLineSetDlg::IDC_STYLE_CUSTOM - CLineSetDlg::IDC_STYLE_FIRST + 1;

}  // namespace

CLineSetDlg::CLineSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("直线")) {
    wxStaticBoxSizer* group = NewRadioGroup(
        this, "风格", IDC_STYLE_FIRST, {"实心", "1 隔 1", "1 隔 2", "1 隔 3", "1 隔 4", "2 隔 1", "2 隔 2", "自定义"}, 2);
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(NewEdit(this, IDC_NUM, true), 0);
    custom->Add(NewLabel(this, "隔"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
    custom->Add(NewEdit(this, IDC_INTER, true), 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(custom, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    // Every style is bound, not just the custom one, so that choosing a preset disables the boxes
    // again.
    for (int i = 0; i < kStyleCount; ++i) {
        const int id = IDC_STYLE_FIRST + i;
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { EnableCustom(id == IDC_STYLE_CUSTOM); }, id);
    }
}

void CLineSetDlg::EnableCustom(bool enable) {
    EnableDlgItem(IDC_NUM, enable);
    EnableDlgItem(IDC_INTER, enable);
}

bool CLineSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    EnableCustom(IsDlgButtonChecked(IDC_STYLE_CUSTOM) != 0);
    return true;
}

void CLineSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    zt::Settings& settings = TheSettings();
    // A stored style naming no preset draws with the custom pair, and shows as "自定义";
    // left so, it stays as stored.
    const int32_t stored = settings.Index(setting::kLinesetStyle);
    // A negative index falls back to 7, which checks the button 1233 + 7 = 1240.
    const int shown = stored >= 0 ? stored : kStyleCount - 1;
    if (!dx->m_bSaveAndValidate) {
        CheckRadioButton(IDC_STYLE_FIRST, IDC_STYLE_CUSTOM, IDC_STYLE_FIRST + shown);
    } else if (const int style = GetCheckedRadioIndex(IDC_STYLE_FIRST, IDC_STYLE_CUSTOM, shown);
               style != shown) {
        // style is captured by value because it goes out of scope before a deferred call could run
        // later.
        dx->Defer([&settings, style] { settings.SetIndex(setting::kLinesetStyle, style); });
    }
    zt::ui::DDX_Setting(dx, IDC_NUM, settings, setting::kLinesetNum);
    zt::ui::DDX_Setting(dx, IDC_INTER, settings, setting::kLinesetInter);
}

void CLineSetDlg::OnOK() {
    // A failed exchange returns before anything is saved or applied, and the dialog stays open.
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    const zt::Settings& settings = TheSettings();
    // Reads the style with Int, not Index, so a stored style that names no preset is passed on as
    // its raw number; the cast turns -1 into 4294967295.
    ApplyLineStyle(static_cast<unsigned>(settings.Int(setting::kLinesetStyle)),
                   settings.Int(setting::kLinesetNum), settings.Int(setting::kLinesetInter));
    EndWith(wxID_OK);
}

}  // namespace korvane
