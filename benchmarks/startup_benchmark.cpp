// Each program from its start to its first usable window: the real program of the
// build's program folder, started with ZT_EXIT_AFTER_FIRST_PAINT so that it ends right
// after the round of paints that first shows its content (its main view, or its frame
// when it shows no view). The time of a case is the child's user and system time as its
// exit reports them (counters `user_ms` and `sys_ms`); `wall_ms` is the time from the
// start to that exit. The bare frame, a wx frame with a menu bar, a status bar and a
// panel under the same contract, is the floor the programs are read against. Without a DISPLAY the benchmark starts an Xvfb of its own, on the
// cores the benchmark runs on; the server's CPU is not counted, its time is in `wall_ms`.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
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

struct StartCost {
    double userSeconds = 0;
    double sysSeconds = 0;
    double wallSeconds = 0;
};

// Waits up to `limit` for `pid` to end, without polling; false when it did not.
bool WaitForEnd(pid_t pid, std::chrono::milliseconds limit) {
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return false;
    pollfd ended{fd, POLLIN, 0};
    const bool done = poll(&ended, 1, static_cast<int>(limit.count())) == 1;
    close(fd);
    return done;
}

// Starts the program at `path` and waits for it to end after its first paint.
std::optional<StartCost> StartOnce(const std::string& path, std::string& error) {
    const std::string program = path.substr(path.rfind('/') + 1);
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
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({path}, env);
    if (pid <= 0) {
        error = "could not start " + program;
        return std::nullopt;
    }
    const bool ended = WaitForEnd(pid, kStartLimit);
    const auto end = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    if (!ended) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        error = program + " showed no painted window in time";
        return std::nullopt;
    }
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = program + " ended before its first paint";
        return std::nullopt;
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return StartCost{seconds(usage.ru_utime), seconds(usage.ru_stime),
                     std::chrono::duration<double>(end - start).count()};
}

void BM_StartToFirstPaint(benchmark::State& state, const std::string& path) {
    if (Display().Name().empty()) {
        state.SkipWithError("no display: set DISPLAY or install Xvfb");
        return;
    }
    StartCost total;
    for (auto _ : state) {
        std::string error;
        const std::optional<StartCost> cost = StartOnce(path, error);
        if (!cost) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(cost->userSeconds + cost->sysSeconds);
        total.userSeconds += cost->userSeconds;
        total.sysSeconds += cost->sysSeconds;
        total.wallSeconds += cost->wallSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["user_ms"] = total.userSeconds * 1e3 / runs;
    state.counters["sys_ms"] = total.sysSeconds * 1e3 / runs;
    state.counters["wall_ms"] = total.wallSeconds * 1e3 / runs;
}

// One start per repetition; run with --benchmark_repetitions, which also gives the least.
void StartCase(benchmark::internal::Benchmark* b) {
    b->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& v) {
            return *std::min_element(v.begin(), v.end());
        });
}

BENCHMARK_CAPTURE(BM_StartToFirstPaint, BareFrame, std::string(ZT_BARE_FRAME))->Apply(StartCase);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, Korvane, std::string(ZT_PROGRAM_DIR "/Korvane"))->Apply(StartCase);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, Stovik, std::string(ZT_PROGRAM_DIR "/Stovik"))->Apply(StartCase);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, Dezad, std::string(ZT_PROGRAM_DIR "/Dezad"))->Apply(StartCase);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, ZTD, std::string(ZT_PROGRAM_DIR "/ZTD"))->Apply(StartCase);

}  // namespace

BENCHMARK_MAIN();
