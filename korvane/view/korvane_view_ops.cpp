// The pattern view's operations that other windows start: the narrowing separation,
// the shadow, the slides and the scaling of the selection. The work is GUI-free
// (korvane/view/core); each change is one edit of the document, which repaints the views.

#include <span>

#include "korvane/app/korvane_document.h"
#include "korvane/controls/color_num_list.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/slide_draw_dlg.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/view/core/narrowing_separation.h"
#include "korvane/view/core/scale_block.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/slide_cells.h"
#include "korvane/view/korvane_view.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr uint8_t kPlaceBlockTool = 27;

}  // namespace

void CKorvaneView::SeparateNarrowing() {
    if (!selectBox_->IsValid() || state_.currentLayer != 0 || StripView() == nullptr) return;
    std::span<const uint8_t> filter;
    if (colorStackDlg_ != nullptr) filter = colorStackDlg_->GetList()->GetCodes();
    if (korvane::SeparateNarrowing(doc_, selectBox_->GetRect(), filter).stopped)
        zt::MessageBox("超出画布范围", "信息", zt::MB_OK | zt::MB_ICONEXCLAMATION);
}

void CKorvaneView::ApplyShadow(const ShadowTable& table, const ShadowParams& params) {
    std::optional<zt::RECT> box;
    if (selectBox_->IsValid()) box = selectBox_->GetRect();
    korvane::ApplyShadow(doc_, box, table, params);
}

void CKorvaneView::SlideCells(int direction) {
    if (!selectBox_->IsValid()) return;
    SlideExclusion excluded;
    if (auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument())) {
        if (CSlideDrawDlg* dialog = document->GetSlideDrawDlg())
            excluded = [dialog](uint8_t code) { return dialog->IsExcluded(code); };
    }
    korvane::SlideCells(doc_, state_.currentLayer, selectBox_->GetRect(), static_cast<SlideDirection>(direction),
                        excluded);
}

void CKorvaneView::SlideCellsLeft() { SlideCells(static_cast<int>(SlideDirection::kLeft)); }
void CKorvaneView::SlideCellsRight() { SlideCells(static_cast<int>(SlideDirection::kRight)); }
void CKorvaneView::SlideCellsUp() { SlideCells(static_cast<int>(SlideDirection::kUp)); }
void CKorvaneView::SlideCellsDown() { SlideCells(static_cast<int>(SlideDirection::kDown)); }

void CKorvaneView::ScaleSelection(int width, int height) {
    if (!selectBox_->IsValid()) {
        zt::MessageBox("未选择区域", "信息", zt::MB_OK);
        return;
    }
    // A size of 0 has no ratio to sample by.
    if (width <= 0 || height <= 0) return;
    doc_.SetPrevTool(doc_.GetCurTool());
    doc_.SetCurTool(kPlaceBlockTool);
    const std::vector<uint8_t> block =
        cell_blocks::CopyBlock(selectBox_->GetCells(), doc_.GetWidth(), doc_.GetHeight(),
                               doc_.GetPlane(state_.currentLayer));
    blockBuffer_ = ScaleBlock(block, selectBox_->GetWidth(), selectBox_->GetHeight(), width, height);
    blockBufferSize_ = {width, height};
    // A scaled block brings no strip rows of an earlier module along.
    modulePath_.clear();
}

}  // namespace korvane
