// What other windows ask of the strip view: whole-strip and block edits, the value
// replacement of the replace-colour dialog, the buffers after a resize and the queries
// of the pattern view and the tip.

#include <algorithm>
#include <span>

#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/strip_edits.h"
#include "korvane/view/core/strip_queries.h"
#include "korvane/view/core/strip_view_geometry.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

// The low 16 bits of wParam hold the number of code pairs, so a message carries at most 65535 of
// them.
constexpr zt::WPARAM kRowCountMask = 0xFFFF;

}  // namespace

void COptView::ClearStrip() { korvane::ClearStrip(doc_); }

void COptView::FlipBlock(unsigned command) {
    // Without a valid box nothing is flipped; there is no fallback to the whole strip as in Send.
    if (!selectBox_ || !selectBox_->IsValid()) return;
    const zt::RECT box = selectBox_->GetRect();
    const CMainFrame* frame = GetMainFrame();
    const bool pairs = frame != nullptr && (frame->GetDisplayFlags() & kUseMirrorPairs) != 0;
    // The box counts cells from 1 with bottom as its smallest row, while DocRect takes a
    // zero-based corner and a size. A box with left 3, right 5, bottom 7 and top 10 becomes {2, 6,
    // 3, 4}.
    const DocRect cells{box.left - 1, box.bottom - 1, box.right - box.left + 1, box.top - box.bottom + 1};
    if (FlipStripBlock(doc_, cells, command, pairs ? frame->GetMirrorPairs().data() : nullptr)) Redraw();
}

void COptView::ResetCanvasBuffers(int, int height, int cellSize) {
    // A pending action's cells belong to the strip it was drawn over.
    CancelStripToolAction(doc_.GetCurTool(), toolState_, drawTool_.get(), selectBox_.get());
    // Scrolls to the far end of the rows: 200 rows of 4 pixels in a client 500 high give 300. A
    // strip shorter than the window gives a negative value.
    scrollY_ = height * cellSize - GetClientSize().y;
}

uint16_t COptView::GetVNeckRun(uint16_t& start, uint16_t row) const {
    return korvane::GetVNeckRun(doc_.GetOptData(), doc_.GetHeight(), start, row);
}

int COptView::GetTipInfo(wxPoint& point, int& width, int& height) const {
    // point comes in as a client pixel and goes out as a cell. width and height are written only
    // when there is a valid box, so the caller has to preset them.
    const zt::POINT cell = StripPixelToCell(Metrics(), point.x, point.y, Rows(), doc_.GetCurTool());
    point = wxPoint(cell.x, cell.y);
    if (selectBox_ && selectBox_->IsValid()) {
        width = selectBox_->GetWidth();
        height = selectBox_->GetHeight();
    }
    return GetOptCellValue(doc_.GetOptData(), doc_.GetHeight(), cell.x, cell.y);
}

std::string COptView::GetCellText(int column, int row) const {
    return GetOptCellText(doc_.GetOptData(), doc_.GetHeight(), column, row);
}

zt::LRESULT COptView::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) {
    if (msg != CReplaceColorDlg::kResultMessage || lParam == 0 || Strip() == nullptr) return 0;
    // lParam is the address of two parallel lists, the codes to look for and their replacements;
    // both must hold at least count entries and stay alive during the call.
    const auto& lists = *reinterpret_cast<const CReplaceColorDlg::CodePair*>(lParam);
    const size_t count = wParam & kRowCountMask;
    const std::span<const uint8_t> from(lists[0], count), to(lists[1], count);
    const int h = doc_.GetHeight();
    // Without a valid box the whole strip is meant, in the box's own form: columns 1 to
    // kStripWidth, with top h as the largest row and bottom 1.
    const zt::RECT rect = selectBox_ && selectBox_->IsValid() ? selectBox_->GetRect()
                                                              : zt::RECT{1, h, kStripWidth, 1};
    DocEdit edit(doc_, kUndoFlagStrip);
    if ((wParam & CReplaceColorDlg::kSwapBit) != 0) {
        SwapCodesInRect(Strip(), kStripWidth, h, rect, from, to);
    } else {
        ReplaceCodesInRect(Strip(), kStripWidth, h, rect, from, to);
    }
    edit.Commit();
    Redraw();
    return 0;
}

}  // namespace korvane
