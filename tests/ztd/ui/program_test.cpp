// The program itself, build/bin/ZTD, started from a temporary program folder with a
// runtime folder and a home of its own: it sits at the top right of the screen, refuses
// a second start, and takes a compiled design sent to its title.

#include <X11/Xlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "platform/ipc/mailbox.h"
#include "tests/integration/compiled_project.h"
#include "tests/support/hang_limit.h"
#include "tests/support/mailbox_peer.h"
#include "tests/support/not_a_file.h"
#include "tests/support/program_run.h"

namespace ui_program_test {

using namespace std::chrono_literals;
using zt_test::HasWindowTitled;
using zt_test::ProgramRun;
using zt_test::WaitFor;

// The shown top-level window with this title: its place and size on the screen.
std::optional<wxRect> WindowRect(const std::string& title) {
    const std::optional<zt_test::ShownWindow> shown = zt_test::FindShownWindow(title);
    if (!shown) return std::nullopt;
    return wxRect(shown->x, shown->y, shown->width, shown->height);
}

// Asks the window with this title to close, as its close box does, once it shows (a
// window may carry its title before the server maps it).
void CloseWindow(const std::string& title) {
    std::optional<zt_test::ShownWindow> window;
    ASSERT_TRUE(WaitFor([&] { return (window = zt_test::FindShownWindow(title)).has_value(); },
                        zt_test::kHangLimit))
        << title;
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window->id;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window->id, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

int ScreenWidth() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 0;
    const int width = DisplayWidth(display, DefaultScreen(display));
    XCloseDisplay(display);
    return width;
}

// A design compiled for controller type 0 on a one-system machine: its project path.
std::string CompiledDesign(zt_test::CompiledProject& project) {
    zt_test::CompileProject(project, 0, false);
    EXPECT_TRUE(project.compiled);
    return project.base + ".sch";
}

TEST(ViewerProgramStart, ACommandLineFileThatCannotBeOpenedEndsTheProgramWithAMessage) {
    zt_test::ProgramSetup setup("ZTD");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    ProgramRun program(setup, {"missing.sch"}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    // The framework's box, under the program's name; the frame is never shown.
    ASSERT_TRUE(WaitFor([] { return WindowRect("ZTD").has_value(); }, zt_test::kHangLimit));
    EXPECT_NE(WindowRect("ZTD")->GetSize(), wxSize(770, 600));
    CloseWindow("ZTD");
    EXPECT_TRUE(program.WaitExit(zt_test::kHangLimit).has_value());
}

// A project on the command line that is there but no file to read (a FIFO, a link to a
// device): the program starts and names it.
TEST(ViewerProgramStart, ACommandLineProjectThatIsNoFileIsNamed) {
    zt_test::ProgramSetup setup("ZTD");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    const std::vector<std::string> names = zt_test::MakeNotAFile(setup.designs(), "p", ".sch");
    ASSERT_EQ(names.size(), 2u);
    for (const std::string& name : names) {
        ProgramRun program(setup, {name}, setup.designs(), true);
        ASSERT_TRUE(program.Started()) << name;
        EXPECT_TRUE(WaitFor([] { return HasWindowTitled("错误"); }, zt_test::kHangLimit)) << name;
        EXPECT_TRUE(HasWindowTitled("ZTD")) << name;
    }
}

TEST(ViewerProgramStart, ACompiledProjectOnTheCommandLineIsOpened) {
    zt_test::ProgramSetup setup("ZTD");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    ProgramRun program(setup, {path}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    // The title names the project once its machine files were read; it is no longer the
    // bare name the design program sends to.
    EXPECT_TRUE(WaitFor([&] { return HasWindowTitled("ZTD[" + path + "]"); }, zt_test::kHangLimit));
    EXPECT_EQ(WindowRect("ZTD[" + path + "]"), wxRect(ScreenWidth() - 770, 0, 770, 600));
    EXPECT_FALSE(program.WaitExit(500ms).has_value());
}

TEST(ViewerProgramStart, StartingAndOpeningAProjectWriteNoGtkWarnings) {
    zt_test::ProgramSetup setup("ZTD");
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    const std::string errors = setup.home() + "/stderr.txt";
    ProgramRun program(setup, {}, setup.designs(), true, errors);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(
        WaitFor([] { return WindowRect("ZTD") == wxRect(ScreenWidth() - 770, 0, 770, 600); },
                zt_test::kHangLimit));
    ASSERT_TRUE(WaitFor([] { return zt::MailboxExists("ZTD"); }, zt_test::kHangLimit));
    zt_test::MailboxPeer peer({"-", "ZTD", "0", path, "30000"});
    ASSERT_TRUE(WaitFor([&] { return peer.Printed("sent 0 0"); }, zt_test::kHangLimit))
        << peer.Output();
    ASSERT_TRUE(WaitFor([&] { return HasWindowTitled("ZTD[" + path + "]"); }, zt_test::kHangLimit));

    const std::string written = zt_test::ReadTextFile(errors);
    EXPECT_EQ(written.find("Gtk-CRITICAL"), std::string::npos) << written;
    EXPECT_EQ(written.find("Gtk-WARNING"), std::string::npos) << written;
}

class ViewerProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(setup_.folder() + "/template");
        first_.emplace(setup_, std::vector<std::string>{}, setup_.designs(), true);
        ASSERT_TRUE(first_->Started());
        ASSERT_TRUE(WaitFor([] { return HasWindowTitled("ZTD") && zt::MailboxExists("ZTD"); },
                            zt_test::kHangLimit));
    }

    zt_test::ProgramSetup setup_{"ZTD"};
    zt_test::ScopedEnv runtime_{"XDG_RUNTIME_DIR", setup_.runtime()};
    std::optional<ProgramRun> first_;
};

TEST_F(ViewerProgram, ItSitsAtTheTopRightAndASecondStartIsRefused) {
    const wxRect expected(ScreenWidth() - 770, 0, 770, 600);
    EXPECT_TRUE(WaitFor([&] { return WindowRect("ZTD") == expected; }, zt_test::kHangLimit))
        << WindowRect("ZTD").value_or(wxRect()).x << ","
        << WindowRect("ZTD").value_or(wxRect()).width;

    ProgramRun second(setup_, {}, setup_.designs(), true);
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("提示"); }, zt_test::kHangLimit));
    CloseWindow("提示");
    EXPECT_TRUE(second.WaitExit(zt_test::kHangLimit).has_value());
    // The first was not contacted.
    EXPECT_TRUE(HasWindowTitled("ZTD"));
    EXPECT_TRUE(zt::MailboxExists("ZTD"));
}

TEST_F(ViewerProgram, ACompiledDesignSentToTheTitleNamesItAndTheTitleIsNoLongerFound) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    const std::string path = project.base + ".sch";
    // What the design program sends after starting the program; the sender's payload has
    // no terminating zero.
    zt_test::MailboxPeer peer({"-", "ZTD", "0", path, "30000"});
    ASSERT_TRUE(WaitFor([&] { return peer.Printed("sent 0 0"); }, zt_test::kHangLimit))
        << peer.Output();
    EXPECT_TRUE(WaitFor([&] { return HasWindowTitled("ZTD[" + path + "]"); }, zt_test::kHangLimit));
    EXPECT_FALSE(zt::MailboxExists("ZTD"));
    zt_test::KeepScreenshot("ztd_program.png");
}

// Ctrl+S saves under the opened project without asking for a name: without an edit it
// writes nothing; over a parameter file a compile rewrote meanwhile it refuses with a box.
TEST_F(ViewerProgram, CtrlSOnAnOpenedProjectSavesBesideItWithoutADialog) {
    zt_test::CompiledProject project;
    const std::string path = CompiledDesign(project);
    const std::string sch = zt_test::ReadTextFile(path);
    // As the design program's "主程式" hands it over.
    zt_test::MailboxPeer peer({"-", "ZTD", "0", path, "30000"});
    ASSERT_TRUE(WaitFor([&] { return peer.Printed("sent 0 0"); }, zt_test::kHangLimit))
        << peer.Output();
    const std::string title = "ZTD[" + path + "]";
    ASSERT_TRUE(WaitFor([&] { return HasWindowTitled(title); }, zt_test::kHangLimit));

    // Without a window manager the keys go to the window under the pointer.
    const wxRect frame = WindowRect(title).value_or(wxRect());
    wxUIActionSimulator input;
    input.MouseMove(frame.x + frame.width / 2, frame.y + frame.height / 2);
    ASSERT_TRUE(WaitFor([&] { return frame.Contains(wxGetMousePosition()); }, zt_test::kHangLimit));
    input.Char('s', wxMOD_CONTROL);
    // A compile writes the first parameter file meanwhile.
    ASSERT_TRUE(zt_test::WriteBinaryFile(project.base + ".PRM", std::vector<uint8_t>(512, 0)));
    input.Char('s', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("错误"); }, zt_test::kHangLimit));
    // Neither save asked for a name or wrote a file.
    EXPECT_FALSE(HasWindowTitled("保存"));
    EXPECT_EQ(std::filesystem::file_size(project.base + ".PRM"), 512u);
    EXPECT_FALSE(std::filesystem::exists(project.base + ".SET"));
    EXPECT_EQ(zt_test::ReadTextFile(path), sch);
}

TEST_F(ViewerProgram, ATruncatedControlFileShowsAMessageAndKeepsTheTitle) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    std::filesystem::resize_file(project.base + ".con", std::filesystem::file_size(project.base + ".con") - 1);
    // The message box is modal: the send times out.
    zt_test::MailboxPeer peer({"-", "ZTD", "0", project.base + ".sch", "1000"});
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("错误"); }, zt_test::kHangLimit));
    EXPECT_TRUE(HasWindowTitled("ZTD"));
}

}  // namespace ui_program_test
