// The program itself, build/bin/Korvane, started from a temporary program folder
// with a runtime folder and a home of its own: the first start records its folder and
// the desktop entry and shows the project of its command line; a second start hands
// its project over and ends without opening a display.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "platform/ipc/mailbox.h"
#include "platform/win/named_mutex.h"
#include "platform/win/registry.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// A program folder holding a copy of the program, with the folders the program is
// given as its runtime folder and home.
class ProgramSetup {
public:
    ProgramSetup() {
        std::filesystem::create_directories(home());
        std::filesystem::create_directories(runtime());
        chmod(runtime().c_str(), 0700);
        std::filesystem::create_directories(designs());
        std::filesystem::create_directories(folder());
        std::filesystem::copy_file(ZT_PROGRAM_DIR "/Korvane", program());
    }
    std::string folder() const { return root_ / "program"; }
    std::string program() const { return folder() + "/Korvane"; }
    std::string home() const { return root_ / "home"; }
    std::string runtime() const { return root_ / "run"; }
    std::string designs() const { return root_ / "designs"; }

    // A small design saved as designs()/name.sch.
    std::string WriteDesign(const std::string& name) const {
        CKorvaneDoc doc;
        EXPECT_TRUE(doc.CreateCanvas(8, 4));
        EXPECT_EQ(WriteSchFile(doc, designs() + "/" + name), 1);
        return designs() + "/" + name + ".sch";
    }

private:
    zt_test::TempFolder root_;
};

// One run of the program in `workDir`; killed at the end unless it ended itself.
class ProgramRun {
public:
    ProgramRun(const ProgramSetup& setup, const std::vector<std::string>& args, const std::string& workDir, bool display) {
        std::vector<std::string> env = {"HOME=" + setup.home(), "XDG_RUNTIME_DIR=" + setup.runtime(),
                                        "LC_ALL=C.UTF-8", "GTK_THEME=Adwaita", "NO_AT_BRIDGE=1"};
        for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
            const char* value = std::getenv(name);
            if (display && value != nullptr) env.push_back(std::string(name) + "=" + value);
        }
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argvText = {setup.program()};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argvText) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
        if (posix_spawn(&pid_, setup.program().c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramRun() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool Started() const { return pid_ > 0; }
    // The exit status once the program ended within `timeout`.
    std::optional<int> WaitExit(std::chrono::milliseconds timeout) {
        std::optional<int> status;
        WaitFor([&] {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
            pid_ = -1;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            return true;
        }, timeout);
        return status;
    }

private:
    pid_t pid_ = -1;
};

// Whether a top-level window of the display has this title.
bool HasWindowTitled(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool found = false;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
                found = title == name;
                XFree(name);
            }
        }
        if (children != nullptr) XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

// Keeps what the screen shows in build/tests/artifacts, once the program had time to
// paint.
void KeepScreenshot(const std::string& name) {
    std::this_thread::sleep_for(1500ms);
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    wxScreenDC screen;
    const wxSize size = screen.GetSize();
    wxBitmap shot(size);
    {
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const std::filesystem::path folder = std::filesystem::path(ZT_PROGRAM_DIR).parent_path() / "tests" / "artifacts";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(shot.SaveFile(wxString((folder / name).string()), wxBITMAP_TYPE_PNG));
}

TEST(KorvaneProgram, FirstStartRecordsItsFolderAndShowsTheProjectThatASecondStartHandsOver) {
    ProgramSetup setup;
    const std::string first = setup.WriteDesign("first");
    setup.WriteDesign("second");
    ProgramRun program(setup, {first}, setup.designs(), true);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitFor([] { return HasWindowTitled("PLAIVO - [first.sch]"); }, 10s));
    KeepScreenshot("korvane_first_start.png");

    {
        zt_test::ScopedEnv config("XDG_CONFIG_HOME", setup.home() + "/.config");
        EXPECT_EQ(zt::RegGetString("Software\\ZT\\PATH", "@"), setup.folder());
    }
    std::ifstream desktop(setup.home() + "/.local/share/applications/korvane.desktop");
    const std::string entry((std::istreambuf_iterator<char>(desktop)), {});
    EXPECT_NE(entry.find("Exec=\"" + setup.program() + "\" %f\n"), std::string::npos) << entry;
    EXPECT_TRUE(std::filesystem::exists(setup.home() + "/.local/share/mime/packages/korvane-sch.xml"));

    // A second start, without a display, with a path relative to its folder.
    ProgramRun second(setup, {"second.sch"}, setup.designs(), false);
    EXPECT_EQ(second.WaitExit(10s), 0);
    EXPECT_TRUE(WaitFor([] { return HasWindowTitled("PLAIVO - [second.sch]"); }, 5s));
}

TEST(KorvaneProgram, ASecondStartSendsTheAbsolutePathWithDwData0) {
    ProgramSetup setup;
    // The test stands in for the running first instance.
    zt_test::ScopedEnv runtime("XDG_RUNTIME_DIR", setup.runtime());
    zt::NamedMutex mutex;
    ASSERT_TRUE(mutex.Create("Korvane"));
    zt::MailboxReceiver tip;
    ASSERT_TRUE(tip.Listen("CZTTooltip"));

    ProgramRun second(setup, {"sub/../piece with blanks.sch"}, setup.designs(), false);
    std::optional<uint32_t> dwData;
    std::string bytes;
    ASSERT_TRUE(WaitFor([&] {
        tip.HandlePending([&](const zt::COPYDATASTRUCT& data) -> zt::LRESULT {
            dwData = data.dwData;
            bytes.assign(static_cast<const char*>(data.lpData), data.cbData);
            return 0;
        });
        return dwData.has_value();
    }, 10s));
    EXPECT_EQ(*dwData, 0u);
    EXPECT_EQ(bytes, setup.designs() + "/piece with blanks.sch" + std::string(1, '\0'));
    EXPECT_EQ(second.WaitExit(5s), 0);
    // A second start records nothing.
    EXPECT_FALSE(std::filesystem::exists(setup.home() + "/.config"));
}

}  // namespace
}  // namespace korvane
