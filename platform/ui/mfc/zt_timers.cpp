#include "platform/ui/mfc/zt_timers.h"

#include <algorithm>
#include <wx/evtloop.h>
#include <wx/timer.h>

namespace zt::ui {

class ZtTimers::Timer : public wxTimer {
public:
    Timer(ZtTimers* owner, uint32_t id) : owner_(owner), id_(id) {}
    void Notify() override {
        // GTK runs its timers also while the program yields for some kinds of events
        // only (a long task letting its window paint). A tick then waits and fires once
        // afterwards, as a WM_TIMER waits in the queue.
        const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop != nullptr && loop->IsYielding() && !loop->IsEventAllowedInsideYield(wxEVT_CATEGORY_TIMER)) {
            if (!held_) {
                held_ = true;
                CallAfter([this] {
                    held_ = false;
                    if (IsRunning()) owner_->OnTimer(id_);
                });
            }
            return;
        }
        owner_->OnTimer(id_);
    }

private:
    ZtTimers* owner_;
    uint32_t id_;
    bool held_ = false;
};

ZtTimers::ZtTimers() = default;

ZtTimers::~ZtTimers() {
    for (auto& [id, timer] : timers_) timer->Stop();
}

void ZtTimers::SetTimer(uint32_t id, uint32_t ms) {
    auto& timer = timers_[id];
    if (!timer) timer = std::make_unique<Timer>(this, id);
    // Start restarts a running timer; wx takes an int interval.
    timer->Start(static_cast<int>(std::clamp<uint32_t>(ms, 1, 0x7FFFFFFF)), wxTIMER_CONTINUOUS);
}

bool ZtTimers::KillTimer(uint32_t id) {
    const auto it = timers_.find(id);
    if (it == timers_.end() || !it->second->IsRunning()) return false;
    it->second->Stop();
    return true;
}

bool ZtTimers::IsTimerRunning(uint32_t id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second->IsRunning();
}

}  // namespace zt::ui
