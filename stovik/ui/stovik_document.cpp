/*
 * Joins the core document, which handles the project's files, to the windows that show them. Menu
 * commands call into the core, and the core reports back through two hooks set in the constructor,
 * which update the title, the simulation view and the machine panel. Windows are looked up at the
 * moment of use and passed over when they do not exist. Tool, colour and zoom commands are not
 * handled here but handed on to the view.
 */
#include "stovik/ui/stovik_document.h"

#include <wx/frame.h>
#include <wx/toplevel.h>

#include "platform/ui/dialog_runner.h"
#include "stovik/core/project_message.h"
#include "stovik/ui/con_view.h"
#include "stovik/ui/dialog_density.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/dialog_setting.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/res_menu.h"
#include "stovik/ui/res_toolbar.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

// The window that holds the panes: the owner of the document's dialogs.
wxWindow* MainWindow() {
    // The main window is reached through the registered splitter, so there is none before the
    // frame registers it or after it is withdrawn.
    zt::ui::ZtSplitterGrid* splitter = MainSplitter();
    return splitter != nullptr ? wxGetTopLevelParent(splitter) : nullptr;
}

}  // namespace

StovikDocument::StovikDocument() {
    // A loaded project names the main window's title and goes to the view's image and
    // to the machine panel.
    core_.SetLoadedHook([this](const std::string& base) {
        if (auto* frame = dynamic_cast<wxTopLevelWindow*>(MainWindow()))
            frame->SetTitle(wxString::FromUTF8(ProjectTitle(frame->GetTitle().utf8_string(), core_.m_strPath)));
        // LoadImage reads the needle rows back from this document's core, so the core must already
        // hold the new project when it calls the hook.
        if (CStovikView* view = FindStovikView()) view->LoadImage();
        if (CConView* pane = FindConView()) pane->LoadProject(base);
    });
    // A handed-over project that was never compiled: the panes show nothing, the title
    // names no project and the status bar says why.
    core_.SetUncompiledHook([](const std::string& path) {
        auto* frame = dynamic_cast<wxFrame*>(MainWindow());
        if (frame != nullptr) {
            // Cuts the title at its first bracket, so "Stovik [a]" becomes "Stovik " with the
            // space kept; a title without a bracket stays whole.
            frame->SetTitle(frame->GetTitle().BeforeFirst('['));
            frame->SetStatusText(wxString::FromUTF8(UncompiledStatus(path)));
        }
        // The view is reloaded here too; otherwise it would go on showing the image of the project
        // opened before.
        if (CStovikView* view = FindStovikView()) view->LoadImage();
        if (CConView* pane = FindConView()) pane->LoadProject("");
    });
    Bind(wxEVT_MENU, &StovikDocument::OnFileOpen, this, kIdFileOpen);
    Bind(wxEVT_MENU, &StovikDocument::OnFileSave, this, kIdFileSave);
    Bind(wxEVT_MENU, &StovikDocument::OnSettings, this, kIdSettings);
    Bind(wxEVT_MENU, &StovikDocument::OnDensity, this, kIdDensity);
        // A range binding covers every id from the first to the last, so the tools between these
        // two need no line of their own, but their ids must lie within the range.
        Bind(wxEVT_MENU, &StovikDocument::ForwardToView, this, kIdToolNone, kIdZoomOut);
    Bind(wxEVT_MENU, &StovikDocument::ForwardToView, this, kIdFirstColour, kIdLastColour);
    // The update events take the same route as the commands, so the view that carries out a
    // command also sets the state of its button.
    Bind(wxEVT_UPDATE_UI, &StovikDocument::ForwardToView, this, kIdToolNone, kIdZoomOut);
    Bind(wxEVT_UPDATE_UI, &StovikDocument::ForwardToView, this, kIdFirstColour, kIdLastColour);
}

bool StovikDocument::DoFileSave() {
    const CStovikView* view = FindStovikView();
    // The cells to save come from the view; without one nothing is written and the save counts as
    // failed.
    if (view == nullptr) return false;
    // The core takes the committed cells and calls back with the form and base name for the
    // control file, whose lines the panel holds and saves itself.
    core_.OnFileSave(view->Image().Committed(), [](ControlFileForm form, const std::string& base) {
        if (CDialogPanel* panel = FindPanel()) panel->SaveControlFile(form, base);
    });
    return true;
}

void StovikDocument::ForwardToView(wxCommandEvent& event) {
    CStovikView* view = FindStovikView();
    event.Skip(false);
    // ProcessEventLocally offers the event to the view's own handlers and does not climb to its
    // parent windows. If the view is absent or does not take the event, Skip lets the search for a
    // handler go on.
    if (view == nullptr || !view->GetEventHandler()->ProcessEventLocally(event)) event.Skip();
}

void StovikDocument::OnFileOpen(wxCommandEvent&) {
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(
        {.parent = MainWindow(), .filter = "SCH(*.SCH)|*.SCH|", .style = wxFD_OPEN | wxFD_FILE_MUST_EXIST});
    // Cancelling the dialog leaves the open project as it is.
    if (answer.button == wxID_OK && !answer.paths.empty()) core_.OpenProject(answer.paths.front());
}

void StovikDocument::OnFileSave(wxCommandEvent&) { DoFileSave(); }

void StovikDocument::OnSettings(wxCommandEvent&) {
    CDialogSetting dialog(MainWindow());
    dialog.ShowModal();
}

void StovikDocument::OnDensity(wxCommandEvent&) {
    CDialogDensity dialog(core_, MainWindow());
    dialog.ShowModal();
}

}  // namespace stovik
