#include "korvane/frame/child_frame.h"

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/mould_dlg.h"
#include "korvane/view/bit_map.h"
#include "korvane/view/cell_view.h"
#include "korvane/view/document_view.h"
#include "korvane/view/h_ruler_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/v_ruler_view.h"
#include "korvane/view/vt_view.h"
#include "platform/ui/paint_under_children.h"

namespace korvane {
namespace {

// Width of the row ruler's column; height of the ruler and layer rows.
constexpr int kRulerWidth = 22;
constexpr int kBarHeight = 21;
// After a resize the top row is one pixel shorter than at creation.
constexpr int kTopRowAfterResize = 20;
// The room the rows above and below the middle one take.
constexpr int kOuterRows = 42;

// The outer splitter's left column: 0.8 of the width.
int LeftPartWidth(int width) { return static_cast<int>(width * 0.8); }

// The middle row: what the height leaves after the two outer rows and the gaps.
int MiddleRowHeight(int height) { return height - kOuterRows - 2 * zt::ui::kSplitterGap; }

}  // namespace

CChildFrame::CChildFrame(wxWindow* parent, zt::ui::ZtDocument& document, CKorvaneDoc& doc)
    : ZtChildFrame(parent, wxID_ANY), document_(document), doc_(doc) {
    // The outer splitter covers the frame.
    zt::ui::PaintOnlyBesideChildren(*this);
    Bind(wxEVT_SIZE, &CChildFrame::OnSize, this);
}

bool CChildFrame::CreateClient() {
    if (created_) return false;
    const wxSize area = GetParent()->GetClientSize();

    // Panes are known by their place in the splitters, not by window ids (MFC's
    // pane ids lie above wx's id range).
    outer_ = new wxSplitterWindow(this, wxID_ANY, wxPoint(0, 0), area, wxSP_3DSASH | wxSP_LIVE_UPDATE);
    // The outer bar may be dragged, but neither part may vanish (a size of 0 or a
    // double click would unsplit the window).
    outer_->SetMinimumPaneSize(1);
    // Its bar is painted when a paint reaches it, not for each change inside a pane.
    zt::ui::PaintOnlyBesideChildren(*outer_);
    left_ = new COwnSplitter(outer_, wxID_ANY, 3, 2);
    right_ = new COwnSplitter(outer_, wxID_ANY, 3, 1);
    outer_->SplitVertically(left_, right_, LeftPartWidth(area.x));

    // The right-hand columns (G = 0.8 of the width less the ruler, R the rest of
    // it) are the last of their splitters and take what is left.
    left_->SetColumnWidth(0, kRulerWidth);
    SetRows(kBarHeight, MiddleRowHeight(area.y), kBarHeight);

    left_->SetPane(0, 0, new CCellView(left_, wxID_ANY, document_));
    left_->SetPane(0, 1, new CHRulerView(left_, wxID_ANY, document_, doc_));
    left_->SetPane(1, 0, new CVRulerView(left_, wxID_ANY, document_, doc_));
    left_->SetPane(1, 1, new CKorvaneView(left_, wxID_ANY, document_, doc_));
    left_->SetPane(2, 0, new CCellView(left_, wxID_ANY, document_));
    left_->SetPane(2, 1, new CBitMap(left_, wxID_ANY, document_));
    right_->SetPane(0, 0, new CVtView(right_, wxID_ANY, document_));
    right_->SetPane(1, 0, new COptView(right_, wxID_ANY, document_, doc_));
    right_->SetPane(2, 0, new CCellView(right_, wxID_ANY, document_));
    created_ = true;
    // The panes have their sizes: the views may set themselves up.
    for (int n = 1; zt::ui::ZtView* view = GetView(n); ++n) view->OnInitialUpdate();
    // Until a view is pressed or focused, commands go to the pattern view (and from
    // there to the document): a new design's menus work at once.
    SetActiveView(GetView(4));
    return true;
}

void CChildFrame::SetRows(int top, int middle, int bottom) {
    for (COwnSplitter* splitter : {left_, right_}) {
        splitter->SetRowHeight(0, top);
        splitter->SetRowHeight(1, middle);
        splitter->SetRowHeight(2, bottom);
        splitter->RecalcLayout();
    }
}

void CChildFrame::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    // A minimised frame (0 x 0) keeps its panes as they are.
    if (!created_ || size.x <= 0 || size.y <= 0) return;
    outer_->SetSize(0, 0, size.x, size.y);
    outer_->SetSashPosition(LeftPartWidth(size.x));
    SetRows(kTopRowAfterResize, MiddleRowHeight(size.y), kBarHeight);
}

void CChildFrame::OnMDIActivate(bool activate) {
    auto* document = dynamic_cast<CKorvaneDocument*>(&document_);
    if (document == nullptr) return;
    if (!activate) {
        // The shaping window belongs to the active design only: closing it hides it.
        if (CMouldDlg* shaping = document->GetMouldDlg(); shaping != nullptr && shaping->IsShown()) shaping->Close();
        return;
    }
    // The knitting simulation follows the active design.
    document->NotifyKnitSim();
}

void CChildFrame::SetCurOptSect(int section) {
    if (right_ == nullptr) return;
    if (auto* sections = dynamic_cast<CVtView*>(right_->GetPane(0, 0))) sections->SetCurSect(section);
}

zt::ui::ZtView* CChildFrame::GetView(int n) const { return DocumentView(document_, n); }

}  // namespace korvane
