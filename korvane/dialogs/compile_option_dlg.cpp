/*
 * Puts three pages in a notebook and passes the host's requests on to them. Validate must succeed
 * before SaveAll, which saves without checking again. The two refresh calls each reload a single
 * page, leaving what was typed on the others.
 */
#include "korvane/dialogs/compile_option_dlg.h"

#include <string_view>

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "korvane/dialogs/machine_type_page.h"
#include "korvane/dialogs/multi_piece_page.h"
#include "korvane/dialogs/struct_page.h"
#include "korvane/res/string_catalogue.h"
#include "korvane/settings/zt_settings.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

wxString Text(uint32_t id) {
    const std::string_view text = LoadString(id);
    // A string_view need not end in a null character, so its length is passed along.
    return wxString::FromUTF8(text.data(), text.size());
}

}  // namespace

CCompileOptionDlg::CCompileOptionDlg(wxWindow* parent, CKorvaneDoc* doc) : ZtDialog(parent, IDD) {
    tab_ = new wxNotebook(this, IDC_TAB);
    machineType_ = new CMachineTypePage(tab_, doc);
    structure_ = new CStructPage(tab_);
    multiPiece_ = new CMultiPiecePage(tab_, doc);
    tab_->AddPage(machineType_, Text(IDS_STRING40015), true);
    tab_->AddPage(structure_, Text(IDS_STRING40654));
    tab_->AddPage(multiPiece_, Text(IDS_STRING40710));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tab_, 1, wxEXPAND);
    SetSizerAndFit(sizer);
    // Called by hand because a panel, unlike a dialog, does not get it from being shown.
    InitDialog();
}

bool CCompileOptionDlg::Validate() {
    // A refused number of the structure page stops the start, as the multi-piece table does.
    if (!structure_->CheckSettings()) return false;
    // Here 0 means that the table is accepted, the reverse of the structure page's bool.
    if (multiPiece_->CheckSettings() == 0) return true;
    zt::MessageBox(LoadString(IDS_STRING40719), LoadString(IDS_STRING40004), zt::MB_ICONERROR);
    return false;
}

void CCompileOptionDlg::SaveAll() {
    machineType_->SaveSettings();
    structure_->SaveSettings();
    // The qualified name picks the namespace's function; it runs after both pages have put their
    // values in the settings.
    korvane::SaveSettings();
    multiPiece_->ApplyToDoc();
}

int CCompileOptionDlg::GetCloseAfterSuccess() const { return machineType_->GetCloseAfterSuccess(); }

void CCompileOptionDlg::RefreshMultiPiece() { multiPiece_->Reload(); }

void CCompileOptionDlg::RefreshMachineType() { machineType_->Reload(); }

wxWindow* CCompileOptionDlg::GetPage(int index) const {
    return index >= 0 && index < static_cast<int>(tab_->GetPageCount()) ? tab_->GetPage(index) : nullptr;
}

}  // namespace korvane
