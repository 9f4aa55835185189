// The main frame's side of the tip window: its creation with the named pictures, the
// texts of the tools the program registers, and when a tool may arm.

#include "korvane/frame/child_frame.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/frame/tip_images.h"
#include "korvane/view/core/pattern_tip.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

// With the tips switched off (display bit 0) only the two tool bars keep theirs.
bool MayArmTool(const zttip::tagToolInfo& tool, uint32_t displayFlags) {
    if ((displayFlags & kShowTips) != 0) return true;
    return tool.text == kColorToolBarTipText || tool.text == kPaintToolBarTipText;
}

}  // namespace

bool CMainFrame::CreateTip() {
    tip_->SetHooks({.tipText = [this](const zttip::tagToolInfo& tool, zttip::TipPoint client) { return TipText(tool, client); },
                    .relayPolicy = [this](const zttip::tagToolInfo& tool) { return MayArmTool(tool, GetDisplayFlags()); },
                    .copyData = [this](uint32_t dwData, std::span<const uint8_t> bytes) { OnCopyData(dwData, bytes); },
                    .loadResource = LoadTipImage});
    if (!tip_->Create(this, true)) return false;
    colorBar_->RegisterTip(*tip_);
    paintBar_->RegisterTip(*tip_);
    // The stitch symbols and the numbers the tips' mark-up shows, by name.
    constexpr zt::COLORREF kMask = 0xFF00FF;
    for (uint32_t i = 0; i < 256; ++i) {
        tip_->AddImage("stitch" + std::to_string(i), kStitchImageFirst + i, 1, kMask);
        tip_->AddImage("num" + std::to_string(i), kNumberImageFirst + i, 1, kMask);
    }
    return true;
}

std::string CMainFrame::TipText(const zttip::tagToolInfo& tool, zttip::TipPoint client) const {
    if (tool.text == kColorToolBarTipText) return colorBar_->GetTipText(wxPoint(client.x, client.y));
    if (tool.text == kPaintToolBarTipText) return paintBar_->GetTipText(client.x, client.y);
    // The views' tips come from the active design's views; without one no view is asked
    // and the point stands as it is.
    const auto* child = dynamic_cast<const CChildFrame*>(GetActiveChildFrame());
    if (tool.text == kPatternViewTipText) {
        const auto* view = child != nullptr ? PatternViewOf(child->Document()) : nullptr;
        if (view != nullptr) return view->GetTipText(wxPoint(client.x, client.y));
        TipInfo none;
        none.cell = {client.x, client.y};
        return PatternTipText(none);
    }
    if (tool.text == kOptViewTipText) {
        const auto* view = child != nullptr ? StripViewOf(child->Document()) : nullptr;
        if (view == nullptr) return StripTipText({client.x, client.y}, 0, {0, 0}, "");
        wxPoint cell(client.x, client.y);
        int width = 0, height = 0;
        const int value = view->GetTipInfo(cell, width, height);
        return StripTipText({cell.x, cell.y}, value, {width, height}, view->GetCellText(cell.x, cell.y));
    }
    return tool.text;
}

}  // namespace korvane
