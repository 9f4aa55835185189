// Command 32943 "导入上机文件": the control file is chosen here, the import itself is the
// document core's (ImportMacFile).

#include <wx/event.h>
#include <wx/filedlg.h>

#include "korvane/app/korvane_document.h"
#include "korvane/document/mac_import.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/main_frame.h"
#include "platform/ui/dialog_runner.h"

namespace korvane {
namespace {

constexpr int kImportMacFile = 32943;

// The chosen control file; empty when the dialog is cancelled.
std::string AskControlFile() {
    zt::ui::FileDialogRequest request;
    request.parent = GetMainFrame();
    request.filter = "con(*.con)|*.con|cnt(*.cnt)|*.cnt|";
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    const std::optional<std::string> path = zt::ui::DialogRunner::RunFileDialog(request).Chosen();
    return path ? WithDefaultExtension(*path, "con") : std::string();
}

}  // namespace

void CKorvaneDocument::BindMacImportCommand() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        const std::string path = AskControlFile();
        if (path.empty()) return;
        const int32_t width = doc_.GetWidth(), height = doc_.GetHeight();
        const std::optional<MacProgram> program = ReadMacImport(doc_, path);
        if (!program) return;
        // A grown canvas: the views rebuild their buffers before they are told of the edit.
        if (width != doc_.GetWidth() || height != doc_.GetHeight()) UpdateAllViews(nullptr, kHintCanvasResized);
        ApplyMacProgram(doc_, *program);
        UpdateAllViews(nullptr);
    }, kImportMacFile);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kImportMacFile);
}

}  // namespace korvane
