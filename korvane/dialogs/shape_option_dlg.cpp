#include "korvane/dialogs/shape_option_dlg.h"

#include <string_view>

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "korvane/dialogs/dumu_sect_page.h"
#include "korvane/dialogs/gauze_page.h"
#include "korvane/dialogs/process_page.h"
#include "korvane/dialogs/stitch_sgn_page.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/ui/utf8_text.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

void AddShapeOptionPage(wxNotebook* tab, wxWindow* page, int title) {
    const std::string_view text = LoadString(title);
    tab->AddPage(page, wxString::FromUTF8(text.data(), text.size()), tab->GetPageCount() == 0);
}

}  // namespace

CShapeOptionDlg::CShapeOptionDlg(wxWindow* parent) : ZtDialog(parent, IDD, zt::ui::Utf8("成型选项")) {
    tab_ = new wxNotebook(this, IDC_TAB);
    stitchSgn_ = new CStitchSgnPage(tab_);
    gauze_ = new CGauzePage(tab_);
    process_ = new CProcessPage(tab_);
    dumuSect_ = new CDumuSectPage(tab_);
    AddShapeOptionPage(tab_, stitchSgn_, IDS_STRING40618);
    AddShapeOptionPage(tab_, gauze_, IDS_STRING40619);
    AddShapeOptionPage(tab_, process_, IDS_STRING40620);
    AddShapeOptionPage(tab_, dumuSect_, IDS_STRING40699);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, zt::ui::ToWxId(zt::IDOK), zt::ui::Utf8("确定"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, zt::ui::ToWxId(zt::IDCANCEL), zt::ui::Utf8("取消")), 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(tab_, 1, wxEXPAND | wxALL, 8);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 4);
    SetSizerAndFit(column);
    CentreOnParent();
}

void CShapeOptionDlg::OnOK() {
    // A carrier distance that is not a number is reported at its field and the sheet
    // stays with nothing taken, so that a later Cancel leaves the settings as they were.
    if (!gauze_->CheckSettings()) return;
    stitchSgn_->SaveSettings();
    gauze_->SaveSettings();
    process_->SaveSettings();
    dumuSect_->SaveSettings();
    // A file that cannot be written was reported; the sheet stays so nothing is lost.
    if (korvane::SaveSettings()) EndWith(wxID_OK);
}

void RunShapeOptions(wxWindow* parent) {
    CShapeOptionDlg sheet(parent);
    sheet.ShowModal();
}

}  // namespace korvane
