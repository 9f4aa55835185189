// The pattern view of a 1,000 x 2,000 design in a full-screen main frame, at cell size
// 1, 5 with the grid and 20 with the stitch symbols: the whole paint (render, copy and
// present), and from an event to the presented frame a pointer move (with and without
// the carrier overlay), a pencil press, a 100-cell pencil stroke (its events queued, and
// each presented alone), a move of the other drawing and block tools, a full render and
// a scroll by one page. It opens windows: run it under
// `xvfb-run -a -s "-screen 0 1920x1080x24"`, with --benchmark_repetitions=5 for the median
// and the minimum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "ulmo/model/zt_opt.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace {

// The fastest repetition, beside the median: the floor a loaded machine hides.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

constexpr int kColumns = 1000;
constexpr int kRows = 2000;

// Dispatches what is pending until `done` holds (or a few seconds pass).
template <typename Done>
bool Pump(Done done) {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int round = 0; round < 2000 && !done(); ++round) {
        while (loop->Pending()) loop->Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        loop->DispatchTimeout(5);
    }
    return done();
}

// A main frame with the design open, for the benchmark's whole run.
struct OpenDesign {
    OpenDesign() {
        korvane::CKorvaneDoc design;
        design.CreateCanvas(kColumns, kRows);
        const int stride = design.GetRowStride();
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                design.GetPlane(0)[(r - 1) * stride + c - 1] =
                    static_cast<uint8_t>(1 + (c + r * 20) % 200);
        // An end mark on the top row: the carrier overlay covers the whole design.
        design.GetOptData()[static_cast<size_t>(kRows - 1) * korvane::kStripStride + ZT_OPT::kEndMark] = 1;
        WriteSchFile(design, designs / "large");
        frame = new korvane::CMainFrame();
        frame->ShowMaximised();
        Pump([&] { return frame->IsShownOnScreen(); });
        document = frame->OpenDocumentFile(designs / "large.sch");
        if (document != nullptr) view = korvane::PatternViewOf(*document);
        if (view != nullptr)
            Pump([&] { return view->LastFrame().width() == view->GetClientSize().x; });
        // The grid on, for the cell sizes that draw it.
        if ((frame->GetDisplayFlags() & korvane::kShowGrid) == 0) {
            wxCommandEvent grid(wxEVT_MENU, korvane::kIdShowGrid);
            grid.SetEventObject(frame);
            frame->GetEventHandler()->ProcessEvent(grid);
        }
    }
    ~OpenDesign() {
        messages.Answer(zt::IDNO);
        frame->Close(true);
        Pump([] { return korvane::GetMainFrame() == nullptr; });
    }

    zt_test::TempFolder config;
    zt_test::ScopedEnv configHome{"XDG_CONFIG_HOME", config.Path()};
    zt_test::ScopedProgramFolder program{"Src"};
    zt_test::TempFolder designs;
    zt::ScriptedMessageBoxes messages;
    korvane::CMainFrame* frame = nullptr;
    korvane::CKorvaneDocument* document = nullptr;
    korvane::CKorvaneView* view = nullptr;
};

OpenDesign* g_design = nullptr;

void BM_PatternViewPaint(benchmark::State& state) {
    korvane::CKorvaneView* view = g_design != nullptr ? g_design->view : nullptr;
    if (view == nullptr) {
        state.SkipWithError("no pattern view");
        return;
    }
    g_design->document->Doc().SetCellSize(static_cast<uint8_t>(state.range(0)));
    g_design->document->UpdateAllViews(nullptr);
    wxBitmap bitmap(view->GetClientSize(), 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) view->OnDraw(dc);
    state.SetLabel(std::to_string(view->GetClientSize().x) + " x " +
                   std::to_string(view->GetClientSize().y));
}
BENCHMARK(BM_PatternViewPaint)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// Commands and tools the cases use.
constexpr int kIdCarrierOverlay = 32816;
constexpr int kNoTool = 0;
constexpr int kPointTool = 3;

korvane::CKorvaneView* ViewAt(benchmark::State& state, int cellSize) {
    korvane::CKorvaneView* view = g_design != nullptr ? g_design->view : nullptr;
    if (view == nullptr) {
        state.SkipWithError("no pattern view");
        return nullptr;
    }
    g_design->document->Doc().SetCellSize(static_cast<uint8_t>(cellSize));
    g_design->document->UpdateAllViews(nullptr);
    // Into the middle of the design.
    view->SetScrollTarget(kColumns * cellSize / 3, kRows * cellSize / 3);
    view->Update();
    return view;
}

void SetCarrierOverlay(korvane::CKorvaneView& view, bool on) {
    if (view.State().carrierOverlay != on) view.SwitchLayer(kIdCarrierOverlay);
    view.Update();
}

void Send(korvane::CKorvaneView& view, wxEventType type, wxPoint at, bool leftDown) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_leftDown = leftDown;
    event.SetEventObject(&view);
    view.GetEventHandler()->ProcessEvent(event);
}

// From the event to the frame on the screen: the paint the event asked for runs now.
void Present(korvane::CKorvaneView& view) { view.Update(); }

void BM_PointerMove(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    korvane::CKorvaneView* view = ViewAt(state, s);
    if (view == nullptr) return;
    g_design->document->Doc().SetCurTool(kNoTool);
    SetCarrierOverlay(*view, state.range(1) != 0);
    const wxSize client = view->GetClientSize();
    int step = 0;
    for (auto _ : state) {
        // Across cells, as a hand moves.
        const wxPoint at(client.x / 4 + (step % 200) * 3, client.y / 4 + (step % 150) * 2);
        ++step;
        Send(*view, wxEVT_MOTION, at, false);
        Present(*view);
    }
    SetCarrierOverlay(*view, false);
}
BENCHMARK(BM_PointerMove)->ArgsProduct({{1, 5, 20}, {0, 1}})->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

void BM_PencilPress(benchmark::State& state) {
    korvane::CKorvaneView* view = ViewAt(state, static_cast<int>(state.range(0)));
    if (view == nullptr) return;
    g_design->document->Doc().SetCurTool(kPointTool);
    const wxSize client = view->GetClientSize();
    int step = 0;
    for (auto _ : state) {
        const wxPoint at(client.x / 3 + (step % 100) * 7, client.y / 3 + (step % 50) * 5);
        ++step;
        Send(*view, wxEVT_LEFT_DOWN, at, true);
        Present(*view);
        state.PauseTiming();
        Send(*view, wxEVT_LEFT_UP, at, false);
        Present(*view);
        state.ResumeTiming();
    }
    g_design->document->Doc().SetCurTool(kNoTool);
}
BENCHMARK(BM_PencilPress)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// The cell of a 100-cell stroke's step i (0-99): 50 cells to the right, one row down and
// 50 back, so that the stroke stays inside the view at every cell size.
wxPoint StrokeStep(wxPoint start, int i, int s) {
    return start + (i < 50 ? wxPoint(i * s, 0) : wxPoint((99 - i) * s, s));
}

wxPoint StrokeStart(const korvane::CKorvaneView& view, int stroke, int s) {
    const wxSize client = view.GetClientSize();
    return {client.x / 8, client.y / 4 + (stroke % 10) * 2 * s};
}

// Press, 98 moves one cell on, release: every event presented before the next comes.
void BM_PencilStroke100EveryEvent(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    korvane::CKorvaneView* view = ViewAt(state, s);
    if (view == nullptr) return;
    g_design->document->Doc().SetCurTool(kPointTool);
    int stroke = 0;
    for (auto _ : state) {
        const wxPoint start = StrokeStart(*view, stroke++, s);
        Send(*view, wxEVT_LEFT_DOWN, start, true);
        Present(*view);
        for (int i = 1; i < 99; ++i) {
            Send(*view, wxEVT_MOTION, StrokeStep(start, i, s), true);
            Present(*view);
        }
        Send(*view, wxEVT_LEFT_UP, StrokeStep(start, 99, s), false);
        Present(*view);
    }
    g_design->document->Doc().SetCurTool(kNoTool);
}
BENCHMARK(BM_PencilStroke100EveryEvent)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// The same stroke as a quick hand gives it: the events wait in the queue, the loop
// handles them and the idle time presents what they changed.
void BM_PencilStroke100(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    korvane::CKorvaneView* view = ViewAt(state, s);
    if (view == nullptr) return;
    g_design->document->Doc().SetCurTool(kPointTool);
    const auto post = [view](wxEventType type, wxPoint at, bool leftDown) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.m_leftDown = leftDown;
        event.SetEventObject(view);
        view->GetEventHandler()->AddPendingEvent(event);
    };
    int stroke = 0;
    for (auto _ : state) {
        const wxPoint start = StrokeStart(*view, stroke++, s);
        post(wxEVT_LEFT_DOWN, start, true);
        for (int i = 1; i < 99; ++i) post(wxEVT_MOTION, StrokeStep(start, i, s), true);
        post(wxEVT_LEFT_UP, StrokeStep(start, 99, s), false);
        wxTheApp->ProcessPendingEvents();
        Present(*view);
    }
    g_design->document->Doc().SetCurTool(kNoTool);
}
BENCHMARK(BM_PencilStroke100)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// A pending tool action followed by the pointer: from a move to the presented frame,
// with a line, a filled rectangle, an ellipse, a polyline's rubber segment, the text
// tool's frame, a 50 x 50 block dragged by region select and the cell clipboard (50 x
// 50) carried by paste. The action starts at a quarter of the view and is dropped after
// the run.
constexpr int kPasteTool = 1;
constexpr int kRegionTool = 2;

void BM_ToolMove(benchmark::State& state) {
    const int s = static_cast<int>(state.range(1));
    korvane::CKorvaneView* view = ViewAt(state, s);
    if (view == nullptr) return;
    const int tool = static_cast<int>(state.range(0));
    korvane::CKorvaneDoc& doc = g_design->document->Doc();
    const wxSize client = view->GetClientSize();
    const wxPoint start(client.x / 4, client.y / 4);
    if (tool == kRegionTool || tool == kPasteTool) {
        // A 50 x 50 box under the start, and its cells in the clipboard.
        const zt::POINT cell = view->PixelToCell(start.x, start.y);
        view->GetSelectBox().SetStartPoint(cell.x - 25, cell.y - 25);
        view->GetSelectBox().SetEndPoint(cell.x + 24, cell.y + 24);
        korvane::cell_blocks::CopyToClipboard(view->GetSelectBox().GetCells(), doc.GetWidth(), doc.GetHeight(),
                                              doc.GetPlane(0));
    }
    doc.SetCurTool(static_cast<uint8_t>(tool));
    Send(*view, wxEVT_LEFT_DOWN, start, true);
    Send(*view, wxEVT_LEFT_UP, start, false);
    Present(*view);
    int step = 0;
    for (auto _ : state) {
        const wxPoint at(start.x + s * (1 + step % 100), start.y + s * (1 + step % 60));
        ++step;
        Send(*view, wxEVT_MOTION, at, false);
        Present(*view);
    }
    view->CancelToolAction();
    view->GetSelectBox().Reset();
    doc.SetCurTool(kNoTool);
    Present(*view);
    state.SetLabel("tool " + std::to_string(tool));
}
BENCHMARK(BM_ToolMove)
    ->ArgsProduct({{4, 6, 7, 33, 14, kRegionTool, kPasteTool}, {1, 5}})
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min);

// Every view told to update (as after a whole-design change) and the frame presented.
void BM_FullRender(benchmark::State& state) {
    korvane::CKorvaneView* view = ViewAt(state, static_cast<int>(state.range(0)));
    if (view == nullptr) return;
    for (auto _ : state) {
        g_design->document->UpdateAllViews(nullptr);
        Present(*view);
    }
}
BENCHMARK(BM_FullRender)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

// One page down, then one page up.
void BM_ScrollPage(benchmark::State& state) {
    korvane::CKorvaneView* view = ViewAt(state, static_cast<int>(state.range(0)));
    if (view == nullptr) return;
    const wxPoint start = view->GetScrollTarget();
    const int page = view->GetClientSize().y;
    bool down = true;
    for (auto _ : state) {
        view->SetScrollTarget(start.x, start.y + (down ? page : 0));
        down = !down;
        Present(*view);
    }
}
BENCHMARK(BM_ScrollPage)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Min);

}  // namespace

// Outside the anonymous namespace: the application macro declares wxGetApp() for it.
class BenchmarkApp : public wxApp {
public:
    bool OnInit() override {
        SetExitOnFrameDelete(false);
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(BenchmarkApp);

int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    setenv("NO_AT_BRIDGE", "1", 0);
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wxWidgets (is DISPLAY set? run under xvfb-run)\n");
        return 1;
    }
    if (wxTheApp->CallOnInit()) {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        {
            OpenDesign design;
            g_design = &design;
            benchmark::RunSpecifiedBenchmarks();
            g_design = nullptr;
        }
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    benchmark::Shutdown();
    return 0;
}
