/*
 * Builds the compile report panel and turns the compiler's messages into list lines and totals.
 * Send dispatches each message: a status goes through CompileStatusLine to AddLine, while row and
 * line counts go straight into their text fields. m_nLastLine ties these calls together, since a
 * replacing status deletes the line at that index before its successor is added. ResetInfo takes
 * the list back to the single starting line that OnInitDialog gives it.
 */
#include "korvane/dialogs/info_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "korvane/compile/status_text.h"
#include "korvane/frame/main_frame.h"
#include "korvane/res/string_catalogue.h"
#include "platform/ui/mfc/zt_router.h"
#include "platform/ui/utf8_text.h"
#include "ulmo/model/status_codes.h"

namespace korvane {
CInfoDlg::CInfoDlg(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    m_list = new CColorListBox(this, IDC_LIST, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);

    auto* totals = new wxFlexGridSizer(3, wxSize(8, 4));
    // Adds a label and its value field to the grid; the sample text 99999 makes the first layout
    // reserve room for five digits.
    const auto addTotal = [&](const char* label, int id) {
        totals->Add(new wxStaticText(this, wxID_ANY, zt::ui::Utf8(label)), 0, wxALIGN_CENTER_VERTICAL);
        totals->Add(new wxStaticText(this, id, "99999"), 0, wxALIGN_CENTER_VERTICAL);
    };
    addTotal("花样总行数", IDC_DAT_ROWS);
    // Fills the third column so that the next label starts a new row; only the warnings row has a
    // button there.
    totals->AddSpacer(0);
    addTotal("控制总行数", IDC_CON_LINES);
    totals->AddSpacer(0);
    addTotal("危险针法", IDC_WARN_COUNT);
    auto* details = new wxButton(this, IDC_WARN_DETAILS, "...", wxDefaultPosition, wxDefaultSize,
                                 wxBU_EXACTFIT);
    totals->Add(details, 0, wxALIGN_CENTER_VERTICAL);
    // Shown by the host when there are warnings.
    details->Hide();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 6);
    sizer->Add(totals, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(sizer);
    SetInitialSize(ConvertDialogToPixels(wxSize(210, 195)));
    Bind(wxEVT_BUTTON, &CInfoDlg::OnWarnDetails, this, IDC_WARN_DETAILS);
    // Comes last because OnInitDialog writes into m_list, which must exist by then.
    InitDialog();
}

bool CInfoDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    m_nLastLine = 0;
    m_list->AddString(zt::ui::Utf8(LoadString(IDS_STRING40509)), 0);
    m_list->SetSelection(0);
    return true;
}

void CInfoDlg::ResetInfo() {
    m_nLastLine = 0;
    m_list->ResetContent();
    AddLine(std::string(LoadString(IDS_STRING40509)), 0);
}

void CInfoDlg::AddLine(const std::string& text, zt::COLORREF colour) {
    m_nLastLine = m_list->AddString(wxString::FromUTF8(text), colour);
    m_list->SetSelection(m_nLastLine);
    painter_.Paint(*m_list);
}

// A status carries its code in wParam and its value in lParam; the two totals use lParam alone.
// The result is 0 for every message, unknown ones included.
zt::LRESULT CInfoDlg::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) {
    const auto value = static_cast<int32_t>(lParam);
    switch (msg) {
    case ZT_MSG_STATUS:
        OnCompileStatus(static_cast<int32_t>(wParam), value);
        break;
    case ZT_MSG_DAT_LINES:
        SetDlgItemText(IDC_DAT_ROWS, std::to_string(value));
        break;
    case ZT_MSG_CON_LINES:
        SetDlgItemText(IDC_CON_LINES, std::to_string(value));
        break;
    default:
        break;
    }
    return 0;
}

void CInfoDlg::OnCompileStatus(int32_t code, int32_t value) {
    // A compile that stops wrote no file: no total may read as if it had.
    if (code == ZT_ST_STOPPED) {
        SetDlgItemText(IDC_DAT_ROWS, "");
        SetDlgItemText(IDC_CON_LINES, "");
    }
    const StatusLine line = CompileStatusLine(code, value);
    // The deletion has to come first, because AddLine overwrites m_nLastLine with the index of the
    // new line.
    if (line.replace) m_list->DeleteString(m_nLastLine);
    AddLine(line.text, InfoColourRef(line.colour));
}

void CInfoDlg::OnWarnDetails(wxCommandEvent&) {
    // The host does not handle the preview: it goes the main frame's way, to the
    // active pattern view.
    if (wxWindow* host = wxGetTopLevelParent(this)) host->Hide();
    zt::ui::SendCommand(kWarnPreviewCommand, GetMainFrame());
}

}  // namespace korvane
