// Each program of build/bin started as on a person's desktop, under a window manager:
// nothing it writes to its standard error while it comes up is a GTK warning or a
// complaint of the drawing library.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/first_paint_exit.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace journey {
namespace {

using namespace std::chrono_literals;

constexpr char kWindowManager[] = "/usr/bin/openbox";

// Whether a window manager has announced itself on the display's root window.
bool WindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &after, &data) == Success &&
                       items == 1;
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return found;
}

// A window manager on this process's display for the life of the object.
class WindowManager {
public:
    WindowManager() {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(kWindowManager), nullptr};
        if (posix_spawn(&pid_, kWindowManager, &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~WindowManager() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

TEST(ProgramStart, NoProgramWritesGtkOrDrawingWarningsUnderAWindowManager) {
    ASSERT_EQ(access(kWindowManager, X_OK), 0) << kWindowManager << " (scripts/setup.sh installs it)";
    WindowManager manager;
    ASSERT_TRUE(manager.Started());
    ASSERT_TRUE(zt_test::WaitFor(WindowManagerRuns, 30s));
    for (const char* name : {"Korvane", "Stovik", "ZTD", "Dezad"}) {
        SCOPED_TRACE(name);
        zt_test::ProgramSetup setup(name);
        const std::string errors = setup.home() + "/stderr.txt";
        // The program ends once its main window has painted: its start is then over.
        zt_test::ProgramRun program(setup, {}, setup.designs(), true, errors,
                                    {std::string(zt::ui::kExitAfterFirstPaintVariable) + "=1"});
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.WaitExit(60s), 0);
        const std::string written = zt_test::ReadTextFile(errors);
        for (const char* complaint : {"Gtk-CRITICAL", "Gtk-WARNING", "pixman"})
            EXPECT_EQ(written.find(complaint), std::string::npos) << written;
    }
}

}  // namespace
}  // namespace journey
