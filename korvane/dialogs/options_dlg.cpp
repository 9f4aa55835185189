/*
 * Builds the options sheet around a single page and leaves the settings to that page: OK asks it
 * to save, and the dialog ends only if it did.
 */
#include "korvane/dialogs/options_dlg.h"

#include <string_view>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "korvane/dialogs/general_page.h"
#include "korvane/res/string_catalogue.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"

namespace korvane {

COptionsDlg::COptionsDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("选项")) {
    tab_ = new wxNotebook(this, IDC_TAB);
    general_ = new CGeneralPage(tab_);
    // The catalogue text is a string_view, which need not end in a null, so its length is passed
    // along.
    const std::string_view title = LoadString(IDS_STRING40015);
    tab_->AddPage(general_, wxString::FromUTF8(title.data(), title.size()), true);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, zt::ui::ToWxId(zt::IDOK), wxString::FromUTF8("确定(&O)"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, zt::ui::ToWxId(zt::IDCANCEL), wxString::FromUTF8("取消(&C)")), 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(tab_, 1, wxEXPAND | wxALL, 8);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 4);
    SetSizerAndFit(column);
    CentreOnParent();
}

void COptionsDlg::OnOK() {
    // When the page reports failure the dialog stays open and the user can correct the entry or
    // cancel.
    if (general_->SaveSettings()) EndWith(wxID_OK);
}

}  // namespace korvane
