/*
 * Builds the six panes over one document in a plain frame and takes them down again. The
 * constructor creates the views, puts them in a two by three grid, sizes it, registers the
 * splitter globally, and then shows the frame and runs the initial updates. The destructor clears
 * the global pointer first and waits for the windows to go while the document still exists.
 */
#include "tests/stovik/ui/stovik_windows.h"

#include "tests/support/gui_harness.h"

namespace stovik_test {

StovikWindows::StovikWindows(wxSize client) : document_(std::make_unique<stovik::StovikDocument>()) {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Stovik");
    frame_->SetClientSize(client);
    splitter_ = new zt::ui::ZtSplitterGrid(frame_, wxID_ANY, 2, 3, wxPoint(0, 0), client);
    stovik::StovikDocument* doc = document_.get();
    // The frame's order of creation.
    corner_ = new stovik::CSelectedColorView(splitter_, doc);
    needleRuler_ = new stovik::CRowNumberView(splitter_, doc);
    count0_ = new stovik::CCount0(splitter_, doc);
    view_ = new stovik::CStovikView(splitter_, doc);
    lineRuler_ = new stovik::CLineNumberView(splitter_, doc);
    conView_ = new stovik::CConView(splitter_, doc);
    splitter_->SetPane(0, 0, corner_);
    splitter_->SetPane(0, 1, needleRuler_);
    splitter_->SetPane(0, 2, count0_);
    splitter_->SetPane(1, 0, lineRuler_);
    splitter_->SetPane(1, 1, view_);
    splitter_->SetPane(1, 2, conView_);
    const int w = client.GetWidth();
    const int h = client.GetHeight();
    // The shares add up to 100 percent: a client of 1200 by 800 gives columns of 24, 780 and 396
    // and rows of 32 and 768.
    splitter_->SetColumnWidth(0, w * 2 / 100);
    splitter_->SetColumnWidth(1, w * 65 / 100);
    splitter_->SetColumnWidth(2, w * 33 / 100);
    splitter_->SetRowHeight(0, h * 4 / 100);
    splitter_->SetRowHeight(1, h * 96 / 100);
    splitter_->RecalcLayout();
    stovik::SetMainSplitter(splitter_);
    zt_test::ShowAt(frame_, wxRect(wxPoint(0, 0), frame_->GetSize()));
    for (zt::ui::ZtView* view : document_->GetViews()) view->OnInitialUpdate();
    zt_test::PumpFor(50);
}

StovikWindows::~StovikWindows() {
    stovik::SetMainSplitter(nullptr);
    // The panes go before the document they name.
    frame_->Destroy();
    // Destroy on a frame only schedules its deletion, so events are pumped until no top-level
    // window is left, for at most two seconds.
    zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
    // Views the document still lists are detached through a copy of the list, so a change to the
    // list cannot upset the loop.
    for (zt::ui::ZtView* view : std::vector<zt::ui::ZtView*>(document_->GetViews())) view->DetachDocument();
}

void StovikWindows::Open(const std::string& schPath) { document_->Core().OpenProject(schPath); }

}  // namespace stovik_test
