// The pattern view's row and column tools 16-21 and its border tools 28-30. A row or
// column click acts at once unless quick clicks are being collected; timer 4097 then
// applies the collected clicks together. Each run is one undo step of what it changed.

#include "korvane/app/korvane_document.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/row_col_tools.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/border_tools.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/row_col_batch.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

// Delete, insert empty and insert copied columns (16-18), then the same for rows (19-21).
constexpr int kFirstRowColTool = 16;
constexpr int kLastRowColTool = 21;

}  // namespace

void CKorvaneView::BindRowColTools() {
    for (int tool = kFirstRowColTool; tool <= kLastRowColTool; ++tool) {
        tools_.Set(tool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
            if (RowColPress(state_, args.pixel)) InsertDeleteAt(args.pixel, args.repeat);
        });
        // The double click stands for a second click: the batch waits for the timer,
        // which each double click starts afresh.
        tools_.Set(tool, ToolEvent::kDoubleClick, [this](const ToolEventArgs& args) {
            RowColDoubleClick(state_, args.pixel);
            SetTimer(kRowColTimer, kRowColTimerMs);
        });
    }

    for (const BorderTool tool : {BorderTool::kBorder, BorderTool::kTopBorder, BorderTool::kBottomBorder}) {
        tools_.Set(static_cast<int>(tool), ToolEvent::kPress, [this, tool](const ToolEventArgs& args) {
            const FillGrid grid = LayerFillGrid();
            if (grid.cells == nullptr) return;
            const auto* design = dynamic_cast<const CKorvaneDocument*>(GetDocument());
            const uint8_t code = design != nullptr ? design->GetCurColorCode() : 0;
            DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
            const FillResult result = BorderPress(grid, tool, args.cell.x, args.cell.y, code);
            if (result.step) edit.Commit(result.cells);
        });
    }
}

void CKorvaneView::OnRowColTimer() {
    KillTimer(kRowColTimer);
    const RowColBatch batch = TakeRowColBatch(state_);
    InsertDeleteAt(batch.pixel, batch.count);
    Repaint();
}

void CKorvaneView::InsertDeleteAt(zt::POINT pixel, int32_t repeat) {
    RowColRequest request;
    request.tool = doc_.GetCurTool();
    request.cell = PixelToCell(pixel.x, pixel.y);
    request.repeat = repeat;
    request.counts = ReadRowColCounts();
    request.keys = drawTool_->HeldKeys();
    request.stripView = StripView() != nullptr;
    const uint8_t parts = RowColToolParts(request);
    if (parts == 0) return;
    DocEdit edit(doc_, parts);
    if (korvane::RunRowColTool(doc_, request)) {
        edit.Commit();
    } else {
        edit.Cancel();
    }
}

}  // namespace korvane
