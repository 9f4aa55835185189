/*
 * Fills an owner-drawn tab strip from the string catalogue and turns each tab change into a layer
 * command for the parent window. The order of kTabTexts is the tab index, and that index is also
 * the offset from the first command id, so texts and ids must keep the same order.
 */
#include "korvane/view/layer_tab_dlg.h"

#include <wx/sizer.h>

#include "korvane/res/string_catalogue.h"
#include "platform/ui/mfc/zt_router.h"

namespace korvane {
namespace {

constexpr uint32_t kTabTexts[] = {IDS_STRING40012, IDS_STRING40013, IDS_STRING40014};

}  // namespace

CLayerTabDlg::CLayerTabDlg(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    tab_ = new COwnerTabCtrl(this, IDC_TAB);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tab_, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(zt::ui::EVT_TAB_SELCHANGE, &CLayerTabDlg::OnSelchangeTab, this, IDC_TAB);
    // OnInitDialog inserts into tab_, so the control has to exist before this call.
    InitDialog();
}

bool CLayerTabDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    for (const uint32_t text : kTabTexts) {
        const std::string_view utf8 = LoadString(text);
        tab_->InsertItem(tab_->GetItemCount(), wxString::FromUTF8(utf8.data(), utf8.size()));
    }
    return true;
}

void CLayerTabDlg::OnSelchangeTab(wxCommandEvent& event) {
    const int tab = event.GetInt();
    if (tab < 0 || tab >= static_cast<int>(std::size(kTabTexts))) return;
    zt::ui::SendCommand(kFirstLayerCommand + tab, GetParent());
}

}  // namespace korvane
