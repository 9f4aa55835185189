// The pattern view's magic wand (tool 32) and its rotate (35) and stretch (36) tools:
// each event becomes a call of the tool's handler over the current layer, and a press
// that writes the layer is one undo step of it.

#include "korvane/document/doc_edit.h"
#include "korvane/edit/tool_settings.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/rotate_stretch.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/primitives.h"

namespace korvane {
namespace {

enum : int {
    kWandTool = 32,
    kRotateTool = 35,
    kStretchTool = 36,
};

bool RotateClearsSource() { return TheToolSettings().g_bRotateClear != 0; }

}  // namespace

void CKorvaneView::BindWandTools() {
    // The wand works on every row of the layer, hidden or not.
    const auto wandContext = [this](std::vector<uint8_t>& canvas) {
        return WandToolContext{
            wandRegion_.get(),
            {doc_.GetPlane(state_.currentLayer), doc_.GetWidth(), doc_.GetHeight(), {}},
            state_,
            canvas};
    };
    tools_.Set(kWandTool, ToolEvent::kPress, [this, wandContext](const ToolEventArgs& args) {
        RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock&) {
            WandToolContext c = wandContext(canvas);
            if (c.region == nullptr || c.layer.cells == nullptr) return false;
            // Taken before a drop writes the layer; dropped when the press only selected.
            DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
            if (WandPress(c, args.cell.x, args.cell.y)) {
                edit.Commit();
            } else {
                edit.Cancel();
            }
            return false;
        });
    });
    tools_.Set(kWandTool, ToolEvent::kMove, [this, wandContext](const ToolEventArgs& args) {
        RunOnCanvas([&](std::vector<uint8_t>& canvas, CodeBlock&) {
            WandToolContext c = wandContext(canvas);
            WandMove(c, args.cell.x, args.cell.y);
            return false;
        });
    });

    for (const int tool : {kRotateTool, kStretchTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this, tool](const ToolEventArgs& args) {
            RunBoxPress(
                [&](BlockToolContext& c) { return BlockPress(c, tool, args.cell.x, args.cell.y); });
        });
    }
    tools_.Set(kRotateTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        WithBlockContext([&](BlockToolContext& c) {
            RotateDrag(c, args.cell.x, args.cell.y, RotateClearsSource());
        });
    });
    tools_.Set(kStretchTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        WithBlockContext([&](BlockToolContext& c) { StretchDrag(c, args.cell.x, args.cell.y); });
    });
}

void CKorvaneView::OnResetWand() {
    wandRegion_ = std::make_unique<CWandRegion>();
    state_.idle = true;
    Repaint();
}

void CKorvaneView::RotateSelection(double angle) {
    // A pending action ends before the turn.
    CancelToolAction();
    WithBlockContext([&](BlockToolContext& c) {
        DocEdit edit(doc_, LayerUndoFlag(state_.currentLayer));
        if (korvane::RotateSelection(c, angle, RotateClearsSource())) {
            edit.Commit();
        } else {
            edit.Cancel();
        }
    });
    Repaint();
}

void CKorvaneView::DrawWandOutline(draw::Raster& raster, const ViewMetrics& m) const {
    if (wandRegion_ == nullptr || doc_.GetCurTool() != kWandTool) return;
    const int s = CellSizeOf(m);
    const draw::Pen white{.color = draw::kWhite};
    for (const zt::POINT& cell : wandRegion_->OutlineCells()) {
        const WandOutlineMark mark = OutlineMark(cell, m.height, m.scrollX, m.scrollY, s);
        const int32_t w = mark.rect.right - mark.rect.left, h = mark.rect.bottom - mark.rect.top;
        if (mark.corner == 0) {
            draw::FillRect(raster, mark.rect.left, mark.rect.top, w, h, draw::kWhite);
        } else {
            // The corners are quarters of a corner × corner ellipse.
            draw::DrawRoundRect(raster, mark.rect.left, mark.rect.top, w, h, mark.corner / 2,
                                white);
        }
    }
}

}  // namespace korvane
