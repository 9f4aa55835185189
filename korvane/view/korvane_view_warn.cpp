// The pattern view's side of the warnings: the warnings dialog it owns, the located
// cell a warning marks, and the overviews it draws when its scroll position changed.

#include <algorithm>

#include "korvane/dialogs/overview_dlg.h"
#include "korvane/dialogs/warn_dlg.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/code_blink.h"
#include "korvane/view/core/overview_map.h"
#include "korvane/view/korvane_view.h"

namespace korvane {

// Both coordinates are 1-based and forced into the document: at a width of 200, column 0 becomes 1
// and column 250 becomes 200. An extent of 0 still gives 1, because the upper bound is never taken
// below 1.
void CKorvaneView::JumpToCell(int column, int row) {
    const auto clamp = [](int value, int last) { return value <= 0 ? 1 : std::min(value, std::max(last, 1)); };
    // The timer is stopped before the cell changes and started after it, so the new cell gets a
    // whole first interval, not the rest of the old one.
    KillTimer(kBlinkTimer);
    SetLocatedCell(clamp(column, doc_.GetWidth()), clamp(row, doc_.GetHeight()), 1);
    SetTimer(kBlinkTimer, kBlinkTimerMs);
}

void CKorvaneView::OnWarnPreview() {
    if (warnDlg_ == nullptr) return;
    warnDlg_->LoadWarnings();
    warnDlg_->FillWarnList();
    warnDlg_->Show();
    warnDlg_->Raise();
    RefreshOverviews();
}

void CKorvaneView::RefreshOverviews() {
    // No real scroll position is (-1, -1), so the stored position differs from the one at the next
    // paint even if the view has not moved.
    state_.lastPaintedScroll = {-1, -1};
    Repaint();
}

void CKorvaneView::DrawOverviews(const ViewMetrics& m, const draw::SrcInfo& cells, const draw::Plane8View& shown,
                                 const draw::Palette256& palette) {
    const int endRow = OverviewEndRow(ReadDoc().GetOptData(), m.height);
    const auto redraw = [&](COverviewDlg* overview) {
        overview->DrawThumbnail(&shown, m.width, endRow, cells.firstColumn, cells.firstRow, cells.columns,
                                cells.rows, palette);
        overviewsToRepaint_.push_back(overview);
    };
    // The two overviews are tested separately, so one paint may draw and queue both, one or
    // neither.
    if (warnDlg_ != nullptr && warnDlg_->IsShown() && warnDlg_->GetOverview() != nullptr)
        redraw(warnDlg_->GetOverview());
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr && (frame->GetDisplayFlags() & kShowOverview) != 0 && frame->GetPanorama() != nullptr)
        redraw(frame->GetPanorama()->GetOverview());
}

}  // namespace korvane
