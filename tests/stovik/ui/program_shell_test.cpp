// The program itself, build/bin/Stovik, started from a temporary program folder with a
// runtime folder and a home of its own: it takes a project sent to its title, keeps it
// when a damaged one follows, and a second start hands its path over and ends without
// opening a display.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "tests/stovik/ui/shell_project.h"
#include "tests/support/hand_over.h"
#include "tests/support/hang_limit.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace program_shell_test {

using namespace std::chrono_literals;
using zt_test::HasWindowTitled;
using zt_test::ProgramRun;
using zt_test::WaitFor;

std::vector<uint8_t> ZeroTerminated(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

TEST(StovikProgram, TakesTheProjectSentToItsTitleAndASecondStartsProject) {
    zt_test::ProgramSetup setup("Stovik");
    const std::string first = stovik_test::WriteShellProject(setup.designs(), "first");
    stovik_test::WriteShellProject(setup.designs(), "second");
    const std::string damaged = stovik_test::WriteShellProject(setup.designs(), "damaged", true);
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());

    ProgramRun program(setup, {}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("Stovik") && zt::MailboxExists("Stovik"); },
                        zt_test::kHangLimit));
    EXPECT_TRUE(zt::MailboxExists("CZTKnitTip"));
    zt_test::KeepScreenshot("stovik_shell.png");

    // What the design program sends after starting the program.
    EXPECT_EQ(zt::MailboxSend("Stovik", 0, ZeroTerminated(first), nullptr, zt_test::kHangLimitMs),
              zt::SendResult::Delivered);
    EXPECT_TRUE(
        WaitFor([&] { return HasWindowTitled("Stovik[" + first + "]"); }, zt_test::kHangLimit));
    EXPECT_FALSE(zt::MailboxExists("Stovik"));

    // A second start, without a display, with a path relative to its folder.
    ProgramRun second(setup, {"second.sch"}, setup.designs(), false);
    EXPECT_EQ(second.WaitExit(zt_test::kHangLimit), 0);
    EXPECT_TRUE(
        WaitFor([&] { return HasWindowTitled("Stovik[" + setup.designs() + "/second.sch]"); },
                zt_test::kHangLimit));

    // A damaged project is answered at once; the reader's message follows, and the
    // open project's title stays.
    EXPECT_EQ(zt::MailboxSend("CZTKnitTip", 2, ZeroTerminated(damaged), nullptr, zt_test::kHangLimitMs),
              zt::SendResult::Delivered);
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("信息"); }, zt_test::kHangLimit));
    EXPECT_TRUE(HasWindowTitled("Stovik[" + setup.designs() + "/second.sch]"));
}

// A project named on the command line is loaded as the open command loads it: the title
// names it; a damaged one shows the reader's message.
TEST(StovikProgram, AProjectOnTheCommandLineIsLoaded) {
    zt_test::ProgramSetup setup("Stovik");
    const std::string first = stovik_test::WriteShellProject(setup.designs(), "first");
    stovik_test::WriteShellProject(setup.designs(), "damaged", true);
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    {
        ProgramRun program(setup, {"first.sch"}, setup.designs(), true);
        ASSERT_TRUE(program.Started());
        EXPECT_TRUE(WaitFor([&] { return HasWindowTitled("Stovik[" + first + "]"); }, zt_test::kHangLimit));
    }
    ProgramRun damaged(setup, {"damaged.sch"}, setup.designs(), true);
    ASSERT_TRUE(damaged.Started());
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("信息"); }, zt_test::kHangLimit));
}

TEST(StovikProgram, AnUncompiledDesignHandedOverRaisesNoBox) {
    zt_test::ProgramSetup setup("Stovik");
    const std::string first = stovik_test::WriteShellProject(setup.designs(), "first");
    const std::string uncompiled = setup.designs() + "/big.sch";
    ASSERT_TRUE(zt_test::WriteBinaryFile(uncompiled, stovik_test::Header(0, 1)));
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());

    ProgramRun program(setup, {}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("Stovik") && zt::MailboxExists("CZTKnitTip"); },
                        zt_test::kHangLimit));
    EXPECT_EQ(
        zt::MailboxSend("CZTKnitTip", 2, ZeroTerminated(first), nullptr, zt_test::kHangLimitMs),
        zt::SendResult::Delivered);
    ASSERT_TRUE(
        WaitFor([&] { return HasWindowTitled("Stovik[" + first + "]"); }, zt_test::kHangLimit));

    // The message is handled before the send returns: a modal box would hold it up
    // until someone answered it.
    EXPECT_EQ(zt::MailboxSend("CZTKnitTip", 2, ZeroTerminated(uncompiled), nullptr,
                              zt_test::kHangLimitMs),
              zt::SendResult::Delivered);
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("Stovik"); }, zt_test::kHangLimit));
    EXPECT_FALSE(HasWindowTitled("信息"));
}

TEST(StovikProgram, ASecondStartSendsItsWholeAbsolutePathOrNoDataWithDwData0) {
    zt_test::ProgramSetup setup("Stovik");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        // Not cut at the colon.
        {{"sub/../D:piece one.sch"}, setup.designs() + "/D:piece one.sch" + std::string(1, '\0')},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const std::optional<zt_test::HandOver> got = zt_test::SecondStartHandOver(setup, "Stovik", "CZTKnitTip", c.args);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->dwData, 0u);
        EXPECT_EQ(got->bytes, c.expected);
        EXPECT_EQ(got->exitStatus, 0);
    }
}

}  // namespace program_shell_test
