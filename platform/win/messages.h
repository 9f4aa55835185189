#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/types.h"

// Window messages inside one program: senders talk to a MessageTarget instead of a window.
namespace zt {

inline constexpr uint32_t WM_USER = 0x0400;
inline constexpr uint32_t WM_COPYDATA = 0x004A;

// In-process form of a copy-data message: lpData points into the sender's memory.
struct COPYDATASTRUCT {
    uint32_t dwData;
    uint32_t cbData;
    const void* lpData;
};

class MessageTarget {
public:
    virtual ~MessageTarget();
    virtual LRESULT Send(uint32_t msg, WPARAM wParam, LPARAM lParam) = 0;
};

// Sends to target; a null target (nobody listening) answers 0.
LRESULT SendTo(MessageTarget* target, uint32_t msg, WPARAM wParam, LPARAM lParam);

// Records every message it receives and answers 0.
class MessageRecorder : public MessageTarget {
public:
    struct Message {
        uint32_t msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    LRESULT Send(uint32_t msg, WPARAM wParam, LPARAM lParam) override;

    std::vector<Message> sent;
};

}  // namespace zt
