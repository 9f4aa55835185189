// The whole compile command (korvane::RunCompile) over designs made in code, and the
// project open and save of a large design. Run through scripts/bench.sh, which prints
// the medians as a table; the counter `cells` (needles x rows) gives the time per cell.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"

namespace {

using zt_test::SampleDesign;
using zt_test::SampleKind;

void CompileOnce(benchmark::State& state, const SampleDesign& design) {
    zt_test::TempFolder out;
    const zt_test::SampleCompile result = zt_test::CompileSample(design, out.Path());
    if (!result.compiled) state.SkipWithError("the design did not compile");
}

void BM_Compile(benchmark::State& state, SampleDesign design) {
    for (auto _ : state) CompileOnce(state, design);
    state.counters["cells"] = static_cast<double>(design.width) * design.rows;
}

// A 1,000 x 2,000 two-colour jacquard project, saved once; then saved or opened again.
class ProjectFiles {
public:
    ProjectFiles() {
        zt_test::BuildSample(doc_, {SampleKind::Jacquard, 1000, 2000, 0, false, 7});
        path_ = folder_ / "piece.sch";
    }
    bool Save() { return korvane::WriteSchFile(doc_, folder_ / "piece") == 1; }
    bool Open() {
        korvane::CKorvaneDoc doc;
        return korvane::OnOpenDocument(doc, path_);
    }

private:
    zt_test::TempFolder folder_;
    korvane::CKorvaneDoc doc_;
    std::string path_;
};

void BM_ProjectSave(benchmark::State& state) {
    zt_test::SampleProgram program;
    ProjectFiles project;
    for (auto _ : state) {
        if (!project.Save()) state.SkipWithError("the project was not written");
    }
    state.counters["cells"] = 1000.0 * 2000.0;
}

void BM_ProjectOpen(benchmark::State& state) {
    zt_test::SampleProgram program;
    ProjectFiles project;
    if (!project.Save()) state.SkipWithError("the project was not written");
    for (auto _ : state) {
        if (!project.Open()) state.SkipWithError("the project did not open");
    }
    state.counters["cells"] = 1000.0 * 2000.0;
}

SampleDesign Design(SampleKind kind, int width, int rows) { return {kind, width, rows, 0, false, 1}; }

// Every compile case runs one iteration per repetition: the slow ones take seconds.
void Register(const std::string& name, void (*fn)(benchmark::State&, SampleDesign), SampleDesign design) {
    benchmark::RegisterBenchmark(name.c_str(), fn, design)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

const int kRegistered = [] {
    Register("Compile/plain/250x1000", BM_Compile, Design(SampleKind::Plain, 250, 1000));
    Register("Compile/plain/1000x2000", BM_Compile, Design(SampleKind::Plain, 1000, 2000));
    Register("Compile/rib/1000x2000", BM_Compile, Design(SampleKind::Rib, 1000, 2000));
    Register("Compile/jacquard/1000x2000", BM_Compile, Design(SampleKind::Jacquard, 1000, 2000));
    Register("Compile/intarsia/1000x1000", BM_Compile, Design(SampleKind::Intarsia, 1000, 1000));
    Register("Compile/plain/2048x500", BM_Compile, Design(SampleKind::Plain, 2048, 500));
    for (const auto& [w, h] : {std::pair{250, 250}, {500, 500}, {1000, 1000}, {2000, 2000}, {4000, 1000}}) {
        Register("Scaling/plain/" + std::to_string(w) + "x" + std::to_string(h), BM_Compile,
                 Design(SampleKind::Plain, w, h));
    }
    // Back end 2's walks are linear: the time per cell stays flat as the rows grow.
    for (const int h : {500, 1000, 2000}) {
        SampleDesign design = Design(SampleKind::Plain, 1000, h);
        design.machineKind = 2;
        Register("Systems2/plain/1000x" + std::to_string(h), BM_Compile, design);
    }
    benchmark::RegisterBenchmark("Project/save/1000x2000", BM_ProjectSave)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Project/open/1000x2000", BM_ProjectOpen)->UseRealTime()->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
