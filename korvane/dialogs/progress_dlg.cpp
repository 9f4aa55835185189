#include "korvane/dialogs/progress_dlg.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace korvane {

CProgressDlg::CProgressDlg(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8("小图正在展开,请稍等..."));
    gauge_ = new wxGauge(this, IDC_PROGRESS, kUpper - kLower);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(text, 0, wxALL, 8);
    sizer->Add(gauge_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetInitialSize(ConvertDialogToPixels(wxSize(213, 58)));
    InitDialog();
}

void CProgressDlg::StepIt() {
    int pos = GetPos() + kStep;
    // Past the end the position wraps round into the range, as a Win32 progress bar's
    // does.
    if (pos > kUpper) pos = (pos - kLower) % (kUpper - kLower) + kLower;
    gauge_->SetValue(pos - kLower);
}

int CProgressDlg::GetPos() const { return kLower + gauge_->GetValue(); }

}  // namespace korvane
