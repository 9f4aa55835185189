/*
 * Draws column numbers lined up with the pattern view and turns presses and drags into column
 * selections there. Painting, hit testing and the repaint check use the same cell size and scroll
 * position, so labels and columns agree. OnDraw stores the values it painted from, and OnUpdate
 * compares them with the present ones to decide on a repaint.
 */
#include "korvane/view/h_ruler_view.h"

#include <wx/dc.h>

#include "korvane/view/core/needle_ruler.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/ruler_font.h"
#include "korvane/view/ruler_press.h"
#include "platform/ui/label_painter.h"

namespace korvane {
namespace {

// The labels' top: the text, 8 pixels high by the ruler's measure, centred.
constexpr int kLabelHeight = 8;

}  // namespace

CHRulerView::CHRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc)
    : ZtView(parent, id, &document), doc_(doc) {
    SetFont(RulerFont());
    Bind(wxEVT_LEFT_DOWN, &CHRulerView::OnLButtonDown, this);
    Bind(wxEVT_MOTION, &CHRulerView::OnMouseMove, this);
}

int CHRulerView::PatternScrollX() const {
    const CKorvaneView* pattern = RulerPatternView(*this);
    return pattern != nullptr ? pattern->GetScrollTarget().x : 0;
}

std::array<int, 3> CHRulerView::Shown() const {
    return {doc_.GetCellSize(), PatternScrollX(), GetClientSize().x};
}

void CHRulerView::OnUpdate(zt::ui::ZtView*, intptr_t, wxObject*) {
    // painted_ is empty until the first paint and so differs from Shown(): an update before then
    // asks for a paint.
    if (painted_ != Shown()) Refresh(false);
}

// The qualified name reaches the free function, which the member of the same name would otherwise
// hide.
int CHRulerView::ColumnAtX(int x) const { return korvane::ColumnAtX(doc_.GetCellSize(), PatternScrollX(), x); }

void CHRulerView::OnLButtonDown(wxMouseEvent& event) {
    OnRulerPress(*this, doc_);
    pressColumn_ = ColumnAtX(event.GetX());
    if (CKorvaneView* pattern = RulerPatternView(*this)) pattern->SelectColumns(*pressColumn_, *pressColumn_);
    // Skip lets the toolkit go on with its default handling of the press.
    event.Skip();
}

void CHRulerView::OnMouseMove(wxMouseEvent& event) {
    if (event.LeftIsDown() && pressColumn_) {
        // The pressed column stays the first argument: a press on 12 dragged back to 7 passes (12,
        // 7).
        if (CKorvaneView* pattern = RulerPatternView(*this)) pattern->SelectColumns(*pressColumn_, ColumnAtX(event.GetX()));
    }
    event.Skip();
}

void CHRulerView::OnDraw(wxDC& dc) {
    painted_ = Shown();
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    zt::ui::LabelPainter labels(dc, GetFont());
    const int s = doc_.GetCellSize();
    const wxSize client = GetClientSize();
    const int y = (client.y - kLabelHeight) / 2;
    for (const NeedleLabel& label : NeedleLabels(s, PatternScrollX(), client.x)) {
        const wxString text = wxString::Format("%d", label.column);
        // wxColour takes a number in COLORREF's layout, 0x00BBGGRR.
        labels.Draw(text, NeedleLabelX(label, s, dc.GetTextExtent(text).x), y,
                    wxColour(static_cast<unsigned long>(label.color)));
    }
}

}  // namespace korvane
