/*
 * Edits how the rotate tool works and, in manual mode, also performs a rotation when confirmed.
 * The form opens on the tool settings in memory, while OK writes to the stored settings, saves
 * them and loads the tool settings back from them. That order matters: the turn at the end takes
 * its angle and direction from the reloaded tool settings.
 */
#include "korvane/dialogs/rotate_set_dlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/main_frame.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/view/core/rotate_stretch.h"
#include "korvane/view/korvane_view.h"
#include "libs/number/value_dialog.h"

namespace korvane {

CRotateSetDlg::CRotateSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("旋转")) {
    auto* settings = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("设置"));
    wxWindow* box = settings->GetStaticBox();
    auto* mode = new wxBoxSizer(wxHORIZONTAL);
    mode->Add(NewRadio(box, IDC_AUTO, "自动", true), 0, wxALL, 3);
    mode->Add(NewRadio(box, IDC_MANUAL, "手动设置", false), 0, wxALL, 3);
    auto* angle = new wxBoxSizer(wxHORIZONTAL);
    angle->Add(NewLabel(box, "角度"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    angle->Add(NewEdit(box, IDC_ANGLE, false));
    auto* direction = new wxBoxSizer(wxHORIZONTAL);
    direction->Add(NewRadio(box, IDC_CW, "顺时针", true), 0, wxALL, 3);
    direction->Add(NewRadio(box, IDC_CCW, "逆时针", false), 0, wxALL, 3);
    settings->Add(mode, 0, wxALL, 3);
    settings->Add(angle, 0, wxALL, 6);
    settings->Add(direction, 0, wxALL, 3);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(settings, 0, wxEXPAND | wxALL, 8);
    // The order of the texts is the meaning: button 0 clears and button 1 keeps, which is the
    // index DoDataExchange holds in keep.
    column->Add(NewRadioGroup(this, "方式", IDC_CLEAR, {"清除原始区域", "保留原始区域"}), 0,
                wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    // A radio event comes from the button that becomes selected, so each mode needs its own
    // handler. The buttons are children of the static box, but command events travel up to the
    // dialog, where the id picks them out.
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableManual(false); }, IDC_AUTO);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableManual(true); }, IDC_MANUAL);
}

void CRotateSetDlg::EnableManual(bool enable) {
    for (int id : {IDC_ANGLE, IDC_CW, IDC_CCW}) EnableDlgItem(id, enable);
}

bool CRotateSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    EnableManual(IsDlgButtonChecked(IDC_MANUAL) != 0);
    return true;
}

void CRotateSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    using namespace setting;
    zt::Settings& settings = TheSettings();
    const ToolSettings& s = TheToolSettings();
    // Each pair of buttons is one switch: "清除原始区域" is 1, "手动设置" and "逆时针" are 1.
    int keep = s.g_bRotateClear ? 0 : 1;
    int manual = s.g_bRotateManual ? 1 : 0;
    int ccw = s.g_bRotateCcw ? 1 : 0;
    // On loading, these calls show the indexes worked out above; on saving, they overwrite them
    // with the user's choice. With g_bRotateClear at 0, keep is 1 and the second button is
    // selected; confirming that writes kRotateClear as 0 again.
    zt::ui::DDX_Radio(dx, IDC_CLEAR, keep);
    zt::ui::DDX_Radio(dx, IDC_AUTO, manual);
    zt::ui::DDX_SettingShowing(dx, IDC_ANGLE, settings, kRotateAngle, s.g_nRotateAngle);
    zt::ui::DDX_Radio(dx, IDC_CW, ccw);
    if (!dx->m_bSaveAndValidate) return;
    // The three indexes are captured by copy because they are locals of this call. Any index other
    // than 1 counts as the first button of its pair.
    dx->Defer([&settings, keep, manual, ccw] {
        settings.SetInt(kRotateClear, keep == 1 ? 0 : 1);
        settings.SetInt(kRotateAutomatism, manual == 1 ? 1 : 0);
        settings.SetInt(kRotateDirection, ccw == 1 ? 1 : 0);
    });
}

void CRotateSetDlg::OnOK() {
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    // The dialog showed the tool's values, which may differ from the stored ones: the
    // tool takes what was confirmed, changed or not.
    LoadRotateSet(TheSettings());
    const ToolSettings& s = TheToolSettings();
    // "手动设置" turns the active design's box by the given angle at once; "自动" leaves
    // the turning to the rotate tool.
    if (s.g_bRotateManual == 1) {
        // Without an active pattern view nothing is turned, but the values are already saved and
        // the dialog still closes.
        if (CKorvaneView* view = ActivePatternView())
            view->RotateSelection(DialogAngle(s.g_nRotateAngle, s.g_bRotateCcw != 0));
    }
    EndWith(wxID_OK);
}

}  // namespace korvane
