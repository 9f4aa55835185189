// The whole compile command (korvane::RunCompile) over designs made in code, and the
// project open and save of a large design. Run through scripts/bench.sh, which prints
// the medians as a table; the counter `cells` (needles x rows) gives the time per cell,
// `allocations` the heap allocations of one compile, `faults` the page faults of its
// thread (first touches of memory the process did not hold before: where the system
// returned freed memory between compiles, or a large buffer is mapped anew, each page
// costs a trap; for the project cases those of one save or open). Every case of a run
// reports the same counters, as the CSV output wants. The design is built before the
// timed part: only the compile is measured.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "benchmarks/child_run.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"

namespace {
long ThreadPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Every operator new of the process; the benchmark is single-threaded.
size_t g_allocations = 0;
}  // namespace

void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using zt_test::SampleDesign;
using zt_test::SampleKind;

// Empty files under the names of the projects and machine files of `projects` other
// designs: a technician keeps a season's pieces in one folder, which every look at the
// folder then reads through.
void FillWithOtherProjects(const std::string& folder, int projects) {
    static constexpr const char* kExtensions[] = {".sch", ".bmp", ".flw", ".tlz", ".lst", ".spr",
                                                  ".yms", ".unn", ".stp", ".spd", ".yrn", ".dat",
                                                  ".dst", ".con", ".PRM", ".CNT"};
    for (int p = 0; p < projects; ++p) {
        for (const char* ext : kExtensions) {
            const std::string path = folder + "/design" + std::to_string(p) + ext;
            const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0) close(fd);
        }
    }
}

// How the timed compile follows what was in the folder before.
enum class Sequence {
    First,      // the folder is empty: the project is saved for the first time
    Saved,      // the project was saved before, and no machine file is there
    Again,      // the design was compiled once before and compiles again unchanged
    AfterEdit,  // as Again, with one cell painted between: the save writes the changed files
};

// crowd: the folder holds the files of that many other projects too.
void BM_Compile(benchmark::State& state, SampleDesign design, Sequence sequence, int crowd) {
    // Made once for every repetition of the case.
    static std::map<int, zt_test::TempFolder> crowded;
    std::optional<std::string> shared;
    if (crowd > 0) {
        const auto [at, made] = crowded.try_emplace(crowd);
        if (made) FillWithOtherProjects(at->second.Path(), crowd);
        shared = at->second.Path();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Made and removed outside the timed part: the folder's removal is no part of a
        // compile.
        std::optional<zt_test::TempFolder> out;
        const std::string folder = shared ? *shared : out.emplace().Path();
        std::optional<zt_test::SampleRun> run(std::in_place, design, folder);
        if (sequence == Sequence::Saved && !run->Save()) state.SkipWithError("the project was not saved");
        if (sequence != Sequence::First && sequence != Sequence::Saved && !run->Compile().compiled) {
            state.SkipWithError("the first compile failed");
        }
        // A body cell of the plain design, knitted on the back instead of the front.
        if (sequence == Sequence::AfterEdit) run->Paint(design.rows / 2, design.width / 2, 2);
        const size_t before = g_allocations;
        const long faultsBefore = ThreadPageFaults();
        state.ResumeTiming();
        const zt_test::SampleCompile result = run->Compile();
        state.PauseTiming();
        state.counters["allocations"] = static_cast<double>(g_allocations - before);
        state.counters["faults"] = static_cast<double>(ThreadPageFaults() - faultsBefore);
        run.reset();
        out.reset();
        if (shared) {
            for (const auto& entry : std::filesystem::directory_iterator(*shared)) {
                if (entry.path().stem() == "piece") std::filesystem::remove(entry.path());
            }
        }
        state.ResumeTiming();
        if (!result.compiled) {
            const std::string why = result.failures.empty() ? std::string("the design did not compile")
                                                            : result.failures.front();
            state.SkipWithError(why.c_str());
        }
    }
    state.counters["cells"] = static_cast<double>(design.width) * design.rows;
}

// A 1,000 x 2,000 two-colour jacquard project, saved once; then saved or opened again.
// The saves alternate between the design and one whose every cell and strip byte differs
// from it, so that each save writes the four pictures anew (a save leaves a file that
// would not change as it is).
class ProjectFiles {
public:
    ProjectFiles() {
        for (korvane::CKorvaneDoc& doc : docs_) zt_test::BuildSample(doc, {SampleKind::Jacquard, 1000, 2000, 0, false, 7});
        for (int p = 0; p < 3; ++p) {
            uint8_t* cells = docs_[1].GetPlane(p);
            for (size_t i = 0; i < docs_[1].GetPlaneSize(); ++i) cells[i] ^= 1;
        }
        uint8_t* strip = docs_[1].GetOptData();
        for (size_t i = 0; i < docs_[1].GetOptSize(); ++i) strip[i] ^= 1;
        path_ = folder_ / "piece.sch";
    }
    bool Save() { return korvane::WriteSchFile(docs_[saves_++ % 2], folder_ / "piece") == 1; }
    bool Open() {
        korvane::CKorvaneDoc doc;
        return korvane::OnOpenDocument(doc, path_);
    }

private:
    zt_test::TempFolder folder_;
    korvane::CKorvaneDoc docs_[2];
    size_t saves_ = 0;
    std::string path_;
};

void BM_ProjectSave(benchmark::State& state) {
    zt_test::SampleProgram program;
    ProjectFiles project;
    const long faults = ThreadPageFaults();
    for (auto _ : state) {
        if (!project.Save()) state.SkipWithError("the project was not written");
    }
    state.counters["cells"] = 1000.0 * 2000.0;
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(ThreadPageFaults() - faults), benchmark::Counter::kAvgIterations);
}

void BM_ProjectOpen(benchmark::State& state) {
    zt_test::SampleProgram program;
    ProjectFiles project;
    if (!project.Save()) state.SkipWithError("the project was not written");
    const long faults = ThreadPageFaults();
    for (auto _ : state) {
        if (!project.Open()) state.SkipWithError("the project did not open");
    }
    state.counters["cells"] = 1000.0 * 2000.0;
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(ThreadPageFaults() - faults), benchmark::Counter::kAvgIterations);
}

// The open in a process of its own, as a user's open is: the pictures' memory is touched
// for the first time, which the repeated open above no longer pays. Each repetition forks a
// child that opens the project and reports the CPU time and the page faults of its open.
struct OpenCost {
    double seconds = -1.0;
    long pageFaults = 0;
};

void BM_ProjectOpenFresh(benchmark::State& state) {
    zt_test::SampleProgram program;
    ProjectFiles project;
    if (!project.Save()) state.SkipWithError("the project was not written");
    long pageFaults = 0;
    for (auto _ : state) {
        const std::optional<OpenCost> cost = bench::RunInChild([&project] {
            const long faults = ThreadPageFaults();
            const double start = ThreadCpuSeconds();
            OpenCost mine;
            if (project.Open()) mine = {ThreadCpuSeconds() - start, ThreadPageFaults() - faults};
            return mine;
        });
        if (!cost || cost->seconds < 0) {
            state.SkipWithError("the project did not open");
            return;
        }
        state.SetIterationTime(cost->seconds);
        pageFaults += cost->pageFaults;
    }
    state.counters["cells"] = 1000.0 * 2000.0;
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(pageFaults), benchmark::Counter::kAvgIterations);
}

// The compile command as a user's whole process: compile_panel starts, opens the saved
// project from the program folder's data defaults, compiles it and exits. The time is
// the process's user and system time as its exit reports them; `faults` its page faults.
// Every run after the first compiles the project as the run before left it, as a
// compile again does.
struct PanelProcess {
    double cpuSeconds = 0;
    long pageFaults = 0;
};

std::optional<PanelProcess> RunCompilePanel(const std::string& programFolder, const std::string& project) {
    const std::string exe = ZT_COMPILE_PANEL;
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(programFolder.c_str()),
                    const_cast<char*>(project.c_str()), nullptr};
    char* envp[] = {nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return PanelProcess{seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
}

void BM_CompileProcess(benchmark::State& state, SampleDesign design) {
    zt_test::TempFolder programFolder;
    zt_test::TempFolder projectFolder;
    std::error_code copied;
    std::filesystem::copy(ZT_DATA_DIR, programFolder.Path(), std::filesystem::copy_options::recursive, copied);
    const std::string project = projectFolder / "piece.sch";
    {
        zt_test::SampleProgram program;
        korvane::CKorvaneDoc doc;
        zt_test::BuildSample(doc, design);
        if (copied || korvane::WriteSchFile(doc, projectFolder / "piece") != 1) {
            state.SkipWithError("the project was not written");
            return;
        }
    }
    long pageFaults = 0;
    for (auto _ : state) {
        const std::optional<PanelProcess> run = RunCompilePanel(programFolder.Path(), project);
        if (!run) {
            state.SkipWithError("the process did not compile the project");
            return;
        }
        state.SetIterationTime(run->cpuSeconds);
        pageFaults += run->pageFaults;
    }
    state.counters["cells"] = static_cast<double>(design.width) * design.rows;
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(pageFaults), benchmark::Counter::kAvgIterations);
}

SampleDesign Design(SampleKind kind, int width, int rows, int machineKind = 1, int controller = 0) {
    return {kind, width, rows, controller, false, 1, machineKind};
}

// Every compile case runs one iteration per repetition: the slow ones take seconds.
void Register(const std::string& name, SampleDesign design, Sequence sequence = Sequence::First, int crowd = 0) {
    benchmark::RegisterBenchmark(name.c_str(), BM_Compile, design, sequence, crowd)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

const int kRegistered = [] {
    Register("Compile/plain/250x1000", Design(SampleKind::Plain, 250, 1000));
    Register("Compile/plain/1000x2000", Design(SampleKind::Plain, 1000, 2000));
    Register("Compile/rib/1000x2000", Design(SampleKind::Rib, 1000, 2000));
    Register("Compile/jacquard/1000x2000", Design(SampleKind::Jacquard, 1000, 2000));
    Register("Compile/intarsia/1000x1000", Design(SampleKind::Intarsia, 1000, 1000));
    Register("Compile/plain/2048x500", Design(SampleKind::Plain, 2048, 500));
    // Machine kinds 2 and 3 compile through back end 2; controller type 2 converts the
    // needle file and writes the control file of its own family.
    const std::pair<const char*, SampleDesign> designs[] = {
        {"plain/250x1000", Design(SampleKind::Plain, 250, 1000)},
        {"plain/1000x2000", Design(SampleKind::Plain, 1000, 2000)},
        {"rib/1000x2000", Design(SampleKind::Rib, 1000, 2000)},
        {"jacquard/1000x2000", Design(SampleKind::Jacquard, 1000, 2000)}};
    for (const int kind : {1, 2, 3}) {
        for (const int controller : {0, 2}) {
            if (kind == 1 && controller == 0) continue;  // the cases above
            for (const auto& [name, design] : designs) {
                // The sample jacquard is a design of one cam system.
                if (kind != 1 && design.kind == SampleKind::Jacquard) continue;
                SampleDesign d = design;
                d.machineKind = kind;
                d.controller = controller;
                Register("Kind" + std::to_string(kind) + "/type" + std::to_string(controller) + "/" +
                             name,
                         d);
            }
        }
    }
    // A smart system of back end 2: two-colour jacquard sides beside a neck opening.
    Register("Smart/jacquard-neck/1000x2000", Design(SampleKind::JacquardVNeck, 1000, 2000, 2));
    for (const auto& [w, h] : {std::pair{250, 250}, {500, 500}, {1000, 1000}, {2000, 2000}, {4000, 1000}}) {
        Register("Scaling/plain/" + std::to_string(w) + "x" + std::to_string(h),
                 Design(SampleKind::Plain, w, h));
    }
    // The compile again of a design compiled before: what a user who compiles after
    // each change waits for.
    for (const auto& [w, h] : {std::pair{250, 250}, {250, 1000}}) {
        Register("Again/plain/" + std::to_string(w) + "x" + std::to_string(h), Design(SampleKind::Plain, w, h),
                 Sequence::Again);
    }
    // A design of a few cells costs a compile's fixed part alone; alone in its folder and
    // in a folder with 200 other projects (3,200 files).
    for (const auto& [name, sequence] : {std::pair{"first", Sequence::First},
                                         {"saved", Sequence::Saved},
                                         {"again", Sequence::Again},
                                         {"edited", Sequence::AfterEdit}}) {
        Register(std::string("Fixed/") + name + "/40x40", Design(SampleKind::Plain, 40, 40), sequence);
        Register(std::string("Fixed/") + name + "-crowded/40x40", Design(SampleKind::Plain, 40, 40), sequence,
                 200);
    }
    // Back end 2's walks are linear: the time per cell stays flat as the rows grow.
    for (const int h : {500, 1000, 2000}) {
        Register("Systems2/plain/1000x" + std::to_string(h), Design(SampleKind::Plain, 1000, h, 2));
    }
    benchmark::RegisterBenchmark("Process/plain/250x1000", BM_CompileProcess, Design(SampleKind::Plain, 250, 1000))
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Project/save/1000x2000", BM_ProjectSave)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Project/open/1000x2000", BM_ProjectOpen)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Project/open-fresh/1000x2000", BM_ProjectOpenFresh)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
