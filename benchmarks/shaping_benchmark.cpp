// A garment piece from its measurements to machine files: "执行" of the shaping form, the
// placing of the piece, Enter and the compile of the result, timed apart (counters
// execute_ms, place_ms, enter_ms, compile_ms, and the CPU nanoseconds per design cell of
// execute + place + Enter). The piece narrows 1 needle on both edges every 4 rows, binds
// its shoulders off flat in bind-off blocks ([PType] Rule 0), has a V-neck of a quarter of
// its rows in split rows (NECK_SPRT 1), a 2x1 rib and the "ZTT" head yarn. Each case runs
// in a child process of its own, so that its peak resident size (peak_rss_MiB) and the
// growth of it during Enter (enter_rss_MiB) and the minor page faults of Enter (enter_faults)
// are its own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "benchmarks/child_run.h"
#include "korvane/compile/run_compile.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_placing.h"
#include "korvane/shaping/piece_state.h"
#include "korvane/starts/form_piece_shaping.h"
#include "korvane/starts/shape_expansion.h"
#include "platform/win/message_box.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/form_execute.h"

namespace {

namespace id = korvane::mould_id;

// What one child reports back through its pipe.
struct Figures {
    double executeMs = 0, placeMs = 0, enterMs = 0, compileMs = 0;
    double cpuNs = 0;  // CPU time of execute + place + Enter
    double enterRssMiB = 0;
    long enterFaults = 0;  // minor page faults during Enter
    long cells = 0;
    int ok = 0;
};

double CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

korvane::tagSHAPEROW Step(char op, float turns, int needles = 0, int repeat = 1) {
    korvane::tagSHAPEROW step{};
    step.op = static_cast<uint8_t>(op);
    step.turns = turns;
    korvane::SetRowNeedles(&step, needles);
    step.repeat = static_cast<uint8_t>(std::clamp(repeat, 1, 255));
    return step;
}

// The piece's tables for a start width and a body height in rows (2 rows a turn).
void SetGarment(korvane::CMould& form, int width, int rows) {
    form.SetText(id::kStartWidth, std::to_string(width));
    const int narrowings = std::min({rows / 8, width / 8, 255});
    // Each shoulder is bound off flat a turn below the top.
    const int plain = std::max(rows / 2 - 2 * narrowings - 2, 1);
    for (int side = 0; side < 2; ++side) {
        korvane::ShapeTable& table = form.Table(korvane::kOutlineKind, side);
        korvane::tagSHAPEROW narrow = Step('-', 2, 1, narrowings);
        narrow.narrowing = 1;
        narrow.colour = 1;
        table[0] = narrow;
        table[1] = Step('0', static_cast<float>(plain));
        table[2] = Step('P', 1, std::max(width / 20, 4));
        table[3] = Step('0', 1);
    }
    // The V-neck over the top quarter: 1 needle a turn, then plain to the top.
    const int neckTurns = rows / 8;
    const int neckNarrowings = std::min({neckTurns / 2, width / 8, 255});
    form.SetText(id::kBaseWidth, std::to_string(std::max(width / 10, 2)));
    form.SetText(id::kNeckPosition, std::to_string(rows / 2 - neckTurns));
    form.SetSelection(id::kNeckMode, 3);
    for (int side = 0; side < 2; ++side) {
        korvane::tagSHAPEROW narrow = Step('-', 1, 1, neckNarrowings);
        narrow.narrowing = 1;
        form.Table(korvane::kVNeckKind, side)[0] = narrow;
        form.Table(korvane::kVNeckKind, side)[1] = Step('0', static_cast<float>(std::max(neckTurns - neckNarrowings, 1)));
    }
    form.SetSelection(id::kRibType, 3);  // "2x1"
    form.SetText(id::kIdleTurns, "1.5");
    form.SetText(id::kRibTurns, "5");
    form.SetSelection(id::kStartSetting, 0);
    form.SetSelection(id::kCastOff, 0);
    form.SetSelection(id::kTailStyle, 4);  // "ZTT"
    form.UpdateFigures();
}

Figures RunCase(int width, int rows) {
    Figures f;
    zt_test::ScopedProgramFolder folder{{"Src", "Rib/Custom", "Rib/Standard"}};
    // Rule 0: the flat bind-offs become bind-off blocks.
    folder.WriteIni("[InitData]\r\nNECK_SPRT=1\r\n[PType]\r\nRule=0\r\n");
    zt::ScriptedMessageBoxes boxes;
    for (int i = 0; i < 8; ++i) boxes.Answer(zt::IDYES);
    zt_test::NoWarningPause noPause;
    zt_test::TempFolder project;
    korvane::ResetShapeShared();

    korvane::CKorvaneDoc doc;
    const int canvasWidth = width + 40, canvasRows = rows + rows / 2 + 300;
    if (!doc.CreateCanvas(canvasWidth, canvasRows)) return f;
    f.cells = static_cast<long>(canvasWidth) * canvasRows;
    korvane::DesignShaping shaping;
    korvane::FormPieceShaping side(doc, shaping);

    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    const double cpu0 = CpuNs();
    auto t = Clock::now();
    korvane::CMould& form = shaping.Form(doc, false);
    SetGarment(form, width, rows);
    if (!zt_test::ExecuteForm(form, doc)) return f;
    f.executeMs = ms(t);
    for (const korvane::tagBINDOFF& shoulder : doc.GetShapePiece(0).flatBindOff)
        if (shoulder.row < 1) return f;

    t = Clock::now();
    const zt::POINT origin{21, 1};
    korvane::PlacePiece(doc, side, 0, origin, true);
    f.placeMs = ms(t);

    const double rssBefore = PeakMiB();
    const long faultsBefore = MinorFaults();
    t = Clock::now();
    if (!side.ExpandPieces(0)) return f;
    f.enterMs = ms(t);
    f.enterFaults = MinorFaults() - faultsBefore;
    f.cpuNs = CpuNs() - cpu0;
    f.enterRssMiB = PeakMiB() - rssBefore;
    // The blocks took the flat bind-off stamps.
    if (std::count(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize(), uint8_t{158}) != 0) return f;

    t = Clock::now();
    doc.SetMachineFlags(1u << korvane::kMachineKindShift);
    doc.SetSavePath(project / "piece.sch");
    korvane::RecordingHost host;
    const bool compiled =
        korvane::RunCompile(doc, host, "piece", [](const std::string&, std::string&) { return false; }, true);
    f.compileMs = ms(t);
    f.ok = compiled ? 2 : 1;  // 1: expanded, the compile stopped
    return f;
}

void BM_Shaping(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
    Figures f;
    rusage usage{};
    for (auto _ : state) {
        const std::optional<Figures> got =
            bench::RunInChild([width, rows] { return RunCase(width, rows); }, &usage);
        if (!got || got->ok == 0) {
            state.SkipWithError("the piece was not made, lacks its flat bind-off shoulders or was not expanded");
            return;
        }
        f = *got;
        state.SetIterationTime((f.executeMs + f.placeMs + f.enterMs + f.compileMs) / 1e3);
    }
    state.counters["execute_ms"] = f.executeMs;
    state.counters["place_ms"] = f.placeMs;
    state.counters["enter_ms"] = f.enterMs;
    state.counters["compile_ms"] = f.compileMs;
    state.counters["compiled"] = f.ok == 2 ? 1 : 0;
    state.counters["ns_per_cell"] = f.cells > 0 ? f.cpuNs / static_cast<double>(f.cells) : 0;
    state.counters["enter_rss_MiB"] = f.enterRssMiB;
    state.counters["enter_faults"] = static_cast<double>(f.enterFaults);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_Shaping)
    ->ArgsProduct({{250, 1000, 2000}, {500, 1000, 2000, 4000}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
