/*
 * Checks which program start counts as the first and what a later one hands over before it ends.
 * The test takes the mutex itself and, where a mailbox is wanted, listens under the tip name, so
 * it plays the running program while a second TakeSingleInstance call plays the new start. That
 * call must return false whether or not a mailbox answers.
 */
#include "platform/ipc/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "tests/support/temp_folder.h"

namespace single_instance_test {

// A runtime folder of the test's own, for the mutexes and mailboxes.
struct PrivateRuntime {
    PrivateRuntime() { chmod(folder.Path().c_str(), 0700); }
    zt_test::TempFolder folder;
    // Stays below folder: its initializer reads folder.Path(), and members are built in order of
    // declaration.
    zt_test::ScopedEnv env{"XDG_RUNTIME_DIR", folder.Path()};
};

TEST(SingleInstance, TheCommandLineFileIsMadeAbsoluteAndKeptWhole) {
    const std::string here = std::filesystem::current_path().string();
    const struct {
        std::vector<const char*> args;
        std::string expected;
    } cases[] = {
        {{"prog"}, ""},
        {{"prog", ""}, ""},
        {{"prog", "a.sch"}, here + "/a.sch"},
        // Blanks and a colon stay: the path is never cut.
        {{"prog", "sub/../D:x y.sch", "more"}, here + "/D:x y.sch"},
        {{"prog", "/w/p.sch"}, "/w/p.sch"},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(zt::CommandLineFile(static_cast<int>(argv.size()), argv.data()), c.expected) << c.args.size();
    }
}

TEST(SingleInstance, ASecondStartSendsItsPathWithTheZeroOrNoDataAndEnds) {
    PrivateRuntime runtime;
    zt::NamedMutex first;
    ASSERT_TRUE(zt::TakeSingleInstance(first, "Prog", "ProgTip", "/w/a.sch"));

    zt::MailboxReceiver tip;
    ASSERT_TRUE(tip.Listen("ProgTip"));
    for (const std::string path : {"/w/b c.sch", ""}) {
        std::vector<std::pair<uint32_t, std::string>> got;
        // The mailbox needs its own thread, as the second start occupies this one. The loop ends
        // after 200 rounds of 10 ms, so join returns even when no message comes.
        std::thread serve([&] {
            for (int i = 0; i < 200 && got.empty(); ++i) {
                tip.HandlePending([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
                    got.emplace_back(m.dwData, std::string(static_cast<const char*>(m.lpData), m.cbData));
                    return 0;
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        zt::NamedMutex second;
        // A non-fatal check, because leaving the test before join would destroy a running thread
        // and terminate the program. got is read only after join and so needs no lock.
        EXPECT_FALSE(zt::TakeSingleInstance(second, "Prog", "ProgTip", path, 3000));
        serve.join();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, 0u);
        // The ten characters of "/w/b c.sch" arrive as 11 bytes with the closing zero, an empty
        // path as 0 bytes.
        EXPECT_EQ(got[0].second, path.empty() ? std::string() : path + std::string(1, '\0'));
    }
}

TEST(SingleInstance, ASecondStartWithoutAMailboxStillEnds) {
    PrivateRuntime runtime;
    zt::NamedMutex first;
    ASSERT_TRUE(zt::TakeSingleInstance(first, "Prog", "ProgTip", ""));
    zt::NamedMutex second;
    EXPECT_FALSE(zt::TakeSingleInstance(second, "Prog", "ProgTip", "/w/a.sch", 500));
}

}  // namespace single_instance_test
