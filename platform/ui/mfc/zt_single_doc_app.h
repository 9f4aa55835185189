#pragma once
// The application object of a single-document program: what main() prepared before wx
// started, the one main frame, and the about and exit commands of the frame's menu.

#include <wx/app.h>

#include <string>

#include "platform/ui/first_paint_exit.h"
#include "platform/ui/message_box_gui.h"
#include "platform/win/program_folder.h"
#include "platform/win/update_leftovers.h"

namespace zt::ui {

// `Startup` holds the command line's `projectPath`; `Frame` is the main frame, with
// GetSingleDoc().
template <class Startup, class Frame>
class ZtSingleDocApp : public wxApp {
public:
    // Must outlive the application object.
    static void SetStartup(Startup* startup) { startup_ = startup; }

    // Message boxes are windows from the start on. Once the frame shows, an interrupted
    // update is named, and the program goes on.
    bool OnInit() override {
        InstallGuiMessageBoxes();
        ExitAfterFirstPaintIfAsked();
        if (!InitInstance()) return false;
        ReportUpdateLeftovers(ProgramFolder());
        return true;
    }
    int OnExit() override { return ExitInstance(); }
    // The toolkit's own direction, which follows the locale: asking wx instead builds its
    // table of all languages on that first question.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_Default; }

    // Makes and shows the frame; false ends the program.
    virtual bool InitInstance() = 0;

    int ExitInstance() {
        frame_ = nullptr;
        return wxApp::OnExit();
    }

protected:
    const std::string& CommandLineFile() const {
        static const std::string none;
        return startup_ != nullptr ? startup_->projectPath : none;
    }

    // The file named on the command line, if any, through the document's own opening.
    // When that fails the frame goes and the result is false.
    bool OpenCommandLineFile() {
        if (CommandLineFile().empty() || frame_->GetSingleDoc().OpenDocumentFile(CommandLineFile())) return true;
        frame_->Destroy();
        return false;
    }

    // The project named on the command line, loaded as the program's own open command
    // loads it, with its messages; called once the frame shows (the framework's opening
    // above only checked the file). `Frame` has GetDocument().Core().OpenProject.
    void LoadCommandLineProject() {
        if (!CommandLineFile().empty()) frame_->GetDocument().Core().OpenProject(CommandLineFile());
    }

    // The about command shows `AboutDlg` over the frame; the exit command closes the frame.
    template <class AboutDlg>
    void BindAboutAndExit(int aboutId, int exitId) {
        Bind(wxEVT_MENU, [this](wxCommandEvent&) {
            AboutDlg about(frame_);
            about.ShowModal();
        }, aboutId);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) {
            if (frame_ != nullptr) frame_->Close();
        }, exitId);
    }

    static inline Startup* startup_ = nullptr;
    Frame* frame_ = nullptr;
};

}  // namespace zt::ui
