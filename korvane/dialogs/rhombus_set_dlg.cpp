#include "korvane/dialogs/rhombus_set_dlg.h"

#include <string>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "korvane/dialogs/tool_set_controls.h"
#include "korvane/edit/tool_settings.h"
#include "libs/number/value_dialog.h"
#include "platform/win/profile.h"

namespace korvane {
namespace {

constexpr char kSection[] = "RHOMBUSSET";

}  // namespace

CRhombusSetDlg::CRhombusSetDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("菱形/椭圆设置")) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    const char* bases[] = {"正常坐标", "垂直方向顶点为定点", "水平方向顶点为定点", "中心点为原点"};
    for (int i = 0; i < 4; ++i) column->Add(NewRadio(this, IDC_BASE_FIRST + i, bases[i], i == 0), 0, wxALL, 3);
    column->Add(new wxCheckBox(this, IDC_SIZED, wxString::FromUTF8("设置尺寸")), 0, wxTOP | wxLEFT | wxRIGHT, 8);
    auto* size = new wxFlexGridSizer(4, 4, 6);
    size->Add(NewLabel(this, "宽度"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(NewEdit(this, IDC_WIDTH, true));
    size->Add(NewLabel(this, "高度"), 0, wxALIGN_CENTER_VERTICAL);
    size->Add(NewEdit(this, IDC_HEIGHT, true));
    size->Add(NewRadio(this, IDC_WIDTH_FIRST, "宽度优先", true), 0, wxALIGN_CENTER_VERTICAL);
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
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableSize(IsDlgButtonChecked(IDC_SIZED) != 0); }, IDC_SIZED);
}

void CRhombusSetDlg::EnableSize(bool enable) {
    for (int id : {IDC_WIDTH, IDC_HEIGHT, IDC_DELTA_X, IDC_DELTA_Y, IDC_WIDTH_FIRST, IDC_HEIGHT_FIRST}) {
        EnableDlgItem(id, enable);
    }
}

bool CRhombusSetDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::string ini = ToolSettingsIniPath();
    auto read = [&](const char* key) { return zt::GetPrivateProfileInt(kSection, key, 0, ini); };
    int32_t base = read("BASE");
    if (base < 0 || base > 3) base = 0;
    int32_t priority = read("PRIORITY");
    if (priority < 0 || priority > 1) priority = 0;
    CheckRadioButton(IDC_BASE_FIRST, IDC_BASE_LAST, IDC_BASE_FIRST + base);
    CheckRadioButton(IDC_WIDTH_FIRST, IDC_HEIGHT_FIRST, IDC_WIDTH_FIRST + priority);
    const bool sized = read("SIZE") != 0;
    CheckDlgButton(IDC_SIZED, sized);
    EnableSize(sized);
    SetDlgItemInt(IDC_WIDTH, static_cast<uint32_t>(read("WIDTH")), false);
    SetDlgItemInt(IDC_HEIGHT, static_cast<uint32_t>(read("HEIGHT")), false);
    SetDlgItemInt(IDC_DELTA_X, static_cast<uint32_t>(read("DELTAX")), false);
    SetDlgItemInt(IDC_DELTA_Y, static_cast<uint32_t>(read("DELTAY")), false);
    return true;
}

void CRhombusSetDlg::OnOK() {
    const int base = GetCheckedRadioIndex(IDC_BASE_FIRST, IDC_BASE_LAST, 0);
    const uint32_t sized = IsDlgButtonChecked(IDC_SIZED);
    const bool widthFirst = IsDlgButtonChecked(IDC_WIDTH_FIRST) != 0;
    const std::string ini = ToolSettingsIniPath();
    zt::WritePrivateProfileString(kSection, "BASE", std::to_string(base), ini);
    zt::WritePrivateProfileString(kSection, "SIZE", std::to_string(sized), ini);
    zt::WritePrivateProfileString(kSection, "PRIORITY", widthFirst ? "0" : "1", ini);
    zt::WritePrivateProfileString(kSection, "WIDTH", GetDlgItemText(IDC_WIDTH), ini);
    zt::WritePrivateProfileString(kSection, "HEIGHT", GetDlgItemText(IDC_HEIGHT), ini);
    zt::WritePrivateProfileString(kSection, "DELTAX", GetDlgItemText(IDC_DELTA_X), ini);
    zt::WritePrivateProfileString(kSection, "DELTAY", GetDlgItemText(IDC_DELTA_Y), ini);
    DrawSettings& draw = TheToolSettings().draw;
    auto value = [this](int id) { return static_cast<uint16_t>(GetDlgItemInt(id, nullptr, false)); };
    draw.g_nShapeBase = static_cast<int16_t>(base);
    draw.g_bShapeSized = static_cast<uint8_t>(sized);
    draw.g_nShapeWidth = value(IDC_WIDTH);
    draw.g_nShapeHeight = value(IDC_HEIGHT);
    draw.g_nShapeDeltaX = value(IDC_DELTA_X);
    draw.g_nShapeDeltaY = value(IDC_DELTA_Y);
    draw.g_bShapeWidthFirst = widthFirst ? 1 : 0;
    EndWith(wxID_OK);
}

}  // namespace korvane
