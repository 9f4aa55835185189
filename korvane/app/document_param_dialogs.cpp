// The design's knitting-parameter tables in their dialogs, each modal on the design that
// opened it: command 36003 "展开(&L)" (expansion table), 36004 "续片(&E)" (continuation
// pieces), 36005 "度目(&D)", 36006 "速度(&S)", 36007 "纱嘴停放点(&R)" and 36008
// "纱嘴起始位置(&P)"; and command 36020 "清边(&C)", the clear-edge settings.

#include <wx/event.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/clear_edge_dlg.h"
#include "korvane/dialogs/dumu_param_dlg.h"
#include "korvane/dialogs/expand_param_dlg.h"
#include "korvane/dialogs/gauze_pos_dlg.h"
#include "korvane/dialogs/next_piece_dlg.h"
#include "korvane/dialogs/speed_param_dlg.h"
#include "korvane/dialogs/yarn_stop_dlg.h"
#include "korvane/frame/main_frame.h"

namespace korvane {
namespace {

constexpr int kExpandParam = 36003;
constexpr int kNextPiece = 36004;
constexpr int kDumuParam = 36005;
constexpr int kSpeedParam = 36006;
constexpr int kYarnStop = 36007;
constexpr int kGauzePos = 36008;
constexpr int kClearEdgeSet = 36020;

}  // namespace

// Each handler builds its dialog as an unnamed temporary that lives until the end of the
// statement, so it outlasts ShowModal() and is destroyed as soon as that returns. The ShowModal()
// result is dropped and no view update follows, so nothing here depends on whether the user
// confirmed or cancelled.
void CKorvaneDocument::BindParamDialogCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CExpandParamDlg(&doc_, GetMainFrame()).ShowModal(); }, kExpandParam);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CNextPieceDlg(&doc_, GetMainFrame()).ShowModal(); }, kNextPiece);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CDumuParamDlg(GetMainFrame(), doc_).ShowModal(); }, kDumuParam);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CSpeedParamDlg(GetMainFrame(), doc_).ShowModal(); }, kSpeedParam);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CYarnStopDlg(GetMainFrame(), doc_).ShowModal(); }, kYarnStop);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CGauzePosDlg(&doc_, GetMainFrame()).ShowModal(); }, kGauzePos);
    // This handler captures nothing because the clear-edge dialog is given only its parent window;
    // the other six also receive doc_.
    Bind(wxEVT_MENU, [](wxCommandEvent&) { CClearEdgeDlg(GetMainFrame()).ShowModal(); }, kClearEdgeSet);
    // The state handler reads neither the design nor a view, so these items stay enabled without a
    // selection. A command added above needs its id in this list as well.
    for (int id : {kExpandParam, kNextPiece, kDumuParam, kSpeedParam, kYarnStop, kGauzePos, kClearEdgeSet})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
