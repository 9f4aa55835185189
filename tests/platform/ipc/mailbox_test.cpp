/*
 * Checks the mailbox that carries messages of a 32-bit number and some bytes over Unix stream
 * sockets and returns a 32-bit answer on the same connection. The receiving side is a
 * MailboxReceiver; the sending side is zt::MailboxSend or RawClient, which puts chosen bytes on
 * the wire. Within one process nothing is handled until the test calls HandlePending, so a test
 * can line up connections and data first. Where a send has to return with an answer, the receiver
 * runs in a child process. The fixture points XDG_RUNTIME_DIR at a temporary folder, so the socket
 * files of a test stay its own.
 */
#include "platform/ipc/mailbox.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace mailbox_test {

using zt::MailboxReceiver;
using zt::SendResult;
using Bytes = std::vector<uint8_t>;
// A receiver that waited on a sender would lose the sender's whole patience; half of it
// leaves room for a busy machine's scheduling.
constexpr auto kNoWaiting = zt::kMailboxSenderPatience / 2;

struct Received {
    uint32_t dwData;
    Bytes bytes;
};

// A handler that keeps what it was given and answers `answer`.
MailboxReceiver::Handler Recorder(std::vector<Received>* got, zt::LRESULT answer) {
    // Holds a bare pointer to the vector, which must outlive the handler. The bytes are copied, so
    // later checks do not depend on the receiver's buffer.
    return [got, answer](const zt::COPYDATASTRUCT& m) {
        const auto* p = static_cast<const uint8_t*>(m.lpData);
        got->push_back({m.dwData, Bytes(p, p + m.cbData)});
        return answer;
    };
}

// Talks to a mailbox socket by hand, as any other program could.
class RawClient {
public:
    explicit RawClient(const std::string& path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // string::copy writes no terminator. The address was zeroed and its last byte is left
        // alone, so the path ends in a zero even when it has to be cut.
        path.copy(addr.sun_path, sizeof addr.sun_path - 1);
        timeval tv{2, 0};  // a reply that never comes fails the test instead of hanging it
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // Connecting to a listening socket succeeds as soon as it is queued, before the receiver
        // accepts it. That lets a test connect first and call HandlePending afterwards in the same
        // thread.
        connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { close(fd_); }

    bool Connected() const { return connected_; }
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // test program. A partial write counts as failed.
    bool Write(const Bytes& b) { return send(fd_, b.data(), b.size(), MSG_NOSIGNAL) == ssize_t(b.size()); }
    // Closes the sending half only: the receiver sees the end of the data, and its answer can
    // still be read.
    void EndWriting() { shutdown(fd_, SHUT_WR); }
    // The receiver closed the connection without an answer (false after 2 s of nothing).
    bool SeesClose() {
        uint8_t b;
        // recv gives 0 for an orderly close, 1 for a byte that arrived and -1 for the time-out, so
        // the last two both count as not closed.
        return recv(fd_, &b, 1, 0) == 0;
    }
    // Everything the receiver sent until it closed.
    Bytes ReadAll() {
        // Stops at the close, at an error or after 2 seconds of silence; what arrived before that
        // is kept.
        Bytes all;
        uint8_t buf[64];
        ssize_t n;
        while ((n = recv(fd_, buf, sizeof buf, 0)) > 0) all.insert(all.end(), buf, buf + n);
        return all;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// Builds a message as it travels: dwData and length, four bytes each with the low byte first, then
// the body. Frame(1, 2, {0x34, 0x12}) gives 01 00 00 00 02 00 00 00 34 12. The length is a
// separate argument so that a test can announce more than it sends.
Bytes Frame(uint32_t dwData, uint32_t length, const Bytes& body) {
    Bytes f = {uint8_t(dwData), uint8_t(dwData >> 8), uint8_t(dwData >> 16), uint8_t(dwData >> 24),
               uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)};
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

class Mailbox : public ::testing::Test {
protected:
    std::string SocketPath(const std::string& name) const { return t / ("mailbox/" + name); }

    // Must stay above env, whose initialiser uses the folder's path; members are built in the
    // order they are declared.
    zt_test::TempFolder t;
    zt_test::ScopedEnv env{"XDG_RUNTIME_DIR", t.Path()};
};

TEST_F(Mailbox, FrameAndAnswerOnTheWire) {
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTTooltip"));
    RawClient c(SocketPath("CZTTooltip"));
    ASSERT_TRUE(c.Connected());
    ASSERT_TRUE(c.Write({0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}));

    std::vector<Received> got;
    r.HandlePending(Recorder(&got, -2));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dwData, 7u);
    EXPECT_EQ(got[0].bytes, (Bytes{'a', 'b', 'c'}));
    // The answer has the byte order of the header: -2 is 0xFFFFFFFE, sent as FE FF FF FF.
    EXPECT_EQ(c.ReadAll(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST_F(Mailbox, BadFramesAreClosedUnhandled) {
    struct Case { const char* label; Bytes sent; bool handled; };
    const Case cases[] = {
        {"payload over 64 KiB", Frame(0, zt::kMailboxMaxPayload + 1, Bytes(zt::kMailboxMaxPayload + 1, 'x')), false},
        {"length without payload", Frame(0, 10, {'a', 'b', 'c'}), false},
        {"half a header", {0x01, 0x00, 0x00, 0x00, 0x05}, false},
        {"nothing at all", {}, false},
        {"exactly 64 KiB", Frame(5, zt::kMailboxMaxPayload, Bytes(zt::kMailboxMaxPayload, 'y')), true},
    };
    // One receiver serves all the cases, and the good frame comes last, so the bad ones must not
    // have spoilt it.
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTKnitTip"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RawClient client(SocketPath("CZTKnitTip"));
        ASSERT_TRUE(client.Connected());
        // Nobody reads until HandlePending below, so the whole frame has to fit into the socket's
        // buffers.
        client.Write(c.sent);
        // Makes a short frame final. Without it the receiver could not tell a broken frame from a
        // slow sender and would keep the connection open.
        client.EndWriting();
        std::vector<Received> got;
        r.HandlePending(Recorder(&got, 1));
        EXPECT_EQ(got.size(), c.handled ? 1u : 0u);
        EXPECT_EQ(client.ReadAll(), c.handled ? (Bytes{1, 0, 0, 0}) : Bytes());
    }
}

TEST_F(Mailbox, SilentSenderDoesNotHoldTheReceiver) {
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTBuildupTip"));
    // Connects first, so it stands ahead of the talker in the queue and the receiver has to get
    // past it.
    RawClient silent(SocketPath("CZTBuildupTip"));
    RawClient talker(SocketPath("CZTBuildupTip"));
    ASSERT_TRUE(silent.Connected() && talker.Connected());
    ASSERT_TRUE(talker.Write(Frame(1, 2, {0x34, 0x12})));

    std::vector<Received> got;
    const auto start = std::chrono::steady_clock::now();
    r.HandlePending(Recorder(&got, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, (Bytes{0x34, 0x12}));
}

TEST_F(Mailbox, TwentySilentSendersNeitherDelayAMessageNorStayForEver) {
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTTooltip"));
    std::vector<Received> got;
    // Held by pointer because a RawClient closes its descriptor when it goes; copies made by a
    // growing vector would close descriptors still in use.
    std::vector<std::unique_ptr<RawClient>> silent;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        silent.push_back(std::make_unique<RawClient>(SocketPath("CZTTooltip")));
        ASSERT_TRUE(silent.back()->Connected());
        r.HandlePending(Recorder(&got, 0));  // takes them in as the event loop would
    }
    RawClient talker(SocketPath("CZTTooltip"));
    ASSERT_TRUE(talker.Write(Frame(3, 2, {0x34, 0x12})));
    r.HandlePending(Recorder(&got, 9));
    // From the first silent sender to the message handled.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kNoWaiting);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dwData, 3u);
    EXPECT_EQ(talker.ReadAll(), (Bytes{9, 0, 0, 0}));

    // Their time runs out: the receiver wakes by itself and closes them unhandled.
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
        // No new data or connection comes now, yet Fd() has to turn readable when a sender's time
        // is up. An event loop that only watches this descriptor would otherwise never close the
        // silent ones.
        pollfd p{r.Fd(), POLLIN, 0};
        if (poll(&p, 1, 100) == 1) r.HandlePending(Recorder(&got, 0));
    }
    for (auto& client : silent) EXPECT_TRUE(client->SeesClose());
    // Still the talker's message alone: the silent senders were dropped without reaching the
    // handler.
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(Mailbox, SlowSenderIsHandledOnceItsLastByteArrives) {
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTKnitTip"));
    RawClient slow(SocketPath("CZTKnitTip"));
    const Bytes frame = Frame(2, 3, {'a', 'b', 'c'});
    std::vector<Received> got;
    // The frame has 8 header bytes and 3 of payload, so the first ten rounds must leave it
    // unhandled and the eleventh completes it. The receiver has to keep the partial frame from one
    // HandlePending call to the next.
    for (size_t i = 0; i < frame.size(); ++i) {
        EXPECT_TRUE(got.empty()) << "handled at byte " << i;
        ASSERT_TRUE(slow.Write({frame[i]}));
        const auto start = std::chrono::steady_clock::now();
        r.HandlePending(Recorder(&got, 5));
        EXPECT_LT(std::chrono::steady_clock::now() - start, kNoWaiting);
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, (Bytes{'a', 'b', 'c'}));
    EXPECT_EQ(slow.ReadAll(), (Bytes{5, 0, 0, 0}));
}

TEST_F(Mailbox, NobodyListening) {
    EXPECT_FALSE(zt::MailboxExists("Stovik"));
    EXPECT_EQ(zt::MailboxSend("Stovik", 0, {}), SendResult::NoReceiver);
    // An empty name is answered like a name nobody listens on.
    EXPECT_EQ(zt::MailboxSend("", 0, {}), SendResult::NoReceiver);
}

TEST_F(Mailbox, OneReceiverPerNameAndItsFileGoesWithIt) {
    {
        MailboxReceiver first;
        ASSERT_TRUE(first.Listen("ZTD"));
        {
            MailboxReceiver second;
            EXPECT_FALSE(second.Listen("ZTD"));
            // A refused receiver has no descriptor to poll.
            EXPECT_EQ(second.Fd(), -1);
        }
        // Checked after `second` is gone: its destructor must not remove the socket file that
        // belongs to `first`.
        EXPECT_TRUE(zt::MailboxExists("ZTD"));  // the refused one took nothing away
        EXPECT_TRUE(std::filesystem::exists(SocketPath("ZTD")));
    }
    EXPECT_FALSE(std::filesystem::exists(SocketPath("ZTD")));
    EXPECT_FALSE(zt::MailboxExists("ZTD"));
}

TEST_F(Mailbox, StaleSocketFileIsReplaced) {
    {
        MailboxReceiver dead;
        // Leaves the mailbox folder in place, which bind below needs, while the receiver's end
        // removes its socket file and frees the path.
        ASSERT_TRUE(dead.Listen("Stovik"));
    }
    // A receiver that died without cleaning up leaves a socket file nobody answers.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    SocketPath("Stovik").copy(addr.sun_path, sizeof addr.sun_path - 1);
    // Bound but never listening. Closing the descriptor does not delete the file, so connecting to
    // it is refused just as after a crash.
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
    ASSERT_TRUE(std::filesystem::exists(SocketPath("Stovik")));
    EXPECT_FALSE(zt::MailboxExists("Stovik"));
    EXPECT_EQ(zt::MailboxSend("Stovik", 0, {}), SendResult::NoReceiver);

    MailboxReceiver fresh;
    ASSERT_TRUE(fresh.Listen("Stovik"));
    EXPECT_TRUE(zt::MailboxExists("Stovik"));
}

TEST_F(Mailbox, OversizedPayloadIsNotSent) {
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTTooltip"));
    const Bytes big(zt::kMailboxMaxPayload + 1, 0);
    // The sender itself turns the payload down, one byte over the limit; the receiver below finds
    // nothing to handle.
    EXPECT_EQ(zt::MailboxSend("CZTTooltip", 0, big), SendResult::Refused);
    std::vector<Received> got;
    r.HandlePending(Recorder(&got, 0));
    EXPECT_TRUE(got.empty());
}

TEST_F(Mailbox, ReceiverThatNeverAnswersTimesOut) {
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTKnitTip"));
    const auto start = std::chrono::steady_clock::now();
    // The receiver listens, so the connection is made and the outcome is TimedOut, not NoReceiver.
    // Nobody calls HandlePending, so no answer can come.
    EXPECT_EQ(zt::MailboxSend("CZTKnitTip", 1, Bytes{1, 0}, nullptr, 200), SendResult::TimedOut);
    const auto took = std::chrono::steady_clock::now() - start;
    // 10 ms below the time-out asked for, as slack for the clocks.
    EXPECT_GE(took, std::chrono::milliseconds(190));
    EXPECT_LT(took, std::chrono::seconds(2));
}

// The receiver in a process of its own: each message is written to a file after a pause,
// so the sender can see that its send returned only after the message was handled.
class ReceiverProcess : public zt_test::ChildProcess {
public:
    ReceiverProcess(const std::string& name, const std::string& outFile)
        : ChildProcess([name] { return Receiver().Listen(name); },
                       [outFile] {
                           const auto handler = [&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
                               // Were the send to return before the message is handled, the test
                               // would look for the file during this pause and not find it.
                               usleep(100 * 1000);
                               // Opening truncates the file, so it holds the latest message only.
                               std::ofstream out(outFile, std::ios::binary);
                               const uint8_t head[4] = {uint8_t(m.dwData), uint8_t(m.dwData >> 8),
                                                        uint8_t(m.dwData >> 16), uint8_t(m.dwData >> 24)};
                               out.write(reinterpret_cast<const char*>(head), 4);
                               out.write(static_cast<const char*>(m.lpData), m.cbData);
                               out.close();
                               // Wider than the 32 bits that travel back.
                               return (zt::LRESULT(1) << 40) + zt::LRESULT(m.cbData) * 3 - 7;
                           };
                           for (;;) {
                               pollfd p{Receiver().Fd(), POLLIN, 0};
                               if (poll(&p, 1, -1) > 0) Receiver().HandlePending(handler);
                           }
                       }) {}
    bool Listening() const { return Ready(); }

private:
    // The child's receiver, alive until the child is killed.
    static MailboxReceiver& Receiver() {
        // A static and not a member, because the base class takes the two lambdas before any
        // member of this class would exist. Both lambdas reach the same receiver through it.
        static MailboxReceiver receiver;
        return receiver;
    }
};

// A missing file reads as empty, which no expected content equals, as that has at least the four
// bytes of dwData.
Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Mailbox, MessageIsHandledByTheOtherProcessBeforeSendReturns) {
    const std::string out = t / "handled";
    ReceiverProcess receiver("CZTTooltip", out);
    ASSERT_TRUE(receiver.Listening());
    EXPECT_TRUE(zt::MailboxExists("CZTTooltip"));

    const std::string path = "/home/u/花型/a b.sch";
    Bytes pathBytes(path.begin(), path.end());
    // The terminating zero is part of the payload and must arrive with it.
    pathBytes.push_back(0);
    Bytes big(zt::kMailboxMaxPayload);
    // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so lost or shifted
    // data shows: it starts 1, 8, 15, and index 37 gives 260, stored as 4.
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7 + 1);
    const Received messages[] = {
        {0, pathBytes},
        {1, {0x34, 0x12}},
        {2, {}},
        {0xFFFFFFFF, big},
    };
    for (const Received& m : messages) {
        SCOPED_TRACE(m.dwData);
        // Otherwise the file of the message before could stand in for one that was never handled.
        std::filesystem::remove(out);
        int32_t result = 0;
        ASSERT_EQ(zt::MailboxSend("CZTTooltip", m.dwData, m.bytes, &result), SendResult::Delivered);
        Bytes expected = Frame(m.dwData, 0, {});
        // Keeps dwData and cuts the length off, as the child writes no length to its file.
        expected.resize(4);
        expected.insert(expected.end(), m.bytes.begin(), m.bytes.end());
        EXPECT_EQ(ReadFile(out), expected);
        // The low 32 bits of the child's answer: an empty payload gives -7, two bytes give -1 and
        // the full 65536 bytes give 196601.
        EXPECT_EQ(result, int32_t(m.bytes.size()) * 3 - 7);
    }

    // Killed without cleaning up: its socket file stays, but nobody is there.
    receiver.Kill();
    EXPECT_FALSE(zt::MailboxExists("CZTTooltip"));
    EXPECT_EQ(zt::MailboxSend("CZTTooltip", 0, {}), SendResult::NoReceiver);
    MailboxReceiver next;
    // The killed child's socket file is still there, and the new receiver must be able to take its
    // place.
    EXPECT_TRUE(next.Listen("CZTTooltip"));
}

TEST_F(Mailbox, SenderOfAnotherUserIsRefused) {
    if (getuid() != 0) GTEST_SKIP() << "needs root to send as another user";
    MailboxReceiver r;
    ASSERT_TRUE(r.Listen("CZTTooltip"));
    // Let the other user reach the socket, so that only the receiver's own check stands.
    chmod(t.Path().c_str(), 0711);
    chmod((t / "mailbox").c_str(), 0711);
    chmod(SocketPath("CZTTooltip").c_str(), 0777);

    const pid_t child = fork();
    if (child == 0) {
        // Ends the child by a signal if it hangs, as the parent stops waiting for it after 5
        // seconds.
        alarm(10);
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Exit codes tell the failures apart: 3 for no change of user, 2 for no connection,
        // 1 for an answer received.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
        RawClient c(SocketPath("CZTTooltip"));
        if (!c.Connected()) _exit(2);
        c.Write(Frame(0, 3, {'a', 'b', 'c'}));
        // _exit skips the destructors and the test framework's ending, which in this copy of the
        // process would clean up what the parent still uses.
        _exit(c.ReadAll().empty() ? 0 : 1);  // 0: closed without an answer
    }
    std::vector<Received> got;
    // If the child never ends, this stays -1, which WIFEXITED does not take for a normal exit, so
    // the check below fails.
    int status = -1;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waiting and serving take turns, because the child cannot finish before the receiver has
    // closed its connection.
    while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < giveUp) {
        pollfd p{r.Fd(), POLLIN, 0};
        if (poll(&p, 1, 50) > 0) r.HandlePending(Recorder(&got, 1));
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(got.empty());
}

TEST(MailboxPeer, OnlyTheSameUserIsAccepted) {
    struct Case { uid_t peer, self; bool accepted; };
    // Root gets no exception: user 0 is refused by a receiver of user 1000, and the reverse as
    // well.
    const Case cases[] = {{1000, 1000, true}, {1001, 1000, false}, {0, 1000, false}, {1000, 0, false}, {0, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(zt::IsAcceptedPeer(c.peer, c.self), c.accepted) << c.peer << " " << c.self;
}

TEST(MailboxPeer, ReadsThePeerOfAConnectedSocket) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // Both ends of the pair were made by this process, so the peer's user is its own.
    EXPECT_TRUE(zt::PeerIsSameUser(pair[0]));
    close(pair[0]);
    close(pair[1]);
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    EXPECT_FALSE(zt::PeerIsSameUser(p[0]));  // not a socket: no peer to trust
    close(p[0]);
    close(p[1]);
}

}  // namespace mailbox_test
