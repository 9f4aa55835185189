/*
 * Lets the user edit the stored values for diamonds and ellipses: which point serves as the
 * reference, and optionally a size. DoDataExchange ties the controls to entries of the shared
 * settings and works in both directions, to fill the form and to read it back. EnableSize follows
 * the check box, once after the fill and again on each click. OnOK has to exchange first, because
 * saving and reloading both work from the settings.
 */
#include "korvane/dialogs/rhombus_set_dlg.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"

namespace korvane {

CRhombusSetDlg::CRhombusSetDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("菱形/椭圆设置")) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const char* bases[] = {"正常坐标", "垂直方向顶点为定点", "水平方向顶点为定点", "中心点为原点"};
    // The ids run from 1233 to 1236 in the order of the texts, and the exchange names only the
    // first, so a button's place in this row carries its meaning. The last argument is true only
    // for the first button of a group.
    for (int i = 0; i < 4; ++i)
        column->Add(NewRadio(this, IDC_BASE_FIRST + i, bases[i], i == 0), 0, wxALL, 3);
    column->Add(new wxCheckBox(this, IDC_SIZED, wxString::FromUTF8("设置尺寸")), 0,
                wxTOP | wxLEFT | wxRIGHT, 8);
    auto* size = new wxFlexGridSizer(4, 4, 6);
    size->Add(NewLabel(this, "宽度"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(NewEdit(this, IDC_WIDTH, true));
    size->Add(NewLabel(this, "高度"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(NewEdit(this, IDC_HEIGHT, true));
    size->Add(NewRadio(this, IDC_WIDTH_FIRST, "宽度优先", true), 0, wxALIGN_CENTER_VERTICAL);
    // Fills the cell an edit box takes in the row above. Without it "高度优先" would slide into the
    // second of the four columns and the labels below would no longer line up.
    size->AddSpacer(0);
    size->Add(NewRadio(this, IDC_HEIGHT_FIRST, "高度优先", false), 0, wxALIGN_CENTER_VERTICAL);
    size->AddSpacer(0);
    size->Add(NewLabel(this, "X增量"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(NewEdit(this, IDC_DELTA_X, true));
    size->Add(NewLabel(this, "Y增量"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(NewEdit(this, IDC_DELTA_Y, true));
    column->Add(size, 0, wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 0, wxALL, 6);
    SetSizerAndFit(outer);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableSize(IsDlgButtonChecked(IDC_SIZED) != 0); },
        IDC_SIZED);
}

void CRhombusSetDlg::EnableSize(bool enable) {
    for (int id :
         {IDC_WIDTH, IDC_HEIGHT, IDC_DELTA_X, IDC_DELTA_Y, IDC_WIDTH_FIRST, IDC_HEIGHT_FIRST}) {
        EnableDlgItem(id, enable);
    }
}

bool CRhombusSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // Read after the base call, so that the stored state of the check box counts. A state set by
    // code sends no check box event, so the handler bound in the constructor does not cover the
    // opening.
    EnableSize(IsDlgButtonChecked(IDC_SIZED) != 0);
    return true;
}

void CRhombusSetDlg::DoDataExchange(zt::ui::CDataExchange* dx) {
    using namespace setting;
    zt::Settings& settings = TheSettings();
    zt::ui::DDX_Setting(dx, IDC_BASE_FIRST, settings, kRhombussetBase);
    zt::ui::DDX_Setting(dx, IDC_SIZED, settings, kRhombussetSize);
    zt::ui::DDX_Setting(dx, IDC_WIDTH, settings, kRhombussetWidth);
    zt::ui::DDX_Setting(dx, IDC_HEIGHT, settings, kRhombussetHeight);
    zt::ui::DDX_Setting(dx, IDC_WIDTH_FIRST, settings, kRhombussetPriority);
    zt::ui::DDX_Setting(dx, IDC_DELTA_X, settings, kRhombussetDeltax);
    zt::ui::DDX_Setting(dx, IDC_DELTA_Y, settings, kRhombussetDeltay);
}

void CRhombusSetDlg::OnOK() {
    if (!UpdateData(true)) return;
    korvane::SaveSettings();
    // The shapes take the stored values as a start does.
    LoadRhombusSet(TheSettings());
    EndWith(wxID_OK);
}

}  // namespace korvane
