// The CPU each program uses from its start to its first painted window: the real
// program of the build's program folder, started with ZT_EXIT_AFTER_FIRST_PAINT so that
// it ends right after that paint; the time of a case is the child's user and system
// time as its exit reports them (counters `user_ms` and `sys_ms`). Without a DISPLAY
// the benchmark starts an Xvfb of its own; the server's CPU is not counted.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(60);

// Starts `argv` with `env`, its output dropped; the process, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// An Xvfb for the run when this process has no display; its display name, or empty.
class OwnDisplay {
public:
    OwnDisplay() {
        if (const char* display = std::getenv("DISPLAY"); display != nullptr && display[0] != '\0') {
            name_ = display;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        // The server writes the display number it took to the descriptor it is given.
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
        pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten",
                      "tcp"},
                     env);
        close(fds[1]);
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~OwnDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

const OwnDisplay& Display() {
    static const OwnDisplay display;
    return display;
}

// One home for every start of this run, as a user has one; a runtime folder per start,
// so that no start finds the one before it still holding its single-instance lock.
const zt_test::TempFolder& Home() {
    static const zt_test::TempFolder home;
    return home;
}

struct StartCpu {
    double userSeconds = 0;
    double sysSeconds = 0;
};

// Starts `program` of the program folder and waits for it to end after its first paint.
std::optional<StartCpu> StartOnce(const std::string& program, std::string& error) {
    zt_test::TempFolder runtime;
    chmod(runtime.Path().c_str(), 0700);
    const std::vector<std::string> env = {"HOME=" + Home().Path(),
                                          "XDG_RUNTIME_DIR=" + runtime.Path(),
                                          "DISPLAY=" + Display().Name(),
                                          "PATH=/usr/bin:/bin",
                                          "LC_ALL=C.UTF-8",
                                          "GTK_THEME=Adwaita",
                                          "NO_AT_BRIDGE=1",
                                          "GSETTINGS_BACKEND=memory",
                                          std::string("ZT_EXIT_AFTER_FIRST_PAINT=1")};
    const pid_t pid = Spawn({std::string(ZT_PROGRAM_DIR) + "/" + program}, env);
    if (pid <= 0) {
        error = "could not start " + program;
        return std::nullopt;
    }
    const auto end = std::chrono::steady_clock::now() + kStartLimit;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) != pid) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            error = program + " showed no painted window in time";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = program + " ended before its first paint";
        return std::nullopt;
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return StartCpu{seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

void BM_StartToFirstPaint(benchmark::State& state, const char* program) {
    if (Display().Name().empty()) {
        state.SkipWithError("no display: set DISPLAY or install Xvfb");
        return;
    }
    StartCpu total;
    for (auto _ : state) {
        std::string error;
        const std::optional<StartCpu> cpu = StartOnce(program, error);
        if (!cpu) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(cpu->userSeconds + cpu->sysSeconds);
        total.userSeconds += cpu->userSeconds;
        total.sysSeconds += cpu->sysSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["user_ms"] = total.userSeconds * 1e3 / runs;
    state.counters["sys_ms"] = total.sysSeconds * 1e3 / runs;
}

BENCHMARK_CAPTURE(BM_StartToFirstPaint, Korvane, "Korvane")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, Stovik, "Stovik")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, Dezad, "Dezad")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, ZTD, "ZTD")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
