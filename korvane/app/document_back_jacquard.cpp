// The design's command 36011 "背面提花(&F)": the back-jacquard table, made when the design
// has none, in the window the design keeps.

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/tflw_user_wnd.h"
#include "korvane/document/param_commands.h"
#include "korvane/frame/main_frame.h"

namespace korvane {
namespace {

constexpr int kTflwUser = 36011;

}  // namespace

void CKorvaneDocument::BindBackJacquard() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        EnsureBackJqdTable(doc_);
        bool made = false;
        CTflwUserWnd& window = tflwUserWnd_.Ensure([] { return new CTflwUserWnd(GetMainFrame()); }, &made);
        // A new window takes the table's size first, as on its first size message.
        if (made) window.FitToTable();
        window.Show();
        window.Raise();
        window.Refresh(false);
        window.Update();
    }, kTflwUser);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kTflwUser);
}

}  // namespace korvane
