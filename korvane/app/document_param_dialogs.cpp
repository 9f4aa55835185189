// The design's knitting-parameter tables in grid dialogs: command 36005 "度目(&D)", 36006
// "速度(&S)" and 36007 "纱嘴停放点(&R)", each modal on the design that opened it.

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/dumu_param_dlg.h"
#include "korvane/dialogs/speed_param_dlg.h"
#include "korvane/dialogs/yarn_stop_dlg.h"
#include "korvane/frame/main_frame.h"

namespace korvane {
namespace {

constexpr int kDumuParam = 36005;
constexpr int kSpeedParam = 36006;
constexpr int kYarnStop = 36007;

}  // namespace

void CKorvaneDocument::BindParamDialogCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CDumuParamDlg(GetMainFrame(), doc_).ShowModal(); }, kDumuParam);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CSpeedParamDlg(GetMainFrame(), doc_).ShowModal(); }, kSpeedParam);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { CYarnStopDlg(GetMainFrame(), doc_).ShowModal(); }, kYarnStop);
    for (int id : {kDumuParam, kSpeedParam, kYarnStop})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
