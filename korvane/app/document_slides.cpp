// The design's commands 33017 "滑动描绘" and 32910 "收针分离": the slide-drawing dialog
// the design keeps, and the narrowing separation of its pattern view.

#include <wx/display.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/slide_draw_dlg.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

constexpr int kSlideDraw = 33017;
constexpr int kSeparateNarrowing = 32910;

}  // namespace

void CKorvaneDocument::BindSlideDrawing() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CSlideDrawDlg& dialog = slideDrawDlg_.Ensure([] {
            // Made once, without a parent, in the middle of the screen.
            auto* made = new CSlideDrawDlg();
            const wxRect screen = wxDisplay(0u).GetGeometry();
            const wxSize size = made->GetSize();
            made->Move(screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2);
            return made;
        });
        dialog.Show();
        dialog.Raise();
    }, kSlideDraw);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (auto* view = PatternViewOf(*this)) view->SeparateNarrowing();
    }, kSeparateNarrowing);
    for (int id : {kSlideDraw, kSeparateNarrowing})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
