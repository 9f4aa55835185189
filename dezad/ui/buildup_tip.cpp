/*
 * Keeps one tooltip object for the process and ties it to the program by two hooks: one supplies
 * the tip's text, the other takes messages from other programs. The hooks are set before the
 * window is made and emptied when the frame goes.
 */
#include "dezad/ui/buildup_tip.h"

#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_view.h"
#include "dezad/ui/main_frame.h"
#include "libs/zttip/zt_tooltip.h"

namespace dezad {

CZTTooltip& BuildupTip() {
    static CZTTooltip tip;
    return tip;
}

bool CreateBuildupTip(CMainFrame& frame) {
    CZTTooltip& tip = BuildupTip();
    tip.SetHooks({.tipText =
                      [](const zttip::tagToolInfo& tool, zttip::TipPoint client) {
                          CMainFrame* frame = TheMainFrame();
                          // Any other tool, or the view's own while there is no view, shows its
                          // stored text.
                          if (tool.id != kViewToolId || frame == nullptr || frame->GetView() == nullptr)
                              return tool.text;
                          return frame->GetView()->GetStitchTip(wxPoint(client.x, client.y));
                      },
                  .copyData = OnBuildupTipCopyData});
    if (!tip.Create(&frame, true)) return false;
    tip.SetCompanionLook();
    return true;
}

void ReleaseBuildupTip() { BuildupTip().SetHooks({}); }

void OnBuildupTipCopyData(uint32_t dwData, std::span<const uint8_t> bytes) {
    CMainFrame* frame = TheMainFrame();
    if (frame == nullptr) return;
    // The bits are independent: 1 raises the window and jumps, 3 jumps without raising it.
    if ((dwData & 2) == 0) {
        frame->ShowMaximised();
        frame->Raise();
    }
    if (bytes.empty()) return;
    if ((dwData & 1) != 0) {
        // A control line: 16 bits, little-endian; shorter data says nothing.
        if (bytes.size() >= 2 && frame->GetView() != nullptr) frame->GetView()->GoToLine(bytes[0] | bytes[1] << 8);
        return;
    }
    frame->OpenProjectMessage(bytes);
}

}  // namespace dezad
