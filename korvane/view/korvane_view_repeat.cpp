// The pattern view's repeats (12, 13), row copy (31) and format brush (38): each event
// becomes a call of the tool's handler over the current layer; a press that writes the
// layer is one undo step of it, and every press of the format brush is one.

#include <span>
#include <vector>

#include "korvane/controls/color_num_list.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/view/core/repeat_tools.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"

namespace korvane {
namespace {

enum : int {
    kLinearRepeatTool = 12,
    kRectRepeatTool = 13,
    kRowCopyTool = 31,
    kFormatBrushTool = 38,
};

}  // namespace

void CKorvaneView::BindRepeatTools() {
    for (const int tool : {kLinearRepeatTool, kRectRepeatTool}) {
        tools_.Set(tool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
            RunBlockPress([&](BlockToolContext& c) { return RepeatPress(c, args.cell.x, args.cell.y); });
        });
        tools_.Set(tool, ToolEvent::kMove, [this, tool](const ToolEventArgs& args) {
            WithBlockContext([&](BlockToolContext& c) {
                // While masking is on the copies leave the codes the colour-stack panel lists.
                SelectBoxContext& box = c.box->Context();
                if ((doc_.GetModeBits() & kModeMaskColor) != 0 && colorStackDlg_ != nullptr) {
                    box.maskedCodes = colorStackDlg_->GetList()->GetCodes();
                }
                RepeatDrag(c, tool, args.cell.x, args.cell.y);
                box.maskedCodes = {};
            });
        });
    }

    tools_.Set(kRowCopyTool, ToolEvent::kPress, [this](const ToolEventArgs& args) {
        RunBlockPress([&](BlockToolContext& c) { return RowCopyPress(c, args.cell.x, args.cell.y); });
    });
    tools_.Set(kRowCopyTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        WithBlockContext([&](BlockToolContext& c) { RowCopyDrag(c, args.cell.y); });
    });

    tools_.Set(kFormatBrushTool, ToolEvent::kPress, [this](const ToolEventArgs&) {
        RunBlockPress([](BlockToolContext& c) { return FormatBrushPress(c); });
    });
    tools_.Set(kFormatBrushTool, ToolEvent::kMove, [this](const ToolEventArgs& args) {
        WithBlockContext([&](BlockToolContext& c) { FormatBrushDrag(c, args.cell.x, args.cell.y); });
    });
}

void CKorvaneView::CopyFormatBrush() {
    blockBuffers_.formatBrush =
        CaptureFormatBrush(*selectBox_, doc_.GetPlane(state_.currentLayer), doc_.GetWidth(), doc_.GetHeight());
}

void CKorvaneView::FreeFormatBrush() { blockBuffers_.formatBrush = {}; }

void CKorvaneView::CopySelectedBlock(std::vector<uint8_t>& cells, uint16_t& width, uint16_t& height) const {
    cells = cell_blocks::CopyBlock(selectBox_->GetCells(), doc_.GetWidth(), doc_.GetHeight(),
                                   doc_.GetPlane(0));
    const bool taken = !cells.empty();
    width = taken ? static_cast<uint16_t>(selectBox_->GetWidth()) : 0;
    height = taken ? static_cast<uint16_t>(selectBox_->GetHeight()) : 0;
}

}  // namespace korvane
