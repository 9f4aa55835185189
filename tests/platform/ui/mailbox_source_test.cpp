#include "platform/ui/mailbox_source.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/gui_harness.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/temp_folder.h"

namespace mailbox_source_test {

using zt::SendResult;
using zt::ui::MailboxSource;
using Bytes = std::vector<uint8_t>;
// A receiver that waited on a sender would lose the sender's whole patience; half of it
// leaves room for a busy machine's scheduling.
constexpr auto kNoWaiting = zt::kMailboxSenderPatience / 2;

using Peer = zt_test::MailboxPeer;

struct Got {
    uint32_t dwData;
    Bytes bytes;
    bool onGuiThread;
    bool senderWaiting;  // the sender had not reported its result yet
};

class MailboxSourceTest : public ::testing::Test {
protected:
    static Got Record(const zt::COPYDATASTRUCT& m, Peer* peer) {
        const auto* p = static_cast<const uint8_t*>(m.lpData);
        return {m.dwData, Bytes(p, p + m.cbData), wxThread::IsMain(),
                peer == nullptr || peer->Output().find("sent") == std::string::npos};
    }

    zt_test::TempFolder t;
    zt_test::ScopedEnv env{"XDG_RUNTIME_DIR", t.Path()};
};

TEST_F(MailboxSourceTest, MessageFromAnotherProgramIsHandledOnTheGuiThreadBeforeItsSendReturns) {
    MailboxSource source;
    ASSERT_TRUE(source.Listen("CZTTooltip"));
    std::vector<Got> got;
    Peer* peerPtr = nullptr;
    ASSERT_TRUE(source.Start([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
        got.push_back(Record(m, peerPtr));
        return 4242;
    }));
    Peer peer({"-", "CZTTooltip", "1", "x", "3000"});
    peerPtr = &peer;
    ASSERT_TRUE(peer.Started());
    ASSERT_TRUE(zt_test::PumpUntil([&] { return peer.Printed("sent 0 4242"); }, 5000)) << peer.Output();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dwData, 1u);
    EXPECT_EQ(got[0].bytes, Bytes{'x'});
    EXPECT_TRUE(got[0].onGuiThread);
    EXPECT_TRUE(got[0].senderWaiting);
}

TEST_F(MailboxSourceTest, SendersWaitUntilTheSourceStarts) {
    MailboxSource source;
    ASSERT_TRUE(source.Listen("CZTKnitTip"));
    Peer peer({"-", "CZTKnitTip", "7", "ab", "4000"});
    ASSERT_TRUE(peer.Started());
    zt_test::PumpFor(300);
    EXPECT_EQ(peer.Output(), "");  // connected and waiting, not refused

    std::vector<Got> got;
    ASSERT_TRUE(source.Start([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
        got.push_back(Record(m, nullptr));
        return 3;
    }));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return peer.Printed("sent 0 3"); }, 5000)) << peer.Output();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, (Bytes{'a', 'b'}));

    // Closed: the name is free again and a sender finds nobody.
    source.Close();
    EXPECT_FALSE(zt::MailboxExists("CZTKnitTip"));
    Peer late({"-", "CZTKnitTip", "7", "ab", "1000"});
    EXPECT_TRUE(zt_test::PumpUntil([&] { return late.Printed("sent 1 0"); }, 3000)) << late.Output();
}

TEST_F(MailboxSourceTest, TwoProgramsSendingToEachOtherDoNotDeadlock) {
    // The peer sends (1, "x") to us. While it waits for our answer, our handler sends
    // (10, "y") to the peer, whose handler sends (11, "y") back to us while we wait in
    // our own send. Each side must serve its mailbox while it waits.
    MailboxSource source;
    ASSERT_TRUE(source.Listen("Korvane-gui"));
    std::vector<Got> got;
    SendResult inner = SendResult::NoReceiver;
    int32_t innerResult = 0;
    ASSERT_TRUE(source.Start([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
        got.push_back(Record(m, nullptr));
        if (m.dwData == 11) return 7;
        inner = zt::ui::SendCopyData("Stovik-peer", 10, Bytes{'y'}, 3000, &innerResult);
        return innerResult + 1;
    }));
    Peer peer({"Stovik-peer", "Korvane-gui", "1", "x", "3000"});
    ASSERT_TRUE(peer.Started());
    // 7 from us, +100 by the peer's handler, +1 by ours.
    ASSERT_TRUE(zt_test::PumpUntil([&] { return peer.Printed("sent 0 108"); }, 8000)) << peer.Output();
    EXPECT_EQ(inner, SendResult::Delivered);
    EXPECT_EQ(innerResult, 107);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].dwData, 1u);
    EXPECT_EQ(got[1].dwData, 11u);
    EXPECT_EQ(got[1].bytes, Bytes{'y'});
    EXPECT_TRUE(got[1].onGuiThread);
}

TEST_F(MailboxSourceTest, StoppedSourceIsNotServedDuringASend) {
    // Only started sources are served while we send: a stopped one keeps its senders
    // waiting, here until the peer's own time-out.
    MailboxSource source;
    ASSERT_TRUE(source.Listen("Korvane-gui"));
    int handled = 0;
    ASSERT_TRUE(source.Start([&](const zt::COPYDATASTRUCT&) -> zt::LRESULT { return ++handled; }));
    source.Stop();
    EXPECT_FALSE(source.IsStarted());
    Peer peer({"Stovik-peer", "Korvane-gui", "-", "", "300"});
    ASSERT_TRUE(zt_test::PumpUntil([&] { return peer.Printed("listening"); }, 3000));
    int32_t result = 0;
    EXPECT_EQ(zt::ui::SendCopyData("Stovik-peer", 1, Bytes{'x'}, 3000, &result), SendResult::Delivered);
    EXPECT_EQ(result, -1);  // the peer's send to us timed out
    EXPECT_EQ(handled, 0);
}

TEST_F(MailboxSourceTest, TwentySilentSendersHoldNeitherAMessageNorTheEventLoop) {
    using Clock = std::chrono::steady_clock;
    MailboxSource source;
    ASSERT_TRUE(source.Listen("CZTTooltip"));
    std::vector<Got> got;
    ASSERT_TRUE(source.Start([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
        got.push_back(Record(m, nullptr));
        return 5;
    }));
    // The loop's pulse: the longest pause between two ticks of a 10 ms timer.
    Clock::time_point lastTick = Clock::now();
    Clock::duration longestPause{};
    wxTimer pulse;
    pulse.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        longestPause = std::max(longestPause, Clock::now() - lastTick);
        lastTick = Clock::now();
    });
    pulse.Start(10);

    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    (t / "mailbox/CZTTooltip").copy(addr.sun_path, sizeof addr.sun_path - 1);
    std::vector<int> silent;
    for (int i = 0; i < 20; ++i) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A full queue waits for the loop to take the ones before.
        while (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 &&
               errno == EAGAIN)
            zt_test::PumpFor(5);
        silent.push_back(fd);
    }
    zt_test::PumpFor(50);

    Clock::duration took{};
    int32_t result = 0;
    SendResult sent = SendResult::NoReceiver;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        const auto start = Clock::now();
        sent = zt::MailboxSend("CZTTooltip", 4, Bytes{'o', 'k'}, &result, 3000);
        took = Clock::now() - start;
        done = true;
    });
    const bool answered = zt_test::PumpUntil([&] { return done.load(); }, 5000);
    sender.join();
    ASSERT_TRUE(answered);
    EXPECT_EQ(sent, SendResult::Delivered);
    EXPECT_EQ(result, 5);
    EXPECT_LT(took, kNoWaiting);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, (Bytes{'o', 'k'}));

    // Their time runs out: each is closed unhandled, and the loop never paused long.
    const auto closed = [&] {
        return std::all_of(silent.begin(), silent.end(), [](int fd) {
            uint8_t b;
            return recv(fd, &b, 1, 0) == 0;
        });
    };
    EXPECT_TRUE(zt_test::PumpUntil(closed, 3000));
    EXPECT_LT(longestPause, kNoWaiting);
    EXPECT_EQ(got.size(), 1u);
    for (const int fd : silent) close(fd);
}

}  // namespace mailbox_source_test
