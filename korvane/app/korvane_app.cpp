#include "korvane/app/korvane_app.h"

#include "korvane/app/init_application.h"
#include "korvane/frame/main_frame.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/message_box_gui.h"

namespace korvane {

AppStartup* CKorvaneApp::startup_ = nullptr;

bool CKorvaneApp::InitInstance() {
    zt::ui::InstallGuiMessageBoxes();
    frame_ = new CMainFrame();
    SetTopWindow(frame_);
    Bind(wxEVT_MENU, &CKorvaneApp::OnFileOpen, this, 57601);

    if (startup_ != nullptr) {
        // Other programs and later starts reach the program through its mailbox.
        startup_->mailbox.Start([this](const zt::COPYDATASTRUCT& data) -> zt::LRESULT {
            const auto* bytes = static_cast<const uint8_t*>(data.lpData);
            return frame_->OnCopyData(data.dwData, std::span<const uint8_t>(bytes, data.cbData));
        });
    }
    frame_->ShowMaximised();
    if (startup_ != nullptr && !startup_->projectPath.empty() && frame_->OpenDocumentFile(startup_->projectPath) == nullptr) {
        if (startup_ != nullptr) startup_->mailbox.Stop();
        frame_->Destroy();
        return false;
    }
    return true;
}

void CKorvaneApp::OnFileOpen(wxCommandEvent&) {
    if (frame_ != nullptr) OpenProjectFromDialog(*frame_);
}

void OpenProjectFromDialog(CMainFrame& frame) {
    // The file dialog with the picture preview replaces the plain one once it exists.
    zt::ui::FileDialogRequest request;
    request.parent = &frame;
    request.filter = "sch(*.sch)|*.sch|bmp(*.bmp)|*.bmp|";
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(request);
    if (answer.button == wxID_OK && !answer.paths.empty()) frame.OpenDocumentFile(answer.paths.front());
}

}  // namespace korvane
