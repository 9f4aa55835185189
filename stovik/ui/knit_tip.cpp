#include "stovik/ui/knit_tip.h"

#include <wx/weakref.h>

#include "libs/zttip/zt_tooltip.h"
#include "stovik/ui/app_messages.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/main_frame.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

constexpr uint32_t kShowDelayKind = 3;
constexpr uint32_t kHideDelayKind = 2;
constexpr uint32_t kShowDelayMs = 500;
constexpr uint32_t kHideDelayMs = 5000;

wxWeakRef<CMainFrame>& Frame() {
    static wxWeakRef<CMainFrame> frame;
    return frame;
}

// The view's last reported mouse position.
wxPoint& LastMove() {
    static wxPoint last(-1, -1);
    return last;
}

}  // namespace

CZTTooltip& KnitTip() {
    static CZTTooltip tip;
    return tip;
}

void OnViewMouseMove(int x, int y) {
    if (LastMove() == wxPoint(x, y)) return;
    LastMove() = wxPoint(x, y);
    CStovikView* view = FindStovikView();
    if (view == nullptr) return;
    // The tip hides, takes the cell's text and shows after the delay if the cursor
    // is still over the view.
    wxMouseEvent move(wxEVT_MOTION);
    move.SetEventObject(view);
    move.m_x = x;
    move.m_y = y;
    KnitTip().RelayEvent(move);
}

bool CreateKnitTip(CMainFrame& frame) {
    Frame() = &frame;
    CZTTooltip& tip = KnitTip();
    tip.SetDelayTime(kShowDelayKind, kShowDelayMs);
    tip.SetDelayTime(kHideDelayKind, kHideDelayMs);
    tip.SetHooks({.tipText =
                      [](const zttip::tagToolInfo& tool, zttip::TipPoint client) {
                          const CStovikView* view = FindStovikView();
                          return view != nullptr ? view->GetCellText(client.x, client.y) : tool.text;
                      },
                  .copyData = OnKnitTipCopyData,
                  // The view reports its moves itself, active or not.
                  .hasActiveWindow = [] { return true; }});
    if (!tip.Create(&frame, true)) return false;
    tip.SetCompanionLook();
    return true;
}

void OnKnitTipCopyData(uint32_t dwData, std::span<const uint8_t> bytes) {
    if ((dwData & 2) == 0) {
        if (CMainFrame* frame = Frame().get()) {
            frame->ActivateFrame();
            frame->Raise();
        }
    }
    if (bytes.empty()) return;
    if ((dwData & 1) != 0) {
        // A control line: 16 bits, little-endian; shorter data says nothing.
        if (bytes.size() < 2) return;
        if (CDialogPanel* panel = FindPanel()) panel->GoToRow(bytes[0] | bytes[1] << 8);
        return;
    }
    OpenProjectMessage(bytes);
}

}  // namespace stovik
