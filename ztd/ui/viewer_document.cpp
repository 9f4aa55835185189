#include "ztd/ui/viewer_document.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>

#include <wx/app.h>

#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"
#include "platform/win/regular_file.h"
#include "ztd/ui/res_menu.h"

namespace ztd {
namespace {

constexpr const char* kProjectFilter = "SCH(*.SCH)|*.SCH|";

wxWindow* MainWindow() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

ViewerDocument::ViewerDocument(ViewerDocSink* sink) : core_(sink, [this] { return SaveModified(); }) {
    Bind(wxEVT_MENU, &ViewerDocument::OnFileOpen, this, kIdFileOpen);
    Bind(wxEVT_MENU, &ViewerDocument::OnFileSave, this, kIdFileSave);
    Bind(wxEVT_MENU, &ViewerDocument::OnFileSaveAs, this, kIdFileSaveAs);
}

bool ViewerDocument::OnNewDocument() {
    core_.OnNewDocument();
    return true;
}

bool ViewerDocument::OnOpenDocument(const std::string& path) {
    // Checked on what was opened: a FIFO is never waited on. A file of another kind (a
    // FIFO, a link to a device) starts the program all the same: the project's open that
    // follows names it.
    zt::RegularFile file;
    const bool opens =
        file.Open(path, std::numeric_limits<uint64_t>::max(), zt::RegularFile::Links::Follow);
    if (opens || errno == EINVAL) return true;
    zt::MessageBox(kOpenDocumentFailedText, "ZTD", zt::MB_OK | zt::MB_ICONEXCLAMATION);
    return false;
}

bool ViewerDocument::DoFileSave() { return core_.OnFileSave(&ViewerDocument::AskSavePath); }

std::string ViewerDocument::AskToSaveText() const {
    return zt::ui::AskToSaveText(core_.SavePath().empty() ? GetTitle() : core_.SavePath());
}

void ViewerDocument::OnFileOpen(wxCommandEvent&) {
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(
        {.parent = MainWindow(), .filter = kProjectFilter, .style = wxFD_OPEN | wxFD_FILE_MUST_EXIST});
    if (answer.button == wxID_OK && !answer.paths.empty()) core_.OpenProject(answer.paths.front());
}

void ViewerDocument::OnFileSave(wxCommandEvent&) { DoFileSave(); }

void ViewerDocument::OnFileSaveAs(wxCommandEvent&) { core_.OnFileSaveAs(&ViewerDocument::AskSavePath); }

std::optional<std::string> ViewerDocument::AskSavePath() {
    // The chosen project file is never written, only the parameter files beside it: no
    // offer to replace it.
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(
        {.parent = MainWindow(), .filter = kProjectFilter, .style = wxFD_SAVE});
    if (answer.button != wxID_OK || answer.paths.empty()) return std::nullopt;
    std::string path = answer.paths.front();
    if (!std::filesystem::path(path).has_extension()) path += ".SCH";
    return path;
}

}  // namespace ztd
