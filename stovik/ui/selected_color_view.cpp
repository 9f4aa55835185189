/*
 * Fills the corner pane with the simulation view's current colour and writes the colour's number
 * on it. The colour is read from the view at each paint and nothing is stored here, so a change
 * shows once the pane is repainted.
 */
#include "stovik/ui/selected_color_view.h"

#include <wx/brush.h>
#include <wx/pen.h>

#include "stovik/core/view_symbols.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/ruler_paint.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {

CSelectedColorView::CSelectedColorView(wxWindow* parent, StovikDocument* document)
    : ZtView(parent, wxID_ANY, document) {}

void CSelectedColorView::OnDraw(wxDC& dc) {
    const wxSize client = GetClientSize();
    const CStovikView* view = FindStovikView();
    if (view == nullptr) {
        FillButtonFace(dc, client);
        return;
    }
    const uint8_t colour = view->Colour();
    const uint32_t rgb = ViewPalette()[colour];
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The palette value holds red in the high byte, then green, then blue: 0xFF8000 becomes (255,
    // 128, 0).
    dc.SetBrush(wxBrush(wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
    dc.DrawRectangle(0, 0, client.x, client.y);
    // The number on the default opaque white text background, as a new window DC has it.
    const wxString text = wxString::Format("%d", colour);
    // The font is set before the text is measured below; centring would otherwise use the extent
    // of another font.
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    // Centred across the pane only: a 10 pixel number in a 60 pixel pane starts at x 25, at the
    // top edge.
    dc.DrawText(text, (client.x - dc.GetTextExtent(text).x) / 2, 0);
}

}  // namespace stovik
