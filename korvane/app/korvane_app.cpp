/*
 * Brings the program up in a fixed order: message boxes, main frame, splash, menu handlers,
 * maximised window, then the command line's project. What was prepared before wx started arrives
 * through the static startup pointer, which may be null; its tip goes to the frame and its path to
 * OpenDocumentFile. Once running, the object filters events for the splash and answers the Open
 * and About commands.
 */
#include "korvane/app/korvane_app.h"

#include "korvane/app/init_application.h"
#include "korvane/frame/main_frame.h"
#include "korvane/dialogs/about_dlg.h"
#include "korvane/dialogs/file_dlg.h"
#include "korvane/dialogs/splash_window.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/settings/zt_settings.h"
#include "platform/ui/first_paint_exit.h"
#include "platform/ui/message_box_gui.h"
#include "platform/win/program_folder.h"
#include "platform/win/update_leftovers.h"

namespace korvane {

AppStartup* CKorvaneApp::startup_ = nullptr;

bool CKorvaneApp::InitInstance() {
    zt::ui::InstallGuiMessageBoxes();
    zt::ui::ExitAfterFirstPaintIfAsked();
    frame_ = new CMainFrame(startup_ != nullptr ? &startup_->tip : nullptr);
    if (!frame_->IsCreated()) {
        frame_->Destroy();
        return false;
    }
    SetTopWindow(frame_);
    CSplashWindow::EnableSplash(true);
    CSplashWindow::ShowSplash(frame_);
    if (CSplashWindow* splash = CSplashWindow::Current()) {
        // Paints the splash now, because the sleep blocks the event loop and no paint event would
        // be handled during it.
        splash->Update();
        wxMilliSleep(kSplashBlockMs);
    }
    Bind(wxEVT_MENU, &CKorvaneApp::OnFileOpen, this, 57601);
    Bind(wxEVT_MENU, &CKorvaneApp::OnAppAbout, this, 57664);

    frame_->ShowMaximised();
    // An empty path skips the opening, so a plain start goes on with no project.
    if (startup_ != nullptr && !startup_->projectPath.empty() &&
        frame_->OpenDocumentFile(startup_->projectPath) == nullptr) {
        frame_->Destroy();
        return false;
    }
    // An interrupted update and a settings file that cannot be read are named, and the
    // program goes on.
    zt::ReportUpdateLeftovers(zt::ProgramFolder());
    zt::ReportUnreadSettings(TheSettings());
    return true;
}

int CKorvaneApp::FilterEvent(wxEvent& event) {
    // Event_Processed ends the handling of this event here; Event_Skip lets it take its normal
    // course.
    if (CSplashWindow::HideOnInput(event)) return Event_Processed;
    return Event_Skip;
}

void CKorvaneApp::OnFileOpen(wxCommandEvent&) {
    if (frame_ != nullptr) OpenProjectFromDialog(*frame_);
}

void CKorvaneApp::OnAppAbout(wxCommandEvent&) {
    CAboutDlg about(frame_);
    about.ShowModal();
}

void OpenProjectFromDialog(CMainFrame& frame) {
    TheFileDlgSettings().insertMode = 0;  // the preview panel, not the insert panel
    CFileDlg dialog(true, "sch", "", "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|", &frame);
    if (dialog.DoModal() == wxID_OK && !dialog.GetPathName().empty()) frame.OpenDocumentFile(dialog.GetPathName());
}

}  // namespace korvane
