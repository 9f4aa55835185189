/*
 * Exercises delivery of window-style messages to a target object through SendTo. The integer
 * parameters may carry plain numbers or a pointer, the target's return value goes back to the
 * sender, and a null target yields 0.
 */
#include "platform/win/messages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace messages_test {

// Reads lParam as a COPYDATASTRUCT pointer without looking at msg, so it may only be sent messages
// that carry one.
class Answering : public zt::MessageTarget {
public:
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override {
        const auto* cds = reinterpret_cast<const zt::COPYDATASTRUCT*>(lParam);
        // The length comes from cbData, so the data needs no terminating zero.
        received.assign(static_cast<const char*>(cds->lpData), cds->cbData);
        return static_cast<zt::LRESULT>(msg + wParam + cds->dwData);
    }
    std::string received;
};

TEST(Messages, SendToPassesPointersAndAnswers) {
    const char path[] = "/home/u/花型.sch";
    const zt::COPYDATASTRUCT cds{7, static_cast<uint32_t>(std::strlen(path)), path};
    Answering target;
    // The answer adds up all three numbers, 74 + 3 + 7 = 84, so a dropped one would show.
    EXPECT_EQ(zt::SendTo(&target, zt::WM_COPYDATA, 3, reinterpret_cast<zt::LPARAM>(&cds)),
              0x4A + 3 + 7);
    EXPECT_EQ(target.received, path);
    EXPECT_EQ(zt::SendTo(nullptr, zt::WM_COPYDATA, 3, reinterpret_cast<zt::LPARAM>(&cds)), 0);
}

TEST(Messages, RecorderKeepsEveryMessageInOrder) {
    zt::MessageRecorder recorder;
    EXPECT_EQ(zt::SendTo(&recorder, zt::WM_USER + 103, 5, -121), 0);
    EXPECT_EQ(zt::SendTo(&recorder, zt::WM_USER + 104, 0, 0), 0);
    ASSERT_EQ(recorder.sent.size(), 2u);
    EXPECT_EQ(recorder.sent[0].msg, 0x0400u + 103);
    EXPECT_EQ(recorder.sent[0].wParam, 5u);
    // A negative lParam must keep its sign.
    EXPECT_EQ(recorder.sent[0].lParam, -121);
    EXPECT_EQ(recorder.sent[1].msg, 0x0400u + 104);
}

}  // namespace messages_test
