/*
 * Holds the viewer's document and view together in a fixed-size window and passes work between
 * them. To open a project, ShowProjectPath first leaves the path in openingPath_; ProjectOpened
 * then takes it, has the view load the files and puts the path into the title. New, save and
 * modified queries go on to the view. Projects sent by another program arrive through titleBox_
 * and enter the document by OnCopyData.
 */
#include "ztd/ui/main_frame.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <vector>

#include "platform/ui/project_folder.h"
#include "platform/ui/title_mailbox.h"
#include "platform/win/message_box.h"
#include "platform/win/registry.h"
#include "ztd/ui/res_about.h"
#include "ztd/ui/res_menu.h"
#include "ztd/ui/viewer_document.h"
#include "ztd/ui/viewer_view.h"

namespace ztd {
namespace {

// The status bar: the message pane, then the caps, num and scroll lock indicators.
struct Indicator {
    wxKeyCode key;
    const char* text;
};
constexpr Indicator kIndicators[3] = {{WXK_CAPITAL, "CAP"}, {WXK_NUMLOCK, "NUM"}, {WXK_SCROLL, "SCRL"}};
constexpr const char* kMachineFilesFailed = "读取机器文件失败";

// The viewer's own settings, in the user's registry stand-in (it has no zt.ini keys).
constexpr const char* kSettingsKey =
    "Software\\Local AppWizard-Generated Applications\\ZTD\\Settings";
constexpr const char* kProjectFolderValue = "ProjectFolder";

// On a display 1920 pixels wide, a frame of 770 starts at x = 1150.
wxPoint TopRightCorner() { return wxPoint(wxDisplay(0u).GetGeometry().GetWidth() - kFrameWidth, 0); }

}  // namespace

CMainFrame::CMainFrame()
    : ZtMainFrame(nullptr, wxID_ANY, kProgramTitle, TopRightCorner(), wxSize(kFrameWidth, kFrameHeight),
                  wxDEFAULT_FRAME_STYLE & ~(wxMAXIMIZE_BOX | wxRESIZE_BORDER)),
      document_(std::make_unique<ViewerDocument>(this)),
      singleDoc_(std::make_unique<zt::ui::ZtSingleDoc>(*document_, kUntitled)),
      titleBox_(kProgramTitle, [this](std::span<const uint8_t> bytes) { return OnCopyData(bytes); }) {
    SetIcon(ProgramIcon());
    zt::ui::SetProjectFolderStore(
        {.load =
             [] {
                 return zt::RegGetString(kSettingsKey, kProjectFolderValue).value_or(std::string());
             },
         .save =
             [](const std::string& folder) {
                 zt::RegSetString(kSettingsKey, kProjectFolderValue, folder);
             }});
    SetMenuBar(zt::ui::BuildMenuBar(MainMenu128()));
    // The frame keeps its size: no size grip.
    wxStatusBar* status = CreateStatusBar(4, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP);
    // The negative width gives the message pane all the room the three 48-pixel indicator panes
    // leave.
    const int widths[4] = {-1, 48, 48, 48};
    status->SetStatusWidths(4, widths);
    SetStatusText(wxString::FromUTF8(kIdleMessage), 0);

    view_ = new CStovikView(this, document_.get());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view_, 1, wxEXPAND);
    SetSizer(sizer);
    // Commands reach the view first, then the document.
    SetActiveView(view_);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { singleDoc_->NewDocument(); }, kIdFileNew);
    Bind(wxEVT_IDLE, &CMainFrame::OnIdle, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    SetTitle(kProgramTitle);
}

CMainFrame::~CMainFrame() {
    // Closed first, so that no sent project reaches the document while the frame is being taken
    // apart.
    titleBox_.Close();
    zt::ui::SetProjectFolderStore({});
    // The view goes before the document it shows.
    if (view_ != nullptr) view_->Destroy();
}

// The mailbox has to follow the window title, so title changes go through this method and not
// straight to the base class.
void CMainFrame::SetTitle(const wxString& title) {
    ZtMainFrame::SetTitle(title);
    titleBox_.FollowTitle(title);
}

intptr_t CMainFrame::OnCopyData(std::span<const uint8_t> bytes) {
    if (document_->IsModified()) {
        // With unsaved edits the opening is put off to the event loop and the sender gets its
        // answer at once. The bytes are copied because the span need not outlive this call.
        CallAfter([this, sent = std::vector<uint8_t>(bytes.begin(), bytes.end())] {
            document_->Core().OpenSentProject(sent);
        });
        return 0;
    }
    document_->Core().OpenSentProject(bytes);
    return 0;
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    // A close that cannot be vetoed skips the question about saving. Otherwise a false
    // SaveModified keeps the window open; Skip lets the default handling close it.
    if (event.CanVeto() && !document_->SaveModified()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void CMainFrame::ShowProjectPath(const std::string& path) {
    openingPath_ = path;
    zt::ui::RememberProjectPath(path);
}

bool CMainFrame::ProjectOpened(const std::string& base, uint32_t word) {
    const std::string path = std::move(openingPath_);
    // A moved-from string has no defined content, so it is emptied explicitly. The path is thus
    // used up even when loading fails, and cannot end up in a later project's title.
    openingPath_.clear();
    std::string unread;
    // The old title stays when the files cannot be read, since it is changed only after this
    // check.
    if (view_ == nullptr || !view_->ProjectOpened(base, word, &unread)) {
        zt::MessageBox(std::string(kMachineFilesFailed) + ": " + unread, "错误",
                       zt::MB_OK | zt::MB_ICONERROR | zt::MB_TOPMOST);
        return false;
    }
    SetTitle(wxString::FromUTF8(ProjectTitle(GetTitle().utf8_string(), path)));
    return true;
}

void CMainFrame::NewParams() {
    SetTitle(kProgramTitle);
    if (view_ != nullptr) view_->NewParams();
}

bool CMainFrame::SaveParams(const std::string& path) {
    // The path is remembered before anything is written, so also when the save then fails.
    zt::ui::RememberProjectPath(path);
    return view_ == nullptr || view_->SaveParams(path);
}

bool CMainFrame::ParamsModified() { return view_ != nullptr && view_->ParamsModified(); }

void CMainFrame::OnIdle(wxIdleEvent& event) {
    event.Skip();
    wxStatusBar* status = GetStatusBar();
    if (status == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        // For these three lock keys wxGetKeyState tells whether the lock is on, not whether the
        // key is held down.
        const wxString text = wxGetKeyState(kIndicators[i].key) ? wxString(kIndicators[i].text) : wxString();
        // Pane 0 holds the message, hence i + 1. Idle events come often, so the text is set only
        // when it differs.
        if (status->GetStatusText(i + 1) != text) status->SetStatusText(text, i + 1);
    }
}

}  // namespace ztd
