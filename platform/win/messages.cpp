/*
 * Delivers a message as a direct call on the target, so the answer is there when SendTo returns.
 */
#include "platform/win/messages.h"

namespace zt {

MessageTarget::~MessageTarget() = default;

LRESULT SendTo(MessageTarget* target, uint32_t msg, WPARAM wParam, LPARAM lParam) {
    return target ? target->Send(msg, wParam, lParam) : 0;
}

LRESULT MessageRecorder::Send(uint32_t msg, WPARAM wParam, LPARAM lParam) {
    sent.push_back({msg, wParam, lParam});
    return 0;
}

}  // namespace zt
