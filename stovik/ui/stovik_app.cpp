#include "stovik/ui/stovik_app.h"

#include "platform/ui/message_box_gui.h"
#include "stovik/ui/init_application.h"
#include "stovik/ui/main_frame.h"
#include "stovik/ui/res_about.h"
#include "stovik/ui/res_menu.h"

namespace stovik {

AppStartup* CStovikApp::startup_ = nullptr;

bool CStovikApp::InitInstance() {
    zt::ui::InstallGuiMessageBoxes();
    frame_ = new CMainFrame();
    if (!frame_->IsCreated()) {
        frame_->Destroy();
        return false;
    }
    SetTopWindow(frame_);
    Bind(wxEVT_MENU, &CStovikApp::OnAppAbout, this, kIdAppAbout);
    Bind(wxEVT_MENU, &CStovikApp::OnAppExit, this, kIdAppExit);

    if (startup_ != nullptr && !startup_->projectPath.empty() &&
        !frame_->GetSingleDoc().OpenDocumentFile(startup_->projectPath)) {
        frame_->Destroy();
        return false;
    }
    frame_->SetTitle(kProgramTitle);
    frame_->ActivateFrame();
    return true;
}

int CStovikApp::ExitInstance() {
    frame_ = nullptr;
    return wxApp::OnExit();
}

void CStovikApp::OnAppAbout(wxCommandEvent&) {
    CAboutDlg about(frame_);
    about.ShowModal();
}

void CStovikApp::OnAppExit(wxCommandEvent&) {
    if (frame_ != nullptr) frame_->Close();
}

}  // namespace stovik
