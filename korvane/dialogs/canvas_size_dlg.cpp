/*
 * Loads the remembered choice into a group of radio buttons and two edits, and on OK turns it back
 * into rows and columns. Button ids, labels and kFixedCanvasSizes share one order with the custom
 * size last, so a button's offset from the first id is the index kept in the settings. OnOK checks
 * the size before it stores anything, so a refused one changes neither the members nor the
 * settings.
 */
#include "korvane/dialogs/canvas_size_dlg.h"

#include <string>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "korvane/frame/core/canvas_size.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "libs/number/value_dialog.h"
#include "platform/win/message_box.h"

namespace korvane {

CCanvasSizeDlg::CCanvasSizeDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("选择画布大小")) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
    const char* labels[] = {"512×512", "600×800", "600×1024", "1024×1024", "自定义"};
    for (int i = 0; i <= kCustomCanvasSize; ++i) {
        // wxRB_GROUP on the first button opens the group and the later ones join it, so checking
        // one unchecks the others.
        group->Add(new wxRadioButton(group->GetStaticBox(), IDC_SIZE_512 + i, wxString::FromUTF8(labels[i]),
                                     wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                   0, wxALL, 4);
    }
    auto* custom = new wxFlexGridSizer(2, 4, 4);
    auto edit = [&](int id, const char* label) {
        custom->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, wxString::FromUTF8(label)), 0,
                    wxALIGN_CENTER_VERTICAL);
        custom->Add(new wxTextCtrl(group->GetStaticBox(), id, wxString()), 0, wxEXPAND);
    };
    edit(IDC_ROWS, "行");
    edit(IDC_COLS, "列");
    group->Add(custom, 0, wxLEFT | wxBOTTOM, 24);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxALL, 4);
    SetSizerAndFit(column);
    // One binding covers the id range 1233 to 1237, so the edits follow a change to any of the
    // buttons.
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableCustomEdits(); }, IDC_SIZE_512,
        IDC_SIZE_CUSTOM);
}

void CCanvasSizeDlg::EnableCustomEdits() {
    const bool custom = IsDlgButtonChecked(IDC_SIZE_CUSTOM) != 0;
    EnableDlgItem(IDC_ROWS, custom);
    EnableDlgItem(IDC_COLS, custom);
}

bool CCanvasSizeDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const CanvasSizeSettings settings = CanvasSizeSettings::Load(TheSettings());
    // An index of 2, for example, checks id 1235, the button "600×1024".
    CheckRadioButton(IDC_SIZE_512, IDC_SIZE_CUSTOM, IDC_SIZE_512 + settings.index);
    if (settings.index == kCustomCanvasSize) {
        SetDlgItemText(IDC_ROWS, std::to_string(settings.rows));
        SetDlgItemText(IDC_COLS, std::to_string(settings.cols));
    }
    // Checking a wxRadioButton from code sends no event, so the edits have to be brought in line
    // here by hand.
    EnableCustomEdits();
    return true;
}

void CCanvasSizeDlg::OnOK() {
    CanvasSizeSettings settings = CanvasSizeSettings::Load(TheSettings());
    // The first checked button; with none checked (not possible with a group) the
    // custom size.
    settings.index = GetCheckedRadioIndex(IDC_SIZE_512, IDC_SIZE_CUSTOM, kCustomCanvasSize);
    int32_t rows = 0;
    int32_t cols = 0;
    if (settings.index < kCustomCanvasSize) {
        rows = kFixedCanvasSizes[settings.index].rows;
        cols = kFixedCanvasSizes[settings.index].cols;
    } else {
        rows = static_cast<int32_t>(GetDlgItemInt(IDC_ROWS));
        cols = static_cast<int32_t>(GetDlgItemInt(IDC_COLS));
    }
    // The check returns 0 for a size that is accepted, and otherwise the string id of the message
    // to show.
    if (const uint32_t refused = CheckCanvasSize(rows, cols)) {
        zt::MessageBox(LoadString(refused), LoadString(IDS_STRING40001), zt::MB_OK | zt::MB_ICONERROR);
        return;
    }
    rows_ = rows;
    cols_ = cols;
    // A fixed size is stored as rows and columns too, so the settings hold the last accepted size
    // whichever button gave it.
    settings.rows = rows;
    settings.cols = cols;
    settings.Save(TheSettings());
    korvane::SaveSettings();
    EndWith(wxID_OK);
}

}  // namespace korvane
