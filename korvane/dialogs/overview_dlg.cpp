/*
 * Draws a small picture of the design with a marker for the visible part, and turns mouse
 * positions on it back into scroll positions. DrawThumbnail prepares the picture and the warning
 * points, OnPaint composes them with the marker, and the mouse handlers call JumpTo and move the
 * marker. Scrolling the view leads back into DrawThumbnail, so dragging_ tells the overview's own
 * scrolling from the user's. The warnings dialog is found through the parent window, so the same
 * class also works under the panorama frame.
 */
#include "korvane/dialogs/overview_dlg.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "korvane/dialogs/warn_dlg.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/present_raster.h"

namespace korvane {
namespace {

// The template's size in dialog units.
const wxSize kOverviewDialogUnits(141, 149);

}  // namespace

COverviewDlg::COverviewDlg(wxWindow* parent, bool panorama)
    : ZtDialog(parent, IDD, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN), panorama_(panorama) {
    // OnPaint covers the whole client area, so the background is not erased first, which would
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(ConvertDialogToPixels(kOverviewDialogUnits));
    // The size is pinned because size_ is taken once, in OnInitDialog, and every mapping between
    // pixels and cells relies on it.
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    // The marker stands in for the pointer.
    SetCursor(wxCursor(wxCURSOR_BLANK));
    Bind(wxEVT_PAINT, &COverviewDlg::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COverviewDlg::OnLeftDown, this);
    Bind(wxEVT_MOTION, &COverviewDlg::OnMotion, this);
    InitDialog();
}

bool COverviewDlg::OnInitDialog() {
    const wxSize client = GetClientSize();
    size_ = {client.x, client.y};
    // The samples are kept in rows padded to PaddedStride, so the buffer is stride × height, not
    // width × height. The black frame gives OnPaint something to draw before the first thumbnail.
    thumbnail_.assign(static_cast<size_t>(draw::Plane8View::PaddedStride(size_.width)) * size_.height, 0);
    thumbnailFrame_ = draw::Raster(size_.width, size_.height, draw::kBlack);
    marker_ = kInitialMarker;
    return true;
}

void COverviewDlg::DrawThumbnail(const draw::Plane8View* plane, int a, int b, int c, int d, int e, int f,
                                 const draw::Palette256& palette) {
    // Stored even when there is no plane: JumpTo and the hit test map with these sizes.
    designWidth_ = a;
    designHeight_ = b;
    if (plane != nullptr && a > 0 && b > 0) {
        thumbnail_ = SampleThumbnail(*plane, a, b, size_);
        thumbnailFrame_ = RenderThumbnail(thumbnail_, size_, palette);
    } else {
        thumbnailFrame_ = draw::Raster(size_.width, size_.height, draw::kBlack);
    }
    // While JumpTo scrolls the view, the marker must stay under the pointer and not snap to the
    // view's new position.
    if (!dragging_) marker_ = PlaceMarker(marker_, size_, {c, d, e, f}, a, b);
    if (!panorama_) {
        const CKorvaneDoc* doc = GetActiveDoc();
        points_ = doc != nullptr ? BuildWarnPoints(doc->Warnings(), size_, a, b) : std::vector<WarnPoint>{};
    }
}

void COverviewDlg::JumpTo(int x, int y) {
    CKorvaneView* view = ActivePatternView();
    if (view == nullptr || designWidth_ <= 0 || designHeight_ <= 0) return;
    const wxSize client = view->GetClientSize();
    const zt::POINT scroll = JumpScroll(x, y, size_, designWidth_, designHeight_, view->GetCellSize(),
                                        view->Doc().GetHeight(), client.x, client.y);
    // The view's repaint draws this thumbnail again; the marker stays where the user
    // put it. The strip view follows the view's vertical position.
    dragging_ = true;
    // The flag must be set for the whole of this call, as the view's repaint falls within it.
    view->SetScrollTarget(scroll.x, scroll.y);
    dragging_ = false;
}

void COverviewDlg::HitTestWarnings(int x, int y) {
    auto* warnings = dynamic_cast<CWarnDlg*>(GetParent());
    // Under any parent other than the warnings dialog the cast gives null and the press selects
    // nothing.
    if (panorama_ || warnings == nullptr) return;
    const HitRanges hit = HitTestRanges(x, y, size_, designWidth_, designHeight_);
    warnings->SelectWarningIn(hit.needles.first, hit.needles.limit, hit.rows.first, hit.rows.limit);
}

int COverviewDlg::KindFilter() const {
    const auto* warnings = dynamic_cast<const CWarnDlg*>(GetParent());
    // The combo's entry 0 stands for all kinds and gives -1; entry 3 gives kind 2.
    return warnings != nullptr ? warnings->GetKindSelection() - 1 : -1;
}

void COverviewDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // Points and marker go onto a copy. Drawn into thumbnailFrame_ itself, each earlier marker
    // position would remain visible. The filter is read at every paint, so a new choice in the
    // combo needs no rebuilt points.
    lastFrame_ = thumbnailFrame_;
    // Also where the marker reaches past the left or top edge (the view shows the
    // design's edge), everything is drawn, clipped to the thumbnail.
    if (!panorama_) DrawWarnPoints(lastFrame_, points_, KindFilter());
    DrawMarker(lastFrame_, marker_);
    zt::ui::PresentRaster(dc, lastFrame_, wxRect(0, 0, lastFrame_.width(), lastFrame_.height()), wxPoint(0, 0));
}

void COverviewDlg::OnLeftDown(wxMouseEvent& event) {
    JumpTo(event.GetX(), event.GetY());
    HitTestWarnings(event.GetX(), event.GetY());
    event.Skip();
}

void COverviewDlg::OnMotion(wxMouseEvent& event) {
    if (event.LeftIsDown()) JumpTo(event.GetX(), event.GetY());
    // The marker follows the pointer with or without the button, since the pointer itself is
    // hidden. Update paints at once, without waiting for the queue, so that the marker keeps up.
    marker_ = MarkerAtPointer(marker_, event.GetX(), event.GetY(), size_);
    Refresh(false);
    Update();
}

CPanoramaDlg::CPanoramaDlg(wxWindow* parent)
    : ZtDialog(parent, COverviewDlg::IDD, wxString::FromUTF8("全景窗口"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
    // The cast also covers a null parent, which leaves the dialog without an icon of its own.
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(parent); frame != nullptr && frame->GetIcon().IsOk())
        SetIcon(frame->GetIcon());
    overview_ = new COverviewDlg(this, true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(overview_);
    SetSizerAndFit(sizer);
}

}  // namespace korvane
