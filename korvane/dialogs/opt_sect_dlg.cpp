#include "korvane/dialogs/opt_sect_dlg.h"

#include "korvane/document/companion_strip.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/core/strip_layout.h"

namespace korvane {

COptSectDlg::COptSectDlg(wxWindow* parent, zt::MessageTarget* target)
    : ZtDialog(parent, wxID_ANY), target_(target) {
    list_ = new wxChoice(this, IDC_SECTIONS);
    // The section pane is lower than a GTK drop-down: the drop-down is centred on it, so
    // that its text shows whole and only its frame is cut above and below.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        const wxSize client = GetClientSize();
        const int height = list_->GetBestSize().y;
        list_->SetSize(0, (client.y - height) / 2, client.x, height);
    });
    Bind(wxEVT_CHOICE, &COptSectDlg::OnSelendok, this, IDC_SECTIONS);
    InitDialog();
}

bool COptSectDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const auto& names = GetOptSectNames();
    for (int i = 0; i < GetOptSectCount(); ++i) list_->Append(wxString::FromUTF8(names[i].data(), names[i].size()));
    list_->SetSelection(kFirstSection);
    return true;
}

void COptSectDlg::SetCurSect(int index) {
    if (index < 0 || index >= static_cast<int>(list_->GetCount())) index = wxNOT_FOUND;
    if (list_->GetSelection() != index) list_->SetSelection(index);
}

void COptSectDlg::OnSelendok(wxCommandEvent&) {
    const int section = list_->GetSelection();
    if (section < 0) return;
    zt::SendTo(target_, kStripSectionMessage, static_cast<zt::WPARAM>(section), 0);
    // The design's keys (F11, F12, the tool letters) work again without a click; after
    // the list's pop-up has closed, which would take the focus back to the list.
    CallAfter([] {
        if (CKorvaneView* view = ActivePatternView()) view->SetFocus();
    });
}

}  // namespace korvane
