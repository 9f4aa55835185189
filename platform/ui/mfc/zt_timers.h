#pragma once
// Window timers with ids, as SetTimer/KillTimer/OnTimer of a window: each id is one
// periodic timer; setting an id again restarts it with the new interval.

#include <cstdint>
#include <map>
#include <memory>

class wxTimer;

namespace zt::ui {

class ZtTimers {
public:
    ZtTimers();
    virtual ~ZtTimers();
    ZtTimers(const ZtTimers&) = delete;
    ZtTimers& operator=(const ZtTimers&) = delete;

    // Starts timer `id` to fire every `ms` milliseconds (at least 1), restarting it when
    // it runs already.
    void SetTimer(uint32_t id, uint32_t ms);
    // Stops timer `id`; false when it was not running.
    bool KillTimer(uint32_t id);
    bool IsTimerRunning(uint32_t id) const;

protected:
    // Called on the GUI thread each time timer `id` fires. While the program yields for
    // some kinds of events only, not timers, a tick waits and comes once afterwards.
    virtual void OnTimer(uint32_t id) = 0;

private:
    class Timer;
    // A stopped timer is kept, not deleted: KillTimer may be called from its own OnTimer.
    std::map<uint32_t, std::unique_ptr<Timer>> timers_;
};

}  // namespace zt::ui
