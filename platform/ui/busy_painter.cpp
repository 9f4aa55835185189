#include "platform/ui/busy_painter.h"

#include <wx/evtloop.h>
#include <wx/window.h>

namespace zt::ui {

void BusyPainter::Paint(wxWindow& window) {
    constexpr std::chrono::milliseconds kInterval{100};
    const auto now = std::chrono::steady_clock::now();
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (now - last_ < kInterval || !window.IsShownOnScreen() || loop == nullptr) return;
    last_ = now;
    window.Refresh(false);
    // GTK may not have drawn yet when its frame clock is not due.
    window.Update();
    loop->YieldFor(wxEVT_CATEGORY_UI);
}

}  // namespace zt::ui
