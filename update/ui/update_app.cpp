/*
 * Starts the wx application and runs the updater as one modal dialog. OnInit installs the message
 * boxes first, because InitInstance may need one.
 */
#include "update/ui/update_app.h"

#include "platform/ui/message_box_gui.h"
#include "update/core/file_ops.h"
#include "platform/win/message_box.h"
#include "update/core/update_items.h"
#include "update/core/update_texts.h"
#include "update/ui/update_dlg.h"

namespace update {

bool CUpdateApp::OnInit() {
    zt::ui::InstallGuiMessageBoxes();
    return true;
}

// InitInstance returns false on both of its paths, so the main loop is not entered and the exit
// code is 0.
int CUpdateApp::OnRun() { return InitInstance() ? wxApp::OnRun() : 0; }

bool CUpdateApp::InitInstance() {
    if (refused_) {
        zt::MessageBox(kUpdaterRuns, kUpdaterRunsCaption, zt::MB_OK | zt::MB_ICONWARNING | zt::MB_TOPMOST);
        return false;
    }
    // The dialog keeps a reference to this object, so it has to live until ShowModal returns.
    SystemFileOps ops;
    auto* dialog = new CUpdateDlg(nullptr, {GetAppFolder(), GetAppFileName()}, ops);
    SetTopWindow(dialog);
    dialog->ShowModal();
    dialog->Destroy();
    return false;
}

}  // namespace update
