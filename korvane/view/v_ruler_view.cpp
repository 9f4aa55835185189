/*
 * Draws row numbers beside the pattern view's cells and turns presses and drags into row
 * selections there. Positions are worked out from the document's cell size and height and the
 * pattern view's current scroll, so the ruler keeps no scroll of its own. Painting records these
 * values with the ruler's height, and an update compares them to decide on a repaint. A press
 * stores the row from which later mouse moves extend the selection.
 */
#include "korvane/view/v_ruler_view.h"

#include <cstdio>

#include <wx/dc.h>

#include "korvane/view/core/row_ruler.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/ruler_font.h"
#include "korvane/view/ruler_press.h"
#include "platform/ui/label_painter.h"
#include "platform/ui/present_raster.h"

namespace korvane {

CVRulerView::CVRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc)
    : ZtView(parent, id, &document), doc_(doc) {
    SetFont(RulerFont());
    Bind(wxEVT_LEFT_DOWN, &CVRulerView::OnLButtonDown, this);
    Bind(wxEVT_MOTION, &CVRulerView::OnMouseMove, this);
}

int CVRulerView::PatternScrollY() const {
    const CKorvaneView* pattern = RulerPatternView(*this);
    return pattern != nullptr ? pattern->GetScrollPosition().y : 0;
}

std::array<int, 4> CVRulerView::Shown() const {
    return {doc_.GetCellSize(), doc_.GetHeight(), PatternScrollY(), GetClientSize().y};
}

void CVRulerView::OnUpdate(zt::ui::ZtView*, intptr_t, wxObject*) {
    // Before the first paint painted_ is empty and so unequal to any value, which forces a
    // repaint. No erase is needed, as OnDraw fills the whole client area.
    if (painted_ != Shown()) Refresh(false);
}

// The korvane:: prefix is needed: inside the class the member's name hides the free function.
int CVRulerView::RowAtY(int y) const { return korvane::RowAtY(doc_.GetCellSize(), doc_.GetHeight(), PatternScrollY(), y); }

void CVRulerView::OnLButtonDown(wxMouseEvent& event) {
    OnRulerPress(*this, doc_);
    pressRow_ = RowAtY(event.GetY());
    if (CKorvaneView* pattern = RulerPatternView(*this)) pattern->SelectRows(*pressRow_, *pressRow_);
    event.Skip();
}

void CVRulerView::OnMouseMove(wxMouseEvent& event) {
    // pressRow_ outlives the button's release, so the button state decides whether this is a drag.
    if (event.LeftIsDown() && pressRow_) {
        if (CKorvaneView* pattern = RulerPatternView(*this)) pattern->SelectRows(*pressRow_, RowAtY(event.GetY()));
    }
    event.Skip();
}

int CVRulerView::GetScrollForRows(int first, int last) const {
    // The rows must show in the pattern view, whose own horizontal scroll bar makes it
    // lower than the ruler beside it.
    const CKorvaneView* pattern = RulerPatternView(*this);
    const int visible = pattern != nullptr ? pattern->GetClientSize().y : GetClientSize().y;
    return korvane::GetScrollForRows(first, last, doc_.GetCellSize(), doc_.GetHeight(), PatternScrollY(), visible);
}

void CVRulerView::OnDraw(wxDC& dc) {
    painted_ = Shown();
    const wxSize client = GetClientSize();
    const auto labelsOfHeight = [&](int textHeight) {
        return RulerLabels(doc_.GetCellSize(), doc_.GetHeight(), PatternScrollY(), client.y, textHeight);
    };
    // The format pads to four places, so row 7 becomes three blanks and a 7; that is why the blank
    // is among the prepared characters.
    char text[16];
    // The labels are blended from the digits' pictures into a picture of the ruler, the
    // same pixels as the DC's text without laying every label out.
    if (client.x > 0 && client.y > 0 && digits_.Prepare(dc, GetFont(), " 0123456789")) {
        picture_.Reshape(client.x, client.y, draw::kWhite);
        for (const RulerLabel& label : labelsOfHeight(digits_.TextHeight())) {
            std::snprintf(text, sizeof text, "%4d", label.row);
            digits_.Draw(picture_, text, 1, label.y, draw::XrgbFromColorRef(label.color));
        }
        zt::ui::PresentRaster(dc, picture_, wxRect(client), wxPoint(0, 0));
        return;
    }
    // Reached when the client area is empty or the digits' pictures could not be prepared.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    zt::ui::LabelPainter painter(dc, GetFont());
    wxCoord textHeight = 0;
    dc.GetTextExtent("0", nullptr, &textHeight);
    for (const RulerLabel& label : labelsOfHeight(textHeight)) {
        std::snprintf(text, sizeof text, "%4d", label.row);
        // wxColour takes a number in COLORREF's layout, 0x00BBGGRR.
        painter.Draw(text, 1, label.y, wxColour(static_cast<unsigned long>(label.color)));
    }
}

}  // namespace korvane
