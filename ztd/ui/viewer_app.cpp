#include "ztd/ui/viewer_app.h"

#include "platform/ui/message_box_gui.h"
#include "platform/win/message_box.h"
#include "ztd/ui/init_application.h"
#include "ztd/ui/main_frame.h"
#include "ztd/ui/res_about.h"
#include "ztd/ui/res_menu.h"

namespace ztd {

AppStartup* CStovikApp::startup_ = nullptr;

bool CStovikApp::InitInstance() {
    zt::ui::InstallGuiMessageBoxes();
    if (startup_ != nullptr && startup_->refused) {
        zt::MessageBox(kRefusalText, kRefusalCaption, zt::MB_OK | zt::MB_ICONWARNING | zt::MB_TOPMOST);
        return false;
    }
    frame_ = new CMainFrame();
    SetTopWindow(frame_);
    Bind(wxEVT_MENU, &CStovikApp::OnAppAbout, this, kIdAppAbout);
    Bind(wxEVT_MENU, &CStovikApp::OnAppExit, this, kIdAppExit);

    const std::string path = startup_ != nullptr ? startup_->projectPath : std::string();
    const bool started = path.empty() ? frame_->GetSingleDoc().NewDocument()
                                      : frame_->GetSingleDoc().OpenDocumentFile(path);
    if (!started) {
        frame_->Destroy();
        return false;
    }
    frame_->SetTitle(kProgramTitle);
    frame_->Show();
    frame_->Update();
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

}  // namespace ztd
