// Command 36014 "成型": the design's shaping window "简易成型", made on the first use over
// the design's shaping form and centred then, shown again where it was on every later use.

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/mould_dlg.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"

namespace korvane {
namespace {

constexpr int kShapingCommand = 36014;

}  // namespace

void CKorvaneDocument::BindShapingCommand() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        bool made = false;
        CMouldDlg& dialog = mouldDlg_.Ensure([this] {
            CMainFrame* frame = GetMainFrame();
            const bool decMiss = frame != nullptr && (frame->ViewFlags() & kViewDecMiss) != 0;
            return new CMouldDlg(shaping_.Form(doc_, decMiss), doc_, this, frame);
        }, &made);
        dialog.Show();
        // Centred over the main window, which owns it (the screen when there is none),
        // the first time; afterwards it comes back where the person left it.
        if (made) {
            if (const CMainFrame* frame = GetMainFrame()) {
                const wxRect over = frame->GetScreenRect();
                dialog.Move(over.GetLeft() + (over.GetWidth() - dialog.GetSize().x) / 2,
                            over.GetTop() + (over.GetHeight() - dialog.GetSize().y) / 2);
            } else {
                dialog.CentreOnScreen();
            }
        }
        dialog.Raise();
        dialog.Refresh();
    }, kShapingCommand);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kShapingCommand);
}

}  // namespace korvane
