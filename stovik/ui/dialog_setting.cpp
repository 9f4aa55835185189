#include "stovik/ui/dialog_setting.h"

#include <string>
#include <string_view>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "libs/number/value_dialog.h"
#include "stovik/core/stovik_settings.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {
namespace {

using namespace setting;

// The stored length is read into a buffer of 8 characters.
constexpr size_t kStoredLengthChars = 7;
constexpr int kNoMode = 3;
const wxSize kTemplateSize(146, 154);

wxStaticText* NewLabel(wxWindow* parent, const char* text) {
    return new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text));
}

}  // namespace

CDialogSetting::CDialogSetting(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("设置参数")) {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("摇床"));
    wxWindow* box = group->GetStaticBox();
    group->Add(new wxCheckBox(box, IDC_MERGE, wxString::FromUTF8("摇床合并使能")), 0, wxALL, 6);

    auto* length = new wxBoxSizer(wxHORIZONTAL);
    length->Add(NewLabel(box, "选针器1-4 距离"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    length->Add(new wxTextCtrl(box, IDC_LENGTH, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(36, 12))),
                0, wxALIGN_CENTER_VERTICAL);
    length->Add(NewLabel(box, "厘米"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    group->Add(length, 0, wxALL, 6);

    group->Add(NewLabel(box, "摇 床 方 式："), 0, wxLEFT | wxRIGHT | wxTOP, 6);
    auto* modes = new wxBoxSizer(wxVERTICAL);
    modes->Add(new wxRadioButton(box, IDC_BACK, wxString::FromUTF8("后板摇床"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP), 0, wxALL, 3);
    modes->Add(new wxRadioButton(box, IDC_FRONT, wxString::FromUTF8("前板摇床")), 0, wxALL, 3);
    modes->Add(new wxRadioButton(box, IDC_BOTH, wxString::FromUTF8("前后板摇床")), 0, wxALL, 3);
    // GTK always keeps one button of a group on: a stored mode that no button names
    // turns this hidden one on, so that none of the three shows as chosen.
    m_noMode = new wxRadioButton(box, wxID_ANY, wxEmptyString);
    m_noMode->Hide();
    group->Add(modes, 0, wxLEFT, 18);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 1, wxEXPAND | wxALL, 8);
    column->Add(number::CreateOkCancel(this), 0, wxALIGN_CENTER | wxBOTTOM, 6);
    SetSizer(column);
    SetMinClientSize(ConvertDialogToPixels(kTemplateSize));
    Fit();
}

bool CDialogSetting::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // The document reads the same settings, so that the dialog shows what it does.
    const zt::Settings& settings = TheSettings();
    std::string length = settings.Text(kParameterSetMacLength);
    if (length.size() > kStoredLengthChars) length.resize(kStoredLengthChars);
    SetDlgItemText(IDC_LENGTH, wxString::FromCDouble(LeadingDecimal(length), 1).utf8_string());
    const int mode = settings.Index(kParameterSetRockType);
    if (mode >= 0) {
        CheckDlgButton(IDC_BACK + mode, zt::ui::BST_CHECKED);
    } else {
        m_noMode->SetValue(true);
    }
    CheckDlgButton(IDC_MERGE, settings.Int(kParameterSetRockCompress) == 0);
    return true;
}

void CDialogSetting::OnOK() {
    zt::Settings& settings = TheSettings();
    StovikDocument* document = ActiveDocument();
    CStovikDoc* doc = document != nullptr ? &document->Core() : nullptr;
    // Without a checked mode the stored one stays, rather than storing a mode that none
    // of the buttons names.
    const int mode = GetCheckedRadioIndex(IDC_BACK, IDC_BOTH, kNoMode);
    if (mode != kNoMode) {
        if (doc != nullptr) doc->m_nRockType = mode;
        settings.SetIndex(kParameterSetRockType, mode);
    }
    // Checked merges: stored as 0.
    const int compress = IsDlgButtonChecked(IDC_MERGE) ? 0 : 1;
    if (doc != nullptr) doc->m_nRockCompress = compress;
    settings.SetInt(kParameterSetRockCompress, compress);
    const std::string length = GetDlgItemText(IDC_LENGTH);
    if (doc != nullptr) doc->m_fHeadLength = LeadingDecimal(length);
    settings.SetText(kParameterSetMacLength, length);
    // As before, a settings file that cannot be written keeps its values, without a
    // message; the document takes them all the same.
    settings.Save();
    EndWith(wxID_OK);
}

}  // namespace stovik
