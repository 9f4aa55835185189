/*
 * Builds a small prompt with one text field, OK and Cancel, and lets OK end it only when
 * AcceptInput yields a value from the typed text and the maximum.
 */
#include "ztd/ui/dialog_input.h"

#include <optional>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/win/message_box.h"
#include "ztd/core/param_pages.h"

namespace ztd {

CDialogInput::CDialogInput(int max, wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("输入值")), m_nMax(max) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("请输入值")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    row->Add(new wxTextCtrl(this, kIdInputValue, "0", wxDefaultPosition, wxSize(80, -1)), 1);
    column->Add(row, 0, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, wxString::FromUTF8("确定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("取消")));
    column->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(column);
    CentreOnParent();
}

void CDialogInput::OnOK() {
    // An empty result means the text was refused: m_nValue keeps its earlier value and the dialog
    // stays open for another try.
    const std::optional<int> value = AcceptInput(GetDlgItemText(kIdInputValue), m_nMax);
    if (value) {
        // Stored before EndWith, so GetValue is already right for whoever waits for the dialog to
        // end.
        m_nValue = *value;
        EndWith(wxID_OK);
        return;
    }
    zt::MessageBox(InputRangeMessage(m_nMax), kInputErrorCaption, zt::MB_OK | zt::MB_ICONERROR);
    SetDlgItemText(kIdInputValue, "0");
}

}  // namespace ztd
