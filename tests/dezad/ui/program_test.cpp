// The program itself, build/bin/Dezad, started from a temporary program folder with a
// runtime folder and a home of its own: it shows a project sent to its title, a second
// start hands its path over and ends without opening a display, and a damaged file set
// shows the reader's message and keeps the open project.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/mailbox.h"
#include "tests/integration/compiled_project.h"
#include "tests/support/hand_over.h"
#include "tests/support/not_a_file.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace ui_program_test {

using namespace std::chrono_literals;
using zt_test::HasWindowTitled;
using zt_test::ProgramRun;
using zt_test::WaitFor;

std::vector<uint8_t> ZeroTerminated(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A compiled design copied into `folder` under the name `name`; returns its path.
std::string CopyCompiled(const zt_test::CompiledProject& project, const std::string& folder, const std::string& name) {
    for (const char* ext : {".sch", ".dat", ".con"})
        std::filesystem::copy_file(project.base + ext, folder + "/" + name + ext);
    return folder + "/" + name + ".sch";
}

TEST(DezadProgram, ShowsTheProjectSentToItsTitleAndASecondStartsProject) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    zt_test::ProgramSetup setup("Dezad");
    const std::string first = CopyCompiled(project, setup.designs(), "first");
    CopyCompiled(project, setup.designs(), "second");
    const std::string damaged = CopyCompiled(project, setup.designs(), "damaged");
    std::filesystem::resize_file(setup.designs() + "/damaged.con", 100);
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());

    ProgramRun program(setup, {}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("Dezad") && zt::MailboxExists("Dezad"); }, 10s));
    EXPECT_TRUE(zt::MailboxExists("CZTBuildupTip"));

    // What the design program sends after starting the program.
    EXPECT_EQ(zt::MailboxSend("Dezad", 0, ZeroTerminated(first), nullptr, 5000), zt::SendResult::Delivered);
    EXPECT_TRUE(WaitFor([&] { return HasWindowTitled("Dezad[" + first + "]"); }, 5s));
    EXPECT_FALSE(zt::MailboxExists("Dezad"));
    zt_test::KeepScreenshot("dezad_program.png");

    // A second start, without a display, with a path relative to its folder.
    ProgramRun second(setup, {"second.sch"}, setup.designs(), false);
    EXPECT_EQ(second.WaitExit(10s), 0);
    EXPECT_TRUE(WaitFor([&] { return HasWindowTitled("Dezad[" + setup.designs() + "/second.sch]"); }, 5s));

    // A damaged project is answered at once; the reader's message follows, and the
    // open project's title stays.
    EXPECT_EQ(zt::MailboxSend("CZTBuildupTip", 2, ZeroTerminated(damaged), nullptr, 5000), zt::SendResult::Delivered);
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("信息"); }, 5s));
    EXPECT_TRUE(HasWindowTitled("Dezad[" + setup.designs() + "/second.sch]"));
}

// A project named on the command line is loaded as the open command loads it: the title
// names it; a damaged one shows the reader's message.
TEST(DezadProgram, AProjectOnTheCommandLineIsLoaded) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    zt_test::ProgramSetup setup("Dezad");
    const std::string first = CopyCompiled(project, setup.designs(), "first");
    CopyCompiled(project, setup.designs(), "damaged");
    std::filesystem::resize_file(setup.designs() + "/damaged.con", 100);
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    {
        ProgramRun program(setup, {"first.sch"}, setup.designs(), true);
        ASSERT_TRUE(program.Started());
        EXPECT_TRUE(WaitFor([&] { return HasWindowTitled("Dezad[" + first + "]"); }, 10s));
    }
    ProgramRun damaged(setup, {"damaged.sch"}, setup.designs(), true);
    ASSERT_TRUE(damaged.Started());
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("信息"); }, 10s));
}

TEST(DezadProgram, ASecondStartSendsItsWholeAbsolutePathOrNoDataWithDwData0) {
    zt_test::ProgramSetup setup("Dezad");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        // The parsed path, whole: not cut at its colon.
        {{"sub/../D:piece one.sch"}, setup.designs() + "/D:piece one.sch" + std::string(1, '\0')},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const std::optional<zt_test::HandOver> got = zt_test::SecondStartHandOver(setup, "Buildup", "CZTBuildupTip", c.args);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->dwData, 0u);
        EXPECT_EQ(got->bytes, c.expected);
        EXPECT_EQ(got->exitStatus, 0);
    }
}

TEST(DezadProgram, AMissingProjectOnTheCommandLineEndsTheFirstStart) {
    zt_test::ProgramSetup setup("Dezad");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    ProgramRun program(setup, {"missing.sch"}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(program.WaitExit(10s).has_value());
    EXPECT_FALSE(HasWindowTitled("Dezad"));
}

// A project on the command line that is there but no file to read (a FIFO, a link to a
// device) is named in a box before the start ends, not passed over in silence.
TEST(DezadProgram, AProjectThatIsNoFileOnTheCommandLineIsNamed) {
    zt_test::ProgramSetup setup("Dezad");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    const std::vector<std::string> names = zt_test::MakeNotAFile(setup.designs(), "p", ".sch");
    ASSERT_EQ(names.size(), 2u);
    for (const std::string& name : names) {
        ProgramRun program(setup, {name}, setup.designs(), true);
        ASSERT_TRUE(program.Started()) << name;
        EXPECT_TRUE(WaitFor([] { return zt_test::FindShownWindow("信息").has_value(); }, 10s)) << name;
    }
}

// Stovik, Dezad and ZTD share their start (zt::ui::ZtSingleDocApp): the box comes once
// the frame shows, and the program goes on.
TEST(DezadProgram, AnInterruptedUpdateIsNamedOnceTheFrameShows) {
    zt_test::ProgramSetup setup("Dezad");
    std::filesystem::create_directories(setup.folder() + "/.Update-backup");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    ProgramRun program(setup, {}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return zt_test::FindShownWindow("提示").has_value(); }, 10s));
    EXPECT_TRUE(HasWindowTitled("Dezad"));
    EXPECT_FALSE(program.WaitExit(300ms).has_value());
}

}  // namespace ui_program_test
