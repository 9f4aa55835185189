// Commands 37001-37006 of the pattern view's "上机" pop-up: the saved project's machine
// files, and the parameter side files the user ticks, copied to a removable drive or
// to a folder the user picks.

#include <memory>
#include <optional>
#include <string>

#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/progress_dlg.h"
#include "korvane/dialogs/udisk_extra_dlg.h"
#include "korvane/document/drive_export.h"
#include "korvane/view/document_view.h"
#include "platform/ui/busy_painter.h"
#include "platform/ui/dialog_runner.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

constexpr int kFirstItem = 37001;
constexpr int kLastItem = 37006;
constexpr int kCustomFolder = 37002;

// The label of the chosen item: the command comes from the view's pop-up menu, which
// holds it. Empty when the command did not come from a menu.
std::string ChosenItemText(const wxCommandEvent& event) {
    const auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    const wxMenuItem* item = menu != nullptr ? menu->FindItem(event.GetId()) : nullptr;
    return item != nullptr ? item->GetItemLabel().utf8_string() : std::string();
}

// Where the folder dialog starts: the desktop folder, else the home folder; empty
// when neither exists.
std::string BrowseStart() {
    for (const wxString& folder : {wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop), wxGetHomeDir()}) {
        if (!folder.empty() && wxDirExists(folder)) return folder.utf8_string();
    }
    return {};
}

// The folder the files go to, or nothing when the user stops or the drive is gone.
std::optional<std::string> ChooseDestination(const CKorvaneDocument& document, int id, const std::string& itemText) {
    if (id == kCustomFolder) {
        const std::string start = BrowseStart();
        if (start.empty()) {
            zt::MessageBox("浏览文件夹失败", "警告", zt::MB_OK | zt::MB_ICONERROR);
            return std::nullopt;
        }
        const zt::ui::FolderDialogAnswer answer = zt::ui::DialogRunner::RunFolderDialog({nullptr, "请选择路径", start});
        if (answer.button != wxID_OK || answer.path.empty()) return std::nullopt;
        return answer.path;
    }
    if (PatternViewOf(document) == nullptr || !CheckUdiskItem(itemText)) return std::nullopt;
    return itemText;
}

// The progress page in a small window of its own, centred on the screen, while the
// files are copied.
class CopyProgress {
public:
    CopyProgress() : window_(new wxDialog(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_RAISED)) {
        page_ = new CProgressDlg(window_);
        window_->SetClientSize(page_->GetSize());
        window_->CentreOnScreen();
        window_->Show();
        window_->Update();
    }
    ~CopyProgress() {
        window_->Hide();
        window_->Destroy();
    }
    CopyProgress(const CopyProgress&) = delete;
    CopyProgress& operator=(const CopyProgress&) = delete;

    void Step() {
        page_->StepIt();
        painter_.Paint(*window_);
    }

private:
    wxDialog* window_;
    CProgressDlg* page_ = nullptr;
    zt::ui::BusyPainter painter_;
};

// Each failed copy showed its own message (".dst" none); the user is also told which
// files the destination lacks.
void ReportFilesNotCopied(const DriveExportPaths& paths, const DriveExportResult& result) {
    if (result.status != DriveExportStatus::Partial) return;
    std::string text = "以下文件没有复制:";
    for (const std::string& ext : result.failed) text += "\n" + paths.destBase + ext;
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONERROR);
}

void WriteToUdisk(CKorvaneDocument& document, int id, const std::string& itemText) {
    const std::optional<std::string> destination = ChooseDestination(document, id, itemText);
    if (!destination) return;
    DriveExportPaths paths;
    if (!MakeDriveExportPaths(document.Doc().GetSavePath(), *destination, paths)) return;

    CUdiskExtraDlg extras(paths.destBase);
    extras.SetFileMask(GetExportFileMask(paths.sourceBase));
    if (extras.ShowModal() != wxID_OK) return;

    // Made at the first step, once the overwrite question (if any) was answered Yes.
    std::unique_ptr<CopyProgress> progress;
    const DriveExportResult result =
        CopyMachineFilesToDrive(paths, document.Doc().GetControllerType(), [&progress] {
            if (!progress) progress = std::make_unique<CopyProgress>();
            progress->Step();
        });
    progress.reset();
    ReportFilesNotCopied(paths, result);
}

}  // namespace

void CKorvaneDocument::BindDriveExportCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { WriteToUdisk(*this, event.GetId(), ChosenItemText(event)); },
         kFirstItem, kLastItem);
}

}  // namespace korvane
