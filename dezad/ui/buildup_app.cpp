/*
 * Starts the program in a fixed order: frame, command line file, title and showing, then the
 * project. While a main frame exists, input events pass through the tip.
 */
#include "dezad/ui/buildup_app.h"

#include "dezad/ui/buildup_tip.h"
#include "dezad/ui/init_application.h"
#include "dezad/ui/main_frame.h"
#include "libs/zttip/zt_tooltip.h"

namespace dezad {

bool CBuildupApp::InitInstance() {
    frame_ = new CMainFrame();
    if (!frame_->IsCreated()) {
        frame_->Destroy();
        return false;
    }
    SetTopWindow(frame_);
    if (!OpenCommandLineFile()) return false;
    frame_->SetTitle(wxString(kProgramTitle));
    frame_->ShowMaximised();
    LoadCommandLineProject();
    return true;
}

int CBuildupApp::FilterEvent(wxEvent& event) {
    if (TheMainFrame() != nullptr) BuildupTip().RelayEvent(event);
    // Event_Skip lets the event go on to its normal handling.
    return Event_Skip;
}

}  // namespace dezad
