// The pattern view's fill, small-picture fill and block tools: each event becomes a
// call of the tool's handler over the current layer, and a press that writes the layer
// is one undo step of it.

#include <span>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_num_list.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/document/cell_clipboard.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/fill_tools.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/small_picture_fill.h"
#include "korvane/view/core/tool_action.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

enum : int {
    kPasteTool = 1,
    kRegionTool = 2,
    kFillTool = 11,
    kMoveTool = 22,
    kMultiCopyTool = 23,
    kSmallPictureTool = 24,
};

uint8_t CurrentCode(const zt::ui::ZtDocument* document) {
    // The cast also gives null for a null document, so no document and one of another kind both
    // yield code 0.
    const auto* design = dynamic_cast<const CKorvaneDocument*>(document);
    return design != nullptr ? design->GetCurColorCode() : 0;
}

bool SymmetricDrawing() {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && (frame->ViewFlags() & kViewMirrorDraw) != 0;
}

}  // namespace

void CKorvaneView::BindBlockTools() {
    tools_.Set(kFillTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        const FillGrid grid = LayerFillGrid();
        if (grid.cells == nullptr) return;
        // The grid points straight into the layer, so the edit has to be open before FillPress
        // writes. Without a step it is never committed and cancels itself on leaving the handler.
        DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
        const FillResult result =
            FillPress(grid, selectBox_->GetCells(), args.cell.x, args.cell.y, CurrentCode(GetDocument()),
                      TheToolSettings(), drawTool_->HeldKeys(),
                      [this](int32_t x, int32_t y, uint8_t clicked, uint8_t code) {
                          // Lets the fill stay inside a placed piece. It writes to the same
                          // current layer as the grid, so its changes belong to the edit opened
                          // above.
                          return FillInsidePiece(x, y, clicked, code);
                      });
        if (result.step) edit.Commit(result.cells);
    });

    tools_.Set(kSmallPictureTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        const FillGrid grid = LayerFillGrid();
        if (grid.cells == nullptr) return;
        RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock&) {
            // The press gets both the layer's grid and the preview canvas; only the layer is
            // covered by the edit.
            DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
            const FillResult result = SmallPicturePress(grid, selectBox_.get(), {state_.idle, state_.grabbed, canvas},
                                                        args.cell.x, args.cell.y, TheToolSettings());
            if (result.step) edit.Commit(result.cells);
            return false;
        });
    });
    tools_.Set(kSmallPictureTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        const FillGrid grid = LayerFillGrid();
        if (grid.cells == nullptr) return;
        RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock&) {
            SmallPictureMove(grid, selectBox_.get(), {state_.idle, state_.grabbed, canvas}, args.cell.x, args.cell.y);
            return false;
        });
    });

    // Shared by the region, move and multi-copy tools. The second function works out the cells the
    // drag reaches before RunOnCanvas prepares the canvas.
    const auto drag = [this](const ToolEventArgs& args) {
        WithBlockContext([&](BlockToolContext& c) { BlockDrag(c, args.cell.x, args.cell.y); },
                         [&](const BlockToolContext& c) { return BlockDragReach(c, args.cell.x, args.cell.y); });
    };
    for (const int tool : {kRegionTool, kMoveTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool](const ToolEventArgs& args) {
            // Goes through RunBoxPress so that the press which completes a box also triggers
            // OnBoxDrawn. Paste uses RunBlockPress and skips that follow-up.
            RunBoxPress([&](BlockToolContext& c) { return BlockPress(c, tool, args.cell.x, args.cell.y); });
        });
        tools_.Set(tool, ToolEvent::kMove, drag);
    }

    tools_.Set(kMultiCopyTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        RunBoxPress([&](BlockToolContext& c) { return MultiCopyPress(c, args.cell.x, args.cell.y); });
    });
    // Once copies are stamped the block no longer follows the pointer.
    tools_.Set(kMultiCopyTool, ToolEvent::kMove, [this, drag](const ToolEventArgs& args) {
        if (!state_.stamping) drag(args);
    });

    tools_.Set(kPasteTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        RunBlockPress([&](BlockToolContext& c) { return PastePress(c, CellClipboard(), args.cell.x, args.cell.y); });
    });
    tools_.Set(kPasteTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        WithBlockContext([&](BlockToolContext& c) { PasteDrag(c, CellClipboard(), args.cell.x, args.cell.y); },
                         [&](const BlockToolContext& c) {
                             return PasteDragReach(c, CellClipboard(), args.cell.x, args.cell.y);
                         });
    });
}

// The running action is cancelled first, and then the state that only made sense for the former
// tool is dropped.
void CKorvaneView::OnToolChanged() {
    CancelToolAction();
    state_.anchorOffset = {0, 0};
    state_.stamping = false;
    // The copied format belongs to tool 38 and is freed on a change to any other tool.
    if (doc_.GetCurTool() != 38) FreeFormatBrush();
    // The magic wand's region lives with its tool; its outline goes with it.
    if (doc_.GetCurTool() != 32 && wandRegion_ != nullptr) {
        wandRegion_.reset();
        Repaint();
    }
}

void CKorvaneView::SyncBoxContext() {
    SelectBoxContext& context = selectBox_->Context();
    // This span points into the document's own strip memory, so the context is refreshed before
    // use and does not keep a view of an earlier strip.
    context.rowRecords = {doc_.GetOptData(), doc_.GetOptSize()};
    context.hideEmptyRows = doc_.GetHideFlag() != 0;
    // A left-right flip turns the codes into their partners while the mirror pairs are on.
    const CMainFrame* frame = GetMainFrame();
    const bool pairs = frame != nullptr && (frame->GetDisplayFlags() & kUseMirrorPairs) != 0;
    // The table stays the frame's; null and a false mirrorReplace go together when the pairs are
    // off or there is no frame.
    context.mirrorPairs = pairs ? frame->GetMirrorPairs().data() : nullptr;
    context.mirrorReplace = pairs;
}

void CKorvaneView::SyncDrawContext() {
    // Has to come first: the hidden-row and mirror settings below are copied from the box's
    // context and would otherwise be those of an earlier event.
    SyncBoxContext();
    const SelectBoxContext& box = selectBox_->Context();
    DrawContext& context = drawTool_->Context();
    // While masking is on, the codes the colour-stack panel lists are never drawn over.
    const bool masking = (doc_.GetModeBits() & kModeMaskColor) != 0 && colorStackDlg_ != nullptr;
    // A pointer to the panel's own list and not a copy. Without the panel nothing is masked, even
    // with the mode bit set.
    context.maskedCodes = masking ? &colorStackDlg_->GetList()->GetCodes() : nullptr;
    context.stripRows = doc_.GetOptData();
    context.stripRowCount = doc_.GetHeight();
    context.hideEmptyRows = box.hideEmptyRows;
    context.symmetric = SymmetricDrawing();
    context.centreColumn = state_.centreColumn;
    context.mirrorReplace = box.mirrorReplace;
    context.mirrorPairs = box.mirrorPairs;
}

// The grid writes directly into the layer. Its cells are null when the current layer has no plane,
// which callers test before they open an edit.
FillGrid CKorvaneView::LayerFillGrid() {
    FillGrid grid{doc_.GetPlane(state_.currentLayer), doc_.GetWidth(), doc_.GetHeight(), {}};
    // Presses never land on rows the display leaves out.
    if (Rows().IsCollapsed()) grid.rowRecords = {doc_.GetOptData(), doc_.GetOptSize()};
    return grid;
}

// Runs one event of a block tool with everything it needs gathered in one context. Without a plane
// for the current layer neither function is called, so callers must start from a result that means
// nothing was done.
void CKorvaneView::WithBlockContext(const std::function<void(BlockToolContext&)>& handler,
                                    const std::function<DocRect(const BlockToolContext&)>& reach) {
    uint8_t* layer = doc_.GetPlane(state_.currentLayer);
    if (layer == nullptr) return;
    SyncBoxContext();
    // The context names the kept canvas, which RunOnCanvas makes for the event.
    BlockToolContext c{
        .box = selectBox_.get(),
        .layer = layer,
        .width = doc_.GetWidth(),
        .height = doc_.GetHeight(),
        .state = state_,
        .canvas = canvasGrid_,
        .buffers = blockBuffers_,
        .codeList = colorStackDlg_ != nullptr
                        ? std::span<const uint8_t>(colorStackDlg_->GetList()->GetCodes())
                        : std::span<const uint8_t>(),
        .currentCode = CurrentCode(GetDocument()),
        .pasteMode = doc_.GetCopyMode(),
        .symmetric = SymmetricDrawing(),
        .collapsedDisplay = (doc_.GetModeBits() & kModeSkipHidden) != 0,
        .pieceOutlined = PieceOutlined(),
        .keys = drawTool_->HeldKeys(),
    };
    // The reach is computed before the canvas is prepared, so that function must not rely on
    // c.rows, which is filled only inside the callback. Without one, RunOnCanvas gets no
    // rectangle.
    RunOnCanvas(reach ? std::optional<DocRect>(reach(c)) : std::nullopt, [&](std::vector<uint8_t>&, CodeBlock&) {
        c.rows = eventRows_;
        handler(c);
        return false;
    });
}

// For presses that may write the layer. The handler returns true to keep what it wrote; on false
// the copy is discarded and the layer stays as it was.
void CKorvaneView::RunBlockPress(const std::function<bool(BlockToolContext&)>& press) {
    WithBlockContext([&](BlockToolContext& c) {
        // The press writes a grid of its own; the cells it changed are stored as one step.
        std::vector<uint8_t> written(c.layer, c.layer + doc_.GetPlaneSize());
        // From here on the handler's writes go to the copy. It lives only until this callback
        // ends, so a handler must not hold on to c.layer.
        c.layer = written.data();
        if (press(c)) StoreCanvas(doc_, state_.currentLayer, written);
    });
}

void CKorvaneView::RunBoxPress(const std::function<bool(BlockToolContext&)>& press) {
    // Must be read before the press, which changes these flags. A first click starts from idle,
    // and the drop of a grabbed block has grabbed set, so neither counts as finishing a box.
    const bool finishesBox = !state_.idle && !state_.grabbed;
    RunBlockPress(press);
    if (finishesBox && state_.idle) OnBoxDrawn();
}

void CKorvaneView::OnBoxDrawn() {
    // Depends on Shift at the moment the box is finished, and runs whether or not empty rows are
    // being hidden.
    if (drawTool_->HeldKeys().shift) FillVNeckRun();
    if (doc_.GetHideFlag() == 0) return;
    // Only the strip is recorded, since the pattern plane is just read to find the empty rows.
    // Plane 0 decides this even when another layer is current.
    DocEdit edit(doc_, kUndoFlagStrip);
    if (HideEmptyBoxRows(*selectBox_, doc_.GetPlane(0), doc_.GetWidth(), doc_.GetHeight(),
                         {doc_.GetOptData(), doc_.GetOptSize()})) {
        edit.Commit();
    } else {
        // No row was changed, so no undo step is left behind.
        edit.Cancel();
    }
}

}  // namespace korvane
