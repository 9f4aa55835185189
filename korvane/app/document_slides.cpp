// The design's commands 33017 "滑动描绘" and 32910 "收针分离": the slide-drawing dialog
// the design keeps, and the narrowing separation of its pattern view.

#include "korvane/app/document_slides.h"

#include <wx/clntdata.h>
#include <wx/display.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/slide_draw_dlg.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

constexpr int kSlideDraw = 33017;
constexpr int kSeparateNarrowing = 32910;
constexpr int kPatternViewIndex = 4;

// The document's client object: the dialog goes with the document.
class SlideDrawSlot : public wxClientData {
public:
    ~SlideDrawSlot() override {
        if (dialog != nullptr) dialog->Destroy();
    }
    CSlideDrawDlg* dialog = nullptr;
};

SlideDrawSlot* SlotOf(const CKorvaneDocument& document) {
    return dynamic_cast<SlideDrawSlot*>(document.GetClientObject());
}

}  // namespace

CSlideDrawDlg* FindSlideDrawDlg(const CKorvaneDocument& document) {
    const SlideDrawSlot* slot = SlotOf(document);
    return slot != nullptr ? slot->dialog : nullptr;
}

void CKorvaneDocument::BindSlideDrawing() {
    SetClientObject(new SlideDrawSlot());
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        SlideDrawSlot* slot = SlotOf(*this);
        if (slot->dialog == nullptr) {
            // Made once, without a parent, in the middle of the screen.
            slot->dialog = new CSlideDrawDlg();
            const wxRect screen = wxDisplay(0u).GetGeometry();
            const wxSize size = slot->dialog->GetSize();
            slot->dialog->Move(screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2);
        }
        slot->dialog->Show();
        slot->dialog->Raise();
    }, kSlideDraw);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (auto* view = dynamic_cast<CKorvaneView*>(DocumentView(*this, kPatternViewIndex))) view->SeparateNarrowing();
    }, kSeparateNarrowing);
    for (int id : {kSlideDraw, kSeparateNarrowing})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
}

}  // namespace korvane
