#include "dezad/ui/buildup_app.h"

#include "dezad/ui/buildup_tip.h"
#include "dezad/ui/init_application.h"
#include "dezad/ui/main_frame.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/ui/message_box_gui.h"

namespace dezad {

AppStartup* CBuildupApp::startup_ = nullptr;

bool CBuildupApp::InitInstance() {
    zt::ui::InstallGuiMessageBoxes();
    frame_ = new CMainFrame();
    if (!frame_->IsCreated()) {
        frame_->Destroy();
        return false;
    }
    SetTopWindow(frame_);
    if (startup_ != nullptr && !startup_->projectPath.empty() &&
        !frame_->GetSingleDoc().OpenDocumentFile(startup_->projectPath)) {
        frame_->Destroy();
        return false;
    }
    frame_->SetTitle(wxString(kProgramTitle));
    frame_->ShowMaximised();
    return true;
}

int CBuildupApp::ExitInstance() {
    frame_ = nullptr;
    return wxApp::OnExit();
}

int CBuildupApp::FilterEvent(wxEvent& event) {
    if (TheMainFrame() != nullptr) BuildupTip().RelayEvent(event);
    return Event_Skip;
}

}  // namespace dezad
