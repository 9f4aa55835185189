// The pattern view's whole paint (render, copy and present) of a 1,000 x 2,000 design
// in a full-screen main frame: cell size 1, 5 with the grid and 20 with the stitch
// symbols. The goal is a paint under 50 ms. It opens windows: run it under
// `xvfb-run -a -s "-screen 0 1920x1080x24"`, with --benchmark_repetitions=5 for the median.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/project_file.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "platform/win/message_box.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"

namespace {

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
BENCHMARK(BM_PatternViewPaint)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

class BenchmarkApp : public wxApp {
public:
    bool OnInit() override {
        SetExitOnFrameDelete(false);
        return true;
    }
};

}  // namespace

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
