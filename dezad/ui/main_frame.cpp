/*
 * Builds the main window and ties its parts together: the bars and the view, the document with its
 * shell, and the title's mailbox. Requests from the document come in through Shell and reach the
 * frame's title, shares and view; project paths from other programs come in through titleBox_ and
 * are queued for the document. The destructor cuts these ways in before it destroys the view.
 */
#include "dezad/ui/main_frame.h"

#include <vector>

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include "dezad/ui/about_dlg.h"
#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_tip.h"
#include "dezad/ui/buildup_view.h"
#include "dezad/ui/header_bar.h"
#include "dezad/ui/info_bar.h"
#include "dezad/ui/needle_ruler_bar.h"
#include "dezad/ui/row_ruler_bar.h"

namespace dezad {
namespace {

wxSize DisplayWorkArea() { return wxDisplay(0u).GetClientArea().GetSize(); }

wxWeakRef<CMainFrame>& Frame() {
    static wxWeakRef<CMainFrame> frame;
    return frame;
}

}  // namespace

CMainFrame* TheMainFrame() { return Frame().get(); }

CMainFrame::CMainFrame(const wxSize& size)
    : ZtMainFrame(nullptr, wxID_ANY, kProgramTitle, wxDefaultPosition, size == wxDefaultSize ? DisplayWorkArea() : size),
      document_(std::make_unique<BuildupDocument>()),
      singleDoc_(std::make_unique<zt::ui::ZtSingleDoc>(*document_, "")),
      titleBox_(kProgramTitle, [this](std::span<const uint8_t> bytes) { return OnCopyData(bytes); }) {
    // From here TheMainFrame() finds the frame, although GetView() stays null until CreateBars has
    // made the view.
    Frame() = this;
    SetIcon(ProgramIcon());
    CreateBars();
    created_ = CreateBuildupTip(*this);
    document_->Core().SetShell(&shell_);
    SetActiveView(view_);
    view_->OnInitialUpdate();
    // The base constructor was given this title already, but only this override hands it to
    // titleBox_; without the call the mailbox would not follow the first title.
    SetTitle(wxString(kProgramTitle));
}

CMainFrame::~CMainFrame() {
    titleBox_.Close();
    // view_ keeps its pointer after Destroy below, so a LayoutAfterLoad through the shell would
    // then reach a dead view.
    document_->Core().SetShell(nullptr);
    // The tip outlives the frame: no message may reach the windows any more.
    ReleaseBuildupTip();
    // The view goes before the document it shows.
    if (view_ != nullptr) view_->Destroy();
    Frame() = nullptr;
}

void CMainFrame::CreateBars() {
    // The panel on the right takes the whole height; below the view the header bar
    // sits under the row ruler and the needle ruler under the view.
    infoBar_ = new CInfoBar(this, shares_);
    rowRuler_ = new CRowRulerBar(this);
    view_ = new CBuildupView(this, document_.get());
    headerBar_ = new CHeaderBar(this);
    needleRuler_ = new CNeedleRulerBar(this);
    rowRuler_->SetOnSelect([this] { view_->UpdateInfoPanel(); });

    // Proportion 0 keeps a bar's own size and 1 takes the rest. rowRuler_ and headerBar_ share
    // kSideBarWidth, which puts the needle ruler's left edge under the view's.
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(rowRuler_, 0, wxEXPAND);
    middle->Add(view_, 1, wxEXPAND);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(headerBar_, 0, wxEXPAND);
    bottom->Add(needleRuler_, 1, wxEXPAND);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(middle, 1, wxEXPAND);
    left->Add(bottom, 0, wxEXPAND);
    auto* all = new wxBoxSizer(wxHORIZONTAL);
    all->Add(left, 1, wxEXPAND);
    all->Add(infoBar_, 0, wxEXPAND);
    SetSizer(all);
    Layout();
}

void CMainFrame::SetTitle(const wxString& title) {
    ZtMainFrame::SetTitle(title);
    titleBox_.FollowTitle(title);
}

std::string CMainFrame::Shell::GetTitle() const { return frame_.GetTitle().utf8_string(); }

void CMainFrame::Shell::SetTitle(const std::string& title) { frame_.SetTitle(wxString::FromUTF8(title)); }

void CMainFrame::Shell::LayoutAfterLoad() {
    if (frame_.view_ != nullptr) frame_.view_->LayoutAfterLoad();
}

intptr_t CMainFrame::OnCopyData(std::span<const uint8_t> bytes) {
    OpenProjectMessage(bytes);
    return 0;
}

void CMainFrame::OpenProjectMessage(std::span<const uint8_t> bytes) {
    // A span does not own its bytes, so they are copied into the queued function, which runs later
    // from the event loop.
    CallAfter([this, message = std::vector<uint8_t>(bytes.begin(), bytes.end())] {
        document_->OpenProjectMessage(message);
    });
}

}  // namespace dezad
