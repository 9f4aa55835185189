#pragma once
// Test helper for the program tests: a copy of a real program (build/bin) in a
// temporary program folder with a runtime folder and a home of its own, runs of it
// with those folders, and looks at what the display shows.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "tests/support/build_paths.h"
#include "tests/support/gui_harness.h"
#include "tests/support/shown_windows.h"
#include "tests/support/temp_folder.h"

namespace zt_test {

// Polls `done` every 20 ms until it holds or `timeout` passed; whether it held.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A program folder holding a copy of the program `name` of ProgramDir(), with the
// folders the program is given as its runtime folder and home, and a folder for the
// test's projects.
class ProgramSetup {
public:
    explicit ProgramSetup(const std::string& name) : name_(name) {
        std::filesystem::create_directories(home());
        std::filesystem::create_directories(runtime());
        chmod(runtime().c_str(), 0700);
        std::filesystem::create_directories(designs());
        std::filesystem::create_directories(folder());
        std::filesystem::copy_file(ProgramDir() + "/" + name_, program());
    }
    std::string folder() const { return root_ / "program"; }
    std::string program() const { return folder() + "/" + name_; }
    std::string home() const { return root_ / "home"; }
    std::string runtime() const { return root_ / "run"; }
    std::string designs() const { return root_ / "designs"; }

private:
    std::string name_;
    TempFolder root_;
};

// One run of the program in `workDir`; killed at the end unless it ended itself.
// `display`: whether it gets this process's DISPLAY. `errorFile`, when given, receives
// what the program writes to its standard error. `extraEnv`: more NAME=value entries.
class ProgramRun {
public:
    ProgramRun(const ProgramSetup& setup, const std::vector<std::string>& args, const std::string& workDir,
               bool display, const std::string& errorFile = {}, const std::vector<std::string>& extraEnv = {})
        : ProgramRun(setup.program(), setup.home(), setup.runtime(), args, workDir, display, errorFile, extraEnv) {}
    // The program file `program`, with `home` and `runtime` as its home and runtime folder.
    ProgramRun(const std::string& program, const std::string& home, const std::string& runtime,
               const std::vector<std::string>& args, const std::string& workDir, bool display,
               const std::string& errorFile = {}, const std::vector<std::string>& extraEnv = {}) {
        std::vector<std::string> env = {"HOME=" + home, "XDG_RUNTIME_DIR=" + runtime, "LC_ALL=C.UTF-8",
                                        "GTK_THEME=Adwaita", "NO_AT_BRIDGE=1",
                                        // GTK's settings stay in memory: no session bus here.
                                        "GSETTINGS_BACKEND=memory"};
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
            const char* value = std::getenv(name);
            if (display && value != nullptr) env.push_back(std::string(name) + "=" + value);
        }
        // Under the sanitizers the program reports as this process does, with the same
        // leak suppressions.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
        }
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> argvText = {program};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argvText) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
        if (!errorFile.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramRun() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return pid_ > 0; }
    // The process while it runs; -1 once it ended or was never started.
    pid_t Pid() const { return pid_; }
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

// Keeps what the screen shows in build/tests/artifacts, once the program had time to
// paint. Read from the X server: wxScreenDC on GTK 3 keeps what it read first.
inline void KeepScreenshot(const std::string& name) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    const wxImage shot = ScreenImage();
    ASSERT_TRUE(shot.IsOk());
    const std::filesystem::path folder = std::filesystem::path(ProgramDir()).parent_path() / "tests" / "artifacts";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(shot.SaveFile(wxString((folder / name).string()), wxBITMAP_TYPE_PNG));
}

}  // namespace zt_test
