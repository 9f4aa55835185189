#include "korvane/view/h_ruler_view.h"

#include <wx/dc.h>

#include "korvane/view/core/needle_ruler.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/ruler_font.h"

namespace korvane {
namespace {

constexpr int kPatternViewIndex = 4;
// The labels' top: the text, 8 pixels high by the ruler's measure, centred.
constexpr int kLabelHeight = 8;

}  // namespace

CHRulerView::CHRulerView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc)
    : ZtView(parent, id, &document), doc_(doc) {
    SetFont(RulerFont());
}

CKorvaneView* CHRulerView::PatternView() const {
    if (GetDocument() == nullptr) return nullptr;
    return dynamic_cast<CKorvaneView*>(DocumentView(*GetDocument(), kPatternViewIndex));
}

int CHRulerView::PatternScrollX() const {
    const CKorvaneView* pattern = PatternView();
    return pattern != nullptr ? pattern->GetScrollPosition().x : 0;
}

int CHRulerView::ColumnAtX(int x) const { return korvane::ColumnAtX(doc_.GetCellSize(), PatternScrollX(), x); }

void CHRulerView::OnDraw(wxDC& dc) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(GetFont());
    const int s = doc_.GetCellSize();
    const wxSize client = GetClientSize();
    const int y = (client.y - kLabelHeight) / 2;
    for (const NeedleLabel& label : NeedleLabels(s, PatternScrollX(), client.x)) {
        const wxString text = wxString::Format("%d", label.column);
        // wxColour takes a number in COLORREF's layout, 0x00BBGGRR.
        dc.SetTextForeground(wxColour(static_cast<unsigned long>(label.color)));
        dc.DrawText(text, NeedleLabelX(label, s, dc.GetTextExtent(text).x), y);
    }
}

}  // namespace korvane
