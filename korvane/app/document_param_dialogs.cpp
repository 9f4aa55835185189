// The design's parameter tables in their dialogs: command 36003 "展开(&L)" (expansion
// table) and 36004 "续片(&E)" (continuation pieces), each modal on this design.

#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/expand_param_dlg.h"
#include "korvane/dialogs/next_piece_dlg.h"
#include "korvane/frame/main_frame.h"

namespace korvane {
namespace {

constexpr int kExpandParam = 36003;
constexpr int kNextPiece = 36004;

}  // namespace

void CKorvaneDocument::BindParamDialogCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CExpandParamDlg dialog(&doc_, GetMainFrame());
        dialog.ShowModal();
    }, kExpandParam);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CNextPieceDlg dialog(&doc_, GetMainFrame());
        dialog.ShowModal();
    }, kNextPiece);
    for (int id : {kExpandParam, kNextPiece})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
