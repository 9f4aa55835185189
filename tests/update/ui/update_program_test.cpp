// The program itself, build/bin/Update, started from a temporary updater folder with a
// runtime folder and a home of its own: Escape (取消) ends it without change; Enter
// (确定) moves the new version, shows the completion box, and a second Enter ends it.

#include <gtest/gtest.h>

#include <wx/uiaction.h>
#include <optional>
#include <string>
#include <thread>

#include <X11/Xlib.h>

#include "platform/win/registry.h"
#include "tests/support/hang_limit.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/update/core/update_fixture.h"

namespace update_program_test {

using namespace std::chrono_literals;
using update_test::Snapshot;
using update_test::Tree;
using zt_test::ProgramRun;
using zt_test::WaitFor;

// Whether a window titled `title` is shown.
bool Shown(const std::string& title) { return zt_test::FindShownWindow(title).has_value(); }

// A key pressed on the window titled `title`: with no window manager the keyboard
// follows the pointer, so the pointer goes to the window's middle first.
bool PressKeyOn(const std::string& title, int keyCode) {
    const std::optional<zt_test::ShownWindow> window = zt_test::FindShownWindow(title);
    if (!window) return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XWarpPointer(display, None, window->id, 0, 0, 0, 0, window->width / 2, window->height / 2);
    XCloseDisplay(display);
    std::this_thread::sleep_for(200ms);
    wxUIActionSimulator input;
    return input.Char(keyCode);
}

// The updater in its own folder with a new version beside it, and an install folder
// that the registry of the program's home names.
struct UpdaterProgram {
    UpdaterProgram() : config("XDG_CONFIG_HOME", setup.home() + "/.config") {
        update_test::UpdateFolders::AddFile(setup.folder(), "Korvane", "new design program", 0755);
        update_test::UpdateFolders::AddFile(setup.folder(), "Src/a.txt", "new a");
        update_test::UpdateFolders::AddFile(install.Path(), "Korvane", "old design program", 0755);
        zt::RegSetString("Software\\ZT\\PATH", "@", install.Path());
    }
    zt_test::ProgramSetup setup{"Update"};
    zt_test::TempFolder install;
    zt_test::ScopedEnv config;
};

TEST(UpdateProgram, EscapeEndsWithoutChange) {
    UpdaterProgram program;
    const Tree updater = Snapshot(program.setup.folder());
    const Tree install = Snapshot(program.install.Path());
    ProgramRun run(program.setup, {}, program.setup.folder(), true);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(WaitFor([] { return Shown("升级"); }, zt_test::kHangLimit));
    zt_test::KeepScreenshot("update_dialog.png");
    ASSERT_TRUE(PressKeyOn("升级", WXK_ESCAPE));
    EXPECT_EQ(run.WaitExit(zt_test::kHangLimit), 0);
    EXPECT_EQ(Snapshot(program.setup.folder()), updater);
    EXPECT_EQ(Snapshot(program.install.Path()), install);
}

// Two updaters would move the same items: a second start says so and ends.
TEST(UpdateProgram, ASecondStartIsRefusedAndTheFirstGoesOn) {
    UpdaterProgram program;
    ProgramRun first(program.setup, {}, program.setup.folder(), true);
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitFor([] { return Shown("升级"); }, zt_test::kHangLimit));
    ProgramRun second(program.setup, {}, program.setup.folder(), true);
    ASSERT_TRUE(WaitFor([] { return Shown("提示"); }, zt_test::kHangLimit));
    ASSERT_TRUE(PressKeyOn("提示", WXK_RETURN));
    EXPECT_EQ(second.WaitExit(zt_test::kHangLimit), 0);
    EXPECT_TRUE(Shown("升级"));
    EXPECT_FALSE(first.WaitExit(200ms).has_value());
}

TEST(UpdateProgram, EnterMovesTheNewVersionShowsTheCompletionBoxAndEnds) {
    UpdaterProgram program;
    ProgramRun run(program.setup, {}, program.setup.folder(), true);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(WaitFor([] { return Shown("升级"); }, zt_test::kHangLimit));
    ASSERT_TRUE(PressKeyOn("升级", WXK_RETURN));
    ASSERT_TRUE(WaitFor([] { return Shown("升级完毕"); }, zt_test::kHangLimit));
    EXPECT_EQ(zt_test::ReadTextFile(program.install.Path() + "/Korvane"), "new design program");
    EXPECT_EQ(zt_test::ReadTextFile(program.install.Path() + "/Src/a.txt"), "new a");
    ASSERT_TRUE(PressKeyOn("升级完毕", WXK_RETURN));
    EXPECT_EQ(run.WaitExit(zt_test::kHangLimit), 0);
    const Tree left = Snapshot(program.setup.folder());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, "Update");
}

}  // namespace update_program_test
