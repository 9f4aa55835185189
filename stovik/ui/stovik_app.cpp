#include "stovik/ui/stovik_app.h"

#include "stovik/core/stovik_settings.h"
#include "stovik/ui/init_application.h"
#include "stovik/ui/main_frame.h"
#include "stovik/ui/res_about.h"
#include "stovik/ui/res_menu.h"

namespace stovik {

bool CStovikApp::InitInstance() {
    frame_ = new CMainFrame();
    if (!frame_->IsCreated()) {
        frame_->Destroy();
        return false;
    }
    SetTopWindow(frame_);
    BindAboutAndExit<CAboutDlg>(kIdAppAbout, kIdAppExit);

    if (!OpenCommandLineFile()) return false;
    frame_->SetTitle(kProgramTitle);
    frame_->ActivateFrame();
    // A settings file that cannot be read is named, and the program goes on.
    zt::ReportUnreadSettings(TheSettings());
    LoadCommandLineProject();
    return true;
}

}  // namespace stovik
