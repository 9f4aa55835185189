// The design's needle-file commands: a needle data file or SD picture imported for the
// placing tool (32806), and the pattern view's box exported as a file (32884).

#include <optional>

#include "korvane/app/korvane_document.h"
#include "korvane/document/needle_files.h"
#include "korvane/document/sd_picture.h"
#include "korvane/frame/core/file_preview.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/context_menu.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"

namespace korvane {
namespace {

constexpr int kImportDat = 32806;

std::optional<std::string> AskOpenPath(const std::string& filter) {
    zt::ui::FileDialogRequest request;
    request.parent = GetMainFrame();
    request.filter = filter;
    request.style = wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    return zt::ui::DialogRunner::RunFileDialog(request).Chosen();
}

// The save dialog's path and file type (1 "*.bmp", 2 "*.dat", 3 "*.pat"); a name
// typed without an extension takes the chosen type's.
std::optional<std::pair<std::string, int>> AskExportPath() {
    zt::ui::FileDialogRequest request;
    request.parent = GetMainFrame();
    request.filter = "*.bmp|*.bmp|*.dat|*.dat|*.pat|*.pat|";
    request.style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    const zt::ui::FileDialogAnswer answer = zt::ui::DialogRunner::RunFileDialog(request);
    const std::optional<std::string> path = answer.Chosen();
    if (!path) return std::nullopt;
    const int fileType =
        answer.filterIndex >= 0 && answer.filterIndex <= 2 ? answer.filterIndex + 1 : 1;
    static constexpr const char* kExtensions[] = {"bmp", "dat", "pat"};
    return std::pair{WithDefaultExtension(*path, kExtensions[fileType - 1]), fileType};
}

// The import's block goes to the placing tool; a size below 1 is told in the status bar.
void HandOver(CKorvaneView& view, NeedleRead read) {
    if (read.status == NeedleRead::Status::kRead) {
        view.SetBlockBuffer(std::move(read.block));
    } else if (read.status == NeedleRead::Status::kSizeBelowOne && GetMainFrame() != nullptr) {
        GetMainFrame()->SetStatusText(wxString::FromUTF8("花样高度错误"), 0);
    }
}

}  // namespace

void CKorvaneDocument::BindNeedleFileCommands() {
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            CKorvaneView* view = PatternViewOf(*this);
            if (view == nullptr) return;
            const std::optional<std::string> path = AskOpenPath("*.dat(*.dat)|*.dat|");
            if (!path || ImportSdPicture(doc_, *path) != 0) return;
            const int type = doc_.GetControllerType();
            if (type == 0 || type == 5) {
                HandOver(*view, ImportNeedleFile(doc_, *path, DatFormOf(doc_.GetMachineFlags())));
                return;
            }
            // The other controllers read their needle rows from a ".pat" beside the ".dat".
            const std::optional<std::string> pat = AskOpenPath("*.pat(*.pat)|*.pat|");
            if (pat) HandOver(*view, ImportNeedleFile(doc_, *pat, NeedleFileForm::kPat));
        },
        kImportDat);
    // The tool commands' state handler leaves the import alone; unanswered, the frame
    // would grey it as a command nobody handles.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kImportDat);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            CKorvaneView* view = PatternViewOf(*this);
            if (view == nullptr || !view->GetSelectBox().IsValid()) return;
            const auto chosen = AskExportPath();
            if (!chosen) return;
            ExportBlockFile(doc_, view->GetSelectBox().GetCells(), view->GetCurLayer(),
                            chosen->first,
                            BlockFileFormFor(chosen->second, doc_.GetControllerType()));
        },
        kIdCopyToFile);
}

}  // namespace korvane
