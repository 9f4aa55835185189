// The strip view's tools: presses, moves onto another cell and releases go to the strip
// tools with the view's draw tool, box, the colour bar's code and the held keys; every
// event that writes the strip rows is one undo step.

#include "korvane/app/korvane_document.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/row_col_tools.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kPointTool = 3;

}  // namespace

StripToolContext COptView::ToolContext() {
    StripToolContext ctx;
    ctx.strip = Strip();
    ctx.height = doc_.GetHeight();
    ctx.drawTool = drawTool_.get();
    ctx.box = selectBox_.get();
    ctx.clipboard = &CellClipboard();
    // Without the program's document (and so its colour bar) the tools draw with 0.
    if (const auto* document = dynamic_cast<const CKorvaneDocument*>(GetDocument())) {
        ctx.code = document->GetCurColorCode();
    }
    if (drawTool_) ctx.keys = drawTool_->HeldKeys();
    return ctx;
}

void COptView::ToolPress(zt::POINT cell) {
    const int tool = doc_.GetCurTool();
    // The row tools move the planes' rows with the strip's.
    if (IsRowTool(tool)) {
        InsertDeleteRows(cell);
        return;
    }
    StripToolContext ctx = ToolContext();
    const StripToolResult result = RunStripEdit(
        doc_, ctx, [&](StripToolContext& c) { return StripToolPress(tool, toolState_, c, cell); });
    if (result.colorChange) ShowColorChange(*result.colorChange);
}

void COptView::ToolMove(zt::POINT previous, zt::POINT cell, bool leftButton) {
    // Moves change only the pending shape and the box.
    const StripToolContext ctx = ToolContext();
    StripToolMove(doc_.GetCurTool(), toolState_, ctx, previous, cell, leftButton);
}

void COptView::ToolRelease() {
    const int tool = doc_.GetCurTool();
    StripToolContext ctx = ToolContext();
    RunStripEdit(doc_, ctx, [&](StripToolContext& c) { return StripToolRelease(tool, toolState_, c); });
}

void COptView::ShowColorChange(const StripColorChange& change) {
    auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument());
    if (document == nullptr) return;
    // The dialog's result comes back to Send, which replaces in the box or the strip.
    document->ShowReplaceColorDlg(this, change.present.data(), static_cast<int>(change.present.size()), 0,
                                  change.inBox);
}

void COptView::CancelToolAction() {
    if (toolState_.idle) return;
    CancelStripToolAction(doc_.GetCurTool(), toolState_, drawTool_.get(), selectBox_.get());
    Redraw();
}

void COptView::CommitPendingAction() {
    if (toolState_.idle) return;
    if (doc_.GetCurTool() == kPointTool) {
        ToolRelease();
    } else {
        // The shape follows the pointer: it ends where the pointer last was.
        ToolPress(currentCell_);
    }
    Redraw();
}

void COptView::OnToolChanged() {
    CancelToolAction();
    toolState_.stamping = false;
    toolState_.anchorOffset = {0, 0};
}

}  // namespace korvane
