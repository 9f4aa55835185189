// The design's knitting-parameter dialogs of the "设置" menu, each modal on the design
// whose command opened it: command 36008 "纱嘴起始位置(&P)".

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/gauze_pos_dlg.h"

namespace korvane {
namespace {

constexpr int kGauzePosCommand = 36008;

}  // namespace

void CKorvaneDocument::BindParamDialogCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CGauzePosDlg dialog(&doc_);
        dialog.ShowModal();
    }, kGauzePosCommand);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kGauzePosCommand);
}

}  // namespace korvane
