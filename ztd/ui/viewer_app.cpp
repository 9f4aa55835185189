/*
 * Starts the viewer: a refused start ends before any window exists; otherwise the frame is made,
 * its document started, and only then is the window shown.
 */
#include "ztd/ui/viewer_app.h"

#include "platform/win/message_box.h"
#include "ztd/ui/init_application.h"
#include "ztd/ui/main_frame.h"
#include "ztd/ui/res_about.h"
#include "ztd/ui/res_menu.h"
#include "ztd/ui/viewer_document.h"

namespace ztd {

bool CStovikApp::InitInstance() {
    if (startup_ != nullptr && startup_->refused) {
        zt::MessageBox(kRefusalText, kRefusalCaption, zt::MB_OK | zt::MB_ICONWARNING | zt::MB_TOPMOST);
        return false;
    }
    frame_ = new CMainFrame();
    SetTopWindow(frame_);
    BindAboutAndExit<CAboutDlg>(kIdAppAbout, kIdAppExit);

    const std::string& path = CommandLineFile();
    const bool started = path.empty() ? frame_->GetSingleDoc().NewDocument()
                                      : frame_->GetSingleDoc().OpenDocumentFile(path);
    if (!started) {
        // wxWidgets frames are ended with Destroy, not delete, so that pending events are dealt
        // with first.
        frame_->Destroy();
        return false;
    }
    // Set before the command line's project is loaded, so that it cannot overwrite a title naming
    // that project.
    frame_->SetTitle(kProgramTitle);
    frame_->Show();
    LoadCommandLineProject();
    frame_->Update();
    return true;
}

}  // namespace ztd
