#include "korvane/view/v_ruler_view.h"

#include <wx/dc.h>

#include "korvane/view/core/row_ruler.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/ruler_font.h"
#include "korvane/view/ruler_press.h"
#include "platform/ui/label_painter.h"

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
    if (painted_ != Shown()) Refresh(false);
}

int CVRulerView::RowAtY(int y) const { return korvane::RowAtY(doc_.GetCellSize(), doc_.GetHeight(), PatternScrollY(), y); }

void CVRulerView::OnLButtonDown(wxMouseEvent& event) {
    OnRulerPress(*this, doc_);
    pressRow_ = RowAtY(event.GetY());
    if (CKorvaneView* pattern = RulerPatternView(*this)) pattern->SelectRows(*pressRow_, *pressRow_);
    event.Skip();
}

void CVRulerView::OnMouseMove(wxMouseEvent& event) {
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
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    zt::ui::LabelPainter labels(dc, GetFont());
    wxCoord textHeight = 0;
    dc.GetTextExtent("0", nullptr, &textHeight);
    for (const RulerLabel& label :
         RulerLabels(doc_.GetCellSize(), doc_.GetHeight(), PatternScrollY(), GetClientSize().y, textHeight)) {
        // wxColour takes a number in COLORREF's layout, 0x00BBGGRR.
        labels.Draw(wxString::Format("%4d", label.row), 1, label.y, wxColour(static_cast<unsigned long>(label.color)));
    }
}

}  // namespace korvane
