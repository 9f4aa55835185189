#include "platform/ipc/mailbox_send_serving.h"

#include <gtest/gtest.h>
#include <atomic>
#include <poll.h>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

namespace mailbox_send_serving_test {

using zt::MailboxReceiver;
using zt::SendResult;
using Bytes = std::vector<uint8_t>;

// A receiver served by a thread of its own. Each message it gets is answered by sending
// (dwData + 1, same bytes) back to `replyTo` first; its answer is that send's result
// plus 100, or -1 when that send failed.
class EchoPeer {
public:
    EchoPeer(const char* name, const char* replyTo, int innerTimeoutMs) {
        listening_ = receiver_.Listen(name);
        thread_ = std::thread([this, replyTo, innerTimeoutMs] {
            const auto handler = [&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
                const auto* p = static_cast<const uint8_t*>(m.lpData);
                int32_t inner = 0;
                const SendResult r = zt::MailboxSend(replyTo, m.dwData + 1, Bytes(p, p + m.cbData), &inner,
                                                     innerTimeoutMs);
                return r == SendResult::Delivered ? inner + 100 : -1;
            };
            while (!stop_) {
                pollfd p{receiver_.Fd(), POLLIN, 0};
                if (poll(&p, 1, 20) > 0) receiver_.HandlePending(handler);
            }
        });
    }
    ~EchoPeer() {
        stop_ = true;
        thread_.join();
    }
    bool Listening() const { return listening_; }

private:
    MailboxReceiver receiver_;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class MailboxSendServingTest : public ::testing::Test {
protected:
    zt_test::TempFolder t;
    zt_test::ScopedEnv env{"XDG_RUNTIME_DIR", t.Path()};
};

TEST_F(MailboxSendServingTest, AnswersTheReceiverThatSendsBackWhileWeWait) {
    MailboxReceiver own;
    ASSERT_TRUE(own.Listen("Korvane-test"));
    EchoPeer peer("Stovik-test", "Korvane-test", 2000);
    ASSERT_TRUE(peer.Listening());

    struct Got { uint32_t dwData; Bytes bytes; std::thread::id thread; };
    std::vector<Got> got;
    const zt::ServedMailbox served[] = {{&own, [&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
                                             const auto* p = static_cast<const uint8_t*>(m.lpData);
                                             got.push_back({m.dwData, Bytes(p, p + m.cbData), std::this_thread::get_id()});
                                             return 7;
                                         }}};
    int32_t result = 0;
    const Bytes payload{'x'};
    EXPECT_EQ(zt::MailboxSendServing("Stovik-test", 1, payload, served, &result, 3000), SendResult::Delivered);
    EXPECT_EQ(result, 107);  // the peer's own send to us came back with our 7
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dwData, 2u);
    EXPECT_EQ(got[0].bytes, payload);
    EXPECT_EQ(got[0].thread, std::this_thread::get_id());
}

TEST_F(MailboxSendServingTest, PlainSendWouldLeaveThePeerWaiting) {
    // The fault the serving send removes: while we wait without serving, the peer's send
    // to us cannot be handled and runs into its time-out.
    MailboxReceiver own;
    ASSERT_TRUE(own.Listen("Korvane-test"));
    EchoPeer peer("Stovik-test", "Korvane-test", 200);
    ASSERT_TRUE(peer.Listening());
    int32_t result = 0;
    EXPECT_EQ(zt::MailboxSend("Stovik-test", 1, Bytes{'x'}, &result, 3000), SendResult::Delivered);
    EXPECT_EQ(result, -1);
}

TEST_F(MailboxSendServingTest, SameOutcomesAsThePlainSend) {
    MailboxReceiver own;
    ASSERT_TRUE(own.Listen("Korvane-test"));
    const zt::ServedMailbox served[] = {{&own, [](const zt::COPYDATASTRUCT&) -> zt::LRESULT { return 0; }}};
    EXPECT_EQ(zt::MailboxSendServing("nobody", 0, {}, served), SendResult::NoReceiver);
    EXPECT_EQ(zt::MailboxSendServing("Korvane-test", 0, Bytes(zt::kMailboxMaxPayload + 1), served),
              SendResult::Refused);

    // A receiver that never answers: the time-out holds even while we serve.
    MailboxReceiver silent;
    ASSERT_TRUE(silent.Listen("silent"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(zt::MailboxSendServing("silent", 0, Bytes{1}, served, nullptr, 200), SendResult::TimedOut);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(190));
    EXPECT_LT(took, std::chrono::seconds(2));
}

}  // namespace mailbox_send_serving_test
